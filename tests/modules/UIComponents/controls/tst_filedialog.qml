import QtQuick
import QtQuick.Dialogs
import QtTest
import Vardix.UIComponents

// The program's file dialog looks after Qt's own, whose name field, buttons and file list
// it finds by what that dialog declares. When a Qt release moves them, this fails rather
// than the dialog quietly losing typed names again. It opens with the focus where typing
// goes.
//
// Where those parts are not found, Qt's dialog is left as Qt made it, and the program's
// own rules still hold: a name typed and Return is saved with the filter's extension, an
// existing file is asked about once, by the program, and a name Qt could not read whole
// is not saved under what Qt made of it.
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
    VxFileDialog {
        id: plainDialog
        property var chosenFiles: []
        owner: root
        title: "Save as Qt made it"
        fileMode: FileDialog.SaveFile
        nameFilters: ["Data Log File (*.dlf)", "*.*"]
        startingFolder: fileDialogFolder
        onChosen: (file) => chosenFiles.push(file.toString())
        Component.onCompleted: typedName.mending = false
    }
    VxFileDialog {
        id: returningDialog
        property var chosenFiles: []
        owner: root
        title: "Save as Qt made it, again"
        fileMode: FileDialog.SaveFile
        nameFilters: ["Data Log File (*.dlf)", "*.*"]
        startingFolder: fileDialogFolder
        onChosen: (file) => chosenFiles.push(file.toString())
        Component.onCompleted: typedName.mending = false
    }

    VxFileDialog {
        id: subfolderDialog
        property var chosenFiles: []
        owner: root
        title: "Save into a subfolder"
        fileMode: FileDialog.SaveFile
        nameFilters: ["Data Log File (*.dlf)", "*.*"]
        startingFolder: fileDialogFolder
        onChosen: (file) => chosenFiles.push(file.toString())
    }
    VxFileDialog {
        id: plainSubfolderDialog
        property var chosenFiles: []
        owner: root
        title: "Save into a subfolder as Qt made it"
        fileMode: FileDialog.SaveFile
        nameFilters: ["Data Log File (*.dlf)", "*.*"]
        startingFolder: fileDialogFolder
        onChosen: (file) => chosenFiles.push(file.toString())
        Component.onCompleted: typedName.mending = false
    }

    TestCase {
        name: "FileDialog"
        when: windowShown

        // A test that fails leaves no dialog open for the next.
        function cleanup() {
            for (const dialog of [saveDialog, openDialog, plainDialog, returningDialog, subfolderDialog,
                                  plainSubfolderDialog]) {
                for (const notice of [dialog.replaceQuestion, dialog.missingFolderNotice, dialog.nameNotice])
                    notice.close()
                dialog.reject()
            }
            tryVerify(() => !saveDialog.visible && !openDialog.visible && !plainDialog.visible && !returningDialog.visible
                            && !subfolderDialog.visible && !plainSubfolderDialog.visible, waitCeilingMs)
        }

        // The item of Qt's dialog that has the keyboard's focus, or one it lies in.
        function focusedWithin(objectName) {
            for (let item = root.Window.activeFocusItem; item; item = item.parent) {
                if (item.objectName === objectName)
                    return true
            }
            return false
        }
        function shownItem(objectName, item) {
            if (!item)
                return null
            if (item.objectName === objectName && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = shownItem(objectName, item.children[i])
                if (found)
                    return found
            }
            return null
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

        // Clicks into Qt's own name field and types the name over what it holds.
        function typeIntoQtsField(name) {
            const field = shownItem("fileNameTextField", root.Window.window.contentItem)
            verify(field, "Qt's dialog shows a name field")
            mouseClick(field)
            tryVerify(() => field.activeFocus, waitCeilingMs, "the name field has the focus")
            keySequence(StandardKey.SelectAll)
            for (const character of name)
                keyClick(character)
            return field
        }

        function test_plainDialogKeepsTheProgramsRules() {
            const folder = fileDialogFolder.toString()
            plainDialog.choose()
            tryVerify(() => plainDialog.visible, waitCeilingMs)
            verify(!plainDialog.typedName.mended, "Qt's dialog is left as Qt made it")
            verify(plainDialog.options & FileDialog.DontConfirmOverwrite, "Qt asks nothing of its own")
            tryVerify(() => root.Window.activeFocusItem !== null
                            && root.Window.activeFocusItem !== root.Window.window.contentItem,
                      waitCeilingMs, "the dialog has the keys")

            // A name typed and Return: saved with the filter's extension.
            typeIntoQtsField("lap 1")
            keyClick(Qt.Key_Return)
            tryVerify(() => !plainDialog.visible, waitCeilingMs, "Return saved and closed")
            compare(plainDialog.chosenFiles, [folder + "/lap 1.dlf"])

            // An existing file's name: the program asks, and nothing is chosen while it does.
            plainDialog.choose()
            tryVerify(() => plainDialog.visible, waitCeilingMs)
            typeIntoQtsField("earlier")
            keyClick(Qt.Key_Return)
            tryVerify(() => plainDialog.replaceQuestion.opened, waitCeilingMs, "the program asks")
            verify(plainDialog.replaceQuestion.message.indexOf("earlier.dlf") >= 0, plainDialog.replaceQuestion.message)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !plainDialog.replaceQuestion.visible && plainDialog.visible, waitCeilingMs,
                      "back in the dialog")
            compare(plainDialog.chosenFiles.length, 1)

            // A name in a folder that is not there: the notice, the dialog kept, the keys in it.
            typeIntoQtsField("sub/x")
            keyClick(Qt.Key_Return)
            tryVerify(() => plainDialog.missingFolderNotice.opened, waitCeilingMs, "the folder is missing")
            keyClick(Qt.Key_Return)
            tryVerify(() => !plainDialog.missingFolderNotice.visible && plainDialog.visible, waitCeilingMs)
            tryVerify(() => root.Window.activeFocusItem !== null
                            && root.Window.activeFocusItem !== root.Window.window.contentItem,
                      waitCeilingMs, "the dialog has the keys again")
            compare(plainDialog.chosenFiles.length, 1)

            // "#" starts what Qt reads as a URL's fragment: the person is told, and nothing
            // is saved under the half that Qt kept.
            typeIntoQtsField("lap #2")
            keyClick(Qt.Key_Return)
            tryVerify(() => plainDialog.nameNotice.opened, waitCeilingMs, "the person is told")
            keyClick(Qt.Key_Return)
            tryVerify(() => !plainDialog.nameNotice.visible && plainDialog.visible, waitCeilingMs)
            compare(plainDialog.chosenFiles.length, 1)
            plainDialog.reject()
            tryVerify(() => !plainDialog.visible, waitCeilingMs)
        }

        // Back after a question or notice, the dialog shows the folder it showed before, and
        // the next name typed is saved there.
        function test_plainDialogComesBackInItsFolder_data() {
            return [
                { tag: "after the question", typed: "earlier", notice: returningDialog.replaceQuestion },
                { tag: "after a name not read whole", typed: "lap #5", notice: returningDialog.nameNotice },
            ]
        }
        function test_plainDialogComesBackInItsFolder(data) {
            const folder = fileDialogFolder.toString()
            const saved = returningDialog.chosenFiles.length
            returningDialog.choose()
            tryVerify(() => returningDialog.visible, waitCeilingMs)
            typeIntoQtsField(data.typed)
            keyClick(Qt.Key_Return)
            tryVerify(() => data.notice.opened, waitCeilingMs, "the program asks or tells")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !data.notice.visible && returningDialog.visible, waitCeilingMs, "back in the dialog")
            compare(returningDialog.currentFolder.toString(), folder)

            typeIntoQtsField("lap 6")
            keyClick(Qt.Key_Return)
            tryVerify(() => !returningDialog.visible, waitCeilingMs, "Return saved and closed")
            compare(returningDialog.chosenFiles.slice(saved), [folder + "/lap 6.dlf"])
        }

        // A name typed with a subfolder of the folder shown: the file goes there, the next
        // dialog opens there, and a plain name typed next goes there too.
        function test_theNextDialogOpensInTheSubfolderSavedInto_data() {
            return [
                { tag: "looked after", dialog: subfolderDialog },
                { tag: "as Qt made it", dialog: plainSubfolderDialog },
            ]
        }
        function test_theNextDialogOpensInTheSubfolderSavedInto(data) {
            const subfolder = fileDialogFolder.toString() + "/Full"
            data.dialog.choose()
            tryVerify(() => data.dialog.visible, waitCeilingMs)
            typeIntoQtsField("Full/ok1")
            keyClick(Qt.Key_Return)
            tryVerify(() => !data.dialog.visible, waitCeilingMs, "Return saved and closed")
            compare(data.dialog.chosenFiles, [subfolder + "/ok1.dlf"])

            data.dialog.choose()
            tryVerify(() => data.dialog.visible, waitCeilingMs)
            compare(data.dialog.currentFolder.toString(), subfolder)
            typeIntoQtsField("ok2")
            keyClick(Qt.Key_Return)
            tryVerify(() => !data.dialog.visible, waitCeilingMs, "Return saved and closed")
            compare(data.dialog.chosenFiles, [subfolder + "/ok1.dlf", subfolder + "/ok2.dlf"])
        }
    }
}
