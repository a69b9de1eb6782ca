import QtQuick
import QtQuick.Dialogs
import QtTest
import Vardix.UIComponents

// The program's file dialog looks after Qt's own, whose name field, buttons and file list
// it finds by what that dialog declares. When a Qt release moves them, this fails rather
// than the dialog quietly losing typed names again. It opens with the focus where typing
// goes.
Item {
    id: root
    width: 900
    height: 700

    VxFileDialog {
        id: saveDialog
        owner: root
        title: "Save"
        fileMode: FileDialog.SaveFile
        nameFilters: ["Data Log File (*.dlf)", "*.*"]
    }
    VxFileDialog {
        id: openDialog
        owner: root
        title: "Open"
        fileMode: FileDialog.OpenFile
        nameFilters: ["Data Log File (*.dlf)", "*.*"]
    }

    TestCase {
        name: "FileDialog"
        when: windowShown

        // The item of Qt's dialog that has the keyboard's focus, or one it lies in.
        function focusedWithin(objectName) {
            for (let item = root.Window.activeFocusItem; item; item = item.parent) {
                if (item.objectName === objectName)
                    return true
            }
            return false
        }

        function test_qtsDialogIsLookedAfter_data() {
            return [
                { tag: "save", dialog: saveDialog, focused: "fileNameTextField" },
                { tag: "open", dialog: openDialog, focused: "fileDialogListView" },
            ]
        }
        function test_qtsDialogIsLookedAfter(data) {
            data.dialog.choose()
            tryVerify(() => data.dialog.visible, waitCeilingMs)
            verify(data.dialog.typedName.mended,
                   "the name field, the accepting button and the file list of Qt's dialog are found")
            tryVerify(() => focusedWithin(data.focused), waitCeilingMs, data.focused + " has the focus")
            data.dialog.reject()
            tryVerify(() => !data.dialog.visible, waitCeilingMs)
            // Shown again, the dialog is still looked after.
            data.dialog.choose()
            tryVerify(() => data.dialog.visible, waitCeilingMs)
            verify(data.dialog.typedName.mended)
            data.dialog.reject()
            tryVerify(() => !data.dialog.visible, waitCeilingMs)
        }
    }
}
