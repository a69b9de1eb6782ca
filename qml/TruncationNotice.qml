import QtQml
import Vardix 1.0
import "truncationmemory.js" as Memory

// Tells the user when a cap leaves part of a list out: one line in the log and one warning
// toast for each cut, not at every evaluation, nor again when the view is made anew.
QtObject {
    // Where the list comes from (a configuration path); whether it is resolved, so that
    // `listed` is its real length; how many entries it has and how many are shown.
    property string source
    property bool resolved: false
    property int listed: 0
    property int shown: 0
    // The toast, in the user's language.
    property string message

    readonly property string cut: !resolved || source === "" ? "" : listed > shown ? listed + " > " + shown : "whole"

    function report() {
        if (cut === "")
            return
        if (cut === "whole") {
            Memory.forget(source)
            return
        }
        if (!Memory.isNews(source, cut))
            return
        console.warn(source + ": " + listed + " entries, only the first " + shown + " shown, "
                     + (listed - shown) + " left out")
        ToastManager.show(message, ToastManager.Warning)
    }

    onCutChanged: report()
    Component.onCompleted: report()
}
