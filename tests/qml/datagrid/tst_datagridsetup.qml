import QtQuick
import QtTest
import Vardix 1.0
import Vardix.UIComponents

// The grid setup over the program's presenter: the commands it sends for each action,
// what it selects afterwards, and imports and exports through its file buttons.
Item {
    id: root
    width: 1000
    height: 700

    property var setup: null

    // The client configuration as compact text for comparisons; components read by a view
    // gain empty sub-messages, which the setup alone never reads.
    function configuration() {
        return testContext.clientText()
    }
    function read(path) {
        return config.read(path, ConfigurationPresenter.Client)
    }
    function size(path) {
        return config.size(path, ConfigurationPresenter.Client)
    }
    TestCase {
        name: "DataGridSetup"
        when: windowShown

        function control(name) {
            return findChild(setup, name)
        }
        // Clicks a control once the setup has laid out the columns it shows.
        function click(name) {
            waitForRendering(setup)
            const item = control(name)
            verify(item.visible, name + " is shown")
            mouseClick(item)
        }
        function choose(comboName, value) {
            const combo = control(comboName)
            combo.currentIndex = combo.model.indexOf(value)
            combo.activated(combo.currentIndex)
        }

        function init() {
            testContext.mountClient("")
            config.clearUndoStack()
            setup = Qt.createComponent(qmlSourceDir + "/DataGridSetup.qml").createObject(root)
        }
        function cleanup() {
            setup.destroy()
            setup = null
        }

        function test_addGroupOnAnEmptyConfiguration() {
            compare(setup.width, root.width)
            verify(control("groupsColumn").visible)
            verify(!control("groupColumn").visible)
            verify(!control("gridColumn").visible)
            click("addGroupButton")
            compare(configuration(), 'gridGroups { name: "New Group" gridViews { name: "New Grid" columns: 2 rows: 2'
                                     + ' components { } components { } components { } components { } } }')
            compare(control("groupList").selectedIndex, 0)
            compare(control("gridList").selectedIndex, 0)
            verify(control("groupColumn").visible)
            verify(control("gridColumn").visible)
            compare(control("groupNameField").text, "New Group")
            compare(control("gridNameField").text, "New Grid")
            compare(control("rowsChoice").displayText, "2")
            compare(control("columnsChoice").displayText, "2")
        }

        function test_addGridSelectsIt() {
            click("addGroupButton")
            click("addGridButton")
            compare(size("gridGroups[0].gridViews"), 2)
            compare(read("gridGroups[0].gridViews[1].name"), "New Grid")
            compare(size("gridGroups[0].gridViews[1].components"), 4)
            compare(control("gridList").selectedIndex, 1)
            click("addGroupButton")
            compare(control("groupList").selectedIndex, 1)
            compare(control("gridList").selectedIndex, 0)
        }

        function test_layoutChoicesResizeTheComponents() {
            testContext.mountClient('gridGroups { name: "G" gridViews { name: "V" columns: 2 rows: 2 components { type: TimePlot }'
                                    + ' components { numericalConfig { channelId: 7 } } components { } components { type: Button } } }')
            control("groupList").selectedIndex = 0
            choose("rowsChoice", 3)
            compare(read("gridGroups[0].gridViews[0].rows"), 3)
            compare(size("gridGroups[0].gridViews[0].components"), 6)
            compare(configuration(), 'gridGroups { name: "G" gridViews { name: "V" columns: 2 rows: 3 components { type: TimePlot }'
                                     + ' components { numericalConfig { channelId: 7 } } components { } components { type: Button }'
                                     + ' components { } components { } } }')
            choose("columnsChoice", 1)
            compare(size("gridGroups[0].gridViews[0].components"), 3)
            compare(control("columnsChoice").displayText, "1")
            compare(control("rowsChoice").displayText, "3")
        }

        function test_layoutsMadeElsewhere_data() {
            return [
                { tag: "no rows stored", grid: "columns: 2 components { } components { }", choice: "columnsChoice", value: 3,
                  rowsIndex: -1, components: 0 },
                { tag: "rows beyond the choices", grid: "rows: 12 columns: 1", choice: "columnsChoice", value: 2,
                  rowsIndex: -1, components: 24 },
                { tag: "a product beyond any list", grid: "rows: 1 columns: 4000000000 components { }", choice: "rowsChoice",
                  value: 9, rowsIndex: 8, components: 1 },
            ]
        }
        function test_layoutsMadeElsewhere(data) {
            testContext.mountClient('gridGroups { gridViews { ' + data.grid + ' } }')
            control("groupList").selectedIndex = 0
            choose(data.choice, data.value)
            compare(control("rowsChoice").currentIndex, data.rowsIndex)
            compare(size("gridGroups[0].gridViews[0].components"), data.components)
        }

        function test_namesAreEditedWhenEditingFinishes() {
            click("addGroupButton")
            const field = control("groupNameField")
            field.forceActiveFocus()
            // The field selects its text once it has the focus; type after that.
            wait(1)
            keyClick("E")
            keyClick("n")
            compare(read("gridGroups[0].name"), "New Group")
            keyClick(Qt.Key_Return)
            compare(read("gridGroups[0].name"), "En")
            compare(findChild(control("groupList").itemAtIndex(0), "itemLabel").text, "En")
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(read("gridGroups[0].name"), "New Group")

            const gridField = control("gridNameField")
            gridField.forceActiveFocus()
            wait(1)
            keyClick(Qt.Key_Delete)
            keyClick(Qt.Key_Return)
            compare(read("gridGroups[0].gridViews[0].name"), "")
            compare(findChild(control("gridList").itemAtIndex(0), "itemLabel").text, "Unnamed Grid")
        }

        function test_deletingClearsTheSelection_data() {
            return [
                { tag: "group", button: "deleteGroupButton", list: "groupList", groups: 1, hidden: "groupColumn" },
                { tag: "grid", button: "deleteGridButton", list: "gridList", groups: 2, hidden: "gridColumn" },
            ]
        }
        function test_deletingClearsTheSelection(data) {
            click("addGroupButton")
            click("addGroupButton")
            const button = control(data.button)
            click(data.button)
            tryVerify(() => button.confirming, waitCeilingMs)
            keyClick(Qt.Key_Return)
            compare(size("gridGroups"), data.groups)
            compare(size("gridGroups[0].gridViews") + size("gridGroups[1].gridViews"), 1)
            compare(control(data.list).selectedIndex, -1)
            verify(!control(data.hidden).visible)
        }

        function test_rightArrowGoesToTheNameField() {
            testContext.mountClient('gridGroups { name: "A" gridViews { name: "a" } } gridGroups { name: "B" }')
            const list = control("groupList")
            list.forceLayout()
            mouseClick(findChild(list.itemAtIndex(1), "itemContent"))
            compare(list.selectedIndex, 1)
            verify(!control("gridColumn").visible)
            keyClick(Qt.Key_Up)
            compare(list.selectedIndex, 0)
            verify(control("gridColumn").visible)
            keyClick(Qt.Key_Right)
            verify(control("groupNameField").activeFocus)
            compare(control("groupNameField").text, "A")
        }

        function test_reorderReselectsTheMovedGroup() {
            testContext.mountClient('gridGroups { name: "A" } gridGroups { name: "B" } gridGroups { name: "C" }')
            const list = control("groupList")
            list.forceLayout()
            tryVerify(() => list.itemAtIndex(2) !== null, waitCeilingMs)
            const first = findChild(list.itemAtIndex(0), "itemContent")
            const last = findChild(list.itemAtIndex(2), "itemContent")
            const start = first.mapToItem(root, first.width / 2, first.height / 2)
            const end = last.mapToItem(root, last.width / 2, last.height * 0.9)
            mousePress(root, start.x, start.y)
            for (let step = 1; step <= 10; ++step)
                mouseMove(root, start.x, start.y + (end.y - start.y) * step / 10)
            mouseRelease(root, end.x, end.y)
            compare([read("gridGroups[0].name"), read("gridGroups[1].name"), read("gridGroups[2].name")], ["B", "C", "A"])
            compare(list.selectedIndex, 2)
            compare(control("groupNameField").text, "A")
        }

        function test_saveAndImport_data() {
            return [
                { tag: "group", save: "saveGroupButton", load: "importGroupButton", file: "g.gridgroup",
                  header: "api.GridViewGroup 1", count: "gridGroups", filter: "Grid Group" },
                { tag: "grid", save: "saveGridButton", load: "importGridButton", file: "v.datagrid",
                  header: "api.GridView 1", count: "gridGroups[0].gridViews", filter: "Data Grid" },
            ]
        }
        function test_saveAndImport(data) {
            click("addGroupButton")
            const save = control(data.save)
            click(data.save)
            tryVerify(() => save.dialog.visible, waitCeilingMs)
            compare(save.dialog.selectedNameFilter.name, data.filter)
            verify(testContext.acceptFileDialog(testContext.fileUrl(data.file)))
            compare(testContext.readPackagedFile(data.file).header, data.header)
            const load = control(data.load)
            click(data.load)
            tryVerify(() => load.dialog.visible, waitCeilingMs)
            verify(testContext.acceptFileDialog(testContext.fileUrl(data.file)))
            compare(size(data.count), 2)
            // A file of the other kind changes nothing. (Named apart from the other row's file,
            // which its save would otherwise ask to replace.)
            const other = data.file.endsWith(".gridgroup") ? "other.datagrid" : "other.gridgroup"
            const before = configuration()
            testContext.packageFile(other, data.header === "api.GridView 1" ? "api.GridViewGroup 1" : "api.GridView 1",
                                    testContext.serialize(data.header === "api.GridView 1" ? "api.GridViewGroup" : "api.GridView",
                                                          'name: "other"'))
            click(data.load)
            tryVerify(() => load.dialog.visible, waitCeilingMs)
            verify(testContext.acceptFileDialog(testContext.fileUrl(other)))
            compare(configuration(), before)
        }
    }
}
