import QtQuick
import Vardix 1.0
import Vardix.UIComponents

// A logging page's time plot over one time-plot entry of the client
// configuration: the entry sets the channels, the value range and the
// autoscale slot; each change the user makes by a drop or in a setup reaches
// the entry at once as one undo step, and closing a setup writes the entry again.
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

    readonly property var entryIds: [channelId1, channelId2, channelId3, channelId4,
                                     channelId5, channelId6, channelId7, channelId8]

    function writeField(field, value) {
        config.modify(component, ConfigurationCommand.Edit, path + "." + field, value, ConfigurationPresenter.Client)
    }

    // The eleven fields as the plot shows them, read before any is written: each write
    // moves the plot to the entry, which holds the rest only once they are written.
    function shownFields() {
        const fields = []
        for (let slot = 0; slot < 8; ++slot)
            fields.push(["channelId" + (slot + 1), slot < plottedIds.length ? plottedIds[slot] : 0])
        return fields.concat([["yAxisMinimum", valueMin], ["yAxisMaximum", valueMax],
                              ["autoScaleChannelIndex", autoscaleIndex]])
    }

    quickAddMode: true
    backgroundColor: Style.colorBackground
    presenter: typeof dataLoggerPresenter !== "undefined" ? dataLoggerPresenter : null
    valueMin: yAxisMinimum
    valueMax: yAxisMaximum
    autoscaleIndex: autoScaleChannelIndex
    plottedIds: entryIds

    // A drop or a setup gives the plot values of its own, which ends the bindings
    // above; the plot still shows every later change of the entry (undo, redo, a
    // loaded file, another window on the same page).
    onEntryIdsChanged: plottedIds = entryIds
    onYAxisMinimumChanged: valueMin = yAxisMinimum
    onYAxisMaximumChanged: valueMax = yAxisMaximum
    onAutoScaleChannelIndexChanged: autoscaleIndex = autoScaleChannelIndex

    // One user change may touch several fields (a removed channel moves the next ones
    // up): undo takes them back together, never leaving a state the user did not make.
    // Nothing changed, no undo step.
    onSettingsChanged: {
        const fields = shownFields()
        const changes = fields.some(([field, value]) => component[field] !== value)
        if (changes)
            config.startUndoGroup(component)
        for (const [field, value] of fields)
            writeField(field, value)
        if (changes)
            config.endUndoGroup(component)
    }
}
