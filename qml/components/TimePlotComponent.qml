import QtQuick
import Vardix 1.0
import Vardix.UIComponents

// A logging page's time plot over one time-plot entry of the client
// configuration: the entry sets the channels, the value range and the
// autoscale slot; what the user changes reaches the entry when a setup popup
// closes or a dropped channel is plotted.
VxDataLoggerTimePlot {
    id: component

    property int channelId1: 0
    property int channelId2: 0
    property int channelId3: 0
    property int channelId4: 0
    property int channelId5: 0
    property int channelId6: 0
    property int channelId7: 0
    property int channelId8: 0
    property double yAxisMinimum: 0
    property double yAxisMaximum: 0
    property int autoScaleChannelIndex: 0
    property string path: ""

    function writeField(field, value) {
        config.modify(component, ConfigurationCommand.Edit, path + "." + field, value, ConfigurationPresenter.Client)
    }

    quickAddMode: true
    backgroundColor: Style.colorBackground
    presenter: typeof dataLoggerPresenter !== "undefined" ? dataLoggerPresenter : null
    valueMin: yAxisMinimum
    valueMax: yAxisMaximum
    autoscaleIndex: autoScaleChannelIndex
    plottedIds: [channelId1, channelId2, channelId3, channelId4, channelId5, channelId6, channelId7, channelId8]

    onSettingsChanged: {
        for (let slot = 0; slot < 8; ++slot)
            writeField("channelId" + (slot + 1), slot < plottedIds.length ? plottedIds[slot] : 0)
        writeField("yAxisMinimum", valueMin)
        writeField("yAxisMaximum", valueMax)
        writeField("autoScaleChannelIndex", autoscaleIndex)
    }
}
