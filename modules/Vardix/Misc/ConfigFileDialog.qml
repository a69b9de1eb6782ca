import QtCore
import QtQuick
import QtQuick.Dialogs
import Vardix 1.0

// The file dialog of the configuration file buttons: on acceptance the chosen file goes
// to acceptedHook when one is set, else into a FileLoad (opening) or FileSave (saving)
// command for path on the root named by configType. Cancelling does nothing. An export
// the user started ends with a notice: where the file went, or why it could not be written;
// an import that fails tells why the file was not taken.
FileDialog {
    id: dialog

    property string path
    property int configType: ConfigurationPresenter.Function
    property var acceptedHook: null
    property bool saving: false
    // While this dialog's own command runs: the presenter's outcome notices are its own.
    property bool commanding: false
    readonly property var presenter: typeof config !== "undefined" && config ? config : null

    // The extension of the chosen filter's first pattern ("datagrid" for "Data Grid
    // (*.datagrid)"), if it names one.
    function filterExtension() {
        const filter = nameFilters.length > 0 ? nameFilters[Math.max(0, selectedNameFilter.index)] : ""
        const match = /\(\*\.([A-Za-z0-9]+)[ )]/.exec(filter || "")
        return match ? match[1] : ""
    }
    // A name typed without an extension gets the chosen filter's, so that the file shows
    // when it is imported through the same filter.
    function withExtension(file) {
        const text = file.toString()
        const name = text.substring(text.lastIndexOf("/") + 1)
        const extension = filterExtension()
        return extension !== "" && name !== "" && name.indexOf(".") < 0 ? text + "." + extension : text
    }

    fileMode: saving ? FileDialog.SaveFile : FileDialog.OpenFile
    acceptLabel: saving ? qsTr("Save") : qsTr("Open")
    currentFolder: StandardPaths.standardLocations(StandardPaths.DocumentsLocation)[0]

    // Opens the dialog. It takes a typed name only once its field finishes editing, and
    // keeps its save button disabled until a file is chosen: a suggested name enables the
    // button, and leaving the field for the button commits what was typed.
    function choose() {
        if (saving) {
            const extension = filterExtension()
            selectedFile = currentFolder + "/" + qsTr("untitled") + (extension !== "" ? "." + extension : "")
        }
        open()
    }

    onAccepted: {
        const file = saving ? withExtension(selectedFile) : selectedFile.toString()
        if (acceptedHook) {
            acceptedHook(file)
            return
        }
        if (!presenter)
            return
        commanding = true
        presenter.modify(null, saving ? ConfigurationCommand.FileSave : ConfigurationCommand.FileLoad, path, file,
                         configType)
        commanding = false
    }

    property Connections outcome: Connections {
        target: dialog.commanding ? dialog.presenter : null
        ignoreUnknownSignals: true
        function onFileSaved(file) {
            ToastManager.show(qsTr("Saved %1").arg(file), ToastManager.Success, 3000)
        }
        function onUserErrorMessage(message) {
            ToastManager.show(message, ToastManager.Error)
        }
    }
}
