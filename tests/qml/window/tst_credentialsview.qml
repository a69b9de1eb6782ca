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
