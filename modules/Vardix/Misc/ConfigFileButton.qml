import QtCore
import QtQuick
import QtQuick.Dialogs
import Vardix.UIComponents

// A push button that imports (saving false) or exports (saving true) one configuration
// element through a file dialog titled with its text. The layout dialogs share the folder
// last used, from one run to the next.
VxButton {
    id: button

    property alias path: command.path
    property alias configType: command.configType
    property alias acceptedHook: command.acceptedHook
    property alias saving: command.saving
    property alias nameFilters: fileDialog.nameFilters
    // Where the dialog starts when no layout dialog was used before.
    property alias currentFolder: fileDialog.startingFolder
    readonly property alias dialog: fileDialog

    onClicked: fileDialog.choose()

    VxFileDialog {
        id: fileDialog
        owner: button
        title: button.text
        fileMode: command.saving ? FileDialog.SaveFile : FileDialog.OpenFile
        folderSetting: "layoutpath"
        startingFolder: StandardPaths.standardLocations(StandardPaths.DocumentsLocation)[0]
        onChosen: (file) => command.run(file)
    }
    ConfigFileCommand {
        id: command
    }
}
