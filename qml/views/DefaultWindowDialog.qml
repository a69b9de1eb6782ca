import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Vardix.UIComponents

// Asks for the logger's default window in milliseconds. "OK" (or Return in the
// field) hands the text to accept(), and the dialog closes only when accept()
// took it; otherwise the field shows its error colour.
VxPopup {
    id: dialog

    property real windowMs: 0
    property var accept: (text) => true

    function confirm() {
        if (accept(field.text))
            close()
        else
            field.externalError = true
    }

    preferredWidth: 400
    preferredHeight: 150
    onAboutToShow: {
        field.text = Number(windowMs).toFixed(0)
        field.externalError = false
    }
    onOpened: field.forceActiveFocus()

    contentItem: ColumnLayout {
        spacing: Style.dimensionSpacing

        VxText {
            Layout.leftMargin: Style.dimensionPadding * 2
            Layout.topMargin: Style.dimensionPadding * 2
            text: qsTr("Set Default Window (ms)")
            font.bold: true
        }
        VxTextInput {
            id: field
            objectName: "windowField"
            Layout.fillWidth: true
            Layout.leftMargin: Style.dimensionPadding * 2
            Layout.rightMargin: Style.dimensionPadding * 2
            label: qsTr("Window Duration (ms)")
            onTextEdited: externalError = false
            onAccepted: dialog.confirm()
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: Style.dimensionPadding * 2
            Layout.bottomMargin: Style.dimensionPadding * 2
            spacing: Style.dimensionSpacing

            VxButton {
                objectName: "okButton"
                text: qsTr("OK")
                onClicked: dialog.confirm()
            }
            VxButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
        }
    }
}
