import QtQuick
import Vardix 1.0
import Vardix.UIComponents

// One display component of the client configuration, a cell of a data grid or of a
// logging page: loads the view for the component's type from components/ and binds the
// component's settings to it, each falling back to a default while the path does not
// resolve. A change of type swaps the view.
Loader {
    id: loader

    required property string path
    property int uiLayer: 1
    property bool dynamicFontSize: false
    property bool unloadWhenHidden: false
    readonly property int componentType: componentModel.valid ? Number(componentModel.data.type) : -1

    // The view of each type, and its properties with the configuration field each follows
    // and that field's fallback. Other types show nothing; their data stays untouched.
    readonly property var views: ({
        [Enums.DynoComponentType.Numerical]: {
            source: "components/NumericalGauge.qml",
            fields: [["channelId", "numericalConfig_channelId", 0],
                     ["showSyncIcon", "numericalConfig_showSyncIcon", false],
                     ["syncChannelId", "numericalConfig_syncChannelId", 0],
                     ["customLabel", "numericalConfig_customLabel", ""]],
            own: () => ({ path: loader.path, uiLayer: loader.uiLayer, dynamicFontSize: loader.dynamicFontSize })
        },
        [Enums.DynoComponentType.TimePlot]: {
            source: "components/TimePlotComponent.qml",
            fields: [1, 2, 3, 4, 5, 6, 7, 8].map(n => ["channelId" + n, "timePlot_channelId" + n, 0])
                    .concat([["yAxisMinimum", "timePlot_yAxisMinimum", 0],
                             ["yAxisMaximum", "timePlot_yAxisMaximum", 0],
                             ["autoScaleChannelIndex", "timePlot_autoScaleChannelIndex", -1]]),
            own: () => ({ path: loader.path + ".timePlot" })
        }
    })
    readonly property var view: views[componentType]

    function field(name, fallback) {
        const data = componentModel.valid ? componentModel.data : null
        const value = data ? data[name] : undefined
        return value === undefined ? fallback : value
    }

    active: (componentModel.valid && !unloadWhenHidden) || visible
    source: view ? Qt.resolvedUrl(view.source) : ""

    onLoaded: {
        for (const [property, name, fallback] of view.fields)
            item[property] = Qt.binding(() => loader.field(name, fallback))
        const own = view.own
        for (const property of Object.keys(own()))
            item[property] = Qt.binding(() => own()[property])
    }

    ConfigModel {
        id: componentModel
        root: typeof config !== "undefined" && config ? config.clientRoot : null
        path: loader.path
    }
}
