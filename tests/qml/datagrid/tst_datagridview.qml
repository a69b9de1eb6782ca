import QtQuick
import QtTest
import Vardix 1.0
import Vardix.UIComponents

// The data grid page over the program's presenter: tabs of groups and grids, the chosen
// grid's cells, and the tab memory on the settings object of the window's engine.
Item {
    id: root
    width: 1200
    height: 800

    property var page: null

    readonly property string twoGroups: 'gridGroups { name: "Engine" gridViews { name: "Temperatures" columns: 2 rows: 1'
                                        + ' components { } components { } } gridViews { name: "Pressures" columns: 1 rows: 1'
                                        + ' components { } } } gridGroups { name: "Chassis" gridViews { name: "Ride" columns: 3'
                                        + ' rows: 3 components { } components { } components { } components { } components { }'
                                        + ' components { } components { } } gridViews { name: "Brakes" } }'

    function makePage() {
        page = Qt.createComponent(qmlSourceDir + "/DataGridView.qml").createObject(root)
        page.width = root.width
        page.height = root.height
    }

    TestCase {
        name: "DataGridView"
        when: windowShown

        function cells() {
            const grid = findChild(page, "dataGrid")
            if (!grid)
                return []
            const found = []
            const layout = findChild(grid, "cells")
            for (let i = 0; i < layout.children.length; ++i) {
                if (layout.children[i].objectName === "cell")
                    found.push(layout.children[i])
            }
            return found
        }
        function tabTexts(name) {
            const bar = findChild(page, name)
            const texts = []
            for (let i = 0; i < bar.count; ++i)
                texts.push(bar.itemAt(i).text)
            return texts
        }

        function init() {
            settingsPresenter.currentGridGroupIndex = undefined
            settingsPresenter.currentGridViewIndex = undefined
            testContext.mountClient(twoGroups)
            makePage()
            tryVerify(() => page.tabsRestored, waitCeilingMs)
        }
        function cleanup() {
            page.destroy()
            page = null
        }

        function test_tabsAndGrid() {
            compare(page.color, Style.colorLayers[1])
            compare(tabTexts("groupTabs"), ["Engine", "Chassis"])
            compare(tabTexts("gridTabs"), ["Temperatures", "Pressures"])
            compare(findChild(page, "groupTabs").itemAt(0).implicitWidth, 100)
            compare(findChild(page, "groupTabs").currentIndex, 0)
            compare(findChild(page, "gridTabs").currentIndex, 0)
            tryVerify(() => cells().length === 2, waitCeilingMs)
            compare(findChild(page, "editGridsButton").toolTipText, "Edit Grid Settings")
        }

        function test_switchingTheGroupStartsAtItsFirstGrid() {
            mouseClick(findChild(page, "gridTabs").itemAt(1))
            compare(settingsPresenter.currentGridViewIndex, 1)
            mouseClick(findChild(page, "groupTabs").itemAt(1))
            compare(settingsPresenter.currentGridGroupIndex, 1)
            compare(findChild(page, "gridTabs").currentIndex, 0)
            compare(settingsPresenter.currentGridViewIndex, 0)
            compare(tabTexts("gridTabs"), ["Ride", "Brakes"])
            tryVerify(() => cells().length === 7, waitCeilingMs)
        }

        function test_aPageMadeAgainStartsFromTheTabsInUse() {
            mouseClick(findChild(page, "groupTabs").itemAt(1))
            tryVerify(() => tabTexts("gridTabs")[1] === "Brakes", waitCeilingMs)
            waitForRendering(page)
            mouseClick(findChild(page, "gridTabs").itemAt(1))
            compare(settingsPresenter.currentGridViewIndex, 1)
            page.destroy()
            makePage()
            tryCompare(findChild(page, "groupTabs"), "currentIndex", 1, waitCeilingMs)
            tryCompare(findChild(page, "gridTabs"), "currentIndex", 1, waitCeilingMs)
            compare(settingsPresenter.currentGridGroupIndex, 1)
            // A remembered tab that no longer exists starts at the first one.
            page.destroy()
            testContext.mountClient('gridGroups { name: "Only" gridViews { name: "One" } }')
            makePage()
            tryVerify(() => page.tabsRestored, waitCeilingMs)
            compare(findChild(page, "groupTabs").currentIndex, 0)
            compare(findChild(page, "gridTabs").currentIndex, 0)
        }

        // Cells in list order, `columns` to a row, all of one size.
        function test_cellsFollowTheColumns() {
            mouseClick(findChild(page, "groupTabs").itemAt(1))
            tryVerify(() => cells().length === 7, waitCeilingMs)
            const placed = cells().map(cell => cell.mapToItem(page, 0, 0))
            const rows = [...new Set(placed.map(point => Math.round(point.y)))]
            compare(rows.length, 3)
            compare(placed.filter(point => Math.round(point.y) === rows[2]).length, 1)
            const widths = cells().map(cell => Math.round(cell.width))
            compare(new Set(widths).size, 1)
            const heights = cells().map(cell => Math.round(cell.height))
            compare(new Set(heights).size, 1)
            compare(Math.round(placed[1].x - placed[0].x - cells()[0].width), Style.dimensionPadding)
            compare(cells()[0].color, Style.colorBackground)
            const loader = findChild(cells()[0], "cellLoader")
            compare(loader.x, 2 * Style.dimensionPadding)
            compare(loader.uiLayer, 2)
            verify(loader.dynamicFontSize)
            compare(findChild(page, "dataGrid").color, Style.colorLayers[2])
        }

        function test_emptyConfigurations_data() {
            return [
                { tag: "no groups", configuration: "", groups: 0 },
                { tag: "a group without grids", configuration: 'gridGroups { name: "Bare" }', groups: 1 },
            ]
        }
        function test_emptyConfigurations(data) {
            testContext.mountClient(data.configuration)
            compare(findChild(page, "groupTabs").count, data.groups)
            verify(!findChild(page, "gridTabs").visible)
            verify(!findChild(page, "gridLoader").active)
            verify(findChild(page, "editGridsButton").visible)
        }

        function test_aGridThatGoesHides() {
            tryVerify(() => cells().length === 2, waitCeilingMs)
            config.modify(null, ConfigurationCommand.Remove, "gridGroups[0]", undefined, ConfigurationPresenter.Client)
            tryVerify(() => cells().length === 7 || !findChild(page, "gridLoader").active, waitCeilingMs)
            config.modify(null, ConfigurationCommand.Remove, "gridGroups[0]", undefined, ConfigurationPresenter.Client)
            tryVerify(() => !findChild(page, "gridLoader").active, waitCeilingMs)
            compare(findChild(page, "groupTabs").count, 0)
        }

        function openSetup() {
            waitForRendering(page)
            mouseClick(findChild(page, "editGridsButton"))
            const popup = findChild(page, "gridSetupPopup")
            tryVerify(() => popup.opened && popup.loadedContent !== null, waitCeilingMs)
            waitForRendering(popup.loadedContent)
            return popup
        }
        // The grid as a person sees it: rows of cells, and cells in the first row.
        function gridShape() {
            const tops = cells().map(cell => Math.round(cell.mapToItem(page, 0, 0).y))
            return [new Set(tops).size, tops.filter(top => top === tops[0]).length]
        }
        function compareShape(shape) {
            tryVerify(() => String(gridShape()) === String(shape), waitCeilingMs, "grid " + gridShape() + ", expected " + shape)
        }

        // The first group of a configuration that had none: its grid is there at once.
        function test_aFirstGroupShowsItsGrid() {
            page.destroy()
            testContext.mountClient("")
            makePage()
            tryVerify(() => page.tabsRestored, waitCeilingMs)
            const popup = openSetup()
            mouseClick(findChild(popup.loadedContent, "addGroupButton"))
            popup.close()
            compare(findChild(page, "groupTabs").count, 1)
            tryVerify(() => cells().length === 4, waitCeilingMs)
            verify(findChild(page, "gridTabs").visible)
        }

        // Undo and redo of a layout choice reach the grid as they reach the setup.
        function test_undoAndRedoOfTheLayoutReachTheGrid_data() {
            return [
                { tag: "more rows", choice: "rowsChoice", index: 2, text: "3", shape: [3, 2] },
                { tag: "fewer columns", choice: "columnsChoice", index: 0, text: "1", shape: [2, 1] },
            ]
        }
        function test_undoAndRedoOfTheLayoutReachTheGrid(data) {
            testContext.mountClient('gridGroups { name: "G" gridViews { name: "V" columns: 2 rows: 2'
                                    + ' components { numericalConfig { channelId: 16777360 } } components { }'
                                    + ' components { } components { numericalConfig { channelId: 16777328 } } } }')
            config.clearUndoStack()
            const before = testContext.clientText()
            compareShape([2, 2])
            const setup = openSetup().loadedContent
            const combo = findChild(setup, data.choice)
            const original = combo.displayText
            mouseClick(combo)
            let choice = null
            tryVerify(() => combo.popup.opened && (choice = combo.popup.contentItem.itemAtIndex(data.index)) !== null, waitCeilingMs)
            wait(50)
            mouseClick(choice)
            tryVerify(() => !combo.popup.visible, waitCeilingMs)
            compare(combo.displayText, data.text)
            compareShape(data.shape)

            findChild(setup, "gridNameField").forceActiveFocus()
            wait(1)
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(combo.displayText, original)
            compareShape([2, 2])
            compare(testContext.clientText(), before)
            keyClick(Qt.Key_Y, Qt.ControlModifier)
            compare(combo.displayText, data.text)
            compareShape(data.shape)
        }

        function test_editButtonOpensTheSetup() {
            mouseClick(findChild(page, "editGridsButton"))
            const popup = findChild(page, "gridSetupPopup")
            tryVerify(() => popup.opened, waitCeilingMs)
            compare(popup.width, 900)
            compare(popup.height, 600)
            tryVerify(() => popup.loadedContent !== null && popup.loadedContent.objectName === "dataGridSetup", waitCeilingMs)
            popup.close()
            tryVerify(() => popup.loadedContent === null, waitCeilingMs)
        }

        // A grid read from elsewhere may hold any layout; the page shows it within bounds.
        function test_gridsFromElsewhere_data() {
            return [
                { tag: "no columns", columns: 0, components: 3, cells: 3, perRow: 1 },
                { tag: "more columns than cells", columns: 9, components: 2, cells: 2, perRow: 2 },
                { tag: "a huge column count", columns: 4294967295, components: 4, cells: 4, perRow: 4 },
                { tag: "more components than shown", columns: 16, components: 300, cells: 256, perRow: 16 },
            ]
        }
        function test_gridsFromElsewhere(data) {
            testContext.mountClient('gridGroups { name: "G" gridViews { name: "V" columns: ' + data.columns + ' rows: 1 '
                                    + 'components { type: Button } '.repeat(data.components) + '} }')
            tryVerify(() => cells().length === data.cells, waitCeilingMs)
            const firstRow = Math.round(cells()[0].mapToItem(page, 0, 0).y)
            compare(cells().filter(cell => Math.round(cell.mapToItem(page, 0, 0).y) === firstRow).length, data.perRow)
            compare(config.size("gridGroups[0].gridViews[0].components", ConfigurationPresenter.Client), data.components)
        }

        SignalSpy {
            id: toasts
            target: ToastManager
            signalName: "toastRequested"
        }
        // A grid cut to the cells shown says so once, in the log and as a warning, however
        // often it is laid out again.
        function test_aCutGridIsToldOnce() {
            toasts.clear()
            ignoreWarning(/gridViews\[0\]\.components: 300 entries, only the first 256 shown, 44 left out/)
            testContext.mountClient('gridGroups { name: "G" gridViews { name: "V" columns: 16 rows: 1 '
                                    + 'components { type: Button } '.repeat(300) + '} }')
            tryVerify(() => cells().length === 256, waitCeilingMs)
            page.width = root.width / 2
            waitForRendering(page)
            compare(toasts.count, 1)
            compare(toasts.signalArguments[0][1], ToastManager.Warning)
            verify(toasts.signalArguments[0][0].indexOf("300") >= 0)

            testContext.mountClient('gridGroups { name: "G" gridViews { name: "V" columns: 16 rows: 1 '
                                    + 'components { type: Button } '.repeat(256) + '} }')
            tryVerify(() => cells().length === 256, waitCeilingMs)
            compare(toasts.count, 1)
        }
    }
}
