import QtQuick
import QtTest
import Vardix 1.0
import Vardix.Misc
import Vardix.UIComponents

// The channel picker over the sample catalogue and the program's presenter: it shows the
// channel the configuration holds, writes the one picked or dropped, and shares its
// filter text with the window's other pickers of its kind.
Item {
    id: root
    width: 800
    height: 700

    readonly property real engineSpeed: 0x01000010
    readonly property real coolantTemperature: 0x01000020
    readonly property real lapCompleted: 0x21000B30
    readonly property string numerical: "gridGroups[0].gridViews[0].components[0].numericalConfig"

    function configured(field) {
        return Number(config.read(numerical + "." + field, ConfigurationPresenter.Client))
    }

    ConfigChannelPicker {
        id: channelPicker
        width: 500
        root: config.clientRoot
        path: root.numerical
        idName: "channelId"
        configType: ConfigurationPresenter.Client
    }
    ConfigChannelPicker {
        id: eventPicker
        y: 50
        width: 500
        root: config.clientRoot
        path: root.numerical
        idName: "syncChannelId"
        configType: ConfigurationPresenter.Client
        eventMode: true
    }
    ConfigChannelPicker {
        id: privatePicker
        y: 100
        width: 500
        root: config.clientRoot
        path: root.numerical
        idName: "channelId"
        configType: ConfigurationPresenter.Client
        ignoreLastFilterText: true
    }
    Rectangle {
        id: dragged
        x: 600
        y: 300
        width: 40
        height: 20
        property real draggedChannelID: 0
        Drag.keys: ["VardixID"]
        Drag.hotSpot.x: 20
        Drag.hotSpot.y: 10
    }

    TestCase {
        name: "ConfigChannelPicker"
        when: windowShown

        function init() {
            testContext.mountClient('gridGroups { gridViews { components { numericalConfig { channelId: 16777232 } } } }')
            CommonComponentsSharedGlobals.lastConfigChannelPickerText = ""
            CommonComponentsSharedGlobals.lastConfigChannelPickerEventText = ""
            tryVerify(() => channelManager.allChannels.rowCount() > 0, waitCeilingMs)
        }

        function shownName(picker) {
            return findChild(picker, "shownText").text
        }

        function pick(picker, filterText) {
            mouseClick(picker)
            const field = findChild(picker, "filterField")
            tryVerify(() => field.activeFocus, waitCeilingMs)
            // The field selects its text once it has the focus; type after that.
            wait(1)
            for (const character of filterText)
                keyClick(character)
            const list = findChild(picker, "filterList")
            tryVerify(() => list.count === 1, waitCeilingMs)
            keyClick(Qt.Key_Return)
            tryVerify(() => !picker.listOpen, waitCeilingMs)
        }

        function dragOnto(picker, channelId) {
            dragged.draggedChannelID = channelId
            dragged.x = 600
            dragged.Drag.active = true
            const hoverPoint = picker.mapToItem(root, picker.width - 50, picker.height / 2)
            dragged.x = hoverPoint.x - 20
            dragged.y = hoverPoint.y - 10
            tryVerify(() => picker.hasDragDropHover, waitCeilingMs)
            dragged.Drag.drop()
            dragged.Drag.active = false
            tryVerify(() => !picker.hasDragDropHover, waitCeilingMs)
        }

        function test_showsTheConfiguredChannel() {
            tryCompare(channelPicker, "currentIndex", channelPicker.indexOfValue(root.engineSpeed), waitCeilingMs)
            compare(shownName(channelPicker), "Engine Speed")
            compare(channelPicker.label, "Channel")
            config.modify(null, ConfigurationCommand.Edit, root.numerical + ".channelId", root.coolantTemperature,
                          ConfigurationPresenter.Client)
            compare(shownName(channelPicker), "Coolant Temperature")
            compare(shownName(privatePicker), "Coolant Temperature")
        }

        function test_anIdOutsideTheCatalogueShowsNothing() {
            config.modify(null, ConfigurationCommand.Edit, root.numerical + ".channelId", 0x0100FFFF,
                          ConfigurationPresenter.Client)
            compare(channelPicker.currentIndex, -1)
            compare(shownName(channelPicker), "")
            compare(configured("channelId"), 0x0100FFFF)
        }

        function test_pickingWritesTheField() {
            pick(channelPicker, "Coolant Temp")
            compare(configured("channelId"), root.coolantTemperature)
            compare(shownName(channelPicker), "Coolant Temperature")
            pick(eventPicker, "Lap Comp")
            compare(configured("syncChannelId"), root.lapCompleted)
        }

        function test_drops_data() {
            return [
                { tag: "a channel on a channel picker", picker: channelPicker, id: 0x01000020, field: "channelId", stored: 0x01000020 },
                { tag: "an event on a channel picker", picker: channelPicker, id: 0x21000B30, field: "channelId", stored: 0x01000010 },
                { tag: "an event on an event picker", picker: eventPicker, id: 0x21000B30, field: "syncChannelId", stored: 0x21000B30 },
                { tag: "a channel on an event picker", picker: eventPicker, id: 0x01000020, field: "syncChannelId", stored: 0 },
            ]
        }
        function test_drops(data) {
            dragOnto(data.picker, data.id)
            compare(configured(data.field), data.stored)
        }

        function test_filterTextIsShared() {
            mouseClick(channelPicker)
            tryVerify(() => findChild(channelPicker, "filterField").activeFocus, waitCeilingMs)
            wait(1)
            keyClick("o")
            keyClick("i")
            keyClick("l")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !channelPicker.listOpen, waitCeilingMs)
            compare(CommonComponentsSharedGlobals.lastConfigChannelPickerText, "oil")
            compare(CommonComponentsSharedGlobals.lastConfigChannelPickerEventText, "")
            compare(eventPicker.initialFilterText, "")
            compare(privatePicker.initialFilterText, "")

            mouseClick(privatePicker)
            const field = findChild(privatePicker, "filterField")
            tryVerify(() => field.activeFocus, waitCeilingMs)
            wait(1)
            compare(field.text, "")
            keyClick("x")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !privatePicker.listOpen, waitCeilingMs)
            compare(CommonComponentsSharedGlobals.lastConfigChannelPickerText, "oil")

            mouseClick(channelPicker)
            tryCompare(findChild(channelPicker, "filterField"), "text", "oil", waitCeilingMs)
            keyClick(Qt.Key_Escape)
        }
    }
}
