import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Vardix 1.0
import Vardix.UIComponents

// Screenshots of the logging pages, rendered with OpenGL: the plots drawn from the data
// logger in their shares of the height, the tabs, the setup, and sampled pixel colours
// against the look's values.
Rectangle {
    id: root
    width: 1400
    height: 900
    // The window's background behind the page, as in the program's window.
    color: Style.colorAppBackground

    property var views: []

    // Channels beyond the sample catalogue, logged as they come: flat traces at known values.
    readonly property var channels: [0x0100F001, 0x0100F002, 0x0100F003]
    readonly property var levels: [25, 60, -2]
    // Each plot shows one channel over its own range.
    readonly property var ranges: [[0, 100], [0, 80], [-10, 10]]
    readonly property var ratios: [0.5, 0.3, 0.2]

    function plotEntry(i) {
        return 'components { type: TimePlot splitRatio: ' + ratios[i] + ' timePlot { channelId1: ' + channels[i]
               + ' yAxisMinimum: ' + ranges[i][0] + ' yAxisMaximum: ' + ranges[i][1] + ' autoScaleChannelIndex: -1 } }'
    }
    function makeView(window, extraKey, x, width) {
        const made = contextFactory.create(qmlSourceDir + "/DataLoggingView.qml", { windowIndex: window }, root)
        made.x = x
        made.width = width
        made.height = root.height
        made.settingsExtraKey = extraKey
        views = views.concat([made])
        return made
    }

    TestCase {
        name: "DataLoggingScreens"
        when: windowShown

        function initTestCase() {
            // Twenty seconds every 100 ms: the plots follow the last ten.
            for (let time = 0; time <= 20000; time += 100)
                testContext.logValues(time, channels, levels)
        }
        function init() {
            testContext.mountClient('loggingGroups { name: "Engine" pages { name: "Temperatures" ' + [0, 1, 2].map(plotEntry).join(" ")
                                    + ' } pages { name: "Pressures" } } loggingGroups { name: "Chassis" pages { name: "Ride" '
                                    + plotEntry(1) + ' } }')
            // The pointer rests beside the group tabs, where it hovers no tab and no plot.
            mouseMove(root, root.width / 2, 10)
        }
        function cleanup() {
            for (const view of views)
                contextFactory.dispose(view)
            views = []
        }

        function plotsOf(view) {
            const split = findChild(view, "plotSplit")
            const found = []
            for (let i = 0; i < split.count; ++i)
                found.push(findChild(split.itemAt(i), "plotLoader"))
            return found
        }
        function waitForPlots(view, count) {
            tryVerify(() => plotsOf(view).length === count && plotsOf(view).every(loader => loader.status === Loader.Ready), waitCeilingMs)
            waitForRendering(view)
        }
        function colourAt(image, item, x, y) {
            const point = item.mapToItem(root, x, y)
            return image.pixel(Math.round(point.x), Math.round(point.y))
        }
        function sameColour(actual, expectedColour) {
            const expected = Qt.lighter(expectedColour, 1.0)
            const tolerance = 3 / 255
            return Math.abs(actual.r - expected.r) <= tolerance && Math.abs(actual.g - expected.g) <= tolerance
                && Math.abs(actual.b - expected.b) <= tolerance
        }
        function compareColour(actual, expectedColour, what) {
            verify(sameColour(actual, expectedColour), what + ": " + actual + " is not " + Qt.lighter(expectedColour, 1.0))
        }
        // Whether the text's box holds a pixel of its colour, smoothed edges aside.
        function drawsText(image, text) {
            const colour = Qt.lighter(text.color, 1.0)
            for (let y = 0; y < text.height; y += 1) {
                for (let x = 0; x < text.width; x += 1) {
                    const pixel = colourAt(image, text, x, y)
                    if (Math.abs(pixel.r - colour.r) < 0.1 && Math.abs(pixel.g - colour.g) < 0.1 && Math.abs(pixel.b - colour.b) < 0.1)
                        return true
                }
            }
            return false
        }
        // The row, from the plot's top, of a value within a range over the plot's height.
        function rowOf(plot, value, range) {
            return (1 - (value - range[0]) / (range[1] - range[0])) * (plot.height - 1)
        }
        // Whether a column of the plot holds the colour within two rows of the given one.
        function drawsAt(image, plot, x, row, colour) {
            for (let y = Math.round(row) - 2; y <= Math.round(row) + 2; ++y) {
                if (sameColour(colourAt(image, plot, x, y), colour))
                    return true
            }
            return false
        }
        // The share of sampled pixels of a region that have the colour.
        function shareOf(image, item, colour, left, top, right, bottom) {
            let found = 0
            let sampled = 0
            for (let y = top; y < bottom; y += 7) {
                for (let x = left; x < right; x += 7) {
                    ++sampled
                    if (sameColour(colourAt(image, item, x, y), colour))
                        ++found
                }
            }
            return found / sampled
        }
        function shoot(name) {
            waitForRendering(root)
            const image = grabImage(root)
            image.save(screenshotDir + "/" + name + ".png")
            return image
        }

        function test_pageOfTimePlots() {
            const window = 50
            settingsPresenter.write("dataLoggingTabIndex" + window, 0)
            settingsPresenter.write("dataLoggingPageIndex0-" + window, 0)
            const view = makeView(window, "", 0, root.width)
            waitForPlots(view, 3)
            const image = shoot("logging-page")

            // Tabs: 170 wide for groups, 160 for pages, the chosen one marked on top.
            const groupTabs = findChild(view, "groupTabs")
            const pageTabs = findChild(view, "pageTabs")
            compare(groupTabs.itemAt(1).mapToItem(groupTabs, 0, 0).x - groupTabs.itemAt(0).mapToItem(groupTabs, 0, 0).x,
                    170 + groupTabs.spacing)
            compare(pageTabs.itemAt(1).width, 160)
            compareColour(colourAt(image, groupTabs.itemAt(0), 85, 1), Style.colorForegroundActive, "chosen group")
            compareColour(colourAt(image, groupTabs.itemAt(1), 85, 10), Style.colorBackgroundAlt, "other group")
            compareColour(colourAt(image, pageTabs.itemAt(0), 80, 1), Style.colorForegroundActive, "chosen page")
            for (const tab of [groupTabs.itemAt(0), groupTabs.itemAt(1), pageTabs.itemAt(0)])
                verify(drawsText(image, tab.contentItem.children[1]), "the text of " + tab.text + " is drawn")

            // The plots stacked by their shares, the page's colour around them.
            const groupView = findChild(view, "loggingGroupView")
            const split = findChild(groupView, "plotSplit")
            const plots = plotsOf(view)
            const items = plots.map(loader => loader.parent)
            for (let i = 0; i < 2; ++i)
                verify(Math.abs(items[i].height - split.height * ratios[i]) <= 1, "plot " + i + ": " + items[i].height)
            compare(Math.round(items[2].y + items[2].height), Math.round(split.height))
            compare(plots[0].mapToItem(split, 0, 0).y, 0)
            compare(Math.round(plots[1].mapToItem(items[1], 0, 0).y), 5)
            compareColour(colourAt(image, items[0], items[0].width / 2, items[0].height - 2), Style.colorLayer1, "gap below a plot")
            compareColour(colourAt(image, split, split.width / 2, items[1].y - 2), Style.colorLayer1, "split handle")
            compareColour(colourAt(image, groupView, groupView.width / 2, groupView.height - 1), Style.colorLayer1, "page")

            for (let i = 0; i < 3; ++i) {
                const plot = plots[i].item
                verify(shareOf(image, plot, Style.colorBackground, 450, 40, plot.width - 60, plot.height - 30) > 0.8,
                       "the background of plot " + i)
                // The channel's flat trace in the first slot's colour across the plot.
                const row = rowOf(plot, levels[i], ranges[i])
                for (const x of [450, plot.width / 2, plot.width - 70])
                    verify(drawsAt(image, plot, x, row, Style.colorsOnPlot[0]), "plot " + i + " draws its trace at " + x)
                verify(!drawsAt(image, plot, plot.width / 2, row - 10, Style.colorsOnPlot[0]), "plot " + i + " is flat")
                compare(findChild(plot, "divisionsLabel").text, dataLoggerPresenter.timePerDivisionMs + "ms/div")
            }
        }

        // The two views of a "plot+plot" window side by side, each on its own group and page.
        function test_twoViewsKeepTheirOwnTabs() {
            const window = 51
            settingsPresenter.write("dataLoggingTabIndex" + window, 0)
            settingsPresenter.write("dataLoggingPageIndex0-" + window, 0)
            settingsPresenter.write("dataLoggingTabIndex" + window + "plot+plot", 1)
            const left = makeView(window, "", 0, root.width / 2 - 2)
            const right = makeView(window, "plot+plot", root.width / 2 + 2, root.width / 2 - 2)
            waitForPlots(left, 3)
            waitForPlots(right, 1)
            const image = shoot("logging-plot-plus-plot")
            compareColour(colourAt(image, findChild(left, "groupTabs").itemAt(0), 85, 1), Style.colorForegroundActive, "left group")
            compareColour(colourAt(image, findChild(right, "groupTabs").itemAt(1), 85, 1), Style.colorForegroundActive, "right group")
            compare(findChild(right, "pageTabs").itemAt(0).text, "Ride")
            const plot = plotsOf(right)[0].item
            verify(Math.abs(plot.height - (findChild(right, "plotSplit").height - 5)) <= 1, "a lone plot fills the page")
            verify(drawsAt(image, plot, plot.width - 70, rowOf(plot, levels[1], ranges[1]), Style.colorsOnPlot[0]),
                   "the right-hand plot draws its trace")
        }

        function test_setupPopup() {
            testContext.mountClient('loggingGroups { name: "Engine" pages { name: "Temperatures" } pages { name: "Pressures" } }'
                                    + ' loggingGroups { name: "B" } loggingGroups { name: "C" } loggingGroups { name: "D" }'
                                    + ' loggingGroups { name: "E" } loggingGroups { name: "F" } loggingGroups { name: "G" }')
            const view = makeView(52, "", 0, root.width)
            mouseClick(findChild(view, "editLoggingButton"))
            const popup = findChild(view, "loggingSetupPopup")
            tryVerify(() => popup.opened && popup.loadedContent !== null, waitCeilingMs)
            const setup = popup.loadedContent
            const groups = findChild(setup, "groupList")
            groups.forceLayout()
            mouseClick(findChild(groups.itemAtIndex(0), "itemContent"))
            tryVerify(() => findChild(setup, "pageColumn").shown, waitCeilingMs)
            const image = shoot("logging-setup")
            compare(Math.round(popup.x + popup.width / 2), root.width / 2)
            compare(popup.width, popup.parent.width * 0.75)
            compare(popup.height, popup.parent.height * 0.75)
            // Four columns of one width, the groups at most 300 wide.
            const columns = ["groupsColumn", "groupColumn", "pageColumn", "emptyColumn"].map(name => findChild(setup, name))
            verify(columns.every(column => Math.abs(column.width - columns[0].width) <= 1), columns.map(column => column.width))
            verify(columns[0].width <= 300)
            compare(Math.round(columns[1].x - columns[0].x - columns[0].width), Style.dimensionPadding)
            compare(findChild(groups.itemAtIndex(0), "itemLabel").text, "Engine")
            compareColour(colourAt(image, findChild(groups.itemAtIndex(0), "itemContent"), 5, 5), Style.colorForegroundActive,
                          "bar of the chosen group")
            compareColour(colourAt(image, findChild(groups.itemAtIndex(1), "itemContent"), 30, 2), Style.colorControl,
                          "another group")
            // Seven groups: no more are offered.
            verify(!findChild(setup, "addGroupButton").enabled)
            verify(!findChild(setup, "importGroupButton").enabled)
            verify(findChild(setup, "addPageButton").enabled)
            compare(findChild(setup, "plotCountChoice").displayText, "0")
            compare(findChild(setup, "pageNameField").text, "Temperatures")
            popup.close()
            tryVerify(() => !popup.visible, waitCeilingMs)
        }
    }
}
