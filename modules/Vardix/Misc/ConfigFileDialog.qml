import QtCore
import QtQuick
import QtQuick.Dialogs
import Vardix 1.0

// The file dialog of the configuration file buttons: on acceptance the chosen file goes
// to acceptedHook when one is set, else into a FileLoad (opening) or FileSave (saving)
// command for path on the root named by configType. Cancelling does nothing.
FileDialog {
    id: dialog

    property string path
    property int configType: ConfigurationPresenter.Function
    property var acceptedHook: null
    property bool saving: false

    fileMode: saving ? FileDialog.SaveFile : FileDialog.OpenFile
    currentFolder: StandardPaths.standardLocations(StandardPaths.DocumentsLocation)[0]

    onAccepted: {
        if (acceptedHook) {
            acceptedHook(selectedFile)
            return
        }
        if (typeof config === "undefined" || !config)
            return
        config.modify(null, saving ? ConfigurationCommand.FileSave : ConfigurationCommand.FileLoad, path,
                      selectedFile.toString(), configType)
    }
}
