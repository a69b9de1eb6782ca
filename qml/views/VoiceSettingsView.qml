import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import QtCore
import Vardix
import Vardix.UIComponents
import Vardix.Misc

// The voice page: server, credentials, encryption and priority of the voice
// client, connect and disconnect, push-to-talk with its key, playback, and the
// voice-activity indicator. Reads "voiceClient" and "settingsPresenter".
SettingsPanel {
    id: page

    readonly property var client: typeof voiceClient !== "undefined" ? voiceClient : null
    readonly property var settings: typeof settingsPresenter !== "undefined" ? settingsPresenter : null
    readonly property bool connected: client !== null && client.connected
    readonly property bool editable: !connected
    readonly property bool deviceMissing: connected && (client.microphoneUnavailable === true
                                                        || client.speakerUnavailable === true)
    readonly property int labelWidth: 120
    readonly property int pttKeyCode: settings && settings.voicePttKeyCode !== undefined ? settings.voicePttKeyCode
                                                                                          : Qt.Key_F1
    property alias pttListening: pttKeyListener.listening

    function pttKeyText() {
        const text = client ? client.keyToString(pttKeyCode) : ""
        return text !== "" ? text : qsTr("Key(%1)").arg(pttKeyCode)
    }
    function playbackEnabled() {
        if (!settings || !settings.custom)
            return true
        const stored = settings.custom.voicePlaybackEnabled
        return stored === undefined || stored === true || stored === "true"
    }

    label: qsTr("Voice Settings")
    growToFitContents: false
    // Return connects, and never disconnects: pressed to finish an edit it must not end
    // the connection.
    defaultButton: connected ? null : connectButton

    SettingsHeading { text: qsTr("Connection Settings") }
    ServerPresetBox {
        id: serverBox
        objectName: "serverBox"
        Layout.fillWidth: true
        labelWidth: page.labelWidth
        service: "voice"
        initialHost: page.client ? page.client.voiceHost : ""
        enabled: page.editable
        focus: true
        onHostChosen: (host) => { if (page.client) page.client.voiceHost = host }
    }
    VxTextInput {
        objectName: "hostField"
        Layout.fillWidth: true
        label: qsTr("Host")
        labelWidth: page.labelWidth
        enabled: page.editable && serverBox.custom
        text: page.client ? page.client.voiceHost : ""
        onEditingFinished: if (page.client) page.client.voiceHost = text
    }
    SavedVehicleBox {
        objectName: "vehicleBox"
        Layout.fillWidth: true
        labelWidth: page.labelWidth
        enabled: page.editable
        onVehicleChosen: (name, password) => {
            if (!page.client)
                return
            page.client.voiceUsername = name
            page.client.voicePassword = password
        }
    }
    VxTextInput {
        objectName: "vehicleNameField"
        Layout.fillWidth: true
        label: qsTr("Vehicle Name")
        labelWidth: page.labelWidth
        enabled: page.editable
        text: page.client ? page.client.voiceUsername : ""
        onEditingFinished: if (page.client) page.client.voiceUsername = text
    }
    VxTextInput {
        objectName: "passwordField"
        Layout.fillWidth: true
        label: qsTr("Password")
        labelWidth: page.labelWidth
        echoMode: TextInput.Password
        enabled: page.editable
        text: page.client ? page.client.voicePassword : ""
        onEditingFinished: if (page.client) page.client.voicePassword = text
    }
    VxCheckBox {
        objectName: "sslBox"
        text: qsTr("Use SSL/TLS")
        enabled: page.editable
        checked: !page.client || page.client.voiceUseSSL === undefined || page.client.voiceUseSSL
        onToggled: if (page.client) page.client.voiceUseSSL = checked
    }
    RowLayout {
        spacing: Style.dimensionSpacing
        enabled: page.editable

        VxText {
            Layout.preferredWidth: page.labelWidth
            text: qsTr("Priority:")
        }
        VxSlider {
            id: prioritySlider
            objectName: "prioritySlider"
            Layout.preferredWidth: 150
            from: 0
            to: 10
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: page.client && page.client.voicePriority !== undefined ? page.client.voicePriority : 5
            onMoved: if (page.client) page.client.voicePriority = Math.round(value)
        }
        VxText {
            Layout.preferredWidth: 30
            text: Math.round(prioritySlider.value)
        }
        VxText {
            text: qsTr("(0=highest, 10=lowest)")
            color: Style.colorForegroundDisabled
            font.pixelSize: 11
        }
    }
    VxButton {
        id: connectButton
        objectName: "connectButton"
        Layout.fillWidth: true
        text: page.connected ? qsTr("Disconnect") : qsTr("Connect")
        onClicked: {
            if (!page.client)
                return
            if (page.connected)
                page.client.disconnectFromServer()
            else
                page.client.connectToServer()
        }
    }
    VxText {
        objectName: "statusText"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font.italic: true
        // The client's statuses are English texts of its own translation context.
        text: page.client ? qsTranslate("VoiceClient", page.client.statusMessage) : ""
        color: page.deviceMissing ? Style.colorWarning : page.connected ? Style.colorGood : Style.colorForeground
    }

    SettingsHeading { text: qsTr("Push-to-Talk (PTT)") }
    VxCheckBox {
        id: pttBox
        objectName: "pttBox"
        text: qsTr("Enable Push-to-Talk")
        enabled: page.editable
        checked: page.client !== null && page.client.pushToTalkMode
        onToggled: if (page.client) page.client.pushToTalkMode = checked
    }
    RowLayout {
        spacing: Style.dimensionSpacing
        enabled: pttBox.checked && pttBox.enabled

        VxText {
            Layout.preferredWidth: page.labelWidth
            text: qsTr("PTT Key:")
        }
        Rectangle {
            id: pttKeyListener
            objectName: "pttKeyBox"

            property bool listening: false

            Layout.preferredWidth: 150
            Layout.preferredHeight: 32
            radius: Style.dimensionControlRadius
            border.width: 1
            border.color: Style.colorBorder
            color: activeFocus ? Style.colorLayer2 : Style.colorBackground
            onListeningChanged: if (listening) forceActiveFocus()

            VxText {
                objectName: "pttKeyText"
                anchors.centerIn: parent
                text: pttKeyListener.listening ? qsTr("Press key...") : page.pttKeyText()
                color: pttKeyListener.listening ? Style.colorWarning : Style.colorForeground
            }
            MouseArea {
                anchors.fill: parent
                onClicked: pttKeyListener.listening = !pttKeyListener.listening
            }
            Keys.onPressed: (event) => {
                if (!listening || event.isAutoRepeat)
                    return
                if (page.settings)
                    page.settings.voicePttKeyCode = event.key
                listening = false
                event.accepted = true
            }
        }
        VxButton {
            objectName: "rebindButton"
            text: pttKeyListener.listening ? qsTr("Cancel") : qsTr("Rebind")
            onClicked: pttKeyListener.listening = !pttKeyListener.listening
        }
    }

    SettingsHeading { text: qsTr("Audio Settings") }
    VxCheckBox {
        objectName: "playbackBox"
        text: qsTr("Enable Audio Playback")
        checked: page.playbackEnabled()
        onToggled: {
            if (page.settings)
                page.settings.write("voicePlaybackEnabled", checked)
            if (!page.client)
                return
            if (checked && page.connected)
                page.client.startAudioPlayback()
            else
                page.client.stopAudioPlayback()
        }
    }

    SettingsHeading { text: qsTr("Voice Activity Detection") }
    RowLayout {
        spacing: Style.dimensionSpacing

        VxText {
            Layout.preferredWidth: page.labelWidth
            text: qsTr("Status:")
        }
        VxText {
            readonly property bool active: page.client !== null && page.client.voiceActivityDetected
            readonly property bool ptt: page.client !== null && page.client.pushToTalkMode

            objectName: "activityText"
            font.bold: true
            text: ptt ? (active ? qsTr("PTT Active") : qsTr("PTT Inactive"))
                      : (active ? qsTr("Voice Detected") : qsTr("Silent"))
            color: active ? Style.colorGood : Style.colorForegroundDisabled
        }
    }
    Item { Layout.fillHeight: true }
}
