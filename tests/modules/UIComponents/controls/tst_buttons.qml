import QtQuick
import QtTest
import QtQuick.Controls
import Vardix.UIComponents

Item {
    id: root
    width: 400
    height: 300

    VxFontIconButton {
        id: iconButton
        codePoint: FontIcons.settings
    }
    VxConfirmButton {
        id: confirmButton
        x: 100
        text: "Delete"
    }
    VxButton {
        id: button
        y: 100
        text: "Plain"
    }
    VxCheckBox {
        id: checkBox
        y: 150
        text: "Check"
    }
    VxComboBox {
        id: comboBox
        y: 200
        model: ["Australia", "North America", "Europe"]
    }
    SignalSpy { id: confirmedSpy; signalName: "confirmed" }
    SignalSpy { id: clickedSpy; signalName: "clicked" }

    TestCase {
        name: "Buttons"
        when: windowShown

        function init() {
            confirmedSpy.clear()
            clickedSpy.clear()
        }

        function test_iconButtonConfirmsEachClickWithoutConfirmation() {
            iconButton.confirm = false
            confirmedSpy.target = iconButton
            mouseClick(iconButton)
            mouseClick(iconButton)
            compare(confirmedSpy.count, 2)
            verify(!iconButton.confirming)
        }

        function test_iconButtonAsksFirst_data() {
            return [
                { tag: "yes by mouse", answer: "mouseYes", confirmed: 1 },
                { tag: "no by mouse", answer: "mouseNo", confirmed: 0 },
                { tag: "return confirms", answer: "return", confirmed: 1 },
                { tag: "enter confirms", answer: "enter", confirmed: 1 },
                { tag: "escape cancels", answer: "escape", confirmed: 0 },
            ]
        }
        function test_iconButtonAsksFirst(data) {
            iconButton.confirm = true
            confirmedSpy.target = iconButton
            clickedSpy.target = iconButton
            iconButton.forceActiveFocus()
            mouseClick(iconButton)
            compare(clickedSpy.count, 1)
            tryVerify(() => iconButton.confirming, waitCeilingMs)
            compare(confirmedSpy.count, 0)
            answer(data.answer)
            tryVerify(() => !iconButton.confirming, waitCeilingMs)
            compare(confirmedSpy.count, data.confirmed)
        }

        function test_confirmButtonFromTheKeyboard_data() {
            return [
                { tag: "return twice", first: Qt.Key_Return, answer: "return", confirmed: 1 },
                { tag: "enter twice", first: Qt.Key_Enter, answer: "enter", confirmed: 1 },
                { tag: "escape cancels", first: Qt.Key_Return, answer: "escape", confirmed: 0 },
                { tag: "yes by mouse", first: Qt.Key_Enter, answer: "mouseYes", confirmed: 1 },
            ]
        }
        function test_confirmButtonFromTheKeyboard(data) {
            confirmedSpy.target = confirmButton
            confirmButton.forceActiveFocus()
            keyClick(data.first)
            tryVerify(() => confirmButton.confirming, waitCeilingMs)
            compare(confirmedSpy.count, 0)
            answer(data.answer)
            tryVerify(() => !confirmButton.confirming, waitCeilingMs)
            compare(confirmedSpy.count, data.confirmed)
            verify(confirmButton.activeFocus)
        }

        function answer(how) {
            switch (how) {
            case "return": keyClick(Qt.Key_Return); break
            case "enter": keyClick(Qt.Key_Enter); break
            case "escape": keyClick(Qt.Key_Escape); break
            case "mouseYes": mouseClick(popupButton("confirmYes")); break
            case "mouseNo": mouseClick(popupButton("confirmNo")); break
            }
        }
        function popupButton(name) {
            const found = findChild(root.Overlay.overlay, name)
            verify(found, name)
            return found
        }

        function test_returnAndEnterClickButtons_data() {
            return [ { tag: "return", key: Qt.Key_Return }, { tag: "enter", key: Qt.Key_Enter } ]
        }
        function test_returnAndEnterClickButtons(data) {
            clickedSpy.target = button
            button.forceActiveFocus()
            keyClick(data.key)
            compare(clickedSpy.count, 1)
        }

        function test_returnAndEnterToggleCheckBoxes() {
            checkBox.checked = false
            checkBox.forceActiveFocus()
            keyClick(Qt.Key_Return)
            verify(checkBox.checked)
            keyClick(Qt.Key_Enter)
            verify(!checkBox.checked)
        }

        function test_keysOpenTheComboBoxList_data() {
            return [ { tag: "return", key: Qt.Key_Return }, { tag: "enter", key: Qt.Key_Enter }, { tag: "space", key: Qt.Key_Space } ]
        }
        function test_keysOpenTheComboBoxList(data) {
            comboBox.currentIndex = 0
            comboBox.forceActiveFocus()
            keyClick(data.key)
            tryVerify(() => comboBox.popup.opened, waitCeilingMs)
            // The list stays open once the key is up; Down and Return choose.
            wait(50)
            verify(comboBox.popup.opened)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(() => !comboBox.popup.opened, waitCeilingMs)
            compare(comboBox.currentIndex, 1)
            verify(comboBox.activeFocus)
        }

        function test_checkBoxFollowsItsLabel() {
            checkBox.labelWidth = 120
            compare(checkBox.indicator.x, 120 + Style.dimensionSpacing)
        }
    }
}
