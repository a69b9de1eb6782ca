import QtQuick
import QtQuick.Controls.Basic

// A menu that, when reopened, highlights the item that was current last time.
Menu {
    id: menu

    property bool rememberPosition: true
    property int lastIndex: -1
    // The glyph of the row that opens this menu as a sub-menu.
    property string iconName: ""

    padding: 2
    delegate: VxMenuItem {}

    onAboutToHide: lastIndex = currentIndex
    onOpened: if (rememberPosition && lastIndex >= 0) currentIndex = lastIndex

    background: Rectangle {
        implicitWidth: 270
        color: Style.menuBackgroundColour
        border.width: 1
        border.color: Style.colorBorder
    }
}
