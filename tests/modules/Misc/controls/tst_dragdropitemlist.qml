import QtQuick
import QtTest
import Vardix 1.0
import Vardix.Misc
import Vardix.UIComponents
import "qrc:/modules/Vardix/Misc/dragdrop.js" as DragDrop

// The list of a repeated configuration field over the program's presenter: reordering by
// dragging, the item menu and the empty list's footer, on the client configuration.
Item {
    id: root
    width: 700
    height: 500

    function groupNames() {
        const names = []
        for (let i = 0; i < config.size("gridGroups", ConfigurationPresenter.Client); ++i)
            names.push(config.read("gridGroups[" + i + "].name", ConfigurationPresenter.Client))
        return names.join(" ")
    }

    ConfigListModel {
        id: groups
        root: config.clientRoot
        path: "gridGroups"
    }
    ConfigListModel {
        id: grids
        root: config.clientRoot
        path: "gridGroups[0].gridViews"
    }

    DragDropItemList {
        id: groupList
        width: 300
        height: 240
        listModel: groups
        configType: ConfigurationPresenter.Client
        key: "GridGroup"
        function labelFetcher(modelItem) {
            return modelItem.name
        }
        function sublabelFetcher(modelItem) {
            return modelItem.name === "C" ? "third" : ""
        }
    }
    DragDropItemList {
        id: gridList
        y: 250
        width: 300
        height: 240
        listModel: grids
        configType: ConfigurationPresenter.Client
        key: "GridView"
        function labelFetcher(modelItem) {
            return modelItem.name
        }
    }

    // The same list at a position that is no whole pixel, as in a centred popup.
    Item {
        x: 350.25
        y: 112.5
        DragDropItemList {
            id: offsetList
            width: 300
            height: 240
            listModel: groups
            configType: ConfigurationPresenter.Client
            key: "GridGroup"
            function labelFetcher(modelItem) {
                return modelItem.name
            }
        }
    }

    TestCase {
        name: "DragDropItemList"
        when: windowShown

        function init() {
            testContext.mountClient('gridGroups { name: "A" gridViews { name: "g" } } gridGroups { name: "B" }'
                                    + ' gridGroups { name: "C" } gridGroups { name: "D" } gridGroups { name: "E" }')
            groupList.currentIndex = -1
            waitForRendering(groupList)
        }

        // The content of the list's item at index, once the list has laid out its rows anew.
        function item(list, index) {
            list.forceLayout()
            tryVerify(() => list.itemAtIndex(index) !== null && list.itemAtIndex(index).index === index, waitCeilingMs)
            return findChild(list.itemAtIndex(index), "itemContent")
        }

        // Presses the item's centre, moves the pointer to a fraction of another item's
        // height and releases there.
        function dragItem(list, from, onto, fraction) {
            const source = item(list, from)
            const start = source.mapToItem(root, source.width / 2, source.height / 2)
            const target = item(list, onto)
            const end = target.mapToItem(root, target.width / 2, target.height * fraction)
            mousePress(root, start.x, start.y)
            const steps = 10
            for (let step = 1; step <= steps; ++step)
                mouseMove(root, start.x + (end.x - start.x) * step / steps, start.y + (end.y - start.y) * step / steps)
            mouseRelease(root, end.x, end.y)
        }

        function test_dropIndex_data() {
            return [
                { tag: "down onto a lower half", dragged: 0, target: 2, lower: true, index: 2 },
                { tag: "down onto an upper half", dragged: 0, target: 2, lower: false, index: 1 },
                { tag: "up onto an upper half", dragged: 4, target: 1, lower: false, index: 1 },
                { tag: "up onto a lower half", dragged: 4, target: 1, lower: true, index: 2 },
                { tag: "its own lower half", dragged: 1, target: 1, lower: true, index: 2 },
                { tag: "its own upper half", dragged: 1, target: 1, lower: false, index: -1 },
                { tag: "the upper half of the next", dragged: 1, target: 2, lower: false, index: -1 },
                { tag: "the last past the end", dragged: 4, target: 4, lower: true, index: -1 },
                { tag: "the first onto the last", dragged: 0, target: 4, lower: true, index: 4 },
            ]
        }
        function test_dropIndex(data) {
            compare(DragDrop.dropIndex(data.dragged, data.target, data.lower, 5), data.index)
        }

        function test_halves() {
            verify(!DragDrop.isLowerHalf(10, 20))
            verify(DragDrop.isLowerHalf(10.5, 20))
            verify(!DragDrop.isLowerHalf(0, 20))
        }

        function test_dragging_data() {
            return [
                { tag: "first onto the lower half of the third", from: 0, onto: 2, fraction: 0.8, names: "B C A D E", selected: 2 },
                { tag: "last onto the upper half of the second", from: 4, onto: 1, fraction: 0.2, names: "A E B C D", selected: 1 },
                { tag: "just below its own middle", from: 1, onto: 1, fraction: 0.6, names: "A C B D E", selected: 2 },
                { tag: "released where it was", from: 1, onto: 1, fraction: 0.5, names: "A B C D E", selected: 1 },
            ]
        }
        function test_dragging(data) {
            dragItem(groupList, data.from, data.onto, data.fraction)
            compare(groupNames(), data.names)
            compare(groupList.selectedIndex, data.selected)
            compare(groupList.selectedPath, "gridGroups[" + data.selected + "]")
            // The item is back in its row, at rest.
            const content = item(groupList, data.selected)
            verify(content.parent === groupList.itemAtIndex(data.selected))
            compare(content.y, 0)
            compare(content.opacity, 1)
        }

        // A click chooses the item and moves nothing, wherever the list lies.
        function test_clicksMoveNothing_data() {
            return [{ tag: "whole pixels", list: groupList }, { tag: "fractions of a pixel", list: offsetList }]
        }
        function test_clicksMoveNothing(data) {
            for (let index = 0; index < 5; ++index) {
                mouseClick(item(data.list, index))
                compare(groupNames(), "A B C D E")
                compare(data.list.selectedIndex, index)
            }
        }

        function test_otherKeysRefuseTheDrop() {
            dragItem(groupList, 0, 0, 0.5)
            const source = item(groupList, 3)
            const start = source.mapToItem(root, source.width / 2, source.height / 2)
            const target = item(gridList, 0)
            const end = target.mapToItem(root, target.width / 2, target.height * 0.8)
            mousePress(root, start.x, start.y)
            for (let step = 1; step <= 10; ++step)
                mouseMove(root, start.x + (end.x - start.x) * step / 10, start.y + (end.y - start.y) * step / 10)
            wait(50)
            verify(!findChild(gridList.itemAtIndex(0), "insertHint").visible)
            mouseRelease(root, end.x, end.y)
            compare(groupNames(), "A B C D E")
            compare(config.read("gridGroups[0].gridViews[0].name", ConfigurationPresenter.Client), "g")
        }

        function test_insertHintFollowsTheHalf() {
            const source = item(groupList, 0)
            const start = source.mapToItem(root, source.width / 2, source.height / 2)
            const target = item(groupList, 2)
            mousePress(root, start.x, start.y)
            for (const fraction of [0.1, 0.3, 0.9]) {
                const point = target.mapToItem(root, target.width / 2, target.height * fraction)
                mouseMove(root, start.x, (start.y + point.y) / 2)
                mouseMove(root, point.x, point.y)
                const hint = findChild(groupList.itemAtIndex(2), "insertHint")
                tryVerify(() => hint.visible, waitCeilingMs)
                tryCompare(hint, "y", fraction > 0.5 ? target.height - 1 : 0, waitCeilingMs)
                compare(hint.height, 1)
            }
            const content = item(groupList, 0)
            compare(content.opacity, 0.8)
            mouseRelease(root, start.x, start.y)
        }

        function test_labels() {
            compare(findChild(groupList.itemAtIndex(2), "itemLabel").text, "C")
            const sublabel = findChild(groupList.itemAtIndex(2), "itemSublabel")
            verify(sublabel.visible)
            verify(sublabel.font.italic)
            verify(!findChild(groupList.itemAtIndex(1), "itemSublabel").visible)
            mouseClick(item(groupList, 1))
            compare(groupList.selectedIndex, 1)
            compare(item(groupList, 1).color, Style.colorBorder)
            compare(item(groupList, 0).color, Style.colorControl)
            verify(item(groupList, 1).activeFocus)
            keyClick(Qt.Key_Down)
            compare(groupList.selectedIndex, 2)
        }

        function chooseFromMenu(menuName, owner, entry) {
            mouseClick(owner, owner.width / 2, owner.height / 2, Qt.RightButton)
            const menu = findChild(owner.parent, menuName) || findChild(owner, menuName)
            tryVerify(() => menu.opened, waitCeilingMs)
            for (let i = 0; i < menu.count; ++i) {
                const menuItem = menu.itemAt(i)
                if (menuItem && menuItem.text === entry) {
                    mouseClick(menuItem)
                    tryVerify(() => !menu.visible, waitCeilingMs)
                    return
                }
            }
            fail("no menu entry " + entry)
        }

        function test_menuEntries_data() {
            return [
                { tag: "cut", entries: [[1, "Cut"]], names: "A C D E" },
                { tag: "copy and paste after", entries: [[1, "Copy"], [3, "Paste"]], names: "A B C D B E" },
                { tag: "delete", entries: [[4, "Delete"]], names: "A B C D" },
                { tag: "cut and paste elsewhere", entries: [[0, "Cut"], [2, "Paste"]], names: "B C D A E" },
            ]
        }
        function test_menuEntries(data) {
            for (const [index, entry] of data.entries)
                chooseFromMenu("itemMenu", item(groupList, index), entry)
            compare(groupNames(), data.names)
        }

        function test_cutTheOnlyElementAndPasteItBack() {
            testContext.mountClient('gridGroups { name: "Only" gridViews { name: "g" columns: 2 } }')
            chooseFromMenu("itemMenu", item(groupList, 0), "Cut")
            compare(config.size("gridGroups", ConfigurationPresenter.Client), 0)
            const footer = findChild(groupList.footerItem, "pasteHere")
            tryVerify(() => footer.visible, waitCeilingMs)
            compare(footer.height, 100)
            compare(footer.width, groupList.width - 10)
            compare(footer.border.color, Style.colorBorder)
            chooseFromMenu("footerMenu", footer, "Paste")
            compare(testContext.clientText(), 'gridGroups { name: "Only" gridViews { name: "g" columns: 2 } }')
            tryVerify(() => !footer.visible, waitCeilingMs)
        }

        function test_pasteOfAnotherKindIsRefused() {
            testContext.setClipboardText("plain text")
            const before = testContext.clientText()
            chooseFromMenu("itemMenu", item(groupList, 0), "Paste")
            compare(testContext.clientText(), before)
            chooseFromMenu("itemMenu", item(gridList, 0), "Copy")
            chooseFromMenu("itemMenu", item(groupList, 0), "Paste")
            compare(testContext.clientText(), before)
        }
    }
}
