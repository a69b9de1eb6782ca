import QtCore
import QtQuick
import QtTest
import Vardix 1.0
import Vardix.Misc
import Vardix.UIComponents

// The file buttons over the program's presenter: a click opens the file dialog, in the
// folder remembered or else in the button's currentFolder; an accepted file is exported or
// imported through the presenter's sealed files, or handed to the hook. Damaged and foreign
// files leave the configuration as it was.
Item {
    id: root
    width: 800
    height: 600

    property var hooked: []

    SignalSpy {
        id: toasts
        target: ToastManager
        signalName: "toastRequested"
    }

    Column {
        SaveConfigButton {
            id: saveGroup
            text: "Save Group"
            path: "gridGroups[0]"
            configType: ConfigurationPresenter.Client
            nameFilters: ["Grid Group (*.gridgroup)"]
        }
        LoadConfigButton {
            id: loadGroup
            text: "Import Group"
            path: "gridGroups"
            configType: ConfigurationPresenter.Client
            nameFilters: ["Grid Group (*.gridgroup)", "All files (*)"]
        }
        SaveConfigIconButton {
            id: saveGridIcon
            text: "Save Grid"
            path: "gridGroups[0].gridViews[0]"
            configType: ConfigurationPresenter.Client
        }
        LoadConfigIconButton {
            id: loadGridIcon
            text: "Import Grid"
            path: "gridGroups[0].gridViews"
            configType: ConfigurationPresenter.Client
        }
        LoadConfigButton {
            id: hookedLoad
            text: "Hooked"
            path: "gridGroups"
            configType: ConfigurationPresenter.Client
            acceptedHook: (file) => root.hooked = root.hooked.concat([file.toString()])
        }
        LoadConfigButton {
            id: functionRoot
            text: "Function"
            path: "gridGroups"
        }
        LoadConfigIconButton {
            id: startsInItsFolder
            text: "Starts in its folder"
            path: "gridGroups"
            configType: ConfigurationPresenter.Client
            currentFolder: testContext.fileUrl(".")
        }
    }

    TestCase {
        name: "ConfigFileButtons"
        when: windowShown

        readonly property string group: 'gridGroups { name: "A" gridViews { name: "g" columns: 3 rows: 1 components { type: TimePlot } } }'

        function init() {
            testContext.mountClient(group)
            root.hooked = []
        }

        // Clicks the button and chooses a file in the dialog it opens.
        function choose(button, file) {
            mouseClick(button)
            tryVerify(() => button.dialog.visible, waitCeilingMs)
            verify(testContext.acceptFileDialog(file))
            tryVerify(() => !button.dialog.visible, waitCeilingMs)
        }

        function test_clickOpensTheDialog_data() {
            return [
                { tag: "save", button: saveGroup, mode: 2, title: "Save Group", filter: "Grid Group (*.gridgroup)" },
                { tag: "load", button: loadGroup, mode: 0, title: "Import Group", filter: "Grid Group (*.gridgroup)" },
                { tag: "save icon", button: saveGridIcon, mode: 2, title: "Save Grid", filter: "" },
                { tag: "load icon", button: loadGridIcon, mode: 0, title: "Import Grid", filter: "" },
            ]
        }
        function test_clickOpensTheDialog(data) {
            const dialog = data.button.dialog
            mouseClick(data.button)
            tryVerify(() => dialog.visible, waitCeilingMs)
            compare(dialog.fileMode, data.mode)
            compare(dialog.title, data.title)
            if (data.filter !== "")
                compare(dialog.selectedNameFilter.name, data.filter.split(" (")[0])
            verify(dialog.currentFolder.toString().startsWith("file://"))
            dialog.reject()
            tryVerify(() => !dialog.visible, waitCeilingMs)
            compare(testContext.clientText(), group)
        }

        // The dialog's own button, found by its text.
        function dialogButton(item, text) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.text === text && child.clicked !== undefined)
                    return child
                const found = dialogButton(child, text)
                if (found)
                    return found
            }
            return null
        }
        // Clicks the save button and types a name into the dialog as a person does; returns
        // the dialog shown.
        function typeName(name) {
            settingsPresenter.write("layoutpath", FileDialogRules.folderOf(testContext.fileUrl("any")).toString())
            mouseClick(saveGroup)
            let dialog = null
            tryVerify(() => (dialog = testContext.shownFileDialog()) !== null && dialog.opened, waitCeilingMs)
            const field = findChild(dialog.footer, "fileNameTextField")
            tryVerify(() => field.visible && field.width > 0, waitCeilingMs)
            waitForRendering(field)
            const save = dialogButton(dialog.footer, "Save")
            verify(save, "the dialog offers Save")
            mouseClick(field)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const character of name)
                keyClick(character)
            compare(field.text, name)
            verify(save.enabled, "a typed name is ready to be saved")
            return dialog
        }
        // Types the name and takes it with Return or with the dialog's Save button.
        function saveAs(name, pressReturn) {
            const dialog = typeName(name)
            if (pressReturn)
                keyClick(Qt.Key_Return)
            else
                mouseClick(dialogButton(dialog.footer, "Save"))
            tryVerify(() => !dialog.visible, waitCeilingMs)
        }

        function test_aTypedNameIsSaved_data() {
            return [
                { tag: "name only", typed: "layout", file: "layout.gridgroup", pressReturn: false },
                { tag: "with its extension", typed: "other.gridgroup", file: "other.gridgroup", pressReturn: false },
                { tag: "Return", typed: "third", file: "third.gridgroup", pressReturn: true },
                { tag: "blanks and #, Return", typed: "lap #1 wet", file: "lap #1 wet.gridgroup", pressReturn: true },
                { tag: "blanks and #, Save", typed: "lap #2 dry", file: "lap #2 dry.gridgroup", pressReturn: false },
            ]
        }
        function test_aTypedNameIsSaved(data) {
            toasts.clear()
            saveAs(data.typed, data.pressReturn)
            const saved = testContext.readPackagedFile(data.file)
            verify(saved.ok, data.file + " is written")
            compare(saved.header, "api.GridViewGroup 1")
            compare(toasts.count, 1)
            compare(toasts.signalArguments[0][1], ToastManager.Success)
            verify(toasts.signalArguments[0][0].indexOf(data.file) >= 0, toasts.signalArguments[0][0])
        }

        // A name in a folder that does not exist: the dialog stays with the name and says
        // so; nothing is written and no toast is shown.
        function test_aNameInAMissingFolderKeepsTheDialog() {
            toasts.clear()
            const dialog = typeName("missing/layout.gridgroup")
            keyClick(Qt.Key_Return)
            const notice = saveGroup.dialog.missingFolderNotice
            tryVerify(() => notice.opened, waitCeilingMs)
            verify(notice.message.indexOf(testContext.filePath("missing")) >= 0, notice.message)
            verify(dialog.visible)
            keyClick(Qt.Key_Return)
            tryVerify(() => !notice.visible, waitCeilingMs)
            tryCompare(findChild(dialog.footer, "fileNameTextField"), "text", "missing/layout.gridgroup", waitCeilingMs)
            verify(dialog.visible)
            compare(toasts.count, 0)
            saveGroup.dialog.reject()
            tryVerify(() => !saveGroup.dialog.visible, waitCeilingMs)
        }

        // Where the file cannot be written (a folder has its name), the reason is shown.
        function test_aFailedSaveIsShown() {
            toasts.clear()
            testContext.makeFolder("taken.gridgroup")
            saveAs("taken", false)
            compare(toasts.count, 1)
            const [message, type] = toasts.signalArguments[0]
            compare(type, ToastManager.Error)
            verify(message.indexOf("taken.gridgroup") >= 0, message)
        }

        function test_currentFolderIsWhereTheDialogStarts() {
            const documents = StandardPaths.standardLocations(StandardPaths.DocumentsLocation)[0]
            compare(loadGroup.currentFolder.toString(), documents.toString())
            const dialog = startsInItsFolder.dialog
            const open = () => {
                mouseClick(startsInItsFolder)
                tryVerify(() => dialog.visible, waitCeilingMs)
                const folder = dialog.currentFolder.toString()
                dialog.reject()
                tryVerify(() => !dialog.visible, waitCeilingMs)
                return folder
            }
            settingsPresenter.write("layoutpath", "")
            compare(open(), FileDialogRules.folderOf(testContext.fileUrl("any")).toString())
            // The folder remembered from the last layout dialog comes first.
            const home = StandardPaths.writableLocation(StandardPaths.HomeLocation).toString()
            settingsPresenter.write("layoutpath", home)
            compare(open(), home)
        }

        function test_icons() {
            compare(saveGridIcon.codePoint, FontIcons.file_save)
            compare(loadGridIcon.codePoint, FontIcons.file_open)
            compare(saveGridIcon.toolTipText, "Save Grid")
        }

        function test_exportAndImport_data() {
            return [
                { tag: "group", save: saveGroup, load: loadGroup, file: "a.gridgroup", header: "api.GridViewGroup 1",
                  saved: 'name: "A" gridViews { name: "g" columns: 3 rows: 1 components { type: TimePlot } }',
                  after: group + ' gridGroups { name: "A" gridViews { name: "g" columns: 3 rows: 1 components { type: TimePlot } } }' },
                { tag: "grid, icon buttons", save: saveGridIcon, load: loadGridIcon, file: "b.datagrid", header: "api.GridView 1",
                  saved: 'name: "g" columns: 3 rows: 1 components { type: TimePlot }',
                  after: 'gridGroups { name: "A" gridViews { name: "g" columns: 3 rows: 1 components { type: TimePlot } }'
                         + ' gridViews { name: "g" columns: 3 rows: 1 components { type: TimePlot } } }' },
            ]
        }
        function test_exportAndImport(data) {
            choose(data.save, testContext.fileUrl(data.file))
            const saved = testContext.readPackagedFile(data.file)
            verify(saved.ok)
            compare(saved.header, data.header)
            compare(saved.text, data.saved)
            choose(data.load, testContext.fileUrl(data.file))
            compare(testContext.clientText(), data.after)
        }

        function test_hookTakesTheFileInstead() {
            choose(hookedLoad, testContext.writeFile("x.gridgroup", "00"))
            compare(root.hooked, [testContext.fileUrl("x.gridgroup").toString()])
            compare(testContext.clientText(), group)
        }

        function test_buttonsAddressTheirRoot() {
            choose(saveGroup, testContext.fileUrl("c.gridgroup"))
            choose(functionRoot, testContext.fileUrl("c.gridgroup"))
            compare(testContext.clientText(), group)
        }

        // Files of other tools, damaged files and files of another type.
        function test_importsThatChangeNothing_data() {
            const groupBytes = testContext.serialize("api.GridViewGroup", 'name: "B"')
            return [
                { tag: "a folder", make: () => testContext.fileUrl(".") },
                { tag: "empty", make: () => testContext.writeFile("empty.gridgroup", "") },
                { tag: "plain text", make: () => testContext.writeFile("text.gridgroup", "6869207468657265") },
                { tag: "bare protobuf", make: () => testContext.writeFile("bare.gridgroup", groupBytes) },
                { tag: "another message type",
                  make: () => testContext.packageFile("log.gridgroup", "api.LoggingViewGroup 1",
                                                      testContext.serialize("api.LoggingViewGroup", 'name: "L"')) },
                { tag: "no version", make: () => testContext.packageFile("nov.gridgroup", "api.GridViewGroup", groupBytes) },
                { tag: "payload that does not parse",
                  make: () => testContext.packageFile("junk.gridgroup", "api.GridViewGroup 1", "ffffffffffff") },
                { tag: "truncated", make: () => {
                      testContext.packageFile("cut.gridgroup", "api.GridViewGroup 1", groupBytes)
                      const bytes = testContext.readFile("cut.gridgroup")
                      return testContext.writeFile("cut.gridgroup", bytes.substring(0, bytes.length - 2))
                  } },
                { tag: "one bit changed", make: () => {
                      testContext.packageFile("flip.gridgroup", "api.GridViewGroup 1", groupBytes)
                      const bytes = testContext.readFile("flip.gridgroup")
                      const at = 60
                      const flipped = (parseInt(bytes.substr(at, 2), 16) ^ 1).toString(16).padStart(2, "0")
                      return testContext.writeFile("flip.gridgroup", bytes.substring(0, at) + flipped + bytes.substring(at + 2))
                  } },
            ]
        }
        function test_importsThatChangeNothing(data) {
            choose(loadGroup, data.make())
            compare(testContext.clientText(), group)
        }

        function test_aSoundFileOfTheSameKindImports() {
            const groupBytes = testContext.serialize("api.GridViewGroup", 'name: "B"')
            choose(loadGroup, testContext.packageFile("b.gridgroup", "api.GridViewGroup 1", groupBytes))
            compare(testContext.clientText(), group + ' gridGroups { name: "B" }')
        }
    }
}
