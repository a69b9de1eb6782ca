import QtQuick
import QtTest
import Vardix 1.0
import Vardix.UIComponents

// The legend of a time plot over the real presenter: names and units in the slot
// colours, and the values at the cursor, read again at every update.
Item {
    id: root
    width: 800
    height: 600

    readonly property int channelA: 0x0100F011
    readonly property int engineSpeed: 0x01000010
    property real nextLogTime: 1000

    function log(channelId, value) {
        plotData.log(nextLogTime, channelId, value)
        nextLogTime += 100
    }

    Component {
        id: plotComponent
        VxDataLoggerTimePlot { width: 600; height: 400; presenter: dataLoggerPresenter }
    }

    TestCase {
        name: "TimePlotLegend"
        when: windowShown

        // Lists are set after creation: initial properties take no arrays for them.
        function createPlot(ids) {
            const plot = createTemporaryObject(plotComponent, root)
            plot.plottedIds = ids
            return plot
        }

        // The legend is incubated asynchronously: its rows can be found before the
        // loader hands the legend over, so wait for the loader, not for a row.
        function legendOf(plot) {
            const loader = findChild(plot, "legendLoader")
            tryVerify(() => loader.item !== null, waitCeilingMs)
            return loader.item
        }

        function legendRow(plot, slot) {
            let row = null
            const legend = legendOf(plot)
            tryVerify(() => (row = findChild(legend, "legendRow" + slot)) !== null, waitCeilingMs)
            return row
        }

        function test_valuesFollowThePresentersUpdates() {
            log(channelA, 1.5)
            const plot = createPlot([0, channelA, 0, 0, 0, 0, 0, 0])
            const row = legendRow(plot, 1)
            const value = findChild(row, "legendValue")
            compare(value.text, "1.5")
            compare(Qt.colorEqual(value.color, Style.colorOnPlot2), true)

            log(channelA, 2.25)
            compare(value.text, "2.25")
        }

        function test_onlyFilledSlotsShow() {
            const plot = createPlot([engineSpeed, 0, 0, 0, 0, 0, 0, 0])
            const filled = legendRow(plot, 0)
            compare(filled.visible, true)
            compare(findChild(filled, "legendName").text, "Engine Speed (rpm)")
            compare(legendRow(plot, 1).visible, false)

            plot.plottedIds = [0, 0, 0, 0, 0, 0, 0, 0]
            compare(legendOf(plot).visible, false)
        }

        function test_divisionsLabel() {
            const plot = createTemporaryObject(plotComponent, root, {})
            compare(findChild(plot, "divisionsLabel").text, dataLoggerPresenter.timePerDivisionMs + "ms/div")
        }
    }
}
