import QtQuick
import QtQuick.Controls.Basic

MenuBar {
    id: bar

    padding: 2

    delegate: MenuBarItem {
        id: barItem

        // The menu needs its title to put the bar at rest when it is put away while the
        // pointer rests here.
        Component.onCompleted: if (menu && menu.barTitle !== undefined) menu.barTitle = barItem
        // Only a menu that cannot open dims its title: the title is disabled for a moment
        // while its menu hides.
        opacity: !menu || menu.enabled ? 1 : 0.3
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
