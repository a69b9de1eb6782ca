import QtQuick
import Vardix 1.0
import Vardix.Helpers
import Vardix.UIComponents

// Chooses the channel (or, in event mode, the event) whose identifier a configuration
// field holds: the field idName of the message at path under root. Picking an entry, or
// dropping a channel dragged from the live panels, edits the field; the shown entry
// follows the field. The filter text is shared with the window's other pickers of the
// same mode unless ignoreLastFilterText.
VxFilterComboBox {
    id: picker

    property QtObject root: null
    property string path
    property string idName: ""
    property int configType: ConfigurationPresenter.Function
    property bool eventMode: false
    property bool ignoreLastFilterText: false
    readonly property real configuredId: {
        const data = configModel.valid ? configModel.data : null
        const id = data ? data[idName] : undefined
        return id ? Number(id) : 0
    }

    function writeId(id) {
        if (typeof config !== "undefined" && config)
            config.modify(picker, ConfigurationCommand.Edit, path + "." + idName, id, configType)
    }

    label: qsTr("Channel")
    model: typeof channelManager !== "undefined" && channelManager
           ? (eventMode ? channelManager.allEvents : channelManager.allChannels) : null
    valueRole: "channelId"
    textRole: "name"
    hasDragDropHover: dropArea.containsDrag
    initialFilterText: ignoreLastFilterText ? ""
                       : eventMode ? CommonComponentsSharedGlobals.lastConfigChannelPickerEventText
                                   : CommonComponentsSharedGlobals.lastConfigChannelPickerText

    onFinalFilterTextChanged: {
        if (ignoreLastFilterText)
            return
        if (eventMode)
            CommonComponentsSharedGlobals.lastConfigChannelPickerEventText = finalFilterText
        else
            CommonComponentsSharedGlobals.lastConfigChannelPickerText = finalFilterText
    }
    onValueChanged: writeId(selectedValue)
    onConfiguredIdChanged: selectedValue = configuredId
    Component.onCompleted: selectedValue = configuredId

    ConfigModel {
        id: configModel
        root: picker.root
        path: picker.path
    }

    DropArea {
        id: dropArea
        objectName: "channelDropArea"
        anchors.fill: parent
        keys: ["VardixID"]
        onDropped: (drop) => {
            const id = drop.source.draggedChannelID
            if (VardixId.isEvent(id) !== picker.eventMode)
                return
            picker.selectedValue = id
            picker.writeId(id)
        }
    }
}
