import QtQuick
import QtQuick.Controls.Basic
import Vardix 1.0

// The time plot of a logging page: eight channel slots in the plot colours, a
// legend with the values at the cursor, the time per division, channel drops
// and the setup popups behind the edit button. Every change a drop or a setup
// makes is announced at once, and closing a popup announces the settings again.
GpuTimePlot {
    id: plot

    property bool quickAddMode: false
    property bool hasSettings: true
    property font font: Qt.application.font
    property font captionFont: Qt.application.font

    signal settingsChanged()

    // A user's change of the plot's own properties ({ plottedIds: ... } and the
    // like), shown and announced at once, so that whoever keeps the settings keeps
    // each change on its own.
    function changeSettings(changes) {
        for (const [property, value] of Object.entries(changes))
            plot[property] = value
        settingsChanged()
    }

    // The channel goes into the first empty slot; a full plot keeps its channels,
    // and "no channel" or a channel plotted already changes nothing.
    function addChannel(channelId) {
        const ids = Array.from(plottedIds)
        const slot = ids.indexOf(0)
        if (slot < 0 || !channelId || ids.indexOf(channelId) >= 0)
            return
        ids[slot] = channelId
        changeSettings({ plottedIds: ids })
    }

    function openSettings() {
        if (quickAddMode)
            quickAddPopup.open()
        else
            setupPopup.open()
    }

    plottedIds: [0, 0, 0, 0, 0, 0, 0, 0]
    plottedColors: Style.colorsOnPlot
    gridlineColor: Style.colorLayer5
    valueMin: 0
    valueMax: 16000

    DropArea {
        anchors.fill: parent
        keys: ["VardixID"]
        onDropped: (drop) => {
            if (drop.source && drop.source.draggedChannelID !== undefined) {
                plot.addChannel(drop.source.draggedChannelID)
                drop.accept()
            }
        }
    }

    Loader {
        objectName: "legendLoader"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Style.dimensionPadding
        asynchronous: true
        sourceComponent: TimePlotLegend {
            timePlot: plot
            font: plot.captionFont
        }
    }

    VxText {
        objectName: "divisionsLabel"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Style.dimensionPadding
        opacity: 0.5
        font: plot.font
        text: plot.presenter ? plot.presenter.timePerDivisionMs + qsTr("ms/div") : ""
    }

    VxFontIconButton {
        objectName: "editPlotSettings"
        visible: plot.hasSettings
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Style.dimensionPadding
        codePoint: FontIcons.edit
        backgroundColor: Style.colorLayer2
        toolTipText: qsTr("Edit Plot Settings")
        onClicked: plot.openSettings()
    }

    VxPopup {
        id: quickAddPopup
        objectName: "quickAddPopup"
        preferredWidth: 900
        preferredHeight: 800
        closePolicy: Popup.CloseOnEscape
        deferredContentItem: Component {
            VxDataLoggerTimePlotSetupQuickAdd {
                plotComponent: plot
                font: plot.font
            }
        }
        onClosed: plot.settingsChanged()
    }

    VxPopup {
        id: setupPopup
        objectName: "setupPopup"
        preferredWidth: 1300
        preferredHeight: 200
        closePolicy: Popup.CloseOnEscape
        deferredContentItem: Component {
            VxDataLoggerTimePlotSetup {
                plotComponent: plot
                font: plot.font
            }
        }
        onClosed: plot.settingsChanged()
    }
}
