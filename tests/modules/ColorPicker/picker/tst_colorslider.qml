import QtQuick
import QtTest
import ColorPicker

// One channel's slider: Plus and Minus step the value within 0 to 1, Return takes typed
// numbers and refuses others, and every way of moving it reports the new value and,
// once the edit is over, editFinished.
Item {
    id: root
    width: 400
    height: 100

    ColorSlider {
        id: slider
        width: 300
        label: "R"
        value: 0.5
        // The owner applies each change, as the RGB and HSV sliders do.
        onValueModified: (newValue) => value = newValue
    }
    Item {
        id: elsewhere
        y: 60
        width: 10
        height: 10
        activeFocusOnTab: true
    }
    SignalSpy { id: modifiedSpy; target: slider; signalName: "valueModified" }
    SignalSpy { id: finishedSpy; target: slider; signalName: "editFinished" }

    TestCase {
        name: "ColorSlider"
        when: windowShown

        readonly property Item field: findChild(slider, "field")
        readonly property Item track: findChild(slider, "slider")

        function init() {
            slider.value = 0.5
            field.forceActiveFocus()
            modifiedSpy.clear()
            finishedSpy.clear()
        }

        function typeText(text) {
            field.selectAll()
            for (const character of text)
                keyClick(character)
        }

        function test_plusAndMinusStepWithinTheRange_data() {
            return [
                { tag: "plus", start: 0.5, key: Qt.Key_Plus, modifiers: Qt.NoModifier, expected: 0.6 },
                { tag: "minus", start: 0.5, key: Qt.Key_Minus, modifiers: Qt.NoModifier, expected: 0.4 },
                { tag: "shift: a hundredth", start: 0.5, key: Qt.Key_Plus, modifiers: Qt.ShiftModifier, expected: 0.51 },
                { tag: "ctrl+shift: a thousandth", start: 0.5, key: Qt.Key_Minus,
                  modifiers: Qt.ShiftModifier | Qt.ControlModifier, expected: 0.499 },
                { tag: "clamped at the top", start: 0.95, key: Qt.Key_Plus, modifiers: Qt.NoModifier, expected: 1 },
                { tag: "clamped at the bottom", start: 0.05, key: Qt.Key_Minus, modifiers: Qt.NoModifier, expected: 0 },
            ]
        }
        function test_plusAndMinusStepWithinTheRange(data) {
            slider.value = data.start
            modifiedSpy.clear()
            keyClick(data.key, data.modifiers)
            compare(modifiedSpy.count, 1)
            fuzzyCompare(modifiedSpy.signalArguments[0][0], data.expected, 1e-9)
            compare(field.text, data.expected.toFixed(3))
            compare(finishedSpy.count, 0)
        }

        function test_returnTakesAnAcceptableNumber() {
            typeText("0.25")
            keyClick(Qt.Key_Return)
            compare(modifiedSpy.count, 1)
            compare(modifiedSpy.signalArguments[0][0], 0.25)
            compare(finishedSpy.count, 1)
            compare(field.text, "0.250")
        }

        function test_returnUndoesAnUnacceptableNumber() {
            typeText("1.5")
            verify(Qt.colorEqual(field.color, "#FF0000"))
            keyClick(Qt.Key_Enter)
            compare(modifiedSpy.count, 0)
            compare(finishedSpy.count, 0)
            compare(field.text, "0.500")
            verify(Qt.colorEqual(field.color, "white"))
        }

        function test_tooManyDecimalsCannotBeTyped() {
            typeText("0.1234")
            compare(field.text, "0.123")
        }

        function test_leavingTheFieldFinishesTheEdit() {
            elsewhere.forceActiveFocus()
            compare(finishedSpy.count, 1)
        }

        function test_draggingReportsEveryMoveAndFinishesOnRelease() {
            elsewhere.forceActiveFocus()
            finishedSpy.clear()
            mousePress(track, 10, track.height / 2)
            mouseMove(track, track.width * 0.75, track.height / 2)
            verify(modifiedSpy.count >= 1)
            compare(finishedSpy.count, 0)
            mouseRelease(track, track.width * 0.75, track.height / 2)
            compare(finishedSpy.count, 1)
            fuzzyCompare(slider.value, 0.75, 0.02)
            compare(field.text, slider.value.toFixed(3))
        }

        function test_wheelFinishesOnceItStops() {
            mouseWheel(track, track.width / 2, track.height / 2, 0, 120)
            mouseWheel(track, track.width / 2, track.height / 2, 0, 120)
            compare(modifiedSpy.count, 2)
            verify(slider.value > 0.5)
            compare(finishedSpy.count, 0)
            tryCompare(finishedSpy, "count", 1, waitCeilingMs)
            wait(400)
            compare(finishedSpy.count, 1)
        }

        function test_theSliderIsSkippedByTab() {
            verify(!track.activeFocusOnTab)
        }

        function test_toolTipTellsAboutTheKeys() {
            const tip = findChild(field, "keysTip")
            compare(tip.text, "Use the Plus or Minus key to increase or decrease values.\n"
                    + "Press Shift or Ctrl+Shift Key to more precise adjustments")
            compare(tip.delay, 1500)
            compare(tip.timeout, 3000)
            mouseMove(field, 5, 5)
            verify(!tip.visible)
            tryVerify(() => tip.visible, waitCeilingMs)
        }
    }
}
