import QtQuick
import Vardix 1.0

// What a configuration file button does with the file chosen in its dialog: it hands the
// file to acceptedHook when one is set, else runs a FileLoad (opening) or FileSave (saving)
// command for path on the root named by configType. An export ends with a notice: where
// the file went, or why it could not be written; an import that fails tells why the file
// was not taken.
QtObject {
    id: command

    property string path
    property int configType: ConfigurationPresenter.Function
    property var acceptedHook: null
    property bool saving: false
    // While this command runs: the presenter's outcome notices are its own.
    property bool running: false
    readonly property var presenter: typeof config !== "undefined" && config ? config : null

    function run(file) {
        if (acceptedHook) {
            acceptedHook(file)
            return
        }
        if (!presenter)
            return
        running = true
        presenter.modify(null, saving ? ConfigurationCommand.FileSave : ConfigurationCommand.FileLoad, path,
                         file.toString(), configType)
        running = false
    }

    property Connections outcome: Connections {
        target: command.running ? command.presenter : null
        ignoreUnknownSignals: true
        function onFileSaved(file) {
            ToastManager.show(qsTr("Saved %1").arg(file), ToastManager.Success, 3000)
        }
        function onUserErrorMessage(message) {
            ToastManager.show(message, ToastManager.Error)
        }
    }
}
