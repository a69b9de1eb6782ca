import QtQuick
import QtTest
import QtQuick.Controls
import Vardix.UIComponents

Item {
    id: root
    width: 1400
    height: 1000

    property var main: null

    TestCase {
        name: "MainMenu"
        when: windowShown

        function init() {
            settingsPresenter.locale = "en_AU"
            settingsPresenter.windowCount = 1
            settingsPresenter.windowType0 = "grid"
            settingsPresenter.trackMapGeoJsonFilePath = ""
            settingsPresenter.gpxFilePath = ""
            settingsPresenter.connectGpxWaypoints = true
            telemetryClient.connected = false
            voiceClient.connected = false
            textClient.connected = false
            dataLoggerPresenter.paused = false
            dataLoggerPresenter.defaultRealTimeWindowMs = 10000
            dataLoggerPresenter.calls = []
            main = contextFactory.create(qmlSourceDir + "/Main.qml", {}, root)
            main.width = root.width
            main.height = root.height
        }
        function cleanup() {
            contextFactory.dispose(main)
            main = null
        }

        function menu() { return findChild(main, "mainMenu") }
        // The rows of a sub-menu live in the menu's own content, not among its children.
        function row(menuName, rowName) {
            const subMenu = findChild(menu(), menuName)
            verify(subMenu, menuName)
            for (let i = 0; i < subMenu.count; ++i) {
                const item = subMenu.itemAt(i)
                if (item && item.objectName === rowName)
                    return item
            }
            fail("no row " + rowName)
        }
        function action(name) {
            const found = findChild(menu(), name)
            verify(found, name)
            return found
        }

        function test_loggerItemsNeedAPause() {
            const items = ["defaultWindowAction", "clearAction", "saveLogAction", "saveVisibleAction", "loadLogAction"]
            for (const name of items)
                verify(!action(name).enabled, name)
            verify(action("pauseAction").enabled)
            compare(action("pauseAction").text, "Pause Logging")
            compare(action("pauseAction").icon.name, FontIcons.pause)
            action("pauseAction").trigger()
            verify(dataLoggerPresenter.paused)
            for (const name of items)
                verify(action(name).enabled, name)
            compare(action("pauseAction").text, "Resume Logging")
            compare(action("pauseAction").icon.name, FontIcons.resume)
            compare(action("defaultWindowAction").text, "Set Default Window (ms): 10000")
            action("clearAction").trigger()
            compare(dataLoggerPresenter.calls, ["clear"])
        }

        function test_connectionItemsFollowTheClients_data() {
            return [
                { tag: "telemetry", client: telemetryClient, connect: "connectAction", disconnect: "disconnectAction" },
                { tag: "voice", client: voiceClient, connect: "connectVoiceAction", disconnect: "disconnectVoiceAction" },
                { tag: "chat", client: textClient, connect: "connectChatAction", disconnect: "disconnectChatAction" },
            ]
        }
        function test_connectionItemsFollowTheClients(data) {
            const calls = data.client.connectCalls
            verify(action(data.connect).enabled)
            verify(!action(data.disconnect).enabled)
            action(data.connect).trigger()
            compare(data.client.connectCalls, calls + 1)
            data.client.connected = true
            verify(!action(data.connect).enabled)
            verify(action(data.disconnect).enabled)
            const disconnects = data.client.disconnectCalls
            action(data.disconnect).trigger()
            compare(data.client.disconnectCalls, disconnects + 1)
        }

        function test_languageRows_data() {
            return [
                { tag: "en_AU checks English", locale: "en_AU", checked: "en" },
                { tag: "pt_BR checks Portuguese", locale: "pt_BR", checked: "pt" },
                { tag: "ja", locale: "ja", checked: "ja" },
            ]
        }
        function test_languageRows(data) {
            settingsPresenter.locale = data.locale
            for (const code of ["en", "ja", "es", "zh", "fr", "de", "pt", "it", "ru", "ko"])
                compare(row("languageMenu", "language_" + code).checked, code === data.checked, code)
            const german = row("languageMenu", "language_de")
            german.toggle()
            german.toggled()
            compare(settingsPresenter.locale, "de")
            verify(german.checked)
            verify(!row("languageMenu", "language_" + data.checked).checked)
        }

        function test_windowCountRows() {
            settingsPresenter.windowCount = 5
            for (let n = 1; n <= 4; ++n)
                verify(!row("windowCountMenu", "windowCount_" + n).checked)
            const three = row("windowCountMenu", "windowCount_3")
            three.toggle()
            three.toggled()
            compare(settingsPresenter.windowCount, 3)
            settingsPresenter.windowCount = 2
            verify(!three.checked)
            verify(row("windowCountMenu", "windowCount_2").checked)
        }

        function test_windowTypeRowsStoreThisWindowsType() {
            verify(row("windowTypeMenu", "windowType_grid").checked)
            const plotPlusPlot = row("windowTypeMenu", "windowType_plot+plot")
            plotPlusPlot.toggle()
            plotPlusPlot.toggled()
            compare(settingsPresenter.windowType0, "plot+plot")
            compare(settingsPresenter.windowType1, "plots")
        }

        function test_trackAndGpxFilesExcludeEachOther() {
            menu().acceptTrackFile("file:///maps/circuit.geojson")
            compare(settingsPresenter.trackMapGeoJsonFilePath, "file:///maps/circuit.geojson")
            compare(settingsPresenter.gpxFilePath, "")
            menu().acceptGpxFile("file:///maps/lap.gpx")
            compare(settingsPresenter.gpxFilePath, "file:///maps/lap.gpx")
            compare(settingsPresenter.trackMapGeoJsonFilePath, "")
            menu().acceptTrackFile("file:///maps/other.geojson")
            compare(settingsPresenter.gpxFilePath, "")
        }

        function test_connectWaypointsFollowsTheSetting() {
            const item = action("connectWaypointsAction")
            verify(item.checked)
            item.trigger()
            compare(settingsPresenter.connectGpxWaypoints, false)
            settingsPresenter.connectGpxWaypoints = true
            verify(item.checked)
        }

        function test_showChatConsole() {
            action("showChatAction").trigger()
            verify(main.chatOverlay.showChat)
        }

        function test_releaseNotesItemOpensThePopup() {
            action("releaseNotesAction").trigger()
            tryVerify(() => findChild(main, "releaseNotesPopup").opened, waitCeilingMs)
            keyClick(Qt.Key_Escape)
        }

        function test_defaultWindowAcceptsOnlyPositiveNumbers_data() {
            return [
                { tag: "number", text: "2500", closes: true, stored: 2500 },
                { tag: "leading number", text: "1500 ms", closes: true, stored: 1500 },
                { tag: "not a number", text: "abc", closes: false, stored: 10000 },
                { tag: "zero", text: "0", closes: false, stored: 10000 },
                { tag: "negative", text: "-5", closes: false, stored: 10000 },
                { tag: "infinite", text: "1e999", closes: false, stored: 10000 },
            ]
        }
        function test_defaultWindowAcceptsOnlyPositiveNumbers(data) {
            dataLoggerPresenter.paused = true
            action("defaultWindowAction").trigger()
            const dialog = findChild(menu(), "defaultWindowDialog")
            tryVerify(() => dialog.opened, waitCeilingMs)
            const field = findChild(dialog.contentItem, "windowField")
            compare(field.text, "10000")
            tryVerify(() => field.textField.activeFocus, waitCeilingMs)
            field.text = data.text
            keyClick(Qt.Key_Return)
            compare(dataLoggerPresenter.defaultRealTimeWindowMs, data.stored)
            if (data.closes) {
                tryVerify(() => !dialog.opened, waitCeilingMs)
            } else {
                verify(dialog.opened)
                verify(Qt.colorEqual(field.foregroundColor, Style.colorError))
                mouseClick(findChild(dialog.contentItem, "cancelButton"))
                tryVerify(() => !dialog.opened, waitCeilingMs)
            }
        }

        function test_settingsPagesOpenAtTheirSizes_data() {
            return [
                { tag: "connection", action: "connectionSettingsAction", popup: "connectionPopup", width: 600, height: 280 },
                { tag: "voice", action: "voiceSettingsAction", popup: "voicePopup", width: 600, height: 660 },
                { tag: "text chat", action: "textSettingsAction", popup: "textPopup", width: 600, height: 760 },
                { tag: "vehicles", action: "credentialsAction", popup: "credentialsPopup", width: 500, height: 460 },
            ]
        }
        function test_settingsPagesOpenAtTheirSizes(data) {
            action(data.action).trigger()
            const popup = findChild(menu(), data.popup)
            tryVerify(() => popup.opened, waitCeilingMs)
            compare(popup.width, data.width)
            compare(popup.height, data.height)
            tryVerify(() => popup.loadedContent !== null, waitCeilingMs)
            // Only Escape closes it.
            mouseClick(root, 5, 5)
            verify(popup.opened)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !popup.opened, waitCeilingMs)
        }

        function test_showOpensTheLastMenu() {
            const file = findChild(menu(), "fileMenu")
            const help = findChild(menu(), "helpMenu")
            menu().show()
            tryVerify(() => file.opened, waitCeilingMs)
            file.close()
            help.open()
            tryVerify(() => help.opened, waitCeilingMs)
            help.close()
            menu().show()
            tryVerify(() => help.opened, waitCeilingMs)
            help.close()
        }
    }
}
