import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Vardix.UIComponents
import Vardix.Misc

// The telemetry connection page: server, saved vehicle, credentials, SSL, and
// connect or disconnect. Reads the context property "telemetryClient".
SettingsPanel {
    id: page

    readonly property var client: typeof telemetryClient !== "undefined" ? telemetryClient : null
    readonly property bool connected: client !== null && client.connected
    readonly property int labelWidth: 120

    label: qsTr("Connection Settings")
    growToFitContents: false
    // Return connects, and never disconnects: pressed to finish an edit it must not end
    // the connection.
    defaultButton: connected ? null : connectButton

    ServerPresetBox {
        id: serverBox
        objectName: "serverBox"
        Layout.fillWidth: true
        labelWidth: page.labelWidth
        service: "telemetry"
        initialHost: page.client ? page.client.host : ""
        focus: true
        onHostChosen: (host) => { if (page.client) page.client.host = host }
    }
    VxTextInput {
        objectName: "hostField"
        Layout.fillWidth: true
        label: qsTr("Host")
        labelWidth: page.labelWidth
        enabled: serverBox.custom
        text: page.client ? page.client.host : ""
        onEditingFinished: if (page.client) page.client.host = text
    }
    SavedVehicleBox {
        objectName: "vehicleBox"
        Layout.fillWidth: true
        labelWidth: page.labelWidth
        onVehicleChosen: (name, password) => {
            if (!page.client)
                return
            page.client.username = name
            page.client.password = password
        }
    }
    VxTextInput {
        objectName: "vehicleNameField"
        Layout.fillWidth: true
        label: qsTr("Vehicle Name")
        labelWidth: page.labelWidth
        text: page.client ? page.client.username : ""
        onEditingFinished: if (page.client) page.client.username = text
    }
    VxTextInput {
        objectName: "passwordField"
        Layout.fillWidth: true
        label: qsTr("Password")
        labelWidth: page.labelWidth
        echoMode: TextInput.Password
        text: page.client ? page.client.password : ""
        onEditingFinished: if (page.client) page.client.password = text
    }
    VxCheckBox {
        objectName: "sslBox"
        text: qsTr("Use SSL")
        checked: page.client !== null && page.client.useSSL
        onToggled: if (page.client) page.client.useSSL = checked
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
                page.client.disconnect()
            else
                page.client.loginAndConnect()
        }
    }
}
