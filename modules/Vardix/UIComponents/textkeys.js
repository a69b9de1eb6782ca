.pragma library

// Key handling shared by the program's text fields.

// Largest code point, and the surrogate range that only pairs may use.
const maxCodePoint = 0x10FFFF
const surrogateFirst = 0xD800
const surrogateLast = 0xDFFF

function isHexDigit(character) {
    return /^[0-9A-Fa-f]$/.test(character)
}

function namesCharacter(value) {
    // A NUL or a lone surrogate would corrupt the text and whatever stores it.
    return value > 0 && value <= maxCodePoint && (value < surrogateFirst || value > surrogateLast)
}

// Alt+X at the cursor: a run of one to eight hexadecimal digits ending at the
// cursor becomes the character it names; otherwise the character before the
// cursor (a surrogate pair counts as one) becomes its code in upper-case
// hexadecimal, at least four digits. Returns { text, cursor }, or null when
// there is nothing before the cursor.
function convertAtCursor(text, cursor) {
    let runStart = cursor
    while (runStart > 0 && isHexDigit(text[runStart - 1]))
        --runStart
    const runLength = cursor - runStart
    if (runLength >= 1 && runLength <= 8) {
        const value = parseInt(text.substring(runStart, cursor), 16)
        if (namesCharacter(value)) {
            const character = String.fromCodePoint(value)
            return { text: text.substring(0, runStart) + character + text.substring(cursor),
                     cursor: runStart + character.length }
        }
    }
    if (cursor <= 0)
        return null
    let start = cursor - 1
    const last = text.charCodeAt(start)
    if (last >= 0xDC00 && last <= surrogateLast && start > 0) {
        const first = text.charCodeAt(start - 1)
        if (first >= surrogateFirst && first < 0xDC00)
            --start
    }
    let code = text.codePointAt(start).toString(16).toUpperCase()
    while (code.length < 4)
        code = "0" + code
    return { text: text.substring(0, start) + code + text.substring(cursor), cursor: start + code.length }
}

// The undo keys of a text field that edits a configuration value: Ctrl+Z
// undoes and Ctrl+Y or Ctrl+Shift+Z redoes in the configuration presenter
// (none where the view has no configuration). Returns true when the key was
// one of them; the field's own text undo never runs.
function handleUndoKeys(event, presenter, field) {
    const ctrl = (event.modifiers & Qt.ControlModifier) !== 0
    const shift = (event.modifiers & Qt.ShiftModifier) !== 0
    if (!ctrl)
        return false
    const undo = event.key === Qt.Key_Z && !shift
    const redo = event.key === Qt.Key_Y || (event.key === Qt.Key_Z && shift)
    if (!undo && !redo)
        return false
    if (presenter) {
        if (undo)
            presenter.undo(field)
        else
            presenter.redo(field)
    }
    return true
}

// Alt alone, no other modifier (the keypad flag does not count).
function isAltX(event) {
    const modifiers = event.modifiers & ~Qt.KeypadModifier
    return event.key === Qt.Key_X && modifiers === Qt.AltModifier
}
