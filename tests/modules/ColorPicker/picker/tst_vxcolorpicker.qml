import QtQuick
import QtTest
import ColorPicker
import Vardix.UIComponents

// The colour-picker dialog: its parts edit one colour and follow each other, the
// hexadecimal field takes six or eight digits, and only "OK" records the colour.
Item {
    id: root
    width: 800
    height: 800

    VxColorPicker { id: picker }
    SignalSpy { id: acceptedSpy; target: picker; signalName: "accepted" }
    SignalSpy { id: rejectedSpy; target: picker; signalName: "rejected" }

    TestCase {
        name: "VxColorPicker"
        when: windowShown

        readonly property Item wheel: findChild(picker.contentItem, "wheel")
        readonly property Item hexField: findChild(picker.contentItem, "hexField")

        function historyNames() {
            const names = []
            for (let row = 0; row < ColorHistoryModel.rowCount(); ++row)
                names.push(ColorHistoryModel.data(ColorHistoryModel.index(row, 0), 257).toString())
            return names
        }
        function button(name) {
            return findChild(picker.footer, name)
        }

        function init() {
            ColorHistoryModel.clear()
            picker.color = "red"
            picker.open()
            tryCompare(picker, "opened", true, waitCeilingMs)
            acceptedSpy.clear()
            rejectedSpy.clear()
        }
        function cleanup() {
            picker.close()
            tryCompare(picker, "visible", false, waitCeilingMs)
        }

        function test_titleAndLayout() {
            compare(picker.title, "Color Picker")
            compare(picker.modal, true)
            compare(picker.background.implicitWidth, 400)
            compare(picker.background.implicitHeight, 580)
            verify(wheel.height >= 260)
        }

        function test_openingSetsTheWheelFromTheColour() {
            picker.close()
            tryCompare(picker, "visible", false, waitCeilingMs)
            wheel.color = "blue"
            picker.color = "#123456"
            picker.open()
            verify(Qt.colorEqual(wheel.color, "#123456"))
        }

        function test_wheelAndColourFollowEachOther() {
            wheel.color = "blue"
            verify(Qt.colorEqual(picker.color, "blue"))
            picker.color = "#00ff00"
            verify(Qt.colorEqual(wheel.color, "#00ff00"))
            findChild(findChild(picker.contentItem, "rgbSliders"), "sliderR").valueModified(0.5)
            verify(Qt.colorEqual(wheel.color, picker.color))
        }

        function test_hexFieldShowsTheColour_data() {
            return [
                { tag: "opaque", color: "#12ab34", text: "12AB34" },
                { tag: "with alpha, alpha first", color: "#8012ab34", text: "8012AB34" },
            ]
        }
        function test_hexFieldShowsTheColour(data) {
            picker.color = data.color
            compare(hexField.text, data.text)
        }

        function test_hexFieldTakesSixOrEightDigits_data() {
            return [
                { tag: "eight: alpha first", typed: "80FF0000", expected: "#80ff0000" },
                { tag: "six", typed: "00ff00", expected: "#00ff00" },
                { tag: "five: refused", typed: "12345", expected: "red" },
                { tag: "seven: refused", typed: "1234567", expected: "red" },
            ]
        }
        function test_hexFieldTakesSixOrEightDigits(data) {
            hexField.textField.forceActiveFocus()
            hexField.textField.selectAll()
            for (const character of data.typed)
                keyClick(character)
            keyClick(Qt.Key_Return)
            verify(Qt.colorEqual(picker.color, data.expected), picker.color.toString())
        }

        function test_cancelLeavesTheHistory() {
            ColorHistoryModel.append("blue")
            picker.color = "#00ff00"
            mouseClick(button("cancelButton"))
            compare(rejectedSpy.count, 1)
            compare(acceptedSpy.count, 0)
            compare(historyNames(), ["#0000ff"])
        }

        function test_okRecordsTheColourOnce() {
            ColorHistoryModel.append("blue")
            picker.color = "#00ff00"
            mouseClick(button("okButton"))
            compare(acceptedSpy.count, 1)
            picker.open()
            tryCompare(picker, "opened", true, waitCeilingMs)
            picker.color = "#00ff00"
            mouseClick(button("okButton"))
            compare(historyNames(), ["#00ff00", "#0000ff"])
        }

        function test_historyMenuDeletesAndClears() {
            ColorHistoryModel.append("blue")
            ColorHistoryModel.append("#00ff00")
            ColorHistoryModel.append("#ff00ff")
            const history = findChild(picker.contentItem, "history")
            const menu = findChild(picker.contentItem, "historyMenu")
            history.rightClicked(1)
            tryCompare(menu, "opened", true, waitCeilingMs)
            mouseClick(findChild(menu.contentItem, "deleteColor"))
            compare(historyNames(), ["#ff00ff", "#0000ff"])
            history.rightClicked(0)
            tryCompare(menu, "opened", true, waitCeilingMs)
            mouseClick(findChild(menu.contentItem, "clearHistory"))
            compare(historyNames(), [])
        }

        function test_escapeCloses() {
            hexField.textField.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryCompare(picker, "visible", false, waitCeilingMs)
            compare(rejectedSpy.count, 1)
        }
    }
}
