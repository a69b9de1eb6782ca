import QtQuick
import QtTest
import Vardix.UIComponents
import Vardix.Views

Item {
    id: root
    width: 400
    height: 400

    LiveEventPanel {
        id: panel
        anchors.fill: parent
    }

    TestCase {
        name: "LiveEventPanel"
        when: windowShown

        function init() {
            liveEventListModel.clear()
            panel.bottomRightKeptClear = 0
        }

        function test_ages_data() {
            return [
                { tag: "negative", age: -5, text: "just now" },
                { tag: "999 ms", age: 999, text: "just now" },
                { tag: "1 s", age: 1000, text: "1 second ago" },
                { tag: "1.499 s", age: 1499, text: "1 second ago" },
                { tag: "1.5 s", age: 1500, text: "2 seconds ago" },
                { tag: "5 s", age: 5000, text: "5 seconds ago" },
                { tag: "59.499 s", age: 59499, text: "59 seconds ago" },
                { tag: "59.6 s", age: 59600, text: "60 seconds ago" },
                { tag: "60 s", age: 60000, text: "1 minute ago" },
                { tag: "89.999 s", age: 89999, text: "1 minute ago" },
                { tag: "90 s", age: 90000, text: "2 minutes ago" },
                { tag: "just under an hour", age: 3599999, text: "60 minutes ago" },
                { tag: "an hour", age: 3600000, text: "over an hour ago" },
            ]
        }
        function test_ages(data) {
            compare(panel.formattedTimeAgo(data.age), data.text)
        }

        function test_rowsShowTheirAgeOnTheClock() {
            const now = Date.now()
            liveEventListModel.append({ name: "Shift Light", channelID: 0x21000010, timeStamp: now - 5000 })
            const list = findChild(panel, "liveEvents")
            tryVerify(() => list.itemAtIndex(0) !== null, waitCeilingMs)
            panel.msSinceEpoch = now
            compare(findChild(list.itemAtIndex(0), "ageText").text, "5 seconds ago")
            // The panel's own clock takes over within a second.
            tryVerify(() => panel.msSinceEpoch >= now, waitCeilingMs)
        }

        // Clear leaves a corner kept clear at the panel's bottom-right free, and still
        // reaches from the panel's left; without one it fills the width.
        function test_clearLeavesTheCornerFree_data() {
            return [
                { tag: "no corner", corner: 0, right: 400 - 1 - 3 - 3 },
                { tag: "narrower than the margins", corner: 4, right: 400 - 1 - 3 - 3 },
                { tag: "the bell's corner", corner: 60, right: 400 - 60 },
            ]
        }
        function test_clearLeavesTheCornerFree(data) {
            panel.bottomRightKeptClear = data.corner
            const clear = findChild(panel, "clearEvents")
            tryVerify(() => {
                const place = clear.mapToItem(panel, 0, 0)
                return place.x + clear.width === data.right && place.x === 1 + 3 + 3
            }, waitCeilingMs, "Clear ends at " + data.right)
        }

        function test_clearEmptiesTheSharedList() {
            liveEventListModel.append({ name: "A", channelID: 0x21000001, timeStamp: 0 })
            liveEventListModel.append({ name: "B", channelID: 0x21000002, timeStamp: 0 })
            mouseClick(findChild(panel, "clearEvents"))
            compare(liveEventListModel.count, 0)
            compare(findChild(panel, "liveEvents").count, 0)
        }
    }
}
