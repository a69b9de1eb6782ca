import QtQuick
import QtQuick.Dialogs
import QtQuick.Window
import Vardix.UIComponents

// The file dialog of every save and open of the program. It starts in a folder that
// exists: the one last used, else the documents folder, else the home folder. A name typed
// into a save dialog is taken whole, by Return as by Save, and gets the chosen filter's
// extension unless it ends in one of the filter's, so that the file shows under the same
// filter when it is opened again. A save goes ahead only into a folder that exists, and over
// an existing file only when the person says so; until then the dialog stays as they left it.
FileDialog {
    id: dialog

    // The item whose window shows the dialog. A dialog looks for its window only once, when
    // it is created, and a menu bar or a button is not in a window yet then.
    required property Item owner
    // The custom setting that keeps the folder last used from one run to the next; dialogs
    // naming the same setting share their folder. Without one the dialog keeps its folder
    // for this run only.
    property string folderSetting: ""
    // Where to start when no folder was used before, such as the folder of the file in use.
    property url startingFolder
    // The folder used last in this run.
    property url lastFolder
    readonly property bool saving: fileMode === FileDialog.SaveFile
    readonly property var settings: typeof settingsPresenter !== "undefined" ? settingsPresenter : null

    // The chosen file, as a local file URL.
    signal chosen(url file)

    // Opens the dialog in its start folder.
    function choose() {
        const stored = folderSetting !== "" && settings ? settings.read(folderSetting) : undefined
        const preferred = [stored, lastFolder, startingFolder].filter(folder => folder && folder.toString() !== "")
        const start = FileDialogRules.startFolder(preferred)
        // Qt's dialog opens in the folder of the file chosen before: that file's name in the
        // start folder keeps it there.
        if (selectedFile.toString() !== "")
            selectedFile = FileDialogRules.movedInto(selectedFile, start)
        currentFolder = start
        open()
    }

    function rememberFolder(folder) {
        // On its way back to a name in a folder that is not there, the dialog passes it.
        if (!FileDialogRules.isFolder(folder))
            return
        lastFolder = folder
        if (folderSetting !== "" && settings)
            settings.write(folderSetting, folder.toString())
    }

    parentWindow: owner.Window.window
    acceptLabel: saving ? qsTr("Save") : qsTr("Open")
    // The program asks before a file is replaced; Qt's dialog is not to ask as well.
    options: FileDialog.DontConfirmOverwrite

    // The file is taken: its folder is the one to start in next time.
    function take(file) {
        rememberFolder(FileDialogRules.folderOf(file))
        chosen(file)
    }

    // Qt's dialog closes as it accepts, after the accepting is told; when the save cannot go
    // ahead yet it is opened again once it has closed, as it was, with the notice or the
    // question over it.
    function holdOn(notice, message) {
        Qt.callLater(() => {
            typedName.reopen()
            notice.show(message)
        })
    }

    onCurrentFolderChanged: if (visible) rememberFolder(currentFolder)
    onAccepted: {
        if (!saving) {
            take(selectedFile)
            return
        }
        const typed = FileDialogRules.localFile(selectedFile)
        if (typed.toString() === "") {
            holdOn(nameNotice, qsTr("The name typed could not be read whole. Please type it again without “#” and “?”."))
            return
        }
        const folder = FileDialogRules.folderOf(typed)
        const file = FileDialogRules.withExtension(typed, selectedNameFilter.extensions)
        if (!FileDialogRules.isFolder(folder)) {
            holdOn(missingFolderNotice, qsTr("The folder “%1” does not exist.").arg(FileDialogRules.pathOf(folder)))
        } else if (FileDialogRules.isNameless(typed)) {
            holdOn(nameNotice, qsTr("Please type a name: a name of only blanks or dots cannot be saved."))
        } else if (!FileDialogRules.fitsFileSystem(file)) {
            holdOn(nameNotice, qsTr("The name is too long for the file system. Please shorten it."))
        } else if (FileDialogRules.isFile(file)) {
            replaceQuestion.file = file
            holdOn(replaceQuestion, qsTr("“%1” already exists. Do you want to replace it?").arg(FileDialogRules.nameOf(file)))
        } else {
            take(file)
        }
    }

    readonly property TypedFileName typedName: TypedFileName { dialog: dialog }
    readonly property FileDialogNotice replaceQuestion: FileDialogNotice {
        property url file
        objectName: "replaceQuestion"
        parent: dialog.parentWindow ? dialog.parentWindow.contentItem : null
        confirmText: qsTr("Replace")
        dismissText: qsTr("Cancel")
        onConfirmed: {
            dialog.close()
            dialog.take(file)
        }
    }
    readonly property FileDialogNotice missingFolderNotice: FileDialogNotice {
        objectName: "missingFolderNotice"
        parent: dialog.parentWindow ? dialog.parentWindow.contentItem : null
        dismissText: qsTr("OK")
    }
    // Why the name typed cannot be saved as it is.
    readonly property FileDialogNotice nameNotice: FileDialogNotice {
        objectName: "nameNotice"
        parent: dialog.parentWindow ? dialog.parentWindow.contentItem : null
        dismissText: qsTr("OK")
    }
    // Words of Qt's own dialog that Qt's catalogues leave out; named here, they are carried
    // by the program's catalogue, which Qt's dialog reads as well.
    readonly property var wordsOfQtsDialog: [QT_TRANSLATE_NOOP("FileDialog", "File name"),
                                             QT_TRANSLATE_NOOP("FileDialog", "Filter")]
}
