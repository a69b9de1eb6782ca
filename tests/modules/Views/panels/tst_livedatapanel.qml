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
            // The filter of the test before follows the emptied text only after its pause.
            showsRows(rows.map(row => row.name))
        }

        function rowNames() {
            const list = findChild(panel, "liveValues")
            const names = []
            for (let i = 0; i < list.count; ++i)
                names.push(list.itemAtIndex(i) ? list.itemAtIndex(i).name : null)
            return names
        }

        function test_filterByWordPrefixes() {
            compare(rowNames(), ["Engine Speed", "Speed Engine", "Oil Pressure"])
            verify(!findChild(panel, "clearFilter").enabled)
            findChild(panel, "liveFilter").text = "eng sp"
            // The rows as drawn: the list lays out what the filter changed before its next frame.
            showsRows(["Engine Speed"])
            verify(findChild(panel, "clearFilter").enabled)
            mouseClick(findChild(panel, "clearFilter"))
            compare(panel.filterText, "")
            showsRows(["Engine Speed", "Speed Engine", "Oil Pressure"])
        }

        function rowNamed(name) {
            const list = findChild(panel, "liveValues")
            for (let i = 0; i < list.count; ++i) {
                if (list.itemAtIndex(i) && list.itemAtIndex(i).name === name)
                    return list.itemAtIndex(i)
            }
            return null
        }

        function showsRows(names) {
            tryVerify(() => JSON.stringify(rowNames()) === JSON.stringify(names), waitCeilingMs,
                      "rows " + JSON.stringify(names))
        }

        function filterAndSettle(text, names) {
            findChild(panel, "liveFilter").text = text
            showsRows(names)
        }

        // Made anew, a row would lose what the user does with it, a drag above all.
        function test_refilterKeepsTheRowsThatStay_data() {
            return [
                { tag: "narrowed", before: "", shown: ["Engine Speed", "Speed Engine", "Oil Pressure"],
                  after: "eng sp", settled: ["Engine Speed"] },
                { tag: "reordered", before: "s", shown: ["Speed Engine", "Engine Speed"],
                  after: "e", settled: ["Engine Speed", "Speed Engine"] },
                { tag: "widened", before: "speed e", shown: ["Speed Engine"],
                  after: "s", settled: ["Speed Engine", "Engine Speed"] },
            ]
        }
        function test_refilterKeepsTheRowsThatStay(data) {
            const list = findChild(panel, "liveValues")
            filterAndSettle(data.before, data.shown)
            waitForItemPolished(list, waitCeilingMs)
            const staying = data.shown.filter(name => data.settled.includes(name)).map(name => rowNamed(name))

            filterAndSettle(data.after, data.settled)
            waitForItemPolished(list, waitCeilingMs)
            const shownNow = data.settled.map((name, row) => list.itemAtIndex(row))
            for (const row of staying)
                verify(shownNow.includes(row), "a delegate made anew")
        }

        // The filter text changes under the pressed mouse, as when a drag begins right after
        // typing and the filter's pause ends during it: the drop still carries the row's
        // channel, whichever row now stands in its place.
        function test_dragOutlastsTheRefilter_data() {
            return [
                { tag: "row that stays", before: "", after: "speed", dragged: "Engine Speed",
                  settled: ["Speed Engine", "Engine Speed"], dropped: 0x01000001 },
                { tag: "row that leaves", before: "", after: "speed", dragged: "Oil Pressure",
                  settled: ["Speed Engine", "Engine Speed"], dropped: 0x01000003 },
                { tag: "row whose place another takes", before: "s", after: "e", dragged: "Speed Engine",
                  settled: ["Engine Speed", "Speed Engine"], dropped: 0x01000002 },
            ]
        }
        function test_dragOutlastsTheRefilter(data) {
            if (data.before !== "")
                filterAndSettle(data.before, ["Speed Engine", "Engine Speed"])
            tryVerify(() => rowNamed(data.dragged) !== null, waitCeilingMs)
            const handle = findChild(rowNamed(data.dragged), "dragHandle")
            const start = handle.mapToItem(root, 10, handle.height / 2)
            mousePress(root, start.x, start.y)
            mouseMove(root, start.x + 20, start.y + 20)
            mouseMove(root, start.x + 40, start.y + 40)

            filterAndSettle(data.after, data.settled)
            compare(handle.text, data.dragged)

            for (let x = start.x + 60; x <= 500; x += 20)
                mouseMove(root, x, start.y + 40)
            mouseMove(root, 500, start.y + 40)
            mouseRelease(root, 500, start.y + 40)
            compare(dropTarget.droppedId, data.dropped)
            showsRows(data.settled)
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
