import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A question or a notice over the file dialog, which stays open beneath it. The dismissing
// button has the focus, so that Return, like Escape, changes nothing; going ahead takes a
// click or Tab first.
Popup {
    id: notice

    property string message
    // The button that goes ahead; a notice that only informs has none ("").
    property string confirmText
    property string dismissText
    // Set by the button that goes ahead, for the moment the notice closes.
    property bool confirming: false

    signal confirmed()
    signal dismissed()

    function show(text) {
        message = text
        confirming = false
        open()
    }

    modal: true
    focus: true
    // Above the file dialog, which Qt puts back into the window each time it opens.
    z: 1
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: parent
    width: parent ? Math.min(implicitWidth, parent.width * 0.8) : implicitWidth
    padding: Style.dimensionQuestionPadding

    onOpened: dismissButton.forceActiveFocus()
    onClosed: confirming ? confirmed() : dismissed()

    background: Rectangle {
        color: Style.colorBackground
        border.width: 1
        border.color: Style.colorForegroundActive
    }

    contentItem: ColumnLayout {
        spacing: Style.dimensionQuestionSpacing

        VxText {
            objectName: "noticeText"
            Layout.fillWidth: true
            Layout.maximumWidth: Style.dimensionQuestionTextWidth
            text: notice.message
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Style.dimensionSpacing

            VxButton {
                id: confirmButton
                objectName: "confirmButton"
                visible: notice.confirmText !== ""
                text: notice.confirmText
                onClicked: {
                    notice.confirming = true
                    notice.close()
                }
                KeyNavigation.tab: dismissButton
            }
            VxButton {
                id: dismissButton
                objectName: "dismissButton"
                text: notice.dismissText
                onClicked: notice.close()
                KeyNavigation.tab: confirmButton.visible ? confirmButton : dismissButton
            }
        }
    }
}
