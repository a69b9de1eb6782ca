import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Asks before an action. The buttons take no focus: the keyboard answers
// through accept() and reject(), called by the control that opened it.
Popup {
    id: popup

    property string message: qsTr("Are you sure?")
    property string yesText: qsTr("Yes")
    property string noText: qsTr("No")

    signal accepted()
    signal rejected()

    function accept() {
        accepted()
        close()
    }
    function reject() {
        rejected()
        close()
    }

    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: parent
    padding: Style.dimensionPadding

    background: Rectangle {
        color: Style.colorBackground
        border.width: 1
        border.color: Style.colorLayer4
    }

    contentItem: ColumnLayout {
        spacing: Style.dimensionSpacing

        VxText {
            objectName: "confirmMessage"
            Layout.alignment: Qt.AlignHCenter
            text: popup.message
        }
        RowLayout {
            spacing: Style.dimensionSpacing
            Layout.fillWidth: true

            VxButton {
                objectName: "confirmYes"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                focusPolicy: Qt.NoFocus
                text: popup.yesText
                onClicked: popup.accept()
            }
            VxButton {
                objectName: "confirmNo"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                focusPolicy: Qt.NoFocus
                text: popup.noText
                onClicked: popup.reject()
            }
        }
    }
}
