import QtQuick

// One glyph of the icon font, centred in a square of the item's smaller side.
Item {
    id: root

    property string codePoint
    property color color: Style.colorForeground
    property real iconRotation: 0

    implicitWidth: 24
    implicitHeight: 24

    Text {
        readonly property real side: Math.min(root.width, root.height)

        anchors.centerIn: parent
        width: side
        height: side
        text: root.codePoint
        color: root.color
        rotation: root.iconRotation
        font.family: Style.iconFontFamily
        font.pixelSize: Math.max(1, side)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
