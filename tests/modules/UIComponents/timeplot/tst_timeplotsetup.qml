import QtQuick
import QtTest
import Vardix 1.0
import Vardix.UIComponents

// The two setup views of a time plot, each over a plot of its own.
Item {
    id: root
    width: 1400
    height: 900

    readonly property int engineSpeed: 0x01000010
    readonly property int coolantTemperature: 0x01000020
    readonly property int oilTemperature: 0x01000021
    readonly property int oilPressure: 0x01000030
    readonly property int manifoldPressure: 0x01000032
    readonly property int batteryVoltage: 0x01000040
    readonly property int driveSpeed: 0x01000090
    readonly property int gear: 0x01000070
    readonly property int satellitesInUse: 0x01000A37

    Component {
        id: plotComponent
        VxDataLoggerTimePlot { width: 400; height: 300 }
    }
    Component {
        id: quickAddComponent
        VxDataLoggerTimePlotSetupQuickAdd { x: 410; width: 900; height: 800 }
    }
    Component {
        id: setupComponent
        VxDataLoggerTimePlotSetup { x: 410 }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "TimePlotSetup"
        when: windowShown

        // Lists are set after creation: initial properties take no arrays for them.
        function createPlot(ids) {
            const plot = createTemporaryObject(plotComponent, root)
            plot.plottedIds = ids
            return plot
        }

        function quickAddOver(ids) {
            const plot = createPlot(ids)
            const view = createTemporaryObject(quickAddComponent, root, { plotComponent: plot })
            return { plot: plot, view: view }
        }

        function selectedRow(view, row) {
            const list = findChild(view, "selectedChannels")
            list.forceLayout()
            return list.itemAtIndex(row)
        }

        // Hovers the row, so its move buttons show, then clicks one of its buttons.
        function clickInSelectedRow(view, row, button) {
            const item = selectedRow(view, row)
            mouseMove(item, item.width / 2, item.height / 2)
            const target = findChild(item, button)
            tryVerify(() => target.visible, waitCeilingMs)
            mouseClick(target)
        }

        function availableAddButtons(view) {
            const list = findChild(view, "availableChannels")
            list.forceLayout()
            const buttons = []
            for (let row = 0; row < list.count; ++row) {
                const item = list.itemAtIndex(row)
                if (item)
                    buttons.push(findChild(item, "addChannel"))
            }
            return buttons
        }

        function test_quickAddShowsThePlotsChannelsPacked() {
            const setup = quickAddOver([5, 0, 7, 0, 0, 0, 0, 0])
            compare(setup.view.selectedIds, [5, 7])

            clickInSelectedRow(setup.view, 0, "moveDown")
            compare(Array.from(setup.plot.plottedIds), [7, 5, 0, 0, 0, 0, 0, 0])
            clickInSelectedRow(setup.view, 1, "moveUp")
            compare(Array.from(setup.plot.plottedIds), [5, 7, 0, 0, 0, 0, 0, 0])
        }

        function test_quickAddSkipsMissingSlotsAndReadsEightAtMost() {
            compare(quickAddOver([]).view.selectedIds, [])
            compare(quickAddOver([gear]).view.selectedIds, [gear])
            compare(quickAddOver([1, 2, 3, 4, 5, 6, 7, 8, 9]).view.selectedIds, [1, 2, 3, 4, 5, 6, 7, 8])
        }

        function test_removingMovesLaterChannelsUp() {
            const setup = quickAddOver([engineSpeed, gear, driveSpeed, 0, 0, 0, 0, 0])
            mouseClick(findChild(selectedRow(setup.view, 1), "removeChannel"))

            compare(setup.view.selectedIds, [engineSpeed, driveSpeed])
            compare(Array.from(setup.plot.plottedIds), [engineSpeed, driveSpeed, 0, 0, 0, 0, 0, 0])
        }

        // On a busy machine the pointer's arrival on a row and the click on its remove
        // button are handled before the next frame: the move buttons that the hover shows
        // must not take the click.
        function test_removeClickedAsThePointerArrives() {
            const setup = quickAddOver([engineSpeed, gear, 0, 0, 0, 0, 0, 0])
            const remove = findChild(selectedRow(setup.view, 0), "removeChannel")
            mouseMove(remove)
            mouseClick(remove)

            compare(setup.view.selectedIds, [gear])
            compare(Array.from(setup.plot.plottedIds), [gear, 0, 0, 0, 0, 0, 0, 0])
        }

        function test_moveButtonsStopAtTheEnds() {
            const setup = quickAddOver([engineSpeed, gear, 0, 0, 0, 0, 0, 0])
            const first = selectedRow(setup.view, 0)
            mouseMove(first, 5, 5)
            tryVerify(() => findChild(first, "moveUp").visible, waitCeilingMs)
            compare(findChild(first, "moveUp").enabled, false)
            compare(findChild(first, "moveDown").enabled, true)
            const last = selectedRow(setup.view, 1)
            mouseMove(last, 5, 5)
            tryVerify(() => findChild(last, "moveDown").visible, waitCeilingMs)
            compare(findChild(last, "moveDown").enabled, false)
        }

        // Every channel the list offers, in its order, shown or scrolled away.
        function availableIds(view) {
            const model = findChild(view, "availableChannels").model
            const role = model.roleNameToRole("channelId")
            const ids = []
            for (let row = 0; row < model.rowCount(); ++row)
                ids.push(model.data(model.index(row, 0), role))
            return ids
        }

        // Each click plots the first channel offered; what is plotted is never offered, nor
        // the catalogue's "no channel" row.
        function test_addingAppendsUntilEight() {
            const setup = quickAddOver([gear, 0, 0, 0, 0, 0, 0, 0])
            const expected = [gear]
            for (let added = 1; added < 8; ++added) {
                const offered = availableIds(setup.view)
                verify(offered.indexOf(0) < 0, "no channel is offered")
                for (const plotted of expected)
                    verify(offered.indexOf(plotted) < 0, plotted + " is offered again")
                const buttons = availableAddButtons(setup.view)
                verify(buttons.every(button => button.enabled))
                mouseClick(buttons[0])
                expected.push(offered[0])
                compare(setup.view.selectedIds, expected)
                compare(Array.from(setup.plot.plottedIds), expected.concat(Array(8 - expected.length).fill(0)))
            }
            verify(new Set(expected).size === 8 && expected.every(id => id !== 0))
            verify(availableAddButtons(setup.view).every(button => !button.enabled))
        }

        function test_eightChannelsDisableAdding() {
            const eight = [engineSpeed, coolantTemperature, oilTemperature, oilPressure, manifoldPressure,
                           batteryVoltage, driveSpeed, gear]
            const setup = quickAddOver(eight)
            const buttons = availableAddButtons(setup.view)
            verify(buttons.length > 0)
            verify(buttons.every(button => !button.enabled))

            const filter = findChild(setup.view, "quickAddFilter")
            filter.forceActiveFocus()
            wait(0)
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_Return)
            compare(setup.view.selectedIds, eight)
            compare(Array.from(setup.plot.plottedIds), eight)
        }

        function test_enterAddsTheBestMatch() {
            const setup = quickAddOver([gear, 0, 0, 0, 0, 0, 0, 0])
            const filter = findChild(setup.view, "quickAddFilter")
            filter.forceActiveFocus()
            wait(0) // the field selects its text once focused
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_T)
            const list = findChild(setup.view, "availableChannels")
            tryCompare(list, "count", 1, waitCeilingMs)
            keyClick(Qt.Key_Return)
            compare(setup.view.selectedIds, [gear, satellitesInUse])
            // Chosen, the channel leaves the filtered list.
            tryCompare(list, "count", 0, waitCeilingMs)
        }

        function test_downAndUpMoveTheRowEnterAdds() {
            const setup = quickAddOver([0, 0, 0, 0, 0, 0, 0, 0])
            const filter = findChild(setup.view, "quickAddFilter")
            filter.forceActiveFocus()
            wait(0)
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_I)
            keyClick(Qt.Key_L)
            const list = findChild(setup.view, "availableChannels")
            tryCompare(list, "count", 2, waitCeilingMs)
            // The shorter of the two names that begin with the pattern comes first.
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Up)
            compare(list.currentIndex, 0)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(setup.view.selectedIds, [oilTemperature])
        }

        function test_optionsKeepTheMinimumBelowTheMaximum_data() {
            return [
                { tag: "minimum", field: "yAxisMinimum", typed: "-20", valueMin: -20, valueMax: 100 },
                { tag: "minimum above the maximum", field: "yAxisMinimum", typed: "150", valueMin: 0, valueMax: 100 },
                { tag: "maximum", field: "yAxisMaximum", typed: "40", valueMin: 0, valueMax: 40 },
                { tag: "maximum below the minimum", field: "yAxisMaximum", typed: "-1", valueMin: 0, valueMax: 100 },
                { tag: "maximum at the minimum", field: "yAxisMaximum", typed: "0", valueMin: 0, valueMax: 0 },
            ]
        }
        function test_optionsKeepTheMinimumBelowTheMaximum(data) {
            const plot = createTemporaryObject(plotComponent, root, { valueMin: 0, valueMax: 100 })
            const view = createTemporaryObject(quickAddComponent, root, { plotComponent: plot })
            const field = findChild(view, data.field)
            compare(field.text, data.field === "yAxisMinimum" ? "0" : "100")
            field.text = data.typed
            field.editingFinished()
            compare(plot.valueMin, data.valueMin)
            compare(plot.valueMax, data.valueMax)
            compare(field.text, String(data.field === "yAxisMinimum" ? plot.valueMin : plot.valueMax))
        }

        function test_autoscaleChoiceFollowsTheSlot() {
            const plot = createTemporaryObject(plotComponent, root, { autoscaleIndex: 2 })
            const view = createTemporaryObject(quickAddComponent, root, { plotComponent: plot })
            const autoscale = findChild(view, "autoscale")
            compare(autoscale.currentIndex, 3)
            compare(autoscale.currentText, "Channel 3")
            autoscale.activated(0)
            compare(plot.autoscaleIndex, -1)
        }

        function test_setupPadsTheSlotsBeforeFillingOne() {
            const plot = createPlot([gear])
            const view = createTemporaryObject(setupComponent, root, { plotComponent: plot })
            const first = findChild(view, "channelPicker0")
            tryCompare(first, "displayText", "Gear", waitCeilingMs)
            const third = findChild(view, "channelPicker2")
            compare(third.currentIndex, -1)

            third.choose(third.filterModel.sourceRowToFilteredRow(third.indexOfValue(driveSpeed)), driveSpeed)

            compare(Array.from(plot.plottedIds), [gear, 0, driveSpeed, 0, 0, 0, 0, 0])
            compare(third.displayText, "Drive Speed")
        }

        // Each change a setup makes is announced at once, so that it is kept on its own.
        function test_everyChangeIsAnnounced_data() {
            return [
                { tag: "quick-add channel", setup: quickAddComponent,
                  change: view => view.add(gear) },
                { tag: "picker channel", setup: setupComponent, change: view => {
                    const picker = findChild(view, "channelPicker1")
                    picker.choose(picker.filterModel.sourceRowToFilteredRow(picker.indexOfValue(gear)), gear)
                } },
                { tag: "minimum", setup: quickAddComponent, change: view => {
                    const field = findChild(view, "yAxisMinimum")
                    field.text = "-3"
                    field.editingFinished()
                } },
                { tag: "autoscale", setup: setupComponent,
                  change: view => findChild(view, "autoscale").activated(0) },
            ]
        }
        function test_everyChangeIsAnnounced(data) {
            const plot = createPlot([engineSpeed])
            const view = createTemporaryObject(data.setup, root, { plotComponent: plot })
            const announced = createTemporaryObject(spyComponent, root, { target: plot, signalName: "settingsChanged" })
            data.change(view)
            compare(announced.count, 1)
        }

        // While a setup is open, a change of the plot from elsewhere (an undo) shows in it.
        function test_followsThePlotWhileOpen_data() {
            return [
                { tag: "quick-add", setup: quickAddComponent,
                  channels: view => view.selectedIds, shown: [oilPressure, gear] },
                { tag: "pickers", setup: setupComponent,
                  channels: view => [0, 1, 2].map(slot => findChild(view, "channelPicker" + slot).selectedValue),
                  shown: [oilPressure, 0, gear] },
            ]
        }
        function test_followsThePlotWhileOpen(data) {
            const plot = createPlot([engineSpeed, batteryVoltage])
            const view = createTemporaryObject(data.setup, root, { plotComponent: plot })

            plot.plottedIds = [oilPressure, 0, gear, 0, 0, 0, 0, 0]
            plot.valueMin = -12
            plot.valueMax = 34
            plot.autoscaleIndex = 2

            compare(Array.from(data.channels(view)), data.shown)
            compare(findChild(view, "yAxisMinimum").text, "-12")
            compare(findChild(view, "yAxisMaximum").text, "34")
            compare(findChild(view, "autoscale").currentIndex, 3)
        }

        function test_setupLabelsItsEightPickers() {
            const plot = createTemporaryObject(plotComponent, root, {})
            const view = createTemporaryObject(setupComponent, root, { plotComponent: plot })
            for (let slot = 0; slot < 8; ++slot)
                compare(findChild(view, "channelPicker" + slot).label, "Channel " + (slot + 1))
        }
    }
}
