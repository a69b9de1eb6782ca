import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Vardix 1.0
import Vardix.UIComponents 1.0

// A floating, draggable chat window: the chat history as bubbles and a line to
// send. It works without a client (empty list, nothing sent). It stays whole inside
// its area, however short the window or far it is dragged: it gives up height first,
// then its place.
Rectangle {
    id: overlay

    property bool showChat: false
    property int initialX: 100
    property int initialY: 100
    property int windowWidth: 400
    property int windowHeight: 500
    property QtObject textClient: null
    property bool collapsed: false
    // The part of the parent's coordinates the console keeps inside.
    property rect area: Qt.rect(0, 0, parent ? parent.width : 0, parent ? parent.height : 0)
    // A part of the parent's coordinates the console never covers (the window's notification
    // bell): where it would, it stands left of it.
    property rect keptClear: Qt.rect(0, 0, 0, 0)
    // Where the console would lie: its initial place until the user drags it.
    property real placeX: initialX
    property real placeY: initialY
    // The console's height spans rows of the part kept clear: it stops left of that part.
    readonly property bool besideKeptClear: keptClear.width > 0 && y < keptClear.y + keptClear.height
                                            && y + height > keptClear.y
    readonly property real rightLimit: besideKeptClear ? Math.min(area.x + area.width, keptClear.x)
                                                       : area.x + area.width
    readonly property bool clientConnected: textClient !== null && textClient.connected === true
    // A longer line shows its start until the user unfolds it: laying out a whole line as
    // long as a client takes held the window for a second and more.
    readonly property int previewCharacters: 500
    readonly property int senderCharacters: 100
    // The widest a bubble's text is laid out.
    readonly property int textWidth: 200

    // The start of `text` when it is longer than `characters`, marked as cut.
    function clipped(text, characters) {
        if (text.length <= characters)
            return text
        let end = characters
        // Never half a surrogate pair.
        const last = text.charCodeAt(end - 1)
        if (last >= 0xD800 && last <= 0xDBFF)
            --end
        return text.substring(0, end) + "\u2026"
    }

    // How a line wraps: at word boundaries, or anywhere where it holds a run of a thousand
    // characters without a space (a pasted key or blob). At word boundaries each row of the
    // text looks for the run's end first: over a whole line of one word as long as a client
    // takes, that held the window for a third of a second.
    function wrapModeFor(text) {
        return /\S{1000}/.test(text) ? Text.WrapAnywhere : Text.WrapAtWordBoundaryOrAnywhere
    }

    function clamped(value, low, high) {
        return Math.max(low, Math.min(value, high))
    }
    function canSend() {
        return textClient !== null && input.text.trim() !== ""
    }
    function send() {
        if (!canSend()) {
            console.log("[ChatOverlay] Send not called - empty text or no textClient")
            return
        }
        textClient.sendMessage(input.text)
        input.text = ""
        input.forceActiveFocus()
    }

    objectName: "chatConsole"
    x: clamped(placeX, area.x, rightLimit - width)
    y: clamped(placeY, area.y, area.y + area.height - height)
    z: 1000
    width: Math.min(windowWidth, area.width)
    height: collapsed ? 40 : Math.min(windowHeight, area.height)
    color: "#1e1e1e"
    border.width: 1
    border.color: "#3d3d3d"
    radius: 4
    clip: true
    opacity: showChat ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }

    Component.onCompleted: console.log("[ChatOverlay] initialized - textClient=" + textClient)

    Rectangle {
        id: titleBar
        objectName: "chatTitleBar"
        width: parent.width
        height: 40
        color: "#2d2d2d"

        MouseArea {
            property point pressPosition

            anchors.fill: parent
            enabled: overlay.showChat
            onPressed: (mouse) => pressPosition = Qt.point(mouse.x, mouse.y)
            // From where the console lies, so that dragging back from beyond the area
            // moves it at once.
            onPositionChanged: (mouse) => {
                overlay.placeX = overlay.x + mouse.x - pressPosition.x
                overlay.placeY = overlay.y + mouse.y - pressPosition.y
            }
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 4
            enabled: overlay.showChat

            Text {
                objectName: "chatTitle"
                Layout.fillWidth: true
                text: qsTr("Chat")
                font.pixelSize: 14
                font.bold: true
                color: overlay.clientConnected ? Style.colorPrimary : "#999999"
            }
            VxFontIconButton {
                objectName: "collapseButton"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                codePoint: overlay.collapsed ? FontIcons.unfold_more : FontIcons.unfold_less
                backgroundColor: "transparent"
                borderWidth: 0
                onClicked: overlay.collapsed = !overlay.collapsed
            }
            VxFontIconButton {
                objectName: "closeChat"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                codePoint: FontIcons.close
                backgroundColor: "transparent"
                borderWidth: 0
                onClicked: overlay.showChat = false
            }
        }
    }

    Rectangle {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: inputBar.top
        color: "#252525"
        visible: !overlay.collapsed

        ListView {
            id: messages
            objectName: "chatMessages"
            anchors.fill: parent
            anchors.margins: 8
            spacing: 4
            clip: true
            model: overlay.textClient ? overlay.textClient.messageHistory : null
            ScrollBar.vertical: VxScrollBar { policy: ScrollBar.AlwaysOn }
            // The newest row is the current one. The list's own highlight, which shows
            // nothing here, would follow it at a walking pace: across a whole long line that
            // is a frame drawn every few milliseconds for minutes.
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            function showNewest() {
                currentIndex = count - 1
                positionViewAtEnd()
            }
            // Once the history is full a new line replaces the oldest and the count stays
            // the same: the view follows every insertion instead, once the list has taken it.
            Connections {
                target: messages.model
                function onRowsInserted() { Qt.callLater(messages.showNewest) }
            }

            delegate: Item {
                id: line

                required property string senderName
                required property string messageText
                required property bool isOwn
                // When the line arrived, kept by the history: a bubble drawn again, after
                // scrolling or in another language, still shows when the line came, not when
                // the bubble was drawn.
                required property date arrivedAt
                readonly property bool longLine: messageText.length > overlay.previewCharacters
                property bool unfolded: false

                objectName: "chatLine"
                width: messages.width - 16
                height: bubble.height

                Rectangle {
                    id: bubble
                    objectName: "bubble"
                    anchors.right: line.isOwn ? parent.right : undefined
                    anchors.left: line.isOwn ? undefined : parent.left
                    width: content.width + 12
                    height: content.height + 8
                    radius: 12
                    color: line.isOwn ? Style.colorPrimary : "#333333"

                    // A column, not a layout: a layout learns how high a wrapped text is
                    // only when it lays out before the next frame, after the list has
                    // placed the new bubble at its end at its first, one-line height.
                    Column {
                        id: content
                        x: 6
                        y: 4
                        spacing: 2

                        Text {
                            objectName: "senderName"
                            visible: !line.isOwn
                            width: Math.min(implicitWidth, overlay.textWidth)
                            text: overlay.clipped(line.senderName, overlay.senderCharacters)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 10
                            font.bold: true
                            color: "#dddddd"
                        }
                        Text {
                            objectName: "lineText"
                            // A long line is wider than the bubble: its width unwrapped,
                            // which takes a layout of the whole line, is never asked.
                            width: line.longLine ? overlay.textWidth : Math.min(implicitWidth, overlay.textWidth)
                            text: line.unfolded ? line.messageText : overlay.clipped(line.messageText, overlay.previewCharacters)
                            // Markup from the server shows as typed: it must not style the
                            // bubble or fetch images.
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            // A word wider than the bubble breaks where it must. Chosen by
                            // the whole line, which does not change: a mode chosen by the text
                            // shown would change after the text, which lays out at once.
                            wrapMode: overlay.wrapModeFor(line.messageText)
                            color: line.isOwn ? "#ffffff" : "#e0e0e0"
                        }
                        Text {
                            objectName: "wholeLineToggle"
                            visible: line.longLine
                            text: line.unfolded ? qsTr("Show less") : qsTr("Show whole line")
                            font.pixelSize: 10
                            font.underline: true
                            color: line.isOwn ? "#ffffff" : Style.colorPrimary

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: line.unfolded = !line.unfolded
                            }
                        }
                        Text {
                            objectName: "lineTime"
                            x: content.width - width
                            text: Qt.formatTime(line.arrivedAt, "hh:mm")
                            font.pixelSize: 9
                            color: line.isOwn ? Qt.rgba(1, 1, 1, 0.7) : "#666666"
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: inputBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 50
        visible: !overlay.collapsed
        color: "#2d2d2d"
        border.width: 1
        border.color: "#3d3d3d"

        RowLayout {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 8

            VxTextInput {
                id: input
                objectName: "chatInput"
                Layout.fillWidth: true
                highlightOnFocus: false
                // Return with nothing to send does nothing, not even the button's message.
                onAccepted: if (overlay.canSend()) overlay.send()
            }
            VxButton {
                objectName: "sendButton"
                // 60 wide, wider where the word is longer ("Отправить").
                Layout.preferredWidth: implicitWidth
                Layout.preferredHeight: 36
                text: qsTr("Send")
                onClicked: overlay.send()
            }
        }
    }
}
