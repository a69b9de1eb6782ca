import QtQuick
import QtQuick.Layouts
import Vardix.UIComponents

// The frame of a settings page: a title strip over the page's rows, each layer
// a shade lighter than the one around it. Return, or Enter on the keypad, presses the
// page's default button, as in a desktop form.
Rectangle {
    id: panel

    property int uiLayer: 1
    property string label
    property alias font: titleText.font
    property bool growToFitContents: true
    // The button Return presses wherever the item with the focus leaves the key alone: a
    // text field (which has stored its edit by then) or a closed combo box. None while null
    // or disabled.
    property Item defaultButton: null
    default property alias content: column.data

    function pressDefaultButton() {
        if (!defaultButton || !defaultButton.enabled)
            return false
        defaultButton.clicked()
        return true
    }

    color: Style.colorLayers[Math.min(uiLayer, Style.colorLayers.length - 1)]
    border.width: 1
    border.color: Qt.lighter(Style.colorForeground, Style.lightnessControlBorder)
    opacity: enabled ? 1 : 0.5
    implicitHeight: titleStrip.anchors.margins + titleStrip.height + column.implicitHeight + 2 * column.anchors.margins
    implicitWidth: column.implicitWidth + 2 * column.anchors.margins
    Keys.onReturnPressed: (event) => event.accepted = pressDefaultButton()
    Keys.onEnterPressed: (event) => event.accepted = pressDefaultButton()

    Rectangle {
        id: titleStrip
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Style.dimensionPadding
        height: titleText.implicitHeight + 2 * Style.dimensionPadding
        color: Style.colorLayers[Math.min(panel.uiLayer + 1, Style.colorLayers.length - 1)]

        VxText {
            id: titleText
            anchors.centerIn: parent
            text: panel.label
            font.pixelSize: Style.fontSizeHeaderPx
        }
    }

    ColumnLayout {
        id: column
        anchors.top: titleStrip.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Style.dimensionPadding * 2
        height: panel.growToFitContents ? implicitHeight
                                        : panel.height - y - anchors.margins
        spacing: Style.dimensionSpacing
    }
}
