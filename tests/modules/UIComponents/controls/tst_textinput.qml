import QtQuick
import QtTest
import QtQuick.Controls
import Vardix.UIComponents

Item {
    id: root
    width: 400
    height: 200

    VxTextInput {
        id: input
        width: 300
        label: "Value"
        labelWidth: 80
    }
    VxSpinBox {
        id: spinBox
        y: 60
        value: 5
    }
    IntValidator { id: digitsOnly; bottom: 0; top: 999 }

    TestCase {
        name: "TextInput"
        when: windowShown

        function init() {
            input.validator = null
            input.externalError = false
            input.readOnly = false
            input.text = ""
            config.reset()
            input.forceActiveFocus()
            // Let the deferred select-all of gaining focus run before typing.
            wait(0)
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        function test_altXConvertsBothWays() {
            typeText("20AC")
            keyClick(Qt.Key_X, Qt.AltModifier)
            compare(escape(input.text), escape("\u20ac"))
            keyClick(Qt.Key_X, Qt.AltModifier)
            compare(input.text, "20AC")
        }

        function test_altXWithAnotherModifierIsNotAConversion() {
            typeText("41")
            keyClick(Qt.Key_X, Qt.AltModifier | Qt.ShiftModifier)
            verify(input.text.startsWith("41"))
        }

        function test_undoKeysGoToTheConfiguration_data() {
            return [
                { tag: "ctrl+z", key: Qt.Key_Z, modifiers: Qt.ControlModifier, undo: 1, redo: 0 },
                { tag: "ctrl+y", key: Qt.Key_Y, modifiers: Qt.ControlModifier, undo: 0, redo: 1 },
                { tag: "ctrl+shift+z", key: Qt.Key_Z, modifiers: Qt.ControlModifier | Qt.ShiftModifier, undo: 0, redo: 1 },
            ]
        }
        function test_undoKeysGoToTheConfiguration(data) {
            typeText("abc")
            keyClick(data.key, data.modifiers)
            compare(config.undoCount, data.undo)
            compare(config.redoCount, data.redo)
            verify(config.lastContext === input.textField)
            // The field's own undo never ran.
            compare(input.text, "abc")
        }

        function test_spinBoxFieldHandsItsUndoKeysToTheConfiguration_data() {
            return test_undoKeysGoToTheConfiguration_data()
        }
        function test_spinBoxFieldHandsItsUndoKeysToTheConfiguration(data) {
            spinBox.contentItem.forceActiveFocus()
            keyClick(data.key, data.modifiers)
            compare(config.undoCount, data.undo)
            compare(config.redoCount, data.redo)
            verify(config.lastContext === spinBox.contentItem)
            compare(spinBox.value, 5)
        }

        function test_colourFollowsValidity_data() {
            return [
                { tag: "valid", text: "12", external: false, error: false },
                { tag: "rejected by the validator", text: "1234", external: false, error: true },
                { tag: "external error", text: "12", external: true, error: true },
            ]
        }
        function test_colourFollowsValidity(data) {
            input.validator = digitsOnly
            input.text = data.text
            input.externalError = data.external
            compare(Qt.colorEqual(input.foregroundColor, Style.colorError), data.error)
        }

        function test_focusSelectsTheWholeText() {
            input.text = "select me"
            input.focus = false
            root.forceActiveFocus()
            input.forceActiveFocus()
            tryCompare(input.textField, "selectedText", "select me", waitCeilingMs)
        }
    }
}
