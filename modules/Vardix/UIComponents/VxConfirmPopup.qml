import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Asks before an action, with the margins of the program's other questions. The buttons
// take no focus: the keyboard answers through accept() and reject(), called by the control
// that opened it, Return accepting. Yes is marked as the default for that.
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
    padding: Style.dimensionQuestionPadding

    background: Rectangle {
        color: Style.colorBackground
        border.width: 1
        border.color: Style.colorLayer4
    }

    contentItem: ColumnLayout {
        spacing: Style.dimensionQuestionSpacing

        VxText {
            objectName: "confirmMessage"
            Layout.fillWidth: true
            Layout.maximumWidth: Style.dimensionQuestionTextWidth
            text: popup.message
            wrapMode: Text.Wrap
        }
        RowLayout {
            spacing: Style.dimensionSpacing
            Layout.fillWidth: true

            VxButton {
                objectName: "confirmYes"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                focusPolicy: Qt.NoFocus
                highlighted: true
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
