import QtQuick
import QtQuick.Dialogs
import QtQuick.Window

// A file dialog of the menu bar. It shows in the window of the item that holds it: a
// dialog looks for its window only once, when it is created, and the menu bar is not in
// a window then, so without this binding opening it would show nothing at all.
FileDialog {
    id: dialog

    required property Item owner

    // The chosen file as a local file URL. A name typed into a save dialog comes back
    // from the Qt Quick dialog as a bare path, which no file URL reader takes.
    signal chosen(url file)

    parentWindow: owner.Window.window
    acceptLabel: fileMode === FileDialog.SaveFile ? qsTr("Save") : qsTr("Open")

    onAccepted: {
        const text = selectedFile.toString()
        // Each name encoded on its own, so that a "#" or "%" in a typed name stays part of it.
        chosen(text.startsWith("/") ? "file://" + text.split("/").map(encodeURIComponent).join("/") : selectedFile)
    }
}
