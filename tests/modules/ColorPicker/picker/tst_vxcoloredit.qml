import QtQuick
import QtTest
import ColorPicker
import Vardix.UIComponents

// The colour field: typed names, the picker, and dropped colours and texts change the
// colour and report accepted(); what names no colour changes nothing.
Item {
    id: root
    width: 800
    height: 800

    property color outside: "#102030"

    VxColorEdit {
        id: edit
        width: 300
        label: "Colour"
        color: root.outside
    }
    SignalSpy { id: acceptedSpy; target: edit; signalName: "accepted" }

    TestCase {
        name: "VxColorEdit"
        when: windowShown

        readonly property Item input: findChild(edit, "input")
        readonly property Item box: findChild(edit, "box")
        readonly property Item preview: findChild(edit, "preview")
        readonly property var picker: findChild(edit, "picker")

        function typeText(text) {
            input.forceActiveFocus()
            input.selectAll()
            for (const character of text)
                keyClick(character)
        }
        function closePicker() {
            picker.close()
            tryCompare(picker, "visible", false, waitCeilingMs)
        }

        function init() {
            ColorHistoryModel.clear()
            // Through the binding: a change from outside reaches the field whatever it holds.
            root.outside = "transparent"
            root.outside = "#102030"
            acceptedSpy.clear()
        }
        function cleanup() {
            closePicker()
        }

        function test_showsTheColoursName() {
            compare(input.text, "#102030")
            verify(Qt.colorEqual(preview.color, "#102030"))
            compare(preview.width, 22)
        }

        function test_returnAppliesAValidNameThenOpensThePicker() {
            typeText("#00ff00")
            keyClick(Qt.Key_Return)
            verify(Qt.colorEqual(edit.color, "#00ff00"))
            compare(acceptedSpy.count, 1)
            tryCompare(picker, "opened", true, waitCeilingMs)
            verify(Qt.colorEqual(picker.color, "#00ff00"))
        }

        function test_incompleteNameSnapsBack_data() {
            return [{ tag: "too short", typed: "#12" }, { tag: "seven digits", typed: "#1234567" }]
        }
        function test_incompleteNameSnapsBack(data) {
            typeText(data.typed)
            keyClick(Qt.Key_Return)
            compare(acceptedSpy.count, 0)
            verify(Qt.colorEqual(edit.color, "#102030"))
            compare(input.text, "#102030")
            // The picker opens whatever was typed.
            tryCompare(picker, "opened", true, waitCeilingMs)
        }

        function test_pickerAcceptedSetsTheColour() {
            mouseClick(preview)
            tryCompare(picker, "opened", true, waitCeilingMs)
            verify(Qt.colorEqual(picker.color, "#102030"))
            picker.color = "#abcdef"
            mouseClick(findChild(picker.footer, "okButton"))
            tryCompare(picker, "visible", false, waitCeilingMs)
            verify(Qt.colorEqual(edit.color, "#abcdef"))
            compare(acceptedSpy.count, 1)
            verify(input.activeFocus)
        }

        function test_pickerCancelledChangesNothing() {
            mouseClick(preview)
            tryCompare(picker, "opened", true, waitCeilingMs)
            picker.color = "#abcdef"
            mouseClick(findChild(picker.footer, "cancelButton"))
            tryCompare(picker, "visible", false, waitCeilingMs)
            verify(Qt.colorEqual(edit.color, "#102030"))
            compare(acceptedSpy.count, 0)
            compare(ColorHistoryModel.rowCount(), 0)
        }

        function test_drops_data() {
            return [
                { tag: "text", formats: { "text/plain": "#00ff00" }, taken: "#00ff00" },
                { tag: "text with blanks", formats: { "text/plain": "  #00ff00\n" }, taken: "#00ff00" },
                { tag: "colour name as text", formats: { "text/plain": "navy" }, taken: "navy" },
                { tag: "colour data", formats: { "application/x-color": Qt.color("#8000ff00") }, taken: "#8000ff00" },
                { tag: "colour as text", formats: { "application/x-color": "#ff00ff" }, taken: "#ff00ff" },
                { tag: "text naming no colour", formats: { "text/plain": "hello" }, taken: "" },
                { tag: "empty text", formats: { "text/plain": "  " }, taken: "" },
                { tag: "other formats", formats: { "text/uri-list": "file:///tmp/x" }, taken: "" },
            ]
        }
        function test_drops(data) {
            const action = dropSender.drop(box, data.formats)
            compare(action, data.taken !== "" ? Qt.CopyAction : 0)
            compare(acceptedSpy.count, data.taken !== "" ? 1 : 0)
            verify(Qt.colorEqual(edit.color, data.taken !== "" ? data.taken : "#102030"))
        }

        function test_outsideAndInsideKeepTheirBindings() {
            typeText("#00ff00")
            keyClick(Qt.Key_Return)
            closePicker()
            verify(Qt.colorEqual(edit.color, "#00ff00"))
            root.outside = "#445566"
            verify(Qt.colorEqual(edit.color, "#445566"))
            compare(input.text, "#445566")
        }
    }
}
