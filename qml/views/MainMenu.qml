import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import Vardix
import Vardix.UIComponents

// The window's menu bar: connections and their settings pages, saved vehicles,
// language, the PC data logger, window count and type, track map files, and
// the release notes.
VxMenuBar {
    id: menuBar

    readonly property var telemetry: typeof telemetryClient !== "undefined" ? telemetryClient : null
    readonly property var voice: typeof voiceClient !== "undefined" ? voiceClient : null
    readonly property var chat: typeof textClient !== "undefined" ? textClient : null
    readonly property var logger: typeof dataLoggerPresenter !== "undefined" ? dataLoggerPresenter : null
    readonly property var settings: typeof settingsPresenter !== "undefined" ? settingsPresenter : null
    readonly property int window: typeof windowIndex !== "undefined" ? windowIndex : 0
    readonly property bool paused: logger !== null && logger.paused === true
    // While a recording loads or saves, the commands that read or clear it wait.
    readonly property bool recordingFree: logger !== null && logger.recordingFileBusy !== true
    readonly property string windowTypeKey: "windowType" + window
    property Menu lastOpenedMenu: null

    signal menuClosed()
    signal openReleaseNotesRequested()

    function show() {
        (lastOpenedMenu ? lastOpenedMenu : fileMenu).open()
    }

    // The chat overlay of the window's root (Main), found by name.
    function showChat() {
        if (typeof chatOverlay !== "undefined" && chatOverlay)
            chatOverlay.showChat = true
    }

    function toggleLogging() {
        if (logger)
            logger.paused = !logger.paused
    }

    function setWindowType(value) {
        // Windows past the fourth have no stored type.
        if (settings && settings[windowTypeKey] !== undefined)
            settings[windowTypeKey] = value
    }

    // A default window must be a finite number of milliseconds above 0.
    function acceptDefaultWindow(text) {
        const value = parseFloat(text)
        if (!isFinite(value) || value <= 0)
            return false
        if (logger)
            logger.defaultRealTimeWindowMs = value
        return true
    }

    function acceptTrackFile(fileUrl) {
        console.log("Track file selected:", fileUrl)
        settings.gpxFilePath = ""
        settings.trackMapGeoJsonFilePath = fileUrl.toString()
        console.log("Set trackMapGeoJsonFilePath to:", settings.trackMapGeoJsonFilePath)
    }
    function acceptGpxFile(fileUrl) {
        console.log("GPX file selected:", fileUrl)
        settings.trackMapGeoJsonFilePath = ""
        settings.gpxFilePath = fileUrl.toString()
        console.log("Set gpxFilePath to:", settings.gpxFilePath)
    }

    function openPage(popup) {
        popup.open()
    }

    VxMenu {
        id: fileMenu
        objectName: "fileMenu"
        title: qsTr("File")

        onOpened: if (enabled) menuBar.lastOpenedMenu = fileMenu
        onClosed: menuBar.menuClosed()

        Action {
            objectName: "connectAction"
            text: qsTr("Connect")
            icon.name: FontIcons.contactless
            enabled: menuBar.telemetry !== null && !menuBar.telemetry.connected
            onTriggered: menuBar.telemetry.loginAndConnect()
        }
        Action {
            objectName: "disconnectAction"
            text: qsTr("Disconnect")
            icon.name: FontIcons.contactless_off
            enabled: menuBar.telemetry !== null && menuBar.telemetry.connected
            onTriggered: menuBar.telemetry.disconnect()
        }
        VxMenuSeparator {}
        Action {
            objectName: "connectVoiceAction"
            text: qsTr("Connect Voice")
            icon.name: FontIcons.mic
            enabled: menuBar.voice !== null && !menuBar.voice.connected
            onTriggered: menuBar.voice.connectToServer()
        }
        Action {
            objectName: "disconnectVoiceAction"
            text: qsTr("Disconnect Voice")
            icon.name: FontIcons.mic_off
            enabled: menuBar.voice !== null && menuBar.voice.connected
            onTriggered: menuBar.voice.disconnectFromServer()
        }
        VxMenuSeparator {}
        Action {
            objectName: "connectChatAction"
            text: qsTr("Connect Text Chat")
            icon.name: FontIcons.chat
            enabled: menuBar.chat !== null && !menuBar.chat.connected
            onTriggered: menuBar.chat.connectToServer()
        }
        Action {
            objectName: "disconnectChatAction"
            text: qsTr("Disconnect Text Chat")
            enabled: menuBar.chat !== null && menuBar.chat.connected
            onTriggered: menuBar.chat.disconnectFromServer()
        }
        VxMenuSeparator {}
        Action {
            objectName: "connectionSettingsAction"
            text: qsTr("Connection Settings")
            icon.name: FontIcons.settings
            onTriggered: menuBar.openPage(connectionPopup)
        }
        Action {
            objectName: "voiceSettingsAction"
            text: qsTr("Voice Settings")
            icon.name: FontIcons.mic
            onTriggered: menuBar.openPage(voicePopup)
        }
        Action {
            objectName: "textSettingsAction"
            text: qsTr("Text Chat Settings")
            icon.name: FontIcons.chat
            onTriggered: menuBar.openPage(textPopup)
        }
        Action {
            objectName: "credentialsAction"
            text: qsTr("Manage Saved Vehicles")
            icon.name: FontIcons.directions_car
            onTriggered: menuBar.openPage(credentialsPopup)
        }
        VxMenuSeparator {}
        VxMenu {
            id: languageMenu
            objectName: "languageMenu"
            title: qsTr("Language")
            iconName: FontIcons.language

            Repeater {
                model: [
                    { text: "English", code: "en" },
                    { text: "日本語 (Japanese)", code: "ja" },
                    { text: "Español (Spanish)", code: "es" },
                    { text: "中文 (Mandarin)", code: "zh" },
                    { text: "Français (French)", code: "fr" },
                    { text: "Deutsch (German)", code: "de" },
                    { text: "(Português) Portuguese", code: "pt" },
                    { text: "Italiano (Italian)", code: "it" },
                    { text: "Russian (Русский)", code: "ru" },
                    { text: "Korean (한국어)", code: "ko" }
                ]
                delegate: MenuChoice {
                    required property var modelData
                    objectName: "language_" + modelData.code
                    menu: languageMenu
                    text: modelData.text
                    isChosen: menuBar.settings !== null && String(menuBar.settings.locale).indexOf(modelData.code) >= 0
                    onChosen: menuBar.settings.locale = modelData.code
                }
            }
        }
        VxMenuSeparator {}
        Action {
            objectName: "exitAction"
            text: qsTr("Exit")
            icon.name: FontIcons.close
            onTriggered: Qt.quit()
        }
    }

    VxMenu {
        id: loggerMenu
        objectName: "loggerMenu"
        title: qsTr("Logger")

        Action {
            objectName: "pauseAction"
            text: menuBar.paused ? qsTr("Resume Logging") : qsTr("Pause Logging")
            icon.name: menuBar.paused ? FontIcons.resume : FontIcons.pause
            onTriggered: menuBar.toggleLogging()
        }
        VxMenuSeparator {}
        Action {
            objectName: "defaultWindowAction"
            text: qsTr("Set Default Window (ms): ")
                  + (menuBar.logger ? Number(menuBar.logger.defaultRealTimeWindowMs).toFixed(0) : "")
            enabled: menuBar.paused
            onTriggered: defaultWindowDialog.open()
        }
        Action {
            objectName: "clearAction"
            text: qsTr("Clear Logged Data")
            icon.name: FontIcons.delete_outline
            enabled: menuBar.paused && menuBar.recordingFree
            onTriggered: menuBar.logger.clearDataLogger()
        }
        VxMenuSeparator {}
        Action {
            objectName: "saveLogAction"
            text: qsTr("Save Log to File")
            icon.name: FontIcons.save
            enabled: menuBar.paused && menuBar.recordingFree
            onTriggered: {
                menuBar.logger.paused = true
                saveLogDialog.choose()
            }
        }
        Action {
            objectName: "saveVisibleAction"
            text: qsTr("Save Visible Window to File")
            icon.name: FontIcons.book_ribbon
            enabled: menuBar.paused && menuBar.recordingFree
            onTriggered: {
                menuBar.logger.paused = true
                saveVisibleDialog.choose()
            }
        }
        Action {
            objectName: "loadLogAction"
            text: qsTr("Load Log from File")
            icon.name: FontIcons.folder_open
            enabled: menuBar.paused && menuBar.recordingFree
            onTriggered: loadLogDialog.choose()
        }
    }

    VxMenu {
        id: viewMenu
        objectName: "viewMenu"
        title: qsTr("View")

        Action {
            objectName: "showChatAction"
            text: qsTr("Show Chat Console")
            icon.name: FontIcons.chat_add_on
            onTriggered: menuBar.showChat()
        }
        VxMenuSeparator {}
        VxMenu {
            id: windowCountMenu
            objectName: "windowCountMenu"
            title: qsTr("Window Count")

            Repeater {
                model: 4
                delegate: MenuChoice {
                    required property int index
                    objectName: "windowCount_" + (index + 1)
                    menu: windowCountMenu
                    text: String(index + 1)
                    isChosen: menuBar.settings !== null && menuBar.settings.windowCount === index + 1
                    onChosen: menuBar.settings.windowCount = index + 1
                }
            }
        }
        VxMenu {
            id: windowTypeMenu
            objectName: "windowTypeMenu"
            title: qsTr("Type")

            Repeater {
                model: [
                    { text: qsTr("Grid"), value: "grid" },
                    { text: qsTr("Plots"), value: "plots" },
                    { text: qsTr("Track"), value: "track" },
                    { text: qsTr("Track + Grid"), value: "track+grid" },
                    { text: qsTr("Plot + Grid"), value: "plot+grid" },
                    { text: qsTr("Plot + Plot"), value: "plot+plot" }
                ]
                delegate: MenuChoice {
                    required property var modelData
                    objectName: "windowType_" + modelData.value
                    menu: windowTypeMenu
                    text: modelData.text
                    isChosen: menuBar.settings !== null && menuBar.settings[menuBar.windowTypeKey] === modelData.value
                    onChosen: menuBar.setWindowType(modelData.value)
                }
            }
        }
        Action {
            objectName: "trackFileAction"
            text: qsTr("Set Track File")
            icon.name: FontIcons.laps
            onTriggered: trackDialog.choose()
        }
        Action {
            objectName: "gpxFileAction"
            text: qsTr("Set GPX File")
            icon.name: FontIcons.route
            onTriggered: gpxDialog.choose()
        }
        Action {
            objectName: "connectWaypointsAction"
            text: qsTr("Connect Waypoints")
            icon.name: FontIcons.route
            checkable: true
            checked: menuBar.settings !== null && menuBar.settings.connectGpxWaypoints
            onTriggered: menuBar.settings.connectGpxWaypoints = checked
        }
    }

    VxMenu {
        id: helpMenu
        objectName: "helpMenu"
        title: qsTr("Help")

        onOpened: menuBar.lastOpenedMenu = helpMenu
        onClosed: menuBar.menuClosed()

        Action {
            objectName: "releaseNotesAction"
            text: qsTr("Release Notes")
            onTriggered: menuBar.openReleaseNotesRequested()
        }
    }

    SettingsPopup {
        id: connectionPopup
        objectName: "connectionPopup"
        preferredWidth: 600
        preferredHeight: 280
        deferredContentItem: Component { SettingsView {} }
    }
    SettingsPopup {
        id: voicePopup
        objectName: "voicePopup"
        preferredWidth: 600
        preferredHeight: 660
        deferredContentItem: Component { VoiceSettingsView {} }
    }
    SettingsPopup {
        id: textPopup
        objectName: "textPopup"
        preferredWidth: 600
        preferredHeight: 760
        deferredContentItem: Component { TextSettingsView {} }
    }
    SettingsPopup {
        id: credentialsPopup
        objectName: "credentialsPopup"
        preferredWidth: 500
        preferredHeight: 460
        deferredContentItem: Component { CredentialsView {} }
    }

    DefaultWindowDialog {
        id: defaultWindowDialog
        objectName: "defaultWindowDialog"
        windowMs: menuBar.logger ? menuBar.logger.defaultRealTimeWindowMs : 0
        accept: (text) => menuBar.acceptDefaultWindow(text)
    }

    // The three logger dialogs share the folder last used, from one run to the next.
    VxFileDialog {
        id: saveLogDialog
        owner: menuBar
        title: qsTr("Save log to file")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Data Log File (*.dlf)"), "*.*"]
        folderSetting: "logpath"
        onChosen: (file) => menuBar.logger.saveToFile(file)
    }
    VxFileDialog {
        id: saveVisibleDialog
        owner: menuBar
        title: qsTr("Save visible window to file")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Data Log File (*.dlf)"), "*.*"]
        folderSetting: "logpath"
        onChosen: (file) => menuBar.logger.saveVisibleWindowToFile(file)
    }
    VxFileDialog {
        id: loadLogDialog
        owner: menuBar
        title: qsTr("Load log from file")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Data Log File (*.dlf)"), "*.*"]
        selectedNameFilter.index: 0
        folderSetting: "logpath"
        onChosen: (file) => menuBar.logger.loadFromFile(file)
    }
    VxFileDialog {
        id: trackDialog
        owner: menuBar
        title: qsTr("Choose a track map GeoJSON file")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("GeoJSON files (*.geojson)"), qsTr("All files (*)")]
        selectedNameFilter.index: 0
        startingFolder: menuBar.settings && menuBar.settings.trackMapGeoJsonFilePath !== ""
                        ? FileDialogRules.folderOf(menuBar.settings.trackMapGeoJsonFilePath) : ""
        onChosen: (file) => menuBar.acceptTrackFile(file)
    }
    VxFileDialog {
        id: gpxDialog
        owner: menuBar
        title: qsTr("Choose a GPX file")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("GPX files (*.gpx)"), qsTr("All files (*)")]
        selectedNameFilter.index: 0
        onChosen: (file) => menuBar.acceptGpxFile(file)
    }
}
