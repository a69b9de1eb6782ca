import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// A modal page over the window. Its content component is loaded only while it
// is open, and dropped when it closes.
Popup {
    id: popup

    property Component deferredContentItem
    readonly property Item loadedContent: contentLoader.item

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width * 0.75 : 0
    height: parent ? parent.height * 0.75 : 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: Style.dimensionPadding * 2
    rightInset: -40

    contentItem: Loader {
        id: contentLoader
        focus: true
        active: popup.visible && popup.deferredContentItem !== null
        asynchronous: true
        sourceComponent: popup.deferredContentItem
    }

    background: Rectangle {
        color: Style.colorBackground
        border.width: 1
        border.color: Style.colorForegroundActive

        VxFontIconButton {
            objectName: "popupClose"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Style.dimensionPadding
            codePoint: FontIcons.close
            focusPolicy: Qt.NoFocus
            onClicked: popup.close()
        }
    }
}
