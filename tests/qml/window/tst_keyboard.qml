import QtQuick
import QtTest
import QtQuick.Controls
import Vardix.UIComponents

// The window, its pages and its dialogs from the keyboard alone: Tab walks
// them, Return and Enter act, Escape closes, Up and Down choose.
Item {
    id: root
    width: 1400
    height: 1000

    property var main: null

    TestCase {
        name: "Keyboard"
        when: windowShown

        function init() {
            settingsPresenter.windowType0 = "grid"
            settingsPresenter.liveDrawerClosed = false
            telemetryClient.connected = false
            telemetryClient.host = ""
            voiceClient.connected = false
            voiceClient.voiceHost = ""
            voiceClient.pushToTalkMode = true
            textClient.connected = false
            textClient.textHost = ""
            dataLoggerPresenter.paused = true
            dataLoggerPresenter.defaultRealTimeWindowMs = 10000
            savedCredentialsModel.clear()
            savedCredentialsModel.append({ name: "Car 7", password: "seven" })
            main = contextFactory.create(qmlSourceDir + "/Main.qml", {}, root)
            main.width = root.width
            main.height = root.height
            waitForRendering(main)
        }
        function cleanup() {
            contextFactory.dispose(main)
            main = null
        }

        // The object name of the focused item, or of the nearest named item around it.
        function focusName() {
            for (let item = root.Window.activeFocusItem; item; item = item.parent) {
                if (item.objectName !== "")
                    return item.objectName
            }
            return ""
        }
        function walk(count) {
            const names = [focusName()]
            for (let i = 1; i < count; ++i) {
                keyClick(Qt.Key_Tab)
                names.push(focusName())
            }
            return names
        }
        function openPage(actionName, popupName) {
            const menu = findChild(main, "mainMenu")
            findChild(menu, actionName).trigger()
            const popup = findChild(menu, popupName)
            tryVerify(() => popup.opened && popup.loadedContent !== null, waitCeilingMs)
            return popup
        }

        function test_tabWalksThePages_data() {
            return [
                { tag: "connection", action: "connectionSettingsAction", popup: "connectionPopup",
                  order: ["serverBox", "hostField", "vehicleBox", "vehicleNameField", "passwordField", "sslBox", "connectButton",
                          "serverBox"] },
                { tag: "voice", action: "voiceSettingsAction", popup: "voicePopup",
                  order: ["serverBox", "hostField", "vehicleBox", "vehicleNameField", "passwordField", "sslBox", "prioritySlider",
                          "connectButton", "pttBox", "rebindButton", "playbackBox", "serverBox"] },
                { tag: "text chat", action: "textSettingsAction", popup: "textPopup",
                  order: ["serverBox", "hostField", "vehicleBox", "displayNameField", "vehicleNameField", "passwordField", "sslBox",
                          "connectButton", "serverBox"] },
                { tag: "vehicles", action: "credentialsAction", popup: "credentialsPopup",
                  order: ["nameField", "passwordField", "vehicleRow", "nameField"] },
            ]
        }
        function test_tabWalksThePages(data) {
            const popup = openPage(data.action, data.popup)
            tryVerify(() => focusName() === data.order[0], waitCeilingMs, "the page's first field has the focus")
            compare(walk(data.order.length), data.order)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !popup.opened, waitCeilingMs)
        }
        function test_mainWindowTabChain() {
            main.forceActiveFocus()
            // The menu bar, the title bar, the drawer's button and the lists take no focus;
            // the data grid page's edit button does.
            compare(walk(7).slice(1), ["pauseButton", "chatButton", "editGridsButton", "liveFilter", "clearEvents",
                                       "pauseButton"])
            keyClick(Qt.Key_Return)
            verify(!dataLoggerPresenter.paused)
            keyClick(Qt.Key_Enter)
            verify(dataLoggerPresenter.paused)
            // A filter text brings its clear button into the chain.
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab)
            compare(focusName(), "liveFilter")
            keyClick("e")
            keyClick(Qt.Key_Tab)
            compare(focusName(), "clearFilter")
            keyClick(Qt.Key_Return)
            compare(findChild(main, "liveFilter").text, "")
        }

        function test_chatFromTheKeyboard() {
            main.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab)
            compare(focusName(), "chatButton")
            keyClick(Qt.Key_Return)
            verify(main.chatOverlay.showChat)
            tryCompare(main.chatOverlay, "opacity", 1, waitCeilingMs)
            findChild(main.chatOverlay, "chatInput").forceActiveFocus()
            keyClick("o")
            keyClick("k")
            keyClick(Qt.Key_Tab)
            compare(focusName(), "sendButton")
            const sent = textClient.sent.length
            keyClick(Qt.Key_Return)
            compare(textClient.sent.length, sent + 1)
            compare(textClient.sent[sent], "ok")
            main.chatOverlay.showChat = false
        }

        function test_menusFromTheKeyboard() {
            const menu = findChild(main, "mainMenu")
            const file = findChild(menu, "fileMenu")
            menu.show()
            tryVerify(() => file.opened, waitCeilingMs)
            // Down passes over disabled items and separators.
            const current = []
            for (let i = 0; i < 8; ++i) {
                keyClick(Qt.Key_Down)
                current.push(file.currentIndex)
            }
            compare(current, [0, 3, 6, 9, 10, 11, 12, 14])
            // Right opens the language choice; Down and Return choose a row.
            keyClick(Qt.Key_Right)
            const languages = findChild(menu, "languageMenu")
            tryVerify(() => languages.opened, waitCeilingMs)
            keyClick(Qt.Key_Down)
            compare(focusName(), "language_en")
            keyClick(Qt.Key_Down)
            compare(focusName(), "language_ja")
            keyClick(Qt.Key_Return)
            compare(settingsPresenter.locale, "ja")
            // Choosing closes the choice and the menu it was opened from.
            tryVerify(() => !languages.opened && !file.opened, waitCeilingMs)
            // Reopened, it does not highlight the Language row again (the pointer could not
            // open its choice then); Down reaches the settings pages and Return opens one.
            menu.show()
            tryVerify(() => file.opened, waitCeilingMs)
            compare(file.currentIndex, -1)
            for (let i = 0; i < 7; ++i)
                keyClick(Qt.Key_Down)
            compare(file.currentIndex, 12)
            keyClick(Qt.Key_Return)
            const popup = findChild(menu, "credentialsPopup")
            tryVerify(() => popup.opened && popup.loadedContent !== null, waitCeilingMs)
            verify(!file.opened)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !popup.opened, waitCeilingMs)
            settingsPresenter.locale = "en_AU"
        }

        function test_connectionPageFromTheKeyboard() {
            const popup = openPage("voiceSettingsAction", "voicePopup")
            tryVerify(() => focusName() === "serverBox", waitCeilingMs)
            const server = findChild(popup.loadedContent, "serverBox")
            // The list opens on "Custom"; Up and Return choose the region above it.
            keyClick(Qt.Key_Return)
            tryVerify(() => server.popup.opened, waitCeilingMs)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Return)
            tryVerify(() => !server.popup.opened, waitCeilingMs)
            compare(voiceClient.voiceHost, "eu.voice.vardix.example")
            verify(popup.opened)
            // Escape in an open list closes only the list.
            keyClick(Qt.Key_Space)
            tryVerify(() => server.popup.opened, waitCeilingMs)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !server.popup.opened, waitCeilingMs)
            verify(popup.opened)
            // The host field is locked on a region: Tab goes on to the saved vehicles.
            keyClick(Qt.Key_Tab)
            compare(focusName(), "vehicleBox")
            const vehicles = findChild(popup.loadedContent, "vehicleBox")
            keyClick(Qt.Key_Enter)
            tryVerify(() => vehicles.popup.opened, waitCeilingMs)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Enter)
            tryVerify(() => !vehicles.popup.opened, waitCeilingMs)
            compare(voiceClient.voiceUsername, "Car 7")
            compare(voiceClient.voicePassword, "seven")
            // A typed name is stored when the field is left.
            keyClick(Qt.Key_Tab)
            compare(focusName(), "vehicleNameField")
            wait(0)
            keyClick("X")
            keyClick(Qt.Key_Tab)
            compare(voiceClient.voiceUsername, "X")
            keyClick(Qt.Key_Tab)
            compare(focusName(), "sslBox")
            const ssl = voiceClient.voiceUseSSL
            keyClick(Qt.Key_Return)
            compare(voiceClient.voiceUseSSL, !ssl)
            keyClick(Qt.Key_Tab)
            compare(focusName(), "prioritySlider")
            const priority = voiceClient.voicePriority
            keyClick(Qt.Key_Right)
            compare(voiceClient.voicePriority, priority + 1)
            keyClick(Qt.Key_Left)
            compare(voiceClient.voicePriority, priority)
            keyClick(Qt.Key_Tab)
            compare(focusName(), "connectButton")
            const connects = voiceClient.connectCalls
            keyClick(Qt.Key_Return)
            compare(voiceClient.connectCalls, connects + 1)
            // Rebind: Return listens, the next key is the push-to-talk key.
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab)
            compare(focusName(), "rebindButton")
            keyClick(Qt.Key_Return)
            verify(popup.loadedContent.pttListening)
            compare(focusName(), "pttKeyBox")
            keyClick(Qt.Key_G)
            compare(settingsPresenter.voicePttKeyCode, Qt.Key_G)
            verify(!popup.loadedContent.pttListening)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !popup.opened, waitCeilingMs)
            settingsPresenter.voicePttKeyCode = Qt.Key_F1
            voiceClient.voiceUseSSL = ssl
        }

        function test_defaultWindowDialogFromTheKeyboard() {
            const menu = findChild(main, "mainMenu")
            const dialog = findChild(menu, "defaultWindowDialog")
            findChild(menu, "defaultWindowAction").trigger()
            tryVerify(() => dialog.opened && focusName() === "windowField", waitCeilingMs)
            compare(walk(4), ["windowField", "okButton", "cancelButton", "windowField"])
            // Cancel from the keyboard changes nothing.
            keyClick("5")
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Return)
            tryVerify(() => !dialog.opened, waitCeilingMs)
            compare(dataLoggerPresenter.defaultRealTimeWindowMs, 10000)
            // Enter in the field acts as OK.
            findChild(menu, "defaultWindowAction").trigger()
            tryVerify(() => dialog.opened && focusName() === "windowField", waitCeilingMs)
            wait(0)
            keyClick("2")
            keyClick("5")
            keyClick(Qt.Key_Enter)
            tryVerify(() => !dialog.opened, waitCeilingMs)
            compare(dataLoggerPresenter.defaultRealTimeWindowMs, 25)
            // OK from the keyboard, and Escape.
            findChild(menu, "defaultWindowAction").trigger()
            tryVerify(() => dialog.opened && focusName() === "windowField", waitCeilingMs)
            wait(0)
            keyClick("7")
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Return)
            tryVerify(() => !dialog.opened, waitCeilingMs)
            compare(dataLoggerPresenter.defaultRealTimeWindowMs, 7)
            findChild(menu, "defaultWindowAction").trigger()
            tryVerify(() => dialog.opened, waitCeilingMs)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !dialog.opened, waitCeilingMs)
        }

        function test_releaseNotesFromTheKeyboard() {
            const menu = findChild(main, "mainMenu")
            findChild(menu, "releaseNotesAction").trigger()
            const popup = findChild(main, "releaseNotesPopup")
            tryVerify(() => popup.opened && popup.loadedContent !== null, waitCeilingMs)
            keyClick(Qt.Key_Tab)
            compare(focusName(), "refreshNotes")
            const refreshes = releaseNotesPresenter.refreshCalls
            keyClick(Qt.Key_Return)
            compare(releaseNotesPresenter.refreshCalls, refreshes + 1)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !popup.opened, waitCeilingMs)
        }
    }
}
