import QtQuick
import QtTest
import "../../../../modules/Vardix/UIComponents/textkeys.js" as TextKeys

TestCase {
    name: "TextKeys"

    function test_convertAtCursor_data() {
        return [
            { tag: "code to character", text: "20AC", cursor: 4, result: "\u20ac", resultCursor: 1 },
            { tag: "character to code", text: "\u20ac", cursor: 1, result: "20AC", resultCursor: 4 },
            { tag: "run ends at the cursor", text: "x41y", cursor: 3, result: "xAy", resultCursor: 2 },
            { tag: "lower-case digits", text: "e9", cursor: 2, result: "\u00e9", resultCursor: 1 },
            { tag: "beyond the basic plane", text: "1F600", cursor: 5, result: "\ud83d\ude00", resultCursor: 2 },
            { tag: "pair back to code", text: "a\ud83d\ude00", cursor: 3, result: "a1F600", resultCursor: 6 },
            { tag: "short code padded", text: "z", cursor: 1, result: "007A", resultCursor: 4 },
            { tag: "largest value", text: "10FFFF", cursor: 6, result: String.fromCodePoint(0x10FFFF), resultCursor: 2 },
            { tag: "value too large", text: "110000", cursor: 6, result: "110000030", resultCursor: 9 },
            { tag: "nine digits", text: "000000041", cursor: 9, result: "000000040031", resultCursor: 12 },
            // A NUL or a lone surrogate would corrupt the text: such runs name nothing.
            { tag: "zero names nothing", text: "0", cursor: 1, result: "0030", resultCursor: 4 },
            { tag: "surrogate names nothing", text: "D800", cursor: 4, result: "D800030", resultCursor: 7 },
            { tag: "last surrogate names nothing", text: "DFFF", cursor: 4, result: "DFF0046", resultCursor: 7 },
        ]
    }
    function test_convertAtCursor(data) {
        const converted = TextKeys.convertAtCursor(data.text, data.cursor)
        compare(converted.text, data.result)
        compare(converted.cursor, data.resultCursor)
    }

    function test_nothingBeforeTheCursor() {
        compare(TextKeys.convertAtCursor("", 0), null)
        compare(TextKeys.convertAtCursor("zz", 0), null)
    }

    function test_undoKeys_data() {
        return [
            { tag: "ctrl+z undoes", key: Qt.Key_Z, modifiers: Qt.ControlModifier, handled: true, undo: 1, redo: 0 },
            { tag: "ctrl+y redoes", key: Qt.Key_Y, modifiers: Qt.ControlModifier, handled: true, undo: 0, redo: 1 },
            { tag: "ctrl+shift+y redoes", key: Qt.Key_Y, modifiers: Qt.ControlModifier | Qt.ShiftModifier, handled: true, undo: 0, redo: 1 },
            { tag: "ctrl+shift+z redoes", key: Qt.Key_Z, modifiers: Qt.ControlModifier | Qt.ShiftModifier, handled: true, undo: 0, redo: 1 },
            { tag: "plain z passes", key: Qt.Key_Z, modifiers: Qt.NoModifier, handled: false, undo: 0, redo: 0 },
            { tag: "ctrl+x passes", key: Qt.Key_X, modifiers: Qt.ControlModifier, handled: false, undo: 0, redo: 0 },
        ]
    }
    function test_undoKeys(data) {
        const calls = { undo: 0, redo: 0, context: null }
        const presenter = {
            undo: (context) => { ++calls.undo; calls.context = context },
            redo: (context) => { ++calls.redo; calls.context = context }
        }
        const field = { name: "field" }
        const event = { key: data.key, modifiers: data.modifiers }
        compare(TextKeys.handleUndoKeys(event, presenter, field), data.handled)
        compare(calls.undo, data.undo)
        compare(calls.redo, data.redo)
        if (data.handled)
            verify(calls.context === field)
        // Without a presenter the keys are still taken from the field, and nothing is called.
        compare(TextKeys.handleUndoKeys(event, null, field), data.handled)
    }
}
