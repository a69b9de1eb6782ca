import QtCore
import QtQuick
import QtQuick.Dialogs
import Vardix.UIComponents

// The icon twin of ConfigFileButton: the file_open or file_save glyph, its text shown as
// the tool tip and the dialog's title.
VxFontIconButton {
    id: button

    property alias path: command.path
    property alias configType: command.configType
    property alias acceptedHook: command.acceptedHook
    property alias saving: command.saving
    property alias nameFilters: fileDialog.nameFilters
    // Where the dialog starts when no layout dialog was used before.
    property alias currentFolder: fileDialog.startingFolder
    readonly property alias dialog: fileDialog

    codePoint: saving ? FontIcons.file_save : FontIcons.file_open
    toolTipText: text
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
