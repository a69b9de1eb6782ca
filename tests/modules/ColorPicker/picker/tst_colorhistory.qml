import QtQuick
import QtTest
import ColorPicker

// The history row: one swatch per recorded colour, a left click picks it, a right click
// asks about it, and its size is the history model's both ways.
Item {
    id: root
    width: 400
    height: 100

    ColorPickerBackend { id: backend }
    ColorHistory { id: history; width: 300; backend: backend }
    SignalSpy { id: rightClickSpy; target: history; signalName: "rightClicked" }

    TestCase {
        name: "ColorHistory"
        when: windowShown

        readonly property ListView swatches: findChild(history, "swatches")

        function init() {
            ColorHistoryModel.clear()
            ColorHistoryModel.historySize = 20
            backend.currentColor = "white"
            rightClickSpy.clear()
        }

        function swatch(index) {
            swatches.forceLayout()
            return findChild(swatches, "swatch" + index)
        }

        function test_addedColoursShowMostRecentFirst() {
            history.addToHistory("red")
            history.addToHistory("#8000ff00")
            history.addToHistory("red")
            compare(ColorHistoryModel.rowCount(), 2)
            compare(swatches.count, 2)
            verify(Qt.colorEqual(swatch(0).colorRole, "red"))
            verify(Qt.colorEqual(swatch(1).colorRole, "#8000ff00"))
            compare(swatch(0).width, 30)
        }

        function test_leftClickPicksRightClickAsks() {
            history.addToHistory("blue")
            history.addToHistory("red")
            mouseClick(swatch(1))
            verify(Qt.colorEqual(backend.currentColor, "blue"))
            mouseClick(swatch(0), 5, 5, Qt.RightButton)
            compare(rightClickSpy.count, 1)
            compare(rightClickSpy.signalArguments[0][0], 0)
            verify(Qt.colorEqual(backend.currentColor, "blue"))
        }

        function test_sizeIsTheModelsBothWays() {
            history.historySize = 5
            compare(ColorHistoryModel.historySize, 5)
            ColorHistoryModel.historySize = 7
            compare(history.historySize, 7)
        }

        function test_swatchTellsItsColoursName() {
            history.addToHistory("#80ff0000")
            compare(findChild(swatch(0), "swatchTip").text, "#80ff0000")
        }
    }
}
