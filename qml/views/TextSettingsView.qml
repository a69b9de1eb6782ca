import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import QtCore
import Vardix
import Vardix.UIComponents
import Vardix.Misc

// The text chat page: server, credentials, display name and encryption of the
// chat client, connect and disconnect, and the last refused login. Reads
// "textClient".
SettingsPanel {
    id: page

    readonly property var client: typeof textClient !== "undefined" ? textClient : null
    readonly property bool connected: client !== null && client.connected
    readonly property bool editable: !connected
    readonly property int labelWidth: 120

    function hideError() {
        errorText.visible = false
    }

    label: qsTr("Text Chat Settings")
    growToFitContents: false
    // Return connects, and never disconnects: pressed to finish an edit it must not end
    // the connection.
    defaultButton: connected ? null : connectButton

    Connections {
        target: page.client
        ignoreUnknownSignals: true
        function onLoginError(errorMessage) {
            errorText.text = errorMessage
            errorText.visible = true
        }
    }

    SettingsHeading { text: qsTr("Connection Settings") }
    VxText {
        id: errorText
        objectName: "loginError"
        Layout.fillWidth: true
        visible: false
        wrapMode: Text.Wrap
        color: Style.colorError
    }
    ServerPresetBox {
        id: serverBox
        objectName: "serverBox"
        Layout.fillWidth: true
        labelWidth: page.labelWidth
        service: "chat"
        initialHost: page.client ? page.client.textHost : ""
        enabled: page.editable
        focus: true
        onHostChosen: (host) => { if (page.client) page.client.textHost = host }
    }
    VxTextInput {
        objectName: "hostField"
        Layout.fillWidth: true
        label: qsTr("Host")
        labelWidth: page.labelWidth
        enabled: page.editable && serverBox.custom
        text: page.client ? page.client.textHost : ""
        onEditingFinished: {
            if (page.client)
                page.client.textHost = text
            page.hideError()
        }
    }
    SavedVehicleBox {
        objectName: "vehicleBox"
        Layout.fillWidth: true
        labelWidth: page.labelWidth
        enabled: page.editable
        onVehicleChosen: (name, password) => {
            if (page.client) {
                page.client.textUsername = name
                page.client.textPassword = password
            }
            page.hideError()
        }
    }
    VxTextInput {
        objectName: "displayNameField"
        Layout.fillWidth: true
        label: qsTr("Display Name")
        labelWidth: page.labelWidth
        enabled: page.editable
        text: page.client ? page.client.textDisplayName : ""
        onEditingFinished: {
            if (page.client)
                page.client.textDisplayName = text
            page.hideError()
        }
    }
    VxTextInput {
        objectName: "vehicleNameField"
        Layout.fillWidth: true
        label: qsTr("Vehicle Name")
        labelWidth: page.labelWidth
        enabled: page.editable
        text: page.client ? page.client.textUsername : ""
        onEditingFinished: {
            if (page.client)
                page.client.textUsername = text
            page.hideError()
        }
    }
    VxTextInput {
        objectName: "passwordField"
        Layout.fillWidth: true
        label: qsTr("Password")
        labelWidth: page.labelWidth
        echoMode: TextInput.Password
        enabled: page.editable
        text: page.client ? page.client.textPassword : ""
        onEditingFinished: {
            if (page.client)
                page.client.textPassword = text
            page.hideError()
        }
    }
    VxCheckBox {
        objectName: "sslBox"
        text: qsTr("Use SSL/TLS")
        enabled: page.editable
        checked: !page.client || page.client.textUseSSL === undefined || page.client.textUseSSL
        onToggled: if (page.client) page.client.textUseSSL = checked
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
    Item { Layout.fillHeight: true }
}
