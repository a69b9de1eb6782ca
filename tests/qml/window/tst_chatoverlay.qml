import QtQuick
import QtTest
import "../../../qml/views"

Item {
    id: root
    width: 900
    height: 700

    ChatOverlay {
        id: overlay
        showChat: true
        initialX: 20
        initialY: 20
    }

    TestCase {
        name: "ChatOverlay"
        when: windowShown

        function init() {
            textClient.sent = []
            textClient.messageHistory.clear()
            overlay.collapsed = false
            overlay.showChat = true
            overlay.textClient = textClient
        }

        function test_sending_data() {
            return [
                { tag: "spaces only", text: "   ", sent: [] },
                { tag: "surrounding spaces kept", text: " box box ", sent: [" box box "] },
                { tag: "plain", text: "pit now", sent: ["pit now"] },
            ]
        }
        function test_sending(data) {
            const input = findChild(overlay, "chatInput")
            input.text = data.text
            input.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(textClient.sent, data.sent)
            compare(input.text, data.sent.length > 0 ? "" : data.text)
            verify(input.textField.activeFocus)
        }

        function test_sendButtonWithoutClientSendsNothing() {
            overlay.textClient = null
            findChild(overlay, "chatInput").text = "hello"
            mouseClick(findChild(overlay, "sendButton"))
            compare(textClient.sent, [])
        }

        function test_bubbles() {
            textClient.messageHistory.append({ senderName: "Pit", messageText: "Box this lap", isOwn: false })
            textClient.messageHistory.append({ senderName: "Me", messageText: "Copy", isOwn: true })
            const list = findChild(overlay, "chatMessages")
            tryVerify(() => list.itemAtIndex(1) !== null)
            compare(list.currentIndex, 1)
            const other = findChild(list.itemAtIndex(0), "bubble")
            const own = findChild(list.itemAtIndex(1), "bubble")
            compare(other.x, 0)
            compare(own.x + own.width, list.itemAtIndex(1).width)
            verify(findChild(list.itemAtIndex(0), "senderName").visible)
            verify(!findChild(list.itemAtIndex(1), "senderName").visible)
        }

        // A full history lets its oldest line go for each new one: the count stays the
        // same and the view must still show the newest line.
        function test_followsNewLinesWhenTheHistoryIsFull() {
            const history = textClient.messageHistory
            for (let i = 0; i < 40; ++i)
                history.append({ senderName: "Pit", messageText: "line " + i, isOwn: false })
            const list = findChild(overlay, "chatMessages")
            tryCompare(list, "currentIndex", 39)
            list.positionViewAtBeginning()
            history.remove(0)
            history.append({ senderName: "Pit", messageText: "newest", isOwn: false })
            compare(list.count, 40)
            tryCompare(list, "atYEnd", true)
            compare(list.currentIndex, 39)
        }

        function test_collapseAndClose() {
            mouseClick(findChild(overlay, "collapseButton"))
            compare(overlay.height, 40)
            mouseClick(findChild(overlay, "closeChat"))
            verify(!overlay.showChat)
            tryCompare(overlay, "opacity", 0)
            overlay.showChat = true
            tryCompare(overlay, "opacity", 1)
            compare(overlay.height, 40)
            mouseClick(findChild(overlay, "collapseButton"))
            compare(overlay.height, 500)
        }

        function test_titleDragMovesTheWindow() {
            const title = findChild(overlay, "chatTitleBar")
            const x = overlay.x
            const y = overlay.y
            mouseDrag(title, 50, 20, 100, 60)
            verify(overlay.x > x)
            verify(overlay.y > y)
        }
    }
}
