import QtQuick
import QtTest
import Vardix.UIComponents
import Vardix.Views

Item {
    id: root
    width: 600
    height: 500

    LiveDataPanel {
        id: panel
        width: 400
        height: 400
    }
    DropArea {
        id: dropTarget
        x: 420
        width: 180
        height: 400
        keys: ["VardixID"]
        property var droppedId: null
        onDropped: (drop) => droppedId = drop.source.draggedChannelID
    }

    TestCase {
        name: "LiveDataPanel"
        when: windowShown

        function init() {
            liveDataListModel.clear()
            const rows = [
                { name: "Engine Speed", value: "3500", units: "rpm", status: 0, channelID: 0x01000001 },
                { name: "Speed Engine", value: "1", units: "", status: 1, channelID: 0x01000002 },
                { name: "Oil Pressure", value: "4.20", units: "bar", status: 2, channelID: 0x01000003 },
            ]
            for (const row of rows)
                liveDataListModel.append(row)
            findChild(panel, "liveFilter").text = ""
            dropTarget.droppedId = null
        }

        function rowNames() {
            const list = findChild(panel, "liveValues")
            const names = []
            for (let i = 0; i < list.count; ++i)
                names.push(list.itemAtIndex(i).name)
            return names
        }

        function test_filterByWordPrefixes() {
            const list = findChild(panel, "liveValues")
            compare(rowNames(), ["Engine Speed", "Speed Engine", "Oil Pressure"])
            verify(!findChild(panel, "clearFilter").enabled)
            findChild(panel, "liveFilter").text = "eng sp"
            tryCompare(list, "count", 1, waitCeilingMs)
            compare(rowNames(), ["Engine Speed"])
            verify(findChild(panel, "clearFilter").enabled)
            mouseClick(findChild(panel, "clearFilter"))
            compare(panel.filterText, "")
            tryCompare(list, "count", 3, waitCeilingMs)
            compare(rowNames(), ["Engine Speed", "Speed Engine", "Oil Pressure"])
        }

        function test_valueColourFollowsStatus_data() {
            return [
                { tag: "active", row: 0, colour: Style.colorsOverlay[0] },
                { tag: "stale", row: 1, colour: Style.colorChannelStale },
                { tag: "timed out", row: 2, colour: Style.colorChannelTimedOut },
            ]
        }
        function test_valueColourFollowsStatus(data) {
            const list = findChild(panel, "liveValues")
            tryVerify(() => list.itemAtIndex(data.row) !== null, waitCeilingMs)
            const valueText = findChild(list.itemAtIndex(data.row), "valueText")
            verify(Qt.colorEqual(valueText.color, data.colour), valueText.color)
        }

        function test_dragHandsOverTheIdentifier_data() {
            return [
                { tag: "onto a drop area", toX: 500, dropped: 0x01000003 },
                { tag: "anywhere else", toX: 200, dropped: null },
            ]
        }
        function test_dragHandsOverTheIdentifier(data) {
            const list = findChild(panel, "liveValues")
            tryVerify(() => list.itemAtIndex(2) !== null, waitCeilingMs)
            const row = list.itemAtIndex(2)
            const handle = findChild(row, "dragHandle")
            const start = handle.mapToItem(root, 10, handle.height / 2)
            mousePress(root, start.x, start.y)
            for (let x = start.x; x <= data.toX; x += 20)
                mouseMove(root, x, start.y + 100)
            mouseMove(root, data.toX, start.y + 100)
            mouseRelease(root, data.toX, start.y + 100)
            compare(dropTarget.droppedId, data.dropped)
            // The name is back in its row.
            verify(handle.parent === row)
            compare(handle.x, 0)
            compare(handle.y, 0)
        }
    }
}
