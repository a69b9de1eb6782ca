import QtQuick
import QtQuick.Window
import Vardix.UIComponents

// A push button that imports (saving false) or exports (saving true) one configuration
// element through a file dialog titled with its text.
VxButton {
    id: button

    property alias path: fileDialog.path
    property alias configType: fileDialog.configType
    property alias nameFilters: fileDialog.nameFilters
    property alias currentFolder: fileDialog.currentFolder
    property alias acceptedHook: fileDialog.acceptedHook
    property alias saving: fileDialog.saving
    readonly property alias dialog: fileDialog

    onClicked: fileDialog.choose()

    ConfigFileDialog {
        id: fileDialog
        title: button.text
        // Found once at creation otherwise, before a window holds the button.
        parentWindow: button.Window.window
    }
}
