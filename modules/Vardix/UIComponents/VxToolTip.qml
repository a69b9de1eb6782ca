import QtQuick
import QtQuick.Controls.Basic

ToolTip {
    id: control

    delay: 250
    contentItem: VxText {
        text: control.text
        font: control.font
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        color: Style.colorBackground
        border.width: 1
        border.color: Style.colorBorderAlt
    }
}
