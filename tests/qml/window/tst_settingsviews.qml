import QtQuick
import QtTest
import Vardix.UIComponents
import "../../../qml/views"

Item {
    id: root
    width: 600
    height: 760

    Component { id: voiceView; VoiceSettingsView { anchors.fill: parent } }
    Component { id: textView; TextSettingsView { anchors.fill: parent } }
    Component { id: connectionView; SettingsView { anchors.fill: parent } }

    TestCase {
        name: "SettingsViews"
        when: windowShown

        function init() {
            voiceClient.connected = false
            voiceClient.microphoneUnavailable = false
            voiceClient.speakerUnavailable = false
            voiceClient.voiceHost = ""
            voiceClient.pushToTalkMode = true
            voiceClient.playback = []
            textClient.connected = false
            textClient.textHost = ""
            telemetryClient.connected = false
            telemetryClient.host = ""
            settingsPresenter.voicePttKeyCode = Qt.Key_F1
            settingsPresenter.custom = ({})
            savedCredentialsModel.clear()
            savedCredentialsModel.append({ name: "Car 7", password: "seven" })
        }

        function test_presetFollowsTheHost_data() {
            return [
                { tag: "voice preset", view: voiceView, client: voiceClient, property: "voiceHost", host: "eu.voice.vardix.example", index: 2, custom: false },
                { tag: "voice other", view: voiceView, client: voiceClient, property: "voiceHost", host: "10.0.0.5:9000", index: 3, custom: true },
                { tag: "voice empty", view: voiceView, client: voiceClient, property: "voiceHost", host: "", index: 3, custom: true },
                { tag: "chat preset", view: textView, client: textClient, property: "textHost", host: "au.chat.vardix.example", index: 0, custom: false },
                { tag: "telemetry preset", view: connectionView, client: telemetryClient, property: "host", host: "na.telemetry.vardix.example", index: 1, custom: false },
                { tag: "telemetry other", view: connectionView, client: telemetryClient, property: "host", host: "car.local", index: 3, custom: true },
            ]
        }
        function test_presetFollowsTheHost(data) {
            data.client[data.property] = data.host
            const page = createTemporaryObject(data.view, root)
            const box = findChild(page, "serverBox")
            compare(box.currentIndex, data.index)
            compare(findChild(page, "hostField").enabled, data.custom)
            compare(findChild(page, "hostField").text, data.host)
            // Choosing a region names its host; "Custom" keeps the host and frees the field.
            box.currentIndex = 0
            box.activated(0)
            verify(data.client[data.property].startsWith("au."))
            box.currentIndex = 3
            box.activated(3)
            verify(data.client[data.property].startsWith("au."))
            verify(findChild(page, "hostField").enabled)
        }

        function test_savedVehicleFillsTheCredentials_data() {
            return [
                { tag: "voice", view: voiceView, client: voiceClient, name: "voiceUsername", password: "voicePassword" },
                { tag: "chat", view: textView, client: textClient, name: "textUsername", password: "textPassword" },
                { tag: "telemetry", view: connectionView, client: telemetryClient, name: "username", password: "password" },
            ]
        }
        function test_savedVehicleFillsTheCredentials(data) {
            const page = createTemporaryObject(data.view, root)
            const box = findChild(page, "vehicleBox")
            box.currentIndex = 0
            box.activated(0)
            compare(data.client[data.name], "Car 7")
            compare(data.client[data.password], "seven")
        }

        function test_connectedPagesLockTheirConnection_data() {
            return [
                { tag: "voice", view: voiceView, client: voiceClient,
                  locked: ["serverBox", "hostField", "vehicleBox", "vehicleNameField", "passwordField", "sslBox", "prioritySlider", "pttBox", "pttKeyBox"],
                  open: ["connectButton", "playbackBox"] },
                { tag: "chat", view: textView, client: textClient,
                  locked: ["serverBox", "hostField", "vehicleBox", "displayNameField", "vehicleNameField", "passwordField", "sslBox"],
                  open: ["connectButton"] },
            ]
        }
        function test_connectedPagesLockTheirConnection(data) {
            data.client.connected = true
            const page = createTemporaryObject(data.view, root)
            for (const name of data.locked) {
                const item = findChild(page, name)
                verify(item, name)
                // An item is usable when it and every item around it is enabled.
                let usable = item.enabled
                for (let p = item.parent; p && usable; p = p.parent)
                    usable = p.enabled
                verify(!usable, name)
            }
            for (const name of data.open)
                verify(findChild(page, name).enabled, name)
            compare(findChild(page, "connectButton").text, "Disconnect")
            const calls = data.client.disconnectCalls
            mouseClick(findChild(page, "connectButton"))
            compare(data.client.disconnectCalls, calls + 1)
        }

        // Return, or Enter on the keypad, in a field of a page not connected stores what the
        // field holds and connects, as a form's default button; once connected it only
        // finishes the edit.
        function test_returnInAFieldConnects_data() {
            const pages = [
                { page: "telemetry", view: connectionView, client: telemetryClient,
                  fields: { hostField: "host", vehicleNameField: "username", passwordField: "password" } },
                { page: "voice", view: voiceView, client: voiceClient,
                  fields: { hostField: "voiceHost", vehicleNameField: "voiceUsername", passwordField: "voicePassword" } },
                { page: "chat", view: textView, client: textClient,
                  fields: { hostField: "textHost", displayNameField: "textDisplayName",
                            vehicleNameField: "textUsername", passwordField: "textPassword" } },
            ]
            const keys = [{ name: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier },
                          { name: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier }]
            const rows = []
            for (const page of pages) {
                for (const field in page.fields) {
                    for (const key of keys) {
                        rows.push({ tag: page.page + " " + field + " " + key.name, view: page.view, client: page.client,
                                    field: field, property: page.fields[field], key: key.key, modifiers: key.modifiers })
                    }
                }
            }
            return rows
        }
        function test_returnInAFieldConnects(data) {
            data.client.connectCalls = 0
            data.client.disconnectCalls = 0
            data.client[data.property] = "old"
            const page = createTemporaryObject(data.view, root)
            const field = findChild(page, data.field)
            // The field selects what it holds once it has the focus.
            mouseClick(field.textField)
            tryVerify(() => field.textField.activeFocus && field.textField.selectedText === "old", waitCeilingMs)
            for (const character of "car9")
                keyClick(character)
            keyClick(data.key, data.modifiers)
            compare(data.client[data.property], "car9")
            compare(data.client.connectCalls, 1)

            data.client.connected = true
            if (field.textField.activeFocus)
                keyClick(data.key, data.modifiers)
            compare(data.client.connectCalls, 1)
            compare(data.client.disconnectCalls, 0)
        }

        function test_rebindingThePushToTalkKey() {
            const page = createTemporaryObject(voiceView, root)
            const keyText = findChild(page, "pttKeyText")
            compare(keyText.text, "F1")
            mouseClick(findChild(page, "pttKeyBox"))
            verify(page.pttListening)
            compare(keyText.text, "Press key...")
            verify(Qt.colorEqual(keyText.color, Style.colorWarning))
            keyClick(Qt.Key_G)
            compare(settingsPresenter.voicePttKeyCode, Qt.Key_G)
            verify(!page.pttListening)
            compare(keyText.text, "G")
            // A key without a text shows its code.
            settingsPresenter.voicePttKeyCode = Qt.Key_Launch0
            compare(keyText.text, "Key(" + Qt.Key_Launch0 + ")")
            // Cancel leaves the key alone.
            mouseClick(findChild(page, "rebindButton"))
            verify(page.pttListening)
            mouseClick(findChild(page, "rebindButton"))
            verify(!page.pttListening)
            compare(settingsPresenter.voicePttKeyCode, Qt.Key_Launch0)
        }

        function test_playbackSwitch_data() {
            return [
                { tag: "untick while connected", connected: true, clicks: 1, stored: false, calls: ["stop"] },
                { tag: "untick and tick while connected", connected: true, clicks: 2, stored: true, calls: ["stop", "start"] },
                { tag: "tick while disconnected starts nothing", connected: false, clicks: 2, stored: true, calls: ["stop", "stop"] },
            ]
        }
        function test_playbackSwitch(data) {
            voiceClient.connected = data.connected
            const page = createTemporaryObject(voiceView, root)
            const box = findChild(page, "playbackBox")
            verify(box.checked)
            for (let i = 0; i < data.clicks; ++i)
                mouseClick(box.indicator)
            compare(settingsPresenter.custom.voicePlaybackEnabled, data.stored)
            compare(voiceClient.playback, data.calls)
        }

        function test_voiceActivityText_data() {
            return [
                { tag: "ptt idle", ptt: true, active: false, text: "PTT Inactive" },
                { tag: "ptt held", ptt: true, active: true, text: "PTT Active" },
                { tag: "silent", ptt: false, active: false, text: "Silent" },
                { tag: "speech", ptt: false, active: true, text: "Voice Detected" },
            ]
        }
        function test_voiceActivityText(data) {
            voiceClient.pushToTalkMode = data.ptt
            voiceClient.voiceActivityDetected = data.active
            const page = createTemporaryObject(voiceView, root)
            const activity = findChild(page, "activityText")
            compare(activity.text, data.text)
            verify(Qt.colorEqual(activity.color, data.active ? Style.colorGood : Style.colorForegroundDisabled))
            voiceClient.voiceActivityDetected = false
        }

        function test_voiceStatusWarnsOfAMissingDevice_data() {
            return [
                { tag: "working", connected: true, status: "Audio playback started", colour: Style.colorGood },
                { tag: "no microphone", connected: true, microphoneUnavailable: true,
                  status: "Microphone unavailable: nothing you say is sent", colour: Style.colorWarning },
                { tag: "no speaker", connected: true, speakerUnavailable: true,
                  status: "Speaker unavailable: you cannot hear the others", colour: Style.colorWarning },
                { tag: "disconnected", connected: false, speakerUnavailable: true,
                  status: "Disconnected from voice server", colour: Style.colorForeground },
            ]
        }
        function test_voiceStatusWarnsOfAMissingDevice(data) {
            voiceClient.connected = data.connected
            voiceClient.microphoneUnavailable = data.microphoneUnavailable === true
            voiceClient.speakerUnavailable = data.speakerUnavailable === true
            voiceClient.statusMessage = data.status
            const page = createTemporaryObject(voiceView, root)
            const status = findChild(page, "statusText")
            compare(status.text, data.status)
            verify(Qt.colorEqual(status.color, data.colour))
        }

        function test_refusedChatLoginShowsUntilAnEdit_data() {
            return [
                { tag: "host", field: "hostField", hides: true },
                { tag: "display name", field: "displayNameField", hides: true },
                { tag: "password", field: "passwordField", hides: true },
            ]
        }
        function test_refusedChatLoginShowsUntilAnEdit(data) {
            const page = createTemporaryObject(textView, root)
            const error = findChild(page, "loginError")
            verify(!error.visible)
            textClient.loginError("Connection failed")
            verify(error.visible)
            compare(error.text, "Connection failed")
            verify(Qt.colorEqual(error.color, Style.colorError))
            // A preset choice does not hide it.
            findChild(page, "serverBox").activated(1)
            verify(error.visible)
            findChild(page, data.field).editingFinished()
            compare(error.visible, !data.hides)
        }
    }
}
