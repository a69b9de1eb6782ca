import QtQuick
import QtQuick.Controls.Basic

// Shown only while the content is larger than its view (or always on when
// asked); it takes no room while hidden.
ScrollBar {
    id: bar

    property int gutterSize: 12
    readonly property bool needed: policy === ScrollBar.AlwaysOn || (policy !== ScrollBar.AlwaysOff && size < 1.0)

    visible: needed
    padding: 0
    minimumSize: 0.05
    implicitWidth: orientation === Qt.Vertical ? (needed ? gutterSize : 0) : 0
    implicitHeight: orientation === Qt.Horizontal ? (needed ? gutterSize : 0) : 0

    contentItem: Rectangle {
        radius: 2
        color: bar.hovered || bar.pressed ? Style.colorPrimary : Qt.darker(Style.colorForeground, 2)
    }
    background: Rectangle {
        radius: 2
        color: Qt.lighter(Style.colorBackground, 2)
    }
}
