import QtQuick
import QtTest
import Vardix 1.0
import Vardix.UIComponents

// The logging setup over the program's presenter: the commands it sends for each action,
// its limits, what it selects afterwards, and exports and imports through its file
// buttons, with files of other kinds and damaged ones refused.
Item {
    id: root
    width: 1200
    height: 700

    property var setup: null

    readonly property string newPage: 'name: "New Page" components { type: TimePlot splitRatio: 0.333 } components { type: TimePlot'
                                      + ' splitRatio: 0.333 } components { type: TimePlot splitRatio: 0.333 }'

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
        name: "LiveDataSetup"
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
        function choosePlotCount(count) {
            const combo = control("plotCountChoice")
            combo.currentIndex = combo.model.indexOf(count)
            combo.activated(combo.currentIndex)
        }
        function label(list, index) {
            control(list).forceLayout()
            return findChild(control(list).itemAtIndex(index), "itemLabel").text
        }
        // Drags one item of a list onto the lower part of another.
        function dragItem(list, from, to) {
            const view = control(list)
            view.forceLayout()
            tryVerify(() => view.itemAtIndex(Math.max(from, to)) !== null, waitCeilingMs)
            const first = findChild(view.itemAtIndex(from), "itemContent")
            const last = findChild(view.itemAtIndex(to), "itemContent")
            const start = first.mapToItem(root, first.width / 2, first.height / 2)
            const end = last.mapToItem(root, last.width / 2, last.height * 0.9)
            mousePress(root, start.x, start.y)
            for (let step = 1; step <= 10; ++step)
                mouseMove(root, start.x, start.y + (end.y - start.y) * step / 10)
            mouseRelease(root, end.x, end.y)
        }

        function init() {
            testContext.mountClient("")
            config.clearUndoStack()
            setup = Qt.createComponent(qmlSourceDir + "/LiveDataSetup.qml").createObject(root)
        }
        function cleanup() {
            setup.destroy()
            setup = null
        }

        function test_addGroupOnAnEmptyConfiguration() {
            compare(setup.width, root.width)
            verify(control("groupsColumn").visible)
            verify(!control("groupColumn").shown)
            verify(!control("pageColumn").shown)
            click("addGroupButton")
            compare(configuration(), 'loggingGroups { name: "New Group" pages { ' + newPage + ' } }')
            compare(control("groupList").selectedIndex, 0)
            compare(control("pageList").selectedIndex, 0)
            verify(control("groupColumn").shown)
            verify(control("pageColumn").shown)
            compare(control("groupNameField").text, "New Group")
            compare(control("pageNameField").text, "New Page")
            compare(control("plotCountChoice").displayText, "3")
            compare(label("groupList", 0), "New Group")
            compare(label("pageList", 0), "New Page")
        }

        function test_addPageSelectsIt() {
            click("addGroupButton")
            click("addPageButton")
            compare(configuration(), 'loggingGroups { name: "New Group" pages { ' + newPage + ' } pages { ' + newPage + ' } }')
            compare(control("pageList").selectedIndex, 1)
            click("addGroupButton")
            compare(control("groupList").selectedIndex, 1)
            compare(control("pageList").selectedIndex, 0)
            click("addPageButton")
            compare(size("loggingGroups[1].pages"), 2)
            compare(size("loggingGroups[0].pages"), 2)
        }

        // Seven groups, or eight pages in the chosen group, are the most the setup makes
        // or imports.
        function test_limits() {
            testContext.mountClient('loggingGroups { name: "G" pages { } pages { } pages { } pages { } pages { } pages { }'
                                    + ' pages { } } loggingGroups { } loggingGroups { } loggingGroups { } loggingGroups { }'
                                    + ' loggingGroups { }')
            control("groupList").selectedIndex = 0
            waitForRendering(setup)
            verify(control("addGroupButton").enabled)
            verify(control("addPageButton").enabled)
            click("addPageButton")
            compare(size("loggingGroups[0].pages"), 8)
            verify(!control("addPageButton").enabled)
            verify(!control("importPageButton").enabled)
            click("addGroupButton")
            compare(size("loggingGroups"), 7)
            verify(!control("addGroupButton").enabled)
            verify(!control("importGroupButton").enabled)
            // The new group has room for pages.
            verify(control("addPageButton").enabled)
            mouseClick(control("addGroupButton"))
            compare(size("loggingGroups"), 7)
            // Below the limit again, both are offered.
            config.modify(null, ConfigurationCommand.Remove, "loggingGroups[6]", undefined, ConfigurationPresenter.Client)
            verify(control("addGroupButton").enabled)
            verify(control("importGroupButton").enabled)
        }

        function test_plotCount_data() {
            return [
                { tag: "one more", count: 4,
                  expected: 'components { type: TimePlot splitRatio: 0.5 timePlot { channelId1: 7 } } components { type:'
                            + ' TimePlot splitRatio: 0.3 } components { type: TimePlot splitRatio: 0.2 } components { type: TimePlot }' },
                { tag: "fewer", count: 1,
                  expected: 'components { type: TimePlot splitRatio: 0.5 timePlot { channelId1: 7 } }' },
                { tag: "none", count: 0, expected: '' },
            ]
        }
        function test_plotCount(data) {
            testContext.mountClient('loggingGroups { pages { name: "P" components { type: TimePlot splitRatio: 0.5 timePlot {'
                                    + ' channelId1: 7 } } components { type: TimePlot splitRatio: 0.3 } components { type:'
                                    + ' TimePlot splitRatio: 0.2 } } }')
            control("groupList").selectedIndex = 0
            compare(control("plotCountChoice").displayText, "3")
            choosePlotCount(data.count)
            compare(configuration(), 'loggingGroups { pages { name: "P"' + (data.expected ? " " + data.expected : "") + ' } }')
            compare(control("plotCountChoice").displayText, String(data.count))
        }

        // A page made elsewhere may hold other components, or more than the choices.
        function test_plotCountOnPagesFromElsewhere() {
            testContext.mountClient('loggingGroups { pages { components { numericalConfig { channelId: 5 } } components {'
                                    + ' type: Button } components { } components { } components { } components { } } }')
            control("groupList").selectedIndex = 0
            compare(control("plotCountChoice").currentIndex, -1)
            choosePlotCount(2)
            compare(configuration(), 'loggingGroups { pages { components { type: TimePlot numericalConfig { channelId: 5 } }'
                                     + ' components { type: TimePlot } } }')
        }

        function test_namesAreEditedWhenEditingFinishes() {
            click("addGroupButton")
            const field = control("pageNameField")
            field.forceActiveFocus()
            // The field selects its text once it has the focus; type after that.
            wait(1)
            keyClick("O")
            keyClick("i")
            keyClick("l")
            compare(read("loggingGroups[0].pages[0].name"), "New Page")
            keyClick(Qt.Key_Return)
            compare(read("loggingGroups[0].pages[0].name"), "Oil")
            compare(label("pageList", 0), "Oil")
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(read("loggingGroups[0].pages[0].name"), "New Page")
            keyClick(Qt.Key_Y, Qt.ControlModifier)
            compare(read("loggingGroups[0].pages[0].name"), "Oil")

            const groupField = control("groupNameField")
            groupField.forceActiveFocus()
            wait(1)
            keyClick(Qt.Key_Delete)
            keyClick(Qt.Key_Return)
            compare(read("loggingGroups[0].name"), "")
            compare(label("groupList", 0), "Unnamed Group")
            config.modify(null, ConfigurationCommand.Edit, "loggingGroups[0].pages[0].name", "", ConfigurationPresenter.Client)
            compare(label("pageList", 0), "Unnamed Page")
        }

        function test_deletingClearsTheSelection_data() {
            return [
                { tag: "group", button: "deleteGroupButton", list: "groupList", groups: 1, pages: 1, hidden: "groupColumn" },
                { tag: "page", button: "deletePageButton", list: "pageList", groups: 2, pages: 1, hidden: "pageColumn" },
            ]
        }
        function test_deletingClearsTheSelection(data) {
            click("addGroupButton")
            click("addGroupButton")
            const button = control(data.button)
            click(data.button)
            tryVerify(() => button.confirming, waitCeilingMs)
            keyClick(Qt.Key_Return)
            compare(size("loggingGroups"), data.groups)
            compare(size("loggingGroups[0].pages") + (data.groups > 1 ? size("loggingGroups[1].pages") : 0), data.pages)
            compare(control(data.list).selectedIndex, -1)
            verify(!control(data.hidden).shown)
        }

        function test_selectingAGroupSelectsItsFirstPage() {
            testContext.mountClient('loggingGroups { name: "A" pages { name: "a1" } pages { name: "a2" } } loggingGroups {'
                                    + ' name: "B" pages { name: "b1" } } loggingGroups { name: "C" }')
            const groups = control("groupList")
            groups.forceLayout()
            mouseClick(findChild(groups.itemAtIndex(0), "itemContent"))
            mouseClick(findChild(control("pageList").itemAtIndex(1), "itemContent"))
            compare(control("pageNameField").text, "a2")
            mouseClick(findChild(groups.itemAtIndex(1), "itemContent"))
            compare(control("pageList").selectedIndex, 0)
            compare(control("pageNameField").text, "b1")
            keyClick(Qt.Key_Right)
            verify(control("groupNameField").activeFocus)
            compare(control("groupNameField").text, "B")
            // A group without pages shows its column, but no page column.
            mouseClick(findChild(groups.itemAtIndex(2), "itemContent"))
            verify(control("groupColumn").shown)
            verify(!control("pageColumn").shown)
        }

        function test_reorderReselectsTheMovedPage() {
            testContext.mountClient('loggingGroups { name: "G" pages { name: "A" } pages { name: "B" } pages { name: "C" } }'
                                    + ' loggingGroups { name: "H" }')
            control("groupList").selectedIndex = 0
            waitForRendering(setup)
            dragItem("pageList", 0, 2)
            compare([read("loggingGroups[0].pages[0].name"), read("loggingGroups[0].pages[1].name"),
                     read("loggingGroups[0].pages[2].name")], ["B", "C", "A"])
            compare(control("pageList").selectedIndex, 2)
            compare(control("pageNameField").text, "A")
            dragItem("groupList", 0, 1)
            compare(read("loggingGroups[0].name"), "H")
            compare(control("groupList").selectedIndex, 1)
            compare(control("groupNameField").text, "G")
        }

        function test_saveAndImport_data() {
            return [
                { tag: "group", save: "saveGroupButton", load: "importGroupButton", file: "g.logginggroup",
                  header: "api.LoggingViewGroup 1", count: "loggingGroups", filter: "Logging Group",
                  text: 'name: "New Group" pages { ' + newPage + ' }' },
                { tag: "page", save: "savePageButton", load: "importPageButton", file: "p.loggingpage",
                  header: "api.LoggingViewPage 1", count: "loggingGroups[0].pages", filter: "Logging Page", text: newPage },
            ]
        }
        function test_saveAndImport(data) {
            click("addGroupButton")
            const save = control(data.save)
            click(data.save)
            tryVerify(() => save.dialog.visible, waitCeilingMs)
            compare(save.dialog.selectedNameFilter.name, data.filter)
            compare(save.dialog.nameFilters.length, 1)
            verify(testContext.acceptFileDialog(testContext.fileUrl(data.file)))
            const saved = testContext.readPackagedFile(data.file)
            compare(saved.header, data.header)
            compare(saved.text, data.text)
            const load = control(data.load)
            click(data.load)
            tryVerify(() => load.dialog.visible, waitCeilingMs)
            compare(load.dialog.selectedNameFilter.name, data.filter)
            verify(testContext.acceptFileDialog(testContext.fileUrl(data.file)))
            compare(size(data.count), 2)
            compare(read(data.count + "[1].name"), data.tag === "group" ? "New Group" : "New Page")
        }

        // Files that are not an exported element of the list's kind change nothing.
        function test_foreignAndDamagedFilesChangeNothing_data() {
            const group = testContext.serialize("api.LoggingViewGroup", 'name: "Imported" pages { name: "I" }')
            const page = testContext.serialize("api.LoggingViewPage", 'name: "Imported"')
            const grid = testContext.serialize("api.GridViewGroup", 'name: "Grid"')
            return [
                { tag: "a page into the groups", load: "importGroupButton", header: "api.LoggingViewPage 1", payload: page },
                { tag: "a group into the pages", load: "importPageButton", header: "api.LoggingViewGroup 1", payload: group },
                { tag: "a grid group", load: "importGroupButton", header: "api.GridViewGroup 1", payload: grid },
                { tag: "an unknown type", load: "importGroupButton", header: "api.NoSuchThing 1", payload: group },
                { tag: "no header", load: "importPageButton", header: "", payload: page },
                { tag: "a payload that does not parse", load: "importGroupButton", header: "api.LoggingViewGroup 1",
                  payload: "0a05ff" },
                { tag: "plain bytes", load: "importGroupButton", raw: "0a08496d706f72746564" },
                { tag: "an empty file", load: "importPageButton", raw: "" },
                { tag: "a truncated container", load: "importGroupButton", header: "api.LoggingViewGroup 1", payload: group,
                  cut: 40 },
                { tag: "a tampered container", load: "importPageButton", header: "api.LoggingViewPage 1", payload: page,
                  flip: 30 },
            ]
        }
        function test_foreignAndDamagedFilesChangeNothing(data) {
            testContext.mountClient('loggingGroups { name: "G" pages { name: "P" } }')
            control("groupList").selectedIndex = 0
            const name = "foreign.file"
            if (data.raw !== undefined) {
                testContext.writeFile(name, data.raw)
            } else {
                testContext.packageFile(name, data.header, data.payload)
                let bytes = testContext.readFile(name)
                if (data.cut)
                    bytes = bytes.substring(0, 2 * data.cut)
                if (data.flip) {
                    const flipped = (parseInt(bytes.substr(2 * data.flip, 2), 16) ^ 1).toString(16).padStart(2, "0")
                    bytes = bytes.substring(0, 2 * data.flip) + flipped + bytes.substring(2 * data.flip + 2)
                }
                testContext.writeFile(name, bytes)
            }
            const before = configuration()
            const load = control(data.load)
            click(data.load)
            tryVerify(() => load.dialog.visible, waitCeilingMs)
            verify(testContext.acceptFileDialog(testContext.fileUrl(name)))
            compare(configuration(), before)
        }
    }
}
