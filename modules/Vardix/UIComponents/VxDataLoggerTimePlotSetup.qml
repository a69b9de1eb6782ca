import QtQuick
import QtQuick.Layouts

// Sets a time plot's eight channel slots with one picker each, then its value
// range and autoscale slot. A choice goes to the plot at once, and a change of
// the plot from elsewhere (an undo) shows here at once.
ColumnLayout {
    id: root

    property Item plotComponent: null
    property font font: Qt.application.font
    readonly property int slotCount: 8

    // The channel of a slot; undefined past the plot's slots.
    function plottedId(slot) {
        return plotComponent && slot < plotComponent.plottedIds.length ? plotComponent.plottedIds[slot] : undefined
    }

    function syncChannels() {
        for (let slot = 0; slot < pickers.count; ++slot) {
            const picker = pickers.itemAt(slot)
            if (picker)
                picker.selectedValue = plottedId(slot)
        }
    }

    function syncFromPlot() {
        syncChannels()
        options.syncFromPlot()
    }

    // Pads the plot's slots to eight before it fills one.
    function setSlot(slot, channelId) {
        if (!plotComponent)
            return
        const ids = Array.from(plotComponent.plottedIds)
        while (ids.length < slotCount)
            ids.push(0)
        ids[slot] = channelId
        plotComponent.changeSettings({ plottedIds: ids })
    }

    spacing: Style.dimensionSpacing * 2
    Component.onCompleted: syncFromPlot()
    onPlotComponentChanged: syncFromPlot()

    Connections {
        target: root.plotComponent
        function onPlottedIdsChanged() { root.syncChannels() }
    }

    GridLayout {
        rows: 4
        flow: GridLayout.TopToBottom
        columnSpacing: Style.dimensionSpacing * 2
        rowSpacing: Style.dimensionSpacing

        Repeater {
            id: pickers
            model: root.slotCount

            VxFilterComboBox {
                id: picker

                required property int index

                objectName: "channelPicker" + index
                Layout.preferredWidth: 400
                label: qsTr("Channel ") + (index + 1)
                font: root.font
                model: typeof channelManager !== "undefined" && channelManager ? channelManager.allChannels : null
                valueRole: "channelId"
                textRole: "name"
                onValueChanged: root.setSlot(index, picker.selectedValue)
                Component.onCompleted: selectedValue = root.plottedId(index)
            }
        }
    }

    TimePlotAxisOptions {
        id: options
        plotComponent: root.plotComponent
        font: root.font
    }
}
