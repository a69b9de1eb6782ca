import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Vardix 1.0

// Shows every toast of the ToastManager as a card in the bottom-right corner
// and keeps this window's log of warnings and errors behind a bell.
Item {
    id: overlay

    readonly property int maximumToasts: 5
    readonly property int maximumLogEntries: 50
    readonly property alias toasts: toastModel
    readonly property alias notificationLog: logModel
    property int unreadCount: 0
    property bool logPanelShown: false
    // The overlay's bottom-right corner that the bell and its badge cover, with the bell's
    // margins around them: controls the window keeps out of it are never covered.
    readonly property size bellCorner: Qt.size(width - bell.x + bell.anchors.rightMargin,
                                               height - bell.y - badge.y + bell.anchors.bottomMargin)

    function accentColor(type) {
        switch (type) {
        case 0: return Style.colorGood
        case 1: return Style.colorWarning
        case 2: return Style.colorError
        default: return "#4fc3f7"
        }
    }
    function glyph(type) {
        switch (type) {
        case 0: return FontIcons.check_circle
        case 1: return FontIcons.warning
        case 2: return FontIcons.error
        default: return FontIcons.info
        }
    }
    function badgeText(count) {
        return count > 9 ? "9+" : String(count)
    }

    function showToast(message, type, durationMs) {
        while (toastModel.count >= maximumToasts)
            toastModel.remove(0)
        toastModel.append({
            message: String(message),
            toastType: type,
            // A negative duration would give a negative timer: dismiss at once instead.
            durationMs: Math.max(0, durationMs),
            uid: String(Date.now()) + String(Math.random())
        })
        if (type === 1 || type === 2) {
            while (logModel.count >= maximumLogEntries)
                logModel.remove(0)
            logModel.append({ logMessage: String(message), logType: type,
                              logTime: Qt.formatTime(new Date(), "hh:mm:ss") })
            if (!logPanelShown)
                ++unreadCount
        }
    }
    function dismiss(uid) {
        for (let i = 0; i < toastModel.count; ++i) {
            if (toastModel.get(i).uid === uid) {
                toastModel.remove(i)
                return
            }
        }
    }
    function toggleLogPanel() {
        logPanelShown = !logPanelShown
        if (logPanelShown)
            unreadCount = 0
    }

    ListModel { id: toastModel }
    ListModel { id: logModel }

    Connections {
        target: ToastManager
        function onToastRequested(message, type, durationMs) {
            overlay.showToast(message, type, durationMs)
        }
    }

    Column {
        id: stack
        objectName: "toastStack"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        anchors.bottomMargin: 40
        width: 320
        spacing: 6

        add: Transition {
            ParallelAnimation {
                NumberAnimation { property: "x"; from: 24; duration: 240; easing.type: Easing.OutCubic }
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 160; easing.type: Easing.InQuad }
            }
        }
        move: Transition {
            NumberAnimation { property: "y"; duration: 200; easing.type: Easing.OutQuad }
        }

        Repeater {
            model: toastModel
            delegate: Rectangle {
                id: card

                required property string message
                required property int toastType
                required property int durationMs
                required property string uid
                readonly property color accent: overlay.accentColor(toastType)

                objectName: "toastCard"
                width: stack.width
                height: contentRow.implicitHeight + 20
                color: Style.colorLayer4
                radius: 4
                border.width: 1
                border.color: Qt.rgba(accent.r, accent.g, accent.b, 0.35)

                Timer {
                    id: lifetime
                    interval: card.durationMs
                    running: true
                    onTriggered: overlay.dismiss(card.uid)
                }

                Rectangle {
                    x: 0
                    y: card.radius
                    width: 4
                    height: card.height - 2 * card.radius
                    radius: 2
                    color: card.accent
                }

                RowLayout {
                    id: contentRow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.leftMargin: 14
                    anchors.rightMargin: 6
                    anchors.topMargin: 10
                    spacing: 8

                    VxFontIcon {
                        Layout.preferredWidth: 18
                        Layout.preferredHeight: 18
                        Layout.alignment: Qt.AlignTop
                        codePoint: overlay.glyph(card.toastType)
                        color: card.accent
                    }
                    VxText {
                        objectName: "toastMessage"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: -1
                        text: card.message
                        font.pixelSize: 13
                        lineHeight: 1.3
                        wrapMode: Text.Wrap
                    }
                    Item {
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        Layout.alignment: Qt.AlignTop

                        VxText {
                            anchors.centerIn: parent
                            font.family: Style.iconFontFamily
                            font.pixelSize: 16
                            text: FontIcons.close
                            color: closeArea.containsMouse ? Style.colorForeground : Style.colorForegroundDisabled
                        }
                        MouseArea {
                            id: closeArea
                            objectName: "toastClose"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                lifetime.stop()
                                overlay.dismiss(card.uid)
                            }
                        }
                    }
                }

                Rectangle {
                    objectName: "toastProgress"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 1
                    anchors.bottomMargin: 1
                    height: 3
                    radius: 2
                    color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.55)
                    NumberAnimation on width {
                        from: card.width - 2
                        to: 0
                        duration: card.durationMs
                    }
                }
            }
        }
    }

    Rectangle {
        id: logPanel
        objectName: "notificationLog"
        visible: overlay.logPanelShown
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: bell.top
        anchors.bottomMargin: 6
        width: 340
        height: 400
        z: 1
        color: Style.colorLayer3
        radius: 6
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)

        // Keeps clicks on the panel from reaching what lies under it.
        MouseArea { anchors.fill: parent }

        Item {
            id: logHeader
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 8
            anchors.leftMargin: 12
            anchors.rightMargin: 8
            height: 28

            VxText {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Notification log")
                font.pixelSize: 12
                font.bold: true
            }
            Item {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24

                VxText {
                    anchors.centerIn: parent
                    font.family: Style.iconFontFamily
                    font.pixelSize: 16
                    text: FontIcons.delete_forever
                    color: clearArea.containsMouse ? Style.colorForeground : Style.colorForegroundDisabled
                }
                MouseArea {
                    id: clearArea
                    objectName: "clearLog"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: logModel.clear()
                }
            }
        }
        Rectangle {
            id: divider
            anchors.top: logHeader.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            height: 1
            color: Qt.rgba(1, 1, 1, 0.08)
        }
        VxText {
            anchors.centerIn: parent
            visible: logModel.count === 0
            text: qsTr("No warnings or errors recorded")
            color: Style.colorForegroundDisabled
            font.pixelSize: 12
        }
        ListView {
            objectName: "logList"
            anchors.top: divider.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            clip: true
            model: logModel
            verticalLayoutDirection: ListView.BottomToTop
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: VxScrollBar {}

            delegate: Item {
                id: entry

                required property string logMessage
                required property int logType
                required property string logTime

                width: ListView.view.width
                height: entryRow.implicitHeight + 10

                RowLayout {
                    id: entryRow
                    anchors.fill: parent
                    anchors.margins: 8
                    anchors.topMargin: 5
                    anchors.bottomMargin: 5
                    spacing: 6

                    VxFontIcon {
                        Layout.preferredWidth: 14
                        Layout.preferredHeight: 14
                        Layout.alignment: Qt.AlignTop
                        codePoint: entry.logType === 2 ? FontIcons.error : FontIcons.warning
                        color: entry.logType === 2 ? Style.colorError : Style.colorWarning
                    }
                    VxText {
                        Layout.preferredWidth: 44
                        Layout.alignment: Qt.AlignTop
                        text: entry.logTime
                        font.pixelSize: 11
                        color: Style.colorForegroundDisabled
                    }
                    VxText {
                        Layout.fillWidth: true
                        text: entry.logMessage
                        font.pixelSize: 12
                        wrapMode: Text.Wrap
                        lineHeight: 1.2
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.05)
                }
            }
        }
    }

    Item {
        id: bell
        objectName: "bell"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        anchors.bottomMargin: 8
        width: 28
        height: 28
        z: 2

        VxText {
            anchors.centerIn: parent
            font.family: Style.iconFontFamily
            font.pixelSize: 18
            text: FontIcons.notifications
            color: bellArea.containsMouse ? Style.colorForeground
                 : overlay.unreadCount > 0 ? Style.colorWarning
                 : Style.colorForegroundDisabled
        }
        MouseArea {
            id: bellArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: overlay.toggleLogPanel()
        }
        Rectangle {
            id: badge
            objectName: "unreadBadge"
            visible: overlay.unreadCount > 0
            anchors.horizontalCenter: parent.right
            anchors.verticalCenter: parent.top
            width: 14
            height: 14
            radius: 7
            color: Style.colorError

            Text {
                objectName: "unreadCount"
                anchors.centerIn: parent
                text: overlay.badgeText(overlay.unreadCount)
                color: "white"
                font.bold: true
                font.pixelSize: 9
            }
        }
    }
}
