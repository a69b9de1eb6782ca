import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Vardix 1.0
import Vardix.UIComponents 1.0
import Vardix.Dialogs 1.0
import Vardix.Views
import Vardix.Misc
import "views"

// The root of every window: title bar, menu and tool bar, the centre view of
// this window's type, the "Live Data" drawer, and the chat, release-notes and
// toast overlays. Every service comes from the window's context properties;
// bindings hold while one of them is still null.
Rectangle {
    id: root

    readonly property var settings: typeof settingsPresenter !== "undefined" ? settingsPresenter : null
    readonly property var telemetry: typeof telemetryClient !== "undefined" ? telemetryClient : null
    readonly property var voice: typeof voiceClient !== "undefined" ? voiceClient : null
    readonly property var chat: typeof textClient !== "undefined" ? textClient : null
    readonly property var logger: typeof dataLoggerPresenter !== "undefined" ? dataLoggerPresenter : null
    readonly property var releaseNotes: typeof releaseNotesPresenter !== "undefined" ? releaseNotesPresenter : null
    readonly property var programExit: typeof exitPresenter !== "undefined" ? exitPresenter : null
    readonly property int window: typeof windowIndex !== "undefined" ? windowIndex : 0
    readonly property bool betaBuild: typeof isBetaBuild !== "undefined" && isBetaBuild === true
    readonly property string windowType: settings && settings["windowType" + window] !== undefined
                                         ? settings["windowType" + window] : ""
    property alias chatOverlay: chatLoader.item

    // Reads a custom setting, undefined when unset.
    function customValue(key) {
        return settings && settings.custom ? settings.custom[key] : undefined
    }
    function telemetryText(bitPerSecond) {
        if (!telemetry || !telemetry.connected)
            return qsTr("Telemetry Disconnected")
        return qsTr("Telemetry [%1] %2 kbit/s").arg(telemetry.username).arg((bitPerSecond / 1000).toFixed(2))
    }

    color: Style.colorAppBackground
    focus: true

    Component.onCompleted: if (releaseNotes) releaseNotes.refresh()

    Connections {
        target: root.releaseNotes
        ignoreUnknownSignals: true
        function onHasNewNotesChanged() {
            if (root.releaseNotes.hasNewNotes)
                releaseNotesPopup.open()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        VxTitleBar {
            id: titleBar
            objectName: "titleBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 26
            Layout.topMargin: windowMaximised ? 6 : 0
            title: Qt.application.organization + " " + Qt.application.name + qsTr(" - ") + Qt.application.version
            icon: "qrc:/assets/quillarc-icon.png"

            Row {
                anchors.right: parent.right
                anchors.rightMargin: 160
                anchors.verticalCenter: parent.verticalCenter

                Rectangle {
                    objectName: "betaBadge"
                    visible: root.betaBuild
                    width: betaLabel.implicitWidth + 10
                    height: betaLabel.implicitHeight + 4
                    radius: 3
                    color: "#f0a800"

                    Text {
                        id: betaLabel
                        anchors.centerIn: parent
                        text: qsTr("BETA")
                        font.pixelSize: 10
                        font.bold: true
                        color: "#000000"
                    }
                }
            }
        }

        Item {
            id: menuRow
            objectName: "menuRow"

            readonly property real lineHeight: 30
            // The menus and the tool bar share one line while both fit on it whole (halves
            // where they can); in a narrow window, or with long translations and every
            // service connected, the tool bar moves to a line of its own below the menus.
            readonly property bool stacked: mainMenu.implicitWidth + toolBar.naturalWidth > width

            Layout.fillWidth: true
            Layout.preferredHeight: stacked ? 2 * lineHeight : lineHeight

            MainMenu {
                id: mainMenu
                objectName: "mainMenu"
                width: menuRow.stacked ? menuRow.width
                                       : Math.min(Math.max(menuRow.width / 2, implicitWidth),
                                                  menuRow.width - toolBar.naturalWidth)
                height: menuRow.lineHeight
                onOpenReleaseNotesRequested: releaseNotesPopup.open()
            }
            Rectangle {
                id: toolBar
                objectName: "toolBar"

                readonly property real naturalWidth: toolRow.implicitWidth + 2 * Style.dimensionPadding

                x: menuRow.stacked ? 0 : mainMenu.width
                y: menuRow.stacked ? menuRow.lineHeight : 0
                width: menuRow.width - x
                height: menuRow.lineHeight
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: "black" }
                    GradientStop { position: 1.0; color: Style.colorLayer2 }
                }

                RowLayout {
                    id: toolRow
                    anchors.fill: parent
                    anchors.margins: Style.dimensionPadding
                    spacing: Style.dimensionPadding

                    Item { Layout.fillWidth: true }
                    // Gives way, as the status texts do, when even a line of its own is too short.
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredWidth: Style.dimensionPadding * 10
                        Layout.maximumWidth: Style.dimensionPadding * 10
                    }
                    VxFontIconButton {
                        objectName: "pauseButton"
                        Layout.preferredWidth: 40
                        Layout.fillHeight: true
                        Layout.rightMargin: 5
                        codePoint: root.logger && root.logger.paused ? FontIcons.resume : FontIcons.pause
                        onClicked: if (root.logger) root.logger.paused = !root.logger.paused
                    }
                    StatusLabel {
                        objectName: "telemetryStatus"
                        active: root.telemetry !== null && root.telemetry.connected === true
                        text: root.telemetryText(root.telemetry ? root.telemetry.dataRateBitPerSecond : 0)
                        // Any rate below 1 Mbit/s takes no more room.
                        widestText: root.telemetryText(999990)
                        glyph: FontIcons.cell_tower
                    }
                    StatusLabel {
                        readonly property bool noMicrophone: active && root.voice.microphoneUnavailable === true
                        readonly property bool noSpeaker: active && root.voice.speakerUnavailable === true

                        objectName: "voiceStatus"
                        active: root.voice !== null && root.voice.connected === true
                        warning: noMicrophone || noSpeaker
                        iconActive: root.voice !== null && root.voice.voiceActivityDetected === true
                        text: !active ? qsTr("Voice Disconnected")
                                      : (noMicrophone && noSpeaker ? qsTr("Voice [%1]: No Microphone or Speaker")
                                         : noMicrophone ? qsTr("Voice [%1]: No Microphone")
                                         : noSpeaker ? qsTr("Voice [%1]: No Speaker")
                                         : qsTr("Voice Connected [%1]")).arg(root.voice.voiceUsername)
                        glyph: FontIcons.mic
                    }
                    StatusLabel {
                        objectName: "chatStatus"
                        active: root.chat !== null && root.chat.connected === true
                        text: active ? qsTr("Chat Connected [%1]").arg(root.chat.textUsername)
                                     : qsTr("Chat Disconnected")
                        glyph: FontIcons.chat
                    }
                    VxFontIconButton {
                        objectName: "chatButton"
                        Layout.preferredWidth: 40
                        Layout.fillHeight: true
                        codePoint: FontIcons.chat_add_on
                        toolTipText: qsTr("Open Chat Console")
                        onClicked: if (root.chatOverlay) root.chatOverlay.showChat = true
                    }
                }
            }
        }

        VxSplitView {
            id: outerSplit
            objectName: "outerSplit"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: Qt.Horizontal

            Rectangle {
                objectName: "mainArea"
                SplitView.fillWidth: true
                color: Style.colorBackground
                radius: Style.dimensionControlRadius

                Loader {
                    id: centreLoader
                    objectName: "centreLoader"
                    anchors.fill: parent
                    sourceComponent: {
                        switch (root.windowType) {
                        case "grid": return gridView
                        case "plots": return plotsView
                        case "track": return trackView
                        case "track+grid": return trackPlusGrid
                        case "plot+grid": return plotPlusGrid
                        case "plot+plot": return plotPlusPlot
                        default: return null
                        }
                    }
                }
            }

            VxDrawer {
                id: drawer
                objectName: "liveDrawer"
                title: qsTr("Live Data")
                minimumContentWidth: 350
                maxmimumContentWidth: 500
                pullFromLeft: true
                SplitView.minimumWidth: currentMinimumWidth
                SplitView.maximumWidth: currentMaximumWidth
                Component.onCompleted: {
                    if (!root.settings)
                        return
                    SplitView.preferredWidth = root.settings.liveDrawerWidth
                    isClosed = root.settings.liveDrawerClosed
                }

                onIsClosedToggled: (isClosedValue) => { if (root.settings) root.settings.liveDrawerClosed = isClosedValue }
                onWidthChanged: {
                    if (outerSplit.resizing && !isClosed && root.settings)
                        root.settings.liveDrawerWidth = width
                }
                Connections {
                    target: root.settings
                    ignoreUnknownSignals: true
                    function onLiveDrawerClosedChanged() { drawer.isClosed = root.settings.liveDrawerClosed }
                }

                VxSplitView {
                    id: liveSplit
                    objectName: "liveSplit"
                    anchors.fill: parent
                    orientation: Qt.Vertical

                    LiveDataPanel {
                        objectName: "liveDataPanel"
                        SplitView.minimumHeight: 200
                        // A stored height never pushes the event list below its own minimum
                        // and out of a short window.
                        SplitView.maximumHeight: Math.max(SplitView.minimumHeight,
                                                          liveSplit.height - liveSplit.handleThickness
                                                          - eventPanel.SplitView.minimumHeight)
                        Component.onCompleted: if (root.settings) SplitView.preferredHeight = root.settings.liveValuesListHeight
                        onHeightChanged: {
                            if (liveSplit.resizing && root.settings)
                                root.settings.liveValuesListHeight = height
                        }
                    }
                    LiveEventPanel {
                        id: eventPanel
                        objectName: "liveEventPanel"
                        SplitView.minimumHeight: 200
                        SplitView.fillHeight: true
                        // The drawer stands at the window's right, the event list at its
                        // bottom: the notification bell floats over the list's bottom-right.
                        bottomRightKeptClear: toastOverlay.bellCorner.width
                    }
                }
            }
        }
    }

    Component { id: gridView; DataGridView {} }
    Component { id: plotsView; DataLoggingView {} }
    Component { id: trackView; TrackView {} }
    Component {
        id: trackPlusGrid
        CentreSplit {
            widthKey: "windowType" + root.window + "TrackPlusGridLeftWidth"
            leftView: Component { TrackView {} }
            rightView: Component { DataGridView {} }
        }
    }
    Component {
        id: plotPlusGrid
        CentreSplit {
            widthKey: "windowType" + root.window + "PlotPlusGridLeftWidth"
            leftView: Component { DataLoggingView {} }
            rightView: Component { DataGridView {} }
        }
    }
    Component {
        id: plotPlusPlot
        CentreSplit {
            widthKey: "windowType" + root.window + "PlotPlusPlotLeftWidth"
            leftView: Component { DataLoggingView {} }
            rightView: Component { DataLoggingView { settingsExtraKey: "plot+plot" } }
        }
    }

    VxWindowEdges {}

    Loader {
        id: chatLoader
        objectName: "chatLoader"
        sourceComponent: Component {
            ChatOverlay {
                showChat: false
                initialX: root.width - 420
                initialY: 80
                // Below the menus and the tool bar; the loader lies at the root's origin.
                area: Qt.rect(0, outerSplit.y, root.width, outerSplit.height)
                keptClear: Qt.rect(root.width - toastOverlay.bellCorner.width,
                                   root.height - toastOverlay.bellCorner.height,
                                   toastOverlay.bellCorner.width, toastOverlay.bellCorner.height)
            }
        }
        onLoaded: {
            item.textClient = root.chat
            console.log("[Main] ChatOverlay loaded, textClient set to: " + root.chat)
        }
    }

    VxPopup {
        id: releaseNotesPopup
        objectName: "releaseNotesPopup"
        preferredWidth: parent ? Math.min(760, parent.width * 0.9) : 760
        preferredHeight: parent ? parent.height * 0.85 : 600
        deferredContentItem: Component { VxReleaseNotesView {} }
        onAboutToHide: if (root.releaseNotes) root.releaseNotes.dismissNewNotes()
    }

    RecordingLoadProgress {
        objectName: "recordingLoadProgress"
        logger: root.logger
        closingAfterSave: root.programExit !== null && root.programExit.closingAfterSave
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        z: 998
    }

    QuitDuringSaveDialog {
        objectName: "quitDuringSaveDialog"
        programExit: root.programExit
        fileName: root.logger ? root.logger.savingLogName : ""
    }

    VxToastOverlay {
        id: toastOverlay
        objectName: "toastOverlay"
        anchors.fill: parent
        z: 999
    }
}
