import QtQuick
import QtQuick.Templates as T
import Vardix.UIComponents 1.0

// Asked when the program is told to close again while it waits for a recording to be
// saved: wait on, or quit without the recording. Waiting on is what Return, Enter,
// Escape and a press beside the question choose. Every window asks, and an answer in
// one of them closes the question in all.
VxConfirmPopup {
    id: dialog

    // The exit presenter; null while there is none.
    property var programExit: null
    // The recording being saved.
    property string fileName

    parent: T.Overlay.overlay
    focus: true
    message: qsTr("%1 is still being saved. The program closes once it is written.\nQuit now without it?").arg(fileName)
    yesText: qsTr("Keep Waiting")
    noText: qsTr("Quit Without Saving")

    onRejected: if (programExit) programExit.quitWithoutSave()
    onClosed: if (programExit) programExit.keepWaiting()

    Connections {
        target: dialog.programExit
        ignoreUnknownSignals: true
        function onAskingToQuitWithoutSaveChanged(asking) {
            if (asking)
                dialog.open()
            else
                dialog.close()
        }
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialog.opened
        onActivated: dialog.accept()
    }
}
