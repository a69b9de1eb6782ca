import QtQuick
import QtQuick.Controls.Basic

MenuBar {
    id: bar

    padding: 2

    delegate: MenuBarItem {
        id: barItem

        opacity: enabled ? 1 : 0.3
        contentItem: VxText {
            text: barItem.text
            font: barItem.font
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            color: barItem.highlighted ? Style.colorPrimary : Style.colorForeground
        }
        background: Rectangle {
            color: barItem.highlighted ? Style.menuHighlightColour : "transparent"
        }
    }

    background: Item {}
}
