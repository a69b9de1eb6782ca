import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Vardix.UIComponents
import Vardix.Misc

// The saved vehicles: add one, fill the fields from one, or delete one.
// Reads the context property "savedCredentialsModel".
SettingsPanel {
    id: page

    readonly property var credentials: typeof savedCredentialsModel !== "undefined" ? savedCredentialsModel : null
    readonly property int formLabelWidth: 100
    property int selectedRow: -1

    function select(row) {
        if (!credentials || row < 0 || row >= list.count)
            return
        selectedRow = row
        nameField.text = credentials.nameAt(row)
        passwordField.text = credentials.passwordAt(row)
    }

    label: qsTr("Saved Vehicles")
    growToFitContents: false
    defaultButton: saveButton

    VxTextInput {
        id: nameField
        objectName: "nameField"
        Layout.fillWidth: true
        focus: true
        label: qsTr("Vehicle Name")
        labelWidth: page.formLabelWidth
        placeholderText: qsTr("Enter vehicle name\u2026")
    }
    VxTextInput {
        id: passwordField
        objectName: "passwordField"
        Layout.fillWidth: true
        label: qsTr("Password")
        labelWidth: page.formLabelWidth
        echoMode: TextInput.Password
        placeholderText: qsTr("Enter password\u2026")
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Style.dimensionSpacing

        VxButton {
            id: saveButton
            objectName: "saveButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTr("Save")
            enabled: page.credentials !== null && nameField.text.trim() !== ""
            onClicked: {
                page.credentials.add(nameField.text.trim(), passwordField.text)
                nameField.text = ""
                passwordField.text = ""
            }
        }
        VxButton {
            objectName: "deleteButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTr("Delete Selected")
            enabled: page.credentials !== null && page.selectedRow >= 0 && list.count > 0
            onClicked: {
                page.credentials.remove(page.selectedRow)
                page.selectedRow = -1
            }
        }
    }
    VxText {
        Layout.topMargin: Style.dimensionPadding
        text: qsTr("Saved Vehicles")
        font.bold: true
    }
    ListView {
        id: list
        objectName: "vehicleList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 240)
        clip: true
        model: page.credentials
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        ScrollBar.vertical: VxScrollBar {}

        Keys.onUpPressed: page.select(Math.max(0, page.selectedRow - 1))
        Keys.onDownPressed: page.select(Math.min(count - 1, page.selectedRow + 1))

        delegate: Rectangle {
            id: row

            required property int index
            required property string name

            objectName: "vehicleRow"
            width: list.width
            height: 36
            color: index === page.selectedRow ? Style.colorLayer3 : "transparent"
            border.width: list.activeFocus && index === page.selectedRow ? 1 : 0
            border.color: Style.colorPrimary

            RowLayout {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 8

                VxText {
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: row.name
                }
                VxText {
                    text: "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"
                    color: Style.colorForegroundDisabled
                    font.pixelSize: 11
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: page.select(row.index)
            }
        }
    }
    Item { Layout.fillHeight: true }
}
