import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// A modal page over the window. Its content component is loaded only while it
// is open, and dropped when it closes. The page shows once it is whole: it is
// built a part at a time, and a part shown early stands where the rest of the
// page will push it, so a click could land on a control that moves away.
//
// It takes its preferred size wherever the window has room; in a smaller
// window it shrinks to fit with its close button in sight, and its page
// scrolls, so that every control stays within reach.
Popup {
    id: popup

    property Component deferredContentItem
    readonly property Item loadedContent: contentLoader.item
    property real preferredWidth: parent ? parent.width * 0.75 : 0
    property real preferredHeight: parent ? parent.height * 0.75 : 0

    // The background reaches this far right of the page, so that the close
    // button does not cover it.
    readonly property int closeButtonGutter: 40
    readonly property int windowMargin: Style.dimensionPadding * 2

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    // Centred, the gutter needs its room on both sides.
    width: parent ? Math.max(0, Math.min(preferredWidth, parent.width - 2 * (windowMargin + closeButtonGutter)))
                  : preferredWidth
    height: parent ? Math.max(0, Math.min(preferredHeight, parent.height - 2 * windowMargin)) : preferredHeight
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: Style.dimensionPadding * 2
    rightInset: -closeButtonGutter

    contentItem: Flickable {
        id: pageView
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        // A page is never squeezed below the height it asks for.
        contentHeight: Math.max(height, contentLoader.item ? contentLoader.item.implicitHeight : 0)
        ScrollBar.vertical: VxScrollBar {}

        Loader {
            id: contentLoader
            width: pageView.width - pageView.ScrollBar.vertical.width
            height: pageView.contentHeight
            focus: true
            active: popup.visible && popup.deferredContentItem !== null
            asynchronous: true
            visible: status === Loader.Ready
            sourceComponent: popup.deferredContentItem
        }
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
