import QtQuick
import QtTest
import "../../../qml/views"

Item {
    id: root
    width: 500
    height: 460

    CredentialsView {
        id: page
        anchors.fill: parent
    }

    TestCase {
        name: "CredentialsView"
        when: windowShown

        function init() {
            savedCredentialsModel.clear()
            savedCredentialsModel.append({ name: "Car 7", password: "seven" })
            savedCredentialsModel.append({ name: "Car 9", password: "nine" })
            page.selectedRow = -1
            findChild(page, "nameField").text = ""
            findChild(page, "passwordField").text = ""
            // The list applies the model's changes when it lays out next.
            findChild(page, "vehicleList").forceLayout()
        }

        function test_saveTrimsAndUpdates_data() {
            return [
                { tag: "new vehicle", name: "  Car 12 ", password: "twelve", rows: 3, row: 2, stored: "Car 12" },
                { tag: "same name updates", name: "Car 7", password: "new", rows: 2, row: 0, stored: "Car 7" },
            ]
        }
        function test_saveTrimsAndUpdates(data) {
            findChild(page, "nameField").text = data.name
            findChild(page, "passwordField").text = data.password
            mouseClick(findChild(page, "saveButton"))
            compare(savedCredentialsModel.count, data.rows)
            compare(savedCredentialsModel.get(data.row).name, data.stored)
            compare(savedCredentialsModel.get(data.row).password, data.password)
            compare(findChild(page, "nameField").text, "")
            compare(findChild(page, "passwordField").text, "")
        }

        // Return, or Enter on the keypad, in either field saves, as the form's default
        // button; without a name there is nothing to save.
        function test_returnInAFieldSaves_data() {
            return [
                { tag: "name Return", field: "nameField", key: Qt.Key_Return, modifiers: Qt.NoModifier, rows: 3 },
                { tag: "password Return", field: "passwordField", key: Qt.Key_Return, modifiers: Qt.NoModifier, rows: 3 },
                { tag: "password keypad Enter", field: "passwordField", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier,
                  rows: 3 },
                { tag: "no name", field: "passwordField", key: Qt.Key_Return, modifiers: Qt.NoModifier, rows: 2,
                  noName: true },
            ]
        }
        function typeInto(fieldName, text) {
            const field = findChild(page, fieldName).textField
            mouseClick(field)
            tryVerify(() => field.activeFocus, waitCeilingMs)
            // The field selects what it holds once the events of the click are handled,
            // before a person's next key comes.
            wait(0)
            for (const character of text)
                keyClick(character)
        }
        function test_returnInAFieldSaves(data) {
            if (!data.noName)
                typeInto("nameField", "Car 3")
            typeInto("passwordField", "three")
            typeInto(data.field, "")
            keyClick(data.key, data.modifiers)
            compare(savedCredentialsModel.count, data.rows)
            if (data.noName)
                return
            compare(savedCredentialsModel.get(2).name, "Car 3")
            compare(savedCredentialsModel.get(2).password, "three")
            compare(findChild(page, "nameField").text, "")
        }

        function test_saveNeedsAName() {
            findChild(page, "nameField").text = "   "
            verify(!findChild(page, "saveButton").enabled)
        }

        function test_selectFillsTheFieldsAndDeletes() {
            verify(!findChild(page, "deleteButton").enabled)
            const list = findChild(page, "vehicleList")
            tryVerify(() => list.itemAtIndex(1) !== null, waitCeilingMs)
            mouseClick(list.itemAtIndex(1))
            compare(page.selectedRow, 1)
            compare(findChild(page, "nameField").text, "Car 9")
            compare(findChild(page, "passwordField").text, "nine")
            mouseClick(findChild(page, "deleteButton"))
            compare(savedCredentialsModel.count, 1)
            compare(savedCredentialsModel.get(0).name, "Car 7")
            compare(page.selectedRow, -1)
            verify(!findChild(page, "deleteButton").enabled)
        }

        function test_keyboardWalk() {
            findChild(page, "nameField").forceActiveFocus()
            keyClick("A")
            keyClick(Qt.Key_Tab)
            verify(findChild(page, "passwordField").textField.activeFocus)
            keyClick("p")
            keyClick(Qt.Key_Tab)
            verify(findChild(page, "saveButton").activeFocus)
            keyClick(Qt.Key_Return)
            compare(savedCredentialsModel.get(2).name, "A")
            // The list takes the focus and Up and Down choose an entry.
            const list = findChild(page, "vehicleList")
            list.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(page.selectedRow, 0)
            keyClick(Qt.Key_Down)
            compare(findChild(page, "nameField").text, "Car 9")
            keyClick(Qt.Key_Up)
            compare(findChild(page, "nameField").text, "Car 7")
        }
    }
}
