import QtQuick
import QtQuick.Window
import Vardix.UIComponents

// The icon twin of ConfigFileButton: the file_open or file_save glyph, its text shown as
// the tool tip and the dialog's title.
VxFontIconButton {
    id: button

    property alias path: fileDialog.path
    property alias configType: fileDialog.configType
    property alias nameFilters: fileDialog.nameFilters
    property alias currentFolder: fileDialog.currentFolder
    property alias acceptedHook: fileDialog.acceptedHook
    property alias saving: fileDialog.saving
    readonly property alias dialog: fileDialog

    codePoint: saving ? FontIcons.file_save : FontIcons.file_open
    toolTipText: text
    onClicked: fileDialog.choose()

    ConfigFileDialog {
        id: fileDialog
        title: button.text
        // Found once at creation otherwise, before a window holds the button.
        parentWindow: button.Window.window
    }
}
