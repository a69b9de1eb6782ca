import QtQuick
import QtTest
import Vardix.UIComponents

Item {
    id: root
    width: 600
    height: 700

    ListModel {
        id: channels
        ListElement { channelId: 3; name: "Oil Pressure" }
        ListElement { channelId: 5; name: "Engine Speed" }
        ListElement { channelId: 7; name: "Speed Engine" }
        ListElement { channelId: 9; name: "Engine Temperature" }
    }
    function resetChannels() {
        channels.clear()
        channels.append({ channelId: 3, name: "Oil Pressure" })
        channels.append({ channelId: 5, name: "Engine Speed" })
        channels.append({ channelId: 7, name: "Speed Engine" })
        channels.append({ channelId: 9, name: "Engine Temperature" })
    }

    VxFilterComboBox {
        id: picker
        width: 300
        label: "Channel 1"
        labelWidth: 80
        textRole: "name"
        valueRole: "channelId"
    }
    SignalSpy { id: activatedSpy; target: picker; signalName: "activated" }
    SignalSpy { id: valueSpy; target: picker; signalName: "valueChanged" }

    Connections {
        id: enterOnRemoval
        enabled: false
        function onRowsRemoved() {
            // Once, for the first rows the filter takes away.
            enterOnRemoval.enabled = false
            Qt.callLater(() => keys.keyClick(Qt.Key_Return))
        }
    }

    TestCase {
        id: keys
        name: "FilterComboBox"
        when: windowShown

        function init() {
            picker.model = null
            picker.selectedValue = undefined
            picker.initialFilterText = ""
            resetChannels()
            activatedSpy.clear()
            valueSpy.clear()
        }
        function cleanup() {
            findChild(picker, "filterPopup").close()
        }

        function test_valueSetBeforeItsModel() {
            picker.selectedValue = 7
            compare(picker.currentIndex, -1)
            compare(picker.displayText, "")
            picker.model = channels
            compare(picker.currentIndex, 2)
            compare(picker.displayText, "Speed Engine")
        }

        function test_valueFollowsItsRow_data() {
            return [
                { tag: "re-sort", change: () => channels.move(2, 0, 1), row: 0, text: "Speed Engine" },
                { tag: "row inserted above", change: () => channels.insert(0, { channelId: 1, name: "Gear" }), row: 3, text: "Speed Engine" },
                { tag: "row removed above", change: () => channels.remove(0), row: 1, text: "Speed Engine" },
                { tag: "own row removed", change: () => channels.remove(2), row: -1, text: "" },
                { tag: "renamed", change: () => channels.setProperty(2, "name", "Reverse Speed"), row: 2, text: "Reverse Speed" },
                { tag: "reset", change: () => { channels.clear(); resetChannels() }, row: 2, text: "Speed Engine" },
            ]
        }
        function test_valueFollowsItsRow(data) {
            picker.model = channels
            picker.selectedValue = 7
            compare(picker.currentIndex, 2)
            data.change()
            compare(picker.currentIndex, data.row)
            compare(picker.displayText, data.text)
        }

        function test_noValueClearsTheChoice() {
            picker.model = channels
            picker.selectedValue = 5
            compare(picker.displayText, "Engine Speed")
            picker.selectedValue = undefined
            compare(picker.currentIndex, -1)
            compare(picker.displayText, "")
        }

        function openWithKeyboard(key) {
            picker.forceActiveFocus()
            keyClick(key)
            const popup = findChild(picker, "filterPopup")
            tryVerify(() => popup.opened, waitCeilingMs)
            const field = findChild(picker, "filterField")
            tryVerify(() => field.textField.activeFocus, waitCeilingMs)
            wait(0)
            return field
        }

        function test_keyboardOpensTheList_data() {
            return [ { tag: "return", key: Qt.Key_Return }, { tag: "enter", key: Qt.Key_Enter }, { tag: "space", key: Qt.Key_Space } ]
        }
        function test_keyboardOpensTheList(data) {
            picker.model = channels
            picker.selectedValue = 9
            const field = openWithKeyboard(data.key)
            const list = findChild(picker, "filterList")
            compare(list.currentIndex, 3)
            findChild(picker, "filterPopup").close()
            picker.initialFilterText = "oil"
            compare(openWithKeyboard(data.key).text, "oil")
        }

        function test_typingPicksTheBestMatchWithEnter() {
            picker.model = channels
            const field = openWithKeyboard(Qt.Key_Return)
            for (const character of "eng sp")
                keyClick(character)
            const list = findChild(picker, "filterList")
            compare(list.currentIndex, 0)
            compare(picker.finalFilterText, "eng sp")
            // Row 0 is the best match once the filter has caught up.
            tryVerify(() => list.count === 1 && list.itemAtIndex(0) && list.itemAtIndex(0).rowText === "Engine Speed", waitCeilingMs)
            keyClick(Qt.Key_Return)
            compare(activatedSpy.count, 1)
            compare(activatedSpy.signalArguments[0][0], 1)
            compare(picker.selectedValue, 5)
            compare(valueSpy.signalArguments[0][0], "5")
            compare(picker.displayText, "Engine Speed")
            verify(!picker.listOpen)
            verify(picker.activeFocus)
        }

        // Enter in the same instant as the filter catches up, before the list has laid out
        // its rows again: the row then shown first is chosen, not the one the filter took away.
        function test_enterAsTheFilterCatchesUpPicksTheMatch() {
            picker.model = channels
            openWithKeyboard(Qt.Key_Return)
            const list = findChild(picker, "filterList")
            enterOnRemoval.target = list.model
            enterOnRemoval.enabled = true
            for (const character of "eng t")
                keyClick(character)
            tryVerify(() => !picker.listOpen, waitCeilingMs)
            compare(picker.selectedValue, 9)
            compare(picker.displayText, "Engine Temperature")
        }

        function test_arrowsMoveAndEscapeCancels() {
            picker.model = channels
            picker.selectedValue = 3
            openWithKeyboard(Qt.Key_Return)
            const list = findChild(picker, "filterList")
            compare(list.currentIndex, 0)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 2)
            keyClick(Qt.Key_Up)
            compare(list.currentIndex, 1)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !picker.listOpen, waitCeilingMs)
            compare(activatedSpy.count, 0)
            compare(picker.selectedValue, 3)
        }

        function test_clickingARowChoosesIt() {
            picker.model = channels
            mouseClick(findChild(picker, "filterBox"))
            tryVerify(() => picker.listOpen, waitCeilingMs)
            const list = findChild(picker, "filterList")
            tryVerify(() => list.itemAtIndex(3) !== null, waitCeilingMs)
            mouseClick(list.itemAtIndex(3))
            compare(picker.selectedValue, 9)
            compare(activatedSpy.signalArguments[0][0], 3)
            tryVerify(() => !picker.listOpen, waitCeilingMs)
        }

        function test_buttonFormShowsItsLabel() {
            picker.model = channels
            picker.selectedValue = 5
            picker.showAsButton = true
            picker.buttonLabel = "Add"
            compare(findChild(picker, "shownText").text, "Add")
            picker.showAsButton = false
            compare(findChild(picker, "shownText").text, "Engine Speed")
        }

        function test_sharedFilterTextsStartEmpty() {
            compare(CommonComponentsSharedGlobals.lastConfigChannelPickerText, "")
            compare(CommonComponentsSharedGlobals.lastConfigChannelPickerEventText, "")
        }
    }
}
