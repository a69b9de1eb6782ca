import QtQuick
import QtQuick.Controls.Basic

TabBar {
    id: bar

    property int uiLayer: 0
    property color backgroundColor: Style.colorBackground
    property real tabSpacing: 4

    spacing: tabSpacing
    clip: true
    contentHeight: 28

    background: Rectangle {
        color: bar.backgroundColor
    }
}
