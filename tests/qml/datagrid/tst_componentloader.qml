import QtQuick
import QtTest
import Vardix 1.0
import Vardix.UIComponents

// The cell of grids and logging pages: the view for the component's type, bound live to
// the component's settings in the client configuration.
Item {
    id: root
    width: 600
    height: 400

    property var loader: null
    readonly property string component: "gridGroups[0].gridViews[0].components[0]"

    function edit(field, value) {
        config.modify(null, ConfigurationCommand.Edit, component + "." + field, value, ConfigurationPresenter.Client)
    }
    function viewName() {
        const source = loader.source.toString()
        return source.substring(source.lastIndexOf("/") + 1)
    }

    TestCase {
        name: "ComponentLoader"
        when: windowShown

        function init() {
            testContext.mountClient('gridGroups { gridViews { components { numericalConfig { channelId: 16777232 customLabel: "L"'
                                    + ' showSyncIcon: true syncChannelId: 5 } timePlot { channelId3: 9 yAxisMaximum: 120'
                                    + ' autoScaleChannelIndex: 2 } } } }')
        }
        function cleanup() {
            loader.destroy()
            loader = null
        }

        function setPath(path) {
            if (!loader)
                loader = Qt.createComponent(qmlSourceDir + "/ComponentLoader.qml").createObject(root, { path: path, width: 300, height: 100 })
            else
                loader.path = path
        }

        function test_numericalBindings() {
            setPath(component)
            tryVerify(() => loader.status === Loader.Ready, waitCeilingMs)
            compare(viewName(), "NumericalGauge.qml")
            const gauge = loader.item
            compare(gauge.channelId, 0x01000010)
            compare(gauge.syncChannelId, 5)
            verify(gauge.showSyncIcon)
            compare(gauge.customLabel, "L")
            compare(gauge.path, component)
            compare(gauge.uiLayer, 1)
            verify(!gauge.dynamicFontSize)
            edit("numericalConfig.channelId", 0x01000020)
            compare(gauge.channelId, 0x01000020)
            loader.uiLayer = 3
            loader.dynamicFontSize = true
            compare(gauge.uiLayer, 3)
            verify(gauge.dynamicFontSize)
        }

        function test_typeChangeSwapsTheView() {
            setPath(component)
            tryVerify(() => loader.status === Loader.Ready, waitCeilingMs)
            edit("type", Enums.DynoComponentType.TimePlot)
            tryVerify(() => viewName() === "TimePlotComponent.qml" && loader.status === Loader.Ready, waitCeilingMs)
            const plot = loader.item
            compare(plot.channelId3, 9)
            compare(plot.channelId1, 0)
            compare(plot.yAxisMaximum, 120)
            compare(plot.autoScaleChannelIndex, 2)
            compare(plot.path, component + ".timePlot")
            edit("timePlot.yAxisMinimum", -5)
            compare(plot.yAxisMinimum, -5)
            edit("type", Enums.DynoComponentType.Button)
            tryVerify(() => loader.item === null, waitCeilingMs)
            compare(config.read(component + ".timePlot.channelId3", ConfigurationPresenter.Client), 9)
        }

        function test_unresolvedPathLoadsNothing() {
            setPath("gridGroups[0].gridViews[0].components[4]")
            wait(20)
            verify(loader.item === null)
            setPath(component)
            tryVerify(() => loader.item !== null, waitCeilingMs)
            config.modify(null, ConfigurationCommand.Remove, component, undefined, ConfigurationPresenter.Client)
            tryVerify(() => loader.item === null, waitCeilingMs)
        }

        function test_unloadWhenHidden() {
            setPath(component)
            loader.unloadWhenHidden = true
            tryVerify(() => loader.item !== null, waitCeilingMs)
            loader.visible = false
            tryVerify(() => loader.item === null, waitCeilingMs)
            loader.visible = true
            tryVerify(() => loader.item !== null, waitCeilingMs)
        }

        // A drop, or a setup change of several fields, is one undo step; the plot shows
        // the entry as undo and redo change it, though the change gave it values of its own.
        function test_timePlotFollowsUndoAndRedo_data() {
            const engineSpeed = 0x01000010
            return [
                { tag: "drop", change: plot => plot.addChannel(engineSpeed),
                  ids: [engineSpeed, 0, 9, 0, 0, 0, 0, 0], autoscale: 2 },
                { tag: "setup", change: plot => plot.changeSettings({ plottedIds: [9, engineSpeed, 0, 0, 0, 0, 0, 0],
                                                                      autoscaleIndex: -1 }),
                  ids: [9, engineSpeed, 0, 0, 0, 0, 0, 0], autoscale: -1 },
            ]
        }
        function test_timePlotFollowsUndoAndRedo(data) {
            setPath(component)
            edit("type", Enums.DynoComponentType.TimePlot)
            tryVerify(() => viewName() === "TimePlotComponent.qml" && loader.status === Loader.Ready, waitCeilingMs)
            const plot = loader.item
            const entryIds = [0, 0, 9, 0, 0, 0, 0, 0]
            compare(Array.from(plot.plottedIds), entryIds)

            data.change(plot)
            compare(config.read(component + ".timePlot.channelId1", ConfigurationPresenter.Client), data.ids[0])
            config.undo(null)
            compare(Array.from(plot.plottedIds), entryIds)
            compare(plot.autoscaleIndex, 2)
            config.redo(null)
            compare(Array.from(plot.plottedIds), data.ids)
            compare(plot.autoscaleIndex, data.autoscale)
        }
    }
}
