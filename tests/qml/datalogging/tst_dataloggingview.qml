import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Vardix 1.0
import Vardix.UIComponents

// The logging pages over the program's presenter and settings hub: group and page tabs,
// their memory under custom settings per window and view, and the chosen page's plots
// stacked by their shares of the height.
Item {
    id: root
    width: 1200
    height: 900

    property var view: null
    // Every view of a test gets a window number of its own, so that no tab stored by an
    // earlier test is found; tests of the keys themselves choose the number.
    property int nextWindow: 100

    readonly property string twoGroups: 'loggingGroups { name: "Engine" pages { name: "Temperatures" components { type: TimePlot'
                                        + ' splitRatio: 0.5 } components { type: TimePlot splitRatio: 0.3 } components { type:'
                                        + ' TimePlot splitRatio: 0.2 } } pages { name: "Pressures" components { type: TimePlot'
                                        + ' splitRatio: 1 } } } loggingGroups { name: "Chassis" pages { name: "Ride" components {'
                                        + ' type: TimePlot splitRatio: 0.5 } components { type: Numerical splitRatio: 0.5 } } pages'
                                        + ' { name: "Brakes" } pages { name: "Steering" } }'

    function makeView(windowNumber, extraKey) {
        const window = windowNumber === undefined ? nextWindow++ : windowNumber
        const made = contextFactory.create(qmlSourceDir + "/DataLoggingView.qml", { windowIndex: window }, root)
        made.width = root.width
        made.height = root.height
        if (extraKey !== undefined)
            made.settingsExtraKey = extraKey
        return made
    }
    function dispose(item) {
        if (item)
            contextFactory.dispose(item)
    }

    TestCase {
        name: "DataLoggingView"
        when: windowShown

        function init() {
            testContext.mountClient(twoGroups)
            config.clearUndoStack()
        }
        function cleanup() {
            dispose(view)
            view = null
        }

        function groupView(shown) {
            return findChild(shown || view, "loggingGroupView")
        }
        function tabTexts(shown, name) {
            const bar = findChild(shown, name)
            const texts = []
            for (let i = 0; i < bar.count; ++i)
                texts.push(bar.itemAt(i).text)
            return texts
        }
        function plotItems(shown) {
            const split = findChild(groupView(shown), "plotSplit")
            const found = []
            for (let i = 0; i < split.count; ++i)
                found.push(split.itemAt(i))
            return found
        }
        function shownPage(shown) {
            const items = plotItems(shown)
            return items.length > 0 ? findChild(items[0], "plotLoader").path : ""
        }
        function clickTab(shown, bar, index) {
            waitForRendering(shown)
            mouseClick(findChild(shown, bar).itemAt(index))
        }
        // Filling a tab bar anew moves its index until the stored tab is shown again.
        function compareTab(shown, name, index) {
            tryCompare(findChild(shown, name), "currentIndex", index, waitCeilingMs)
        }
        function read(path) {
            return config.read(path, ConfigurationPresenter.Client)
        }

        function test_tabsAndPlots() {
            view = makeView()
            compare(tabTexts(view, "groupTabs"), ["Engine", "Chassis"])
            compare(findChild(view, "groupTabs").itemAt(0).width, 170)
            compareTab(view, "groupTabs", 0)
            compare(tabTexts(view, "pageTabs"), ["Temperatures", "Pressures"])
            compare(findChild(view, "pageTabs").itemAt(1).width, 160)
            compareTab(view, "pageTabs", 0)
            const edit = findChild(view, "editLoggingButton")
            compare([edit.width, edit.height], [40, 40])
            compare(Math.round(view.width - edit.mapToItem(view, 0, 0).x - edit.width), 5)
            compare(groupView().color, Style.colorLayer1)
            compare(groupView().mapToItem(view, 0, 0).x, Style.dimensionPadding)
            tryVerify(() => groupView().activeFocus, waitCeilingMs)

            const items = plotItems(view)
            compare(items.length, 3)
            waitForRendering(view)
            const loaders = items.map(item => findChild(item, "plotLoader"))
            compare(loaders.map(loader => loader.path), [0, 1, 2].map(i => "loggingGroups[0].pages[0].components[" + i + "]"))
            tryVerify(() => loaders.every(loader => loader.status === Loader.Ready), waitCeilingMs)
            compare(loaders[0].item.path, "loggingGroups[0].pages[0].components[0].timePlot")
            compare(loaders[0].item.presenter, dataLoggerPresenter)
            compare([loaders[0].y, loaders[1].y, loaders[2].y], [0, 5, 5])
            compare(loaders.map(loader => loader.parent.height - loader.y - loader.height), [5, 5, 5])
            // Shares of the split view's height; the last takes what the others leave.
            const split = findChild(groupView(), "plotSplit")
            compare(items.map(item => item.SplitView.minimumHeight), [100, 100, 100])
            verify(Math.abs(items[0].height - split.height * 0.5) <= 1)
            verify(Math.abs(items[1].height - split.height * 0.3) <= 1)
            verify(Math.abs(items[0].height + items[1].height + items[2].height + 2 * 4 - split.height) <= 1,
                   items.map(item => item.y + ":" + item.height) + " of " + split.height)
        }

        function test_tabClicksAreRememberedInTheSettings() {
            view = makeView(0)
            clickTab(view, "groupTabs", 1)
            compare(settingsPresenter.custom["dataLoggingTabIndex0"], 1)
            compare(testContext.storedCustomSetting("dataLoggingTabIndex0"), 1)
            compare(tabTexts(view, "pageTabs"), ["Ride", "Brakes", "Steering"])
            compare(shownPage(view), "loggingGroups[1].pages[0].components[0]")
            clickTab(view, "pageTabs", 2)
            compare(settingsPresenter.custom["dataLoggingPageIndex1-0"], 2)
            compare(testContext.storedCustomSetting("dataLoggingPageIndex1-0"), 2)
            compareTab(view, "pageTabs", 2)
            compare(plotItems(view).length, 0)

            // A view made later, as after a restart, starts from the stored tabs.
            dispose(view)
            view = makeView(0)
            compareTab(view, "groupTabs", 1)
            compareTab(view, "pageTabs", 2)
            clickTab(view, "pageTabs", 0)
            compare(shownPage(view), "loggingGroups[1].pages[0].components[0]")
            // The stored tab of a group holds when the group is chosen again.
            clickTab(view, "groupTabs", 0)
            clickTab(view, "pageTabs", 1)
            clickTab(view, "groupTabs", 1)
            compareTab(view, "pageTabs", 0)
            clickTab(view, "groupTabs", 0)
            compareTab(view, "pageTabs", 1)
            compare(shownPage(view), "loggingGroups[0].pages[1].components[0]")
        }

        function test_aGroupWithoutAStoredPageKeepsThePageInUse() {
            view = makeView()
            clickTab(view, "pageTabs", 1)
            clickTab(view, "groupTabs", 1)
            compareTab(view, "pageTabs", 1)
            compare(tabTexts(view, "pageTabs")[1], "Brakes")
            compare(plotItems(view).length, 0)
        }

        // Keys by window and extra key: the first window's left view, its right-hand view
        // of "plot+plot" and a second window each keep their own tabs.
        function test_keysPerWindowAndView() {
            view = makeView(0)
            const right = makeView(0, "plot+plot")
            const second = makeView(1)
            for (const [i, shown] of [view, right, second].entries()) {
                shown.width = root.width / 3
                shown.x = i * root.width / 3
            }
            clickTab(right, "groupTabs", 1)
            clickTab(right, "pageTabs", 1)
            clickTab(second, "pageTabs", 1)
            compare(settingsPresenter.custom["dataLoggingTabIndex0plot+plot"], 1)
            compare(settingsPresenter.custom["dataLoggingPageIndex1-0plot+plot"], 1)
            compare(settingsPresenter.custom["dataLoggingPageIndex0-1"], 1)
            compare(testContext.storedCustomSetting("dataLoggingTabIndex0plot+plot"), 1)
            compare(shownPage(right), "")
            compare(tabTexts(right, "pageTabs")[1], "Brakes")
            compareTab(second, "groupTabs", 0)
            compare(shownPage(second), "loggingGroups[0].pages[1].components[0]")
            compareTab(view, "groupTabs", 0)
            compareTab(view, "pageTabs", 0)
            dispose(right)
            dispose(second)
        }

        // A stored tab beyond the lists shows nothing until a tab is clicked; what the
        // settings file holds otherwise than a whole number of tabs counts as nothing stored.
        function test_storedTabs_data() {
            return [
                { tag: "group beyond the list", group: 5, page: undefined, groupTab: -1, pageTab: -1, shown: "" },
                { tag: "page beyond the list", group: 1, page: 7, groupTab: 1, pageTab: -1, shown: "" },
                { tag: "stored page", group: 0, page: 1, groupTab: 0, pageTab: 1,
                  shown: "loggingGroups[0].pages[1].components[0]" },
                { tag: "text", group: "1", page: "abc", groupTab: 0, pageTab: 0,
                  shown: "loggingGroups[0].pages[0].components[0]" },
                { tag: "negative", group: -1, page: -2, groupTab: 0, pageTab: 0,
                  shown: "loggingGroups[0].pages[0].components[0]" },
                { tag: "fractions and huge numbers", group: 0.5, page: 1e12, groupTab: 0, pageTab: 0,
                  shown: "loggingGroups[0].pages[0].components[0]" },
                { tag: "not a number", group: NaN, page: true, groupTab: 0, pageTab: 0,
                  shown: "loggingGroups[0].pages[0].components[0]" },
            ]
        }
        function test_storedTabs(data) {
            const window = nextWindow++
            settingsPresenter.write("dataLoggingTabIndex" + window, data.group)
            const group = typeof data.group === "number" && Number.isInteger(data.group) && data.group >= 0 ? data.group : 0
            settingsPresenter.write("dataLoggingPageIndex" + group + "-" + window, data.page)
            view = makeView(window)
            compareTab(view, "groupTabs", data.groupTab)
            compareTab(view, "pageTabs", data.pageTab)
            compare(shownPage(view), data.shown)
            if (data.shown !== "")
                return
            clickTab(view, "groupTabs", 0)
            clickTab(view, "pageTabs", 0)
            compare(shownPage(view), "loggingGroups[0].pages[0].components[0]")
        }

        function test_emptyConfigurations_data() {
            return [
                { tag: "no groups", configuration: "", groups: 0, pages: 0 },
                { tag: "a group without pages", configuration: 'loggingGroups { name: "Bare" }', groups: 1, pages: 0 },
                { tag: "a page without plots", configuration: 'loggingGroups { name: "G" pages { name: "P" } }', groups: 1,
                  pages: 1 },
            ]
        }
        function test_emptyConfigurations(data) {
            testContext.mountClient(data.configuration)
            view = makeView()
            compare(findChild(view, "groupTabs").count, data.groups)
            compare(findChild(view, "pageTabs").count, data.pages)
            compare(plotItems(view).length, 0)
            verify(findChild(view, "editLoggingButton").visible)
        }

        function test_followsTheConfiguration() {
            view = makeView()
            compare(plotItems(view).length, 3)
            config.modify(null, ConfigurationCommand.Resize, "loggingGroups[0].pages[0].components", 1, ConfigurationPresenter.Client)
            tryVerify(() => plotItems(view).length === 1, waitCeilingMs)
            config.modify(null, ConfigurationCommand.Edit, "loggingGroups[0].pages[0].name", "Oil", ConfigurationPresenter.Client)
            compare(tabTexts(view, "pageTabs")[0], "Oil")
            // The group shown goes: the stored tab now lies beyond the list.
            clickTab(view, "groupTabs", 1)
            config.modify(null, ConfigurationCommand.Remove, "loggingGroups[0]", undefined, ConfigurationPresenter.Client)
            compare(tabTexts(view, "groupTabs"), ["Chassis"])
            compareTab(view, "groupTabs", -1)
            compare(findChild(view, "pageTabs").count, 0)
            compare(plotItems(view).length, 0)
            // A whole new configuration keeps the stored tab.
            testContext.mountClient(twoGroups)
            compareTab(view, "groupTabs", 1)
            compare(tabTexts(view, "pageTabs"), ["Ride", "Brakes", "Steering"])
            tryCompare(findChild(plotItems(view)[1], "plotLoader").item, "objectName", "numericalGauge", waitCeilingMs)
        }

        // Shares of the height read from a file are kept within the page.
        function test_foreignShares_data() {
            return [
                { tag: "not a number", ratio: "nan" },
                { tag: "infinite", ratio: "inf" },
                { tag: "negative", ratio: "-3" },
                { tag: "beyond the page", ratio: "40" },
            ]
        }
        function test_foreignShares(data) {
            testContext.mountClient('loggingGroups { pages { components { type: TimePlot splitRatio: ' + data.ratio + ' }'
                                    + ' components { type: TimePlot splitRatio: 0.25 } } }')
            view = makeView()
            const split = findChild(groupView(), "plotSplit")
            const items = plotItems(view)
            compare(items.length, 2)
            waitForRendering(view)
            // Within the page, each at least its minimum height; only shares beyond the page
            // leave the last plot less room than it needs.
            verify(items[0].height >= 100 && items[0].height <= split.height, "height " + items[0].height)
            verify(items[1].height >= 100, "height " + items[1].height)
            if (data.ratio !== "40")
                verify(items[0].height + items[1].height + 4 <= split.height + 1)
        }

        function test_aPageFromAFileShowsAtMostSixteenPlots() {
            testContext.mountClient('loggingGroups { pages { ' + 'components { type: Button splitRatio: 0.01 } '.repeat(40) + '} }')
            view = makeView()
            compare(plotItems(view).length, 16)
            compare(config.size("loggingGroups[0].pages[0].components", ConfigurationPresenter.Client), 40)
        }

        SignalSpy {
            id: toasts
            target: ToastManager
            signalName: "toastRequested"
        }
        // The plots left out are told once, in the log and as a warning, not at every
        // resize of the page.
        function test_aCutPageIsToldOnce() {
            toasts.clear()
            ignoreWarning(/pages\[0\]\.components: 40 entries, only the first 16 shown, 24 left out/)
            testContext.mountClient('loggingGroups { pages { ' + 'components { type: Button splitRatio: 0.01 } '.repeat(40) + '} }')
            view = makeView()
            compare(plotItems(view).length, 16)
            view.height = root.height / 2
            waitForRendering(view)
            compare(toasts.count, 1)
            compare(toasts.signalArguments[0][1], ToastManager.Warning)
            verify(toasts.signalArguments[0][0].indexOf("40") >= 0)
        }

        function test_releasingASplitHandleStoresEveryShare() {
            view = makeView()
            waitForRendering(view)
            const split = findChild(groupView(), "plotSplit")
            const items = plotItems(view)
            const handleY = items[0].y + items[0].height + 2
            const from = split.mapToItem(root, split.width / 2, handleY)
            mousePress(root, from.x, from.y)
            for (let step = 1; step <= 5; ++step)
                mouseMove(root, from.x, from.y + 12 * step)
            // Nothing is stored while the handle moves.
            compare(read("loggingGroups[0].pages[0].components[0].splitRatio"), 0.5)
            mouseRelease(root, from.x, from.y + 60)
            const ratios = [0, 1, 2].map(i => read("loggingGroups[0].pages[0].components[" + i + "].splitRatio"))
            for (let i = 0; i < 3; ++i)
                verify(Math.abs(ratios[i] - items[i].height / split.height) < 1e-9, "ratio " + i + ": " + ratios[i])
            // The handle's upper plot grows, and the last one, which fills the rest, shrinks.
            verify(ratios[0] > 0.5 && ratios[1] === 0.3 && ratios[2] < 0.2, "moved: " + ratios)
            // Together they are the share of the height that the plots fill, the handles aside.
            verify(Math.abs(ratios[0] + ratios[1] + ratios[2] - (split.height - 2 * 4) / split.height) < 1e-9)
            // One edit per component, each taken back on its own.
            config.undo(null)
            compare(read("loggingGroups[0].pages[0].components[2].splitRatio"), 0.2)
            compare(read("loggingGroups[0].pages[0].components[0].splitRatio"), ratios[0])
        }

        // A split view without height has no shares to give: nothing is stored.
        function test_noSharesFromASplitViewWithoutHeight() {
            view = Qt.createComponent(qmlSourceDir + "/LoggingGroupView.qml").createObject(root, { groupIndex: 0, width: 400 })
            const split = findChild(view, "plotSplit")
            waitForRendering(view)
            compare(split.height, 0)
            compare(split.count, 3)
            const before = testContext.clientText()
            view.storeShares()
            compare(testContext.clientText(), before)
            view.destroy()
            view = null
        }

        // The first group of a configuration that had none: its page of plots is there at once.
        function test_aFirstGroupShowsItsPlots() {
            testContext.mountClient("")
            view = makeView()
            waitForRendering(view)
            mouseClick(findChild(view, "editLoggingButton"))
            const popup = findChild(view, "loggingSetupPopup")
            tryVerify(() => popup.opened && popup.loadedContent !== null, waitCeilingMs)
            waitForRendering(popup.loadedContent)
            mouseClick(findChild(popup.loadedContent, "addGroupButton"))
            popup.close()
            compare(tabTexts(view, "groupTabs"), ["New Group"])
            compare(tabTexts(view, "pageTabs"), ["New Page"])
            tryCompare(plotItems(view), "length", 3, waitCeilingMs)
            const loaders = plotItems(view).map(item => findChild(item, "plotLoader"))
            tryVerify(() => loaders.every(loader => loader.item && loader.item.path.endsWith(".timePlot")), waitCeilingMs)
        }

        function test_editButtonOpensTheSetup() {
            view = makeView()
            mouseClick(findChild(view, "editLoggingButton"))
            const popup = findChild(view, "loggingSetupPopup")
            tryVerify(() => popup.opened, waitCeilingMs)
            compare(popup.width, popup.parent.width * 0.75)
            compare(popup.height, popup.parent.height * 0.75)
            tryVerify(() => popup.loadedContent !== null && popup.loadedContent.objectName === "liveDataSetup", waitCeilingMs)
            popup.close()
            tryVerify(() => popup.loadedContent === null, waitCeilingMs)
        }
    }
}
