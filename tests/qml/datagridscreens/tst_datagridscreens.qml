import QtQuick
import QtTest
import Vardix 1.0
import Vardix.UIComponents

// Screenshots of the data grid page with numerical gauges, rendered with OpenGL: cell
// geometry, texts and sampled pixel colours against the look's values.
Item {
    id: root
    width: 1400
    height: 900

    property var page: null

    readonly property var channels: [
        { id: 0x01000010, value: 3500, name: "Engine Speed", text: "3500" },
        { id: 0x01000020, value: 91.26, name: "Coolant Temperature", text: "91.3" },
        { id: 0x01000030, value: 412, name: "Oil Pressure", text: "412" },
        { id: 0x01000040, value: 13.804, name: "Battery Voltage", text: "13.80" },
        { id: 0x01000090, value: 123.44, name: "Drive Speed", text: "123.4" },
        { id: 0x41000B20, value: "Kim", name: "Driver Name", text: "Kim" },
    ]

    TestCase {
        name: "DataGridScreens"
        when: windowShown

        function init() {
            const components = channels.map(channel => "components { numericalConfig { channelId: " + channel.id + " } }")
            testContext.mountClient('gridGroups { name: "Engine" gridViews { name: "Overview" columns: 3 rows: 2 '
                                    + components.join(" ") + ' } gridViews { name: "Spare" } } gridGroups { name: "Chassis" }')
            for (const channel of channels)
                testContext.pushValue(channel.id, channel.value)
            // The pointer rests over the tab bar, where it hovers no gauge.
            mouseMove(root, 2, 2)
            settingsPresenter.currentGridGroupIndex = 0
            settingsPresenter.currentGridViewIndex = 0
            page = Qt.createComponent(qmlSourceDir + "/DataGridView.qml").createObject(root, { width: root.width, height: root.height })
            tryVerify(() => page.tabsRestored && gauges().length === channels.length, waitCeilingMs)
            waitForRendering(page)
        }
        function cleanup() {
            page.destroy()
            page = null
        }

        function gauges() {
            const grid = findChild(page, "dataGrid")
            const layout = grid ? findChild(grid, "cells") : null
            const found = []
            for (let i = 0; layout && i < layout.children.length; ++i) {
                const loader = findChild(layout.children[i], "cellLoader")
                if (loader && loader.item)
                    found.push(loader.item)
            }
            return found
        }
        function colourAt(image, item, x, y) {
            const point = item.mapToItem(root, x, y)
            return image.pixel(Math.round(point.x), Math.round(point.y))
        }
        function compareColour(actual, expectedColour, what) {
            const expected = Qt.lighter(expectedColour, 1.0)
            const tolerance = 3 / 255
            const same = Math.abs(actual.r - expected.r) <= tolerance && Math.abs(actual.g - expected.g) <= tolerance
                      && Math.abs(actual.b - expected.b) <= tolerance
            verify(same, what + ": " + actual + " is not " + expected)
        }
        // Whether the text's box holds a pixel of its colour.
        function drawsText(image, text) {
            for (let y = 0; y < text.height; y += 1) {
                for (let x = 0; x < text.width; x += 1) {
                    const pixel = colourAt(image, text, x, y)
                    if (pixel.r > 0.9 && pixel.g > 0.9 && pixel.b > 0.9)
                        return true
                }
            }
            return false
        }
        function shoot(name) {
            waitForRendering(page)
            const image = grabImage(root)
            image.save(screenshotDir + "/" + name + ".png")
            return image
        }

        function test_gridOfGauges() {
            const image = shoot("data-grid")
            const shown = gauges()
            const cells = shown.map(gauge => gauge.parent.parent)
            // Three to a row, two rows, all of one size, the look's spacing between them.
            const first = cells[0].mapToItem(root, 0, 0)
            const second = cells[1].mapToItem(root, 0, 0)
            const fourth = cells[3].mapToItem(root, 0, 0)
            compare(Math.round(second.y), Math.round(first.y))
            compare(Math.round(second.x - first.x - cells[0].width), Style.dimensionPadding)
            compare(Math.round(fourth.y - first.y - cells[0].height), Style.dimensionPadding)
            compare(Math.round(fourth.x), Math.round(first.x))
            // Equal shares, a pixel left to one of them where the room does not divide.
            for (const cell of cells) {
                verify(Math.abs(cell.width - cells[0].width) <= 1, "cell width " + cell.width)
                verify(Math.abs(cell.height - cells[0].height) <= 1, "cell height " + cell.height)
            }
            compare(shown[0].width, cells[0].width - 4 * Style.dimensionPadding)

            const gridTabs = findChild(page, "gridTabs")
            compareColour(colourAt(image, gridTabs, gridTabs.width / 2, gridTabs.height + 1), Style.colorLayers[1], "page")
            compareColour(colourAt(image, cells[0], cells[0].width + 1, cells[0].height / 2), Style.colorLayers[2], "grid")
            compareColour(colourAt(image, cells[0], 2, cells[0].height / 2), Style.colorBackground, "cell")
            for (let i = 0; i < shown.length; ++i) {
                const gauge = shown[i]
                const header = findChild(gauge, "gaugeHeader")
                compare(header.height, 40)
                compareColour(colourAt(image, header, header.width - 2, 2), Style.colorLayers[2], "header of " + channels[i].name)
                compareColour(colourAt(image, gauge, 2, gauge.height - 2), Style.colorBackground, "value area")
                compare(findChild(gauge, "nameText").text, channels[i].name)
                compare(findChild(gauge, "valueText").text, channels[i].text)
                verify(drawsText(image, findChild(gauge, "valueText")), "the value of " + channels[i].name + " is drawn")
                // Text sizes follow the cell: the cell is wider than high.
                verify(Math.abs(gauge.textFontPixelSize - 0.3 * gauge.height) < 1, "header text size")
                verify(Math.abs(findChild(gauge, "valueText").font.pixelSize - 0.5 * gauge.height) < 1, "value text size")
            }
            compare(findChild(shown[0], "unitsText").text, "rpm")
        }

        function test_hoveredGaugeOffersItsSettings() {
            const gauge = gauges()[4]
            mouseMove(gauge, gauge.width / 2, gauge.height / 2)
            mouseMove(gauge, gauge.width / 2 + 5, gauge.height / 2 + 5)
            const button = findChild(gauge, "gaugeEditButton")
            tryVerify(() => button.visible, waitCeilingMs)
            const image = shoot("data-grid-hovered-gauge")
            compareColour(colourAt(image, gauge, 2, gauge.height - 2), Style.colorLayers[3], "hovered gauge")
            const corner = button.mapToItem(gauge, 0, 0)
            compare(corner.x, gauge.width - 44)
            compare(corner.y, 4)
            mouseMove(root, 5, root.height - 5)
            tryVerify(() => !button.visible, waitCeilingMs)
        }

        function test_setupPopup() {
            mouseClick(findChild(page, "editGridsButton"))
            const popup = findChild(page, "gridSetupPopup")
            tryVerify(() => popup.opened && popup.loadedContent !== null, waitCeilingMs)
            const setup = popup.loadedContent
            const groups = findChild(setup, "groupList")
            groups.forceLayout()
            tryVerify(() => groups.itemAtIndex(1) !== null, waitCeilingMs)
            const image = shoot("data-grid-setup")
            const corner = popup.contentItem.mapToItem(root, 0, 0)
            compare(Math.round(popup.x + popup.width / 2), root.width / 2)
            compare(popup.width, 900)
            compare(popup.height, 600)
            verify(corner.y > 0)
            compare(findChild(groups.itemAtIndex(0), "itemLabel").text, "Engine")
            compareColour(colourAt(image, findChild(groups.itemAtIndex(0), "itemContent"), 5, 5), Style.colorForegroundActive,
                          "bar of the chosen group")
            compareColour(colourAt(image, findChild(groups.itemAtIndex(1), "itemContent"), 30, 2), Style.colorControl,
                          "another group")
            popup.close()
            tryVerify(() => !popup.visible, waitCeilingMs)
        }
    }
}
