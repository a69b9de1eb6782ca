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

    // When the test's lines arrived.
    readonly property date arrivedAt: new Date(2024, 4, 1, 9, 5)

    // Frames the window has begun: for each one its animations stepped and its items were
    // laid out.
    property int framesBegun: 0

    Connections {
        target: root.Window.window
        function onAfterAnimating() { ++root.framesBegun }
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
            overlay.area = Qt.rect(0, 0, root.width, root.height)
            overlay.keptClear = Qt.rect(0, 0, 0, 0)
            overlay.placeX = overlay.initialX
            overlay.placeY = overlay.initialY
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
            textClient.messageHistory.append({ senderName: "Pit", messageText: "Box this lap", isOwn: false, arrivedAt: root.arrivedAt })
            textClient.messageHistory.append({ senderName: "Me", messageText: "Copy", isOwn: true, arrivedAt: root.arrivedAt })
            const list = findChild(overlay, "chatMessages")
            tryVerify(() => list.itemAtIndex(1) !== null, waitCeilingMs)
            compare(list.currentIndex, 1)
            const other = findChild(list.itemAtIndex(0), "bubble")
            const own = findChild(list.itemAtIndex(1), "bubble")
            compare(other.x, 0)
            compare(own.x + own.width, list.itemAtIndex(1).width)
            verify(findChild(list.itemAtIndex(0), "senderName").visible)
            verify(!findChild(list.itemAtIndex(1), "senderName").visible)
            // Each shows when its line arrived, not when the bubble was made.
            compare(findChild(list.itemAtIndex(0), "lineTime").text, "09:05")
            compare(findChild(list.itemAtIndex(1), "lineTime").text, "09:05")
        }

        // A full history lets its oldest line go for each new one: the count stays the
        // same and the view must still show the newest line.
        function test_followsNewLinesWhenTheHistoryIsFull() {
            const history = textClient.messageHistory
            for (let i = 0; i < 40; ++i)
                history.append({ senderName: "Pit", messageText: "line " + i, isOwn: false, arrivedAt: root.arrivedAt })
            const list = findChild(overlay, "chatMessages")
            tryCompare(list, "currentIndex", 39, waitCeilingMs)
            list.positionViewAtBeginning()
            history.remove(0)
            history.append({ senderName: "Pit", messageText: "newest", isOwn: false, arrivedAt: root.arrivedAt })
            compare(list.count, 40)
            tryCompare(list, "atYEnd", true, waitCeilingMs)
            compare(list.currentIndex, 39)
        }

        // The bubble of the history's first row once the list shows it (not one of the
        // rows an earlier test cleared, which the list lets go later).
        function shownLine(messageText) {
            const list = findChild(overlay, "chatMessages")
            tryVerify(() => list.itemAtIndex(0) !== null && list.itemAtIndex(0).messageText === messageText,
                      waitCeilingMs)
            return list.itemAtIndex(0)
        }

        // A line as long as a client takes, a single word or prose, is laid out within
        // its bubble and only as far as a preview; the whole line is there on demand and
        // still within the bubble.
        function test_longLineStaysWithinItsBubble_data() {
            return [
                { tag: "one word", text: "x".repeat(60000) },
                { tag: "prose", text: "gearbox temperatures rising ".repeat(2300) },
            ]
        }
        function test_longLineStaysWithinItsBubble(data) {
            textClient.messageHistory.append({ senderName: "Pit", messageText: data.text, isOwn: false, arrivedAt: root.arrivedAt })
            const list = findChild(overlay, "chatMessages")
            const line = shownLine(data.text)
            const text = findChild(line, "lineText")
            const bubble = findChild(line, "bubble")
            verify(text.contentWidth <= 200.5, "laid out " + text.contentWidth + " wide")
            verify(bubble.width <= 212.5, "bubble " + bubble.width + " wide")
            verify(text.contentHeight < list.height, "laid out " + text.contentHeight + " high")
            verify(text.text.length < data.text.length)

            const toggle = findChild(line, "wholeLineToggle")
            mouseClick(toggle)
            compare(text.text, data.text)
            waitForRendering(list)
            verify(text.contentWidth <= 200.5, "whole line laid out " + text.contentWidth + " wide")
            verify(bubble.width <= 212.5)
            // Folding it again is at the end of the whole line, where the user scrolls to.
            list.positionViewAtIndex(0, ListView.End)
            tryVerify(() => toggle.mapToItem(list, 0, 0).y + toggle.height <= list.height, waitCeilingMs)
            mouseClick(toggle)
            verify(text.text.length < data.text.length)
        }

        // Markup in a line shows as typed: empty tags would otherwise leave an empty bubble
        // (and a tag could fetch an image).
        function test_markupShowsAsTyped() {
            textClient.messageHistory.append({ senderName: "<i></i>", messageText: "<b></b>", isOwn: false, arrivedAt: root.arrivedAt })
            const line = shownLine("<b></b>")
            verify(findChild(line, "senderName").contentWidth > 10)
            verify(findChild(line, "lineText").contentWidth > 10)
        }

        // A line that fits the preview shows whole, with nothing to unfold.
        function test_shortLineShowsWhole() {
            textClient.messageHistory.append({ senderName: "Pit", messageText: "Box this lap", isOwn: false, arrivedAt: root.arrivedAt })
            const line = shownLine("Box this lap")
            compare(findChild(line, "lineText").text, "Box this lap")
            verify(!findChild(line, "wholeLineToggle").visible)
        }

        function test_collapseAndClose() {
            mouseClick(findChild(overlay, "collapseButton"))
            compare(overlay.height, 40)
            mouseClick(findChild(overlay, "closeChat"))
            verify(!overlay.showChat)
            tryCompare(overlay, "opacity", 0, waitCeilingMs)
            overlay.showChat = true
            tryCompare(overlay, "opacity", 1, waitCeilingMs)
            compare(overlay.height, 40)
            mouseClick(findChild(overlay, "collapseButton"))
            compare(overlay.height, 500)
        }

        // Presses the title bar and moves the mouse by (dx, dy) in steps, in the window's
        // coordinates: the title bar moves along.
        function dragTitle(dx, dy) {
            const start = findChild(overlay, "chatTitleBar").mapToItem(root, 50, 20)
            mousePress(root, start.x, start.y)
            for (let step = 1; step <= 5; ++step)
                mouseMove(root, start.x + dx * step / 5, start.y + dy * step / 5)
            mouseRelease(root, start.x + dx, start.y + dy)
        }

        // Until the window has begun no frame for half a second: what changed is drawn
        // and nothing goes on animating.
        function waitUntilStill(what) {
            let seen = root.framesBegun
            let since = Date.now()
            tryVerify(() => {
                if (root.framesBegun !== seen) {
                    seen = root.framesBegun
                    since = Date.now()
                }
                return Date.now() - since >= 500
            }, waitCeilingMs, what + " still")
        }

        // Appends the line and waits until the list has drawn it as its newest; its delegate.
        function appendShown(messageText, isOwn) {
            const history = textClient.messageHistory
            const list = findChild(overlay, "chatMessages")
            history.append({ senderName: "Pit", messageText: messageText, isOwn: isOwn, arrivedAt: root.arrivedAt })
            const newest = history.count - 1
            tryVerify(() => list.currentIndex === newest && list.itemAtIndex(newest) !== null, waitCeilingMs)
            waitForRendering(list)
            return list.itemAtIndex(newest)
        }

        // However long the history grows and whatever its lines' lengths, each new line is
        // scrolled whole into sight, a long line's preview down to its link to the whole.
        function test_newestLineInView_data() {
            const prose = "gearbox temperatures rising ".repeat(2200)
            const word = "x".repeat(60000)
            return [
                { tag: "short lines", texts: ["Box this lap"] },
                { tag: "long prose", texts: [prose] },
                { tag: "one long word", texts: [word] },
                { tag: "own long lines", texts: [prose], own: true },
                { tag: "short and long in turn", texts: ["Copy", prose, "Box box", word] },
            ]
        }
        function test_newestLineInView(data) {
            const list = findChild(overlay, "chatMessages")
            for (let line = 0; line < 12; ++line) {
                const text = "(" + line + ") " + data.texts[line % data.texts.length]
                const newest = appendShown(text, data.own === true)
                const top = newest.mapToItem(list, 0, 0).y
                verify(top >= -0.5 && top + newest.height <= list.height + 0.5,
                       "line " + line + " lies from " + top + " to " + (top + newest.height)
                       + " in a list " + list.height + " high")
            }
        }

        // The whole of a line as long as a client takes, once drawn, leaves the window
        // still; its start stays where it was.
        function test_wholeLineOnceDrawnLeavesTheWindowStill_data() {
            return [
                { tag: "one word", text: "x".repeat(60000) },
                { tag: "prose", text: "gearbox temperatures rising ".repeat(2300).substring(0, 60000) },
            ]
        }
        function test_wholeLineOnceDrawnLeavesTheWindowStill(data) {
            const list = findChild(overlay, "chatMessages")
            // A text field with the focus blinks its cursor: a frame every half second.
            root.forceActiveFocus()
            appendShown("(1) " + data.text, false)
            const line = appendShown(data.text, false)
            // Its link is in sight (another test sees to it that it is without scrolling).
            list.positionViewAtIndex(list.count - 1, ListView.End)
            waitUntilStill("the window with the line folded")
            const top = line.mapToItem(list, 0, 0).y
            mouseClick(findChild(line, "wholeLineToggle"))
            compare(findChild(line, "lineText").text, data.text)
            waitUntilStill("the window with the whole line")
            compare(line.mapToItem(list, 0, 0).y, top)
        }

        // A short area takes height from the console before its place; a drag ends at the
        // area's edge, and a drag back moves it at once.
        function test_keepsInsideItsArea() {
            overlay.area = Qt.rect(0, 56, 900, 484)
            overlay.placeX = 500
            overlay.placeY = 80
            compare(overlay.height, 484)
            compare(Qt.point(overlay.x, overlay.y), Qt.point(500, 56))
            dragTitle(600, 600)
            compare(Qt.point(overlay.x, overlay.y), Qt.point(500, 56))
            overlay.collapsed = true
            dragTitle(600, 600)
            compare(Qt.point(overlay.x, overlay.y), Qt.point(500, 540 - 40))
            dragTitle(-100, -100)
            compare(Qt.point(overlay.x, overlay.y), Qt.point(400, 540 - 140))
            overlay.collapsed = false
            compare(Qt.point(overlay.x, overlay.y), Qt.point(400, 56))
            overlay.area = Qt.rect(0, 0, 300, 700)
            compare(overlay.width, 300)
            compare(overlay.x, 0)
        }

        // The console stands left of the part it keeps clear wherever it would cover it,
        // collapsed too, and elsewhere where it is placed.
        function test_keepsClearOfItsCorner_data() {
            const corner = Qt.rect(840, 650, 60, 50)
            return [
                { tag: "at the bottom-right", corner: corner, place: Qt.point(900, 700), at: Qt.point(440, 200) },
                { tag: "collapsed at the bottom-right", corner: corner, collapsed: true,
                  place: Qt.point(900, 700), at: Qt.point(440, 660) },
                { tag: "touching the corner's top", corner: corner, place: Qt.point(500, 151), at: Qt.point(440, 151) },
                { tag: "just above the corner", corner: corner, place: Qt.point(500, 150), at: Qt.point(500, 150) },
                { tag: "left of the corner", corner: corner, place: Qt.point(440, 700), at: Qt.point(440, 200) },
                { tag: "no corner", corner: Qt.rect(0, 0, 0, 0), place: Qt.point(900, 700), at: Qt.point(500, 200) },
            ]
        }
        function test_keepsClearOfItsCorner(data) {
            overlay.keptClear = data.corner
            overlay.collapsed = data.collapsed === true
            overlay.placeX = data.place.x
            overlay.placeY = data.place.y
            compare(Qt.point(overlay.x, overlay.y), data.at)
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
