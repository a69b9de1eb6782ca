import QtQuick
import QtQuick.Controls.Basic

// A menu row: a check box for checkable items, else the icon-font glyph named
// by the item's icon name (a sub-menu's by the menu's iconName), then the
// text, and an arrow for sub-menus.
MenuItem {
    id: item

    readonly property string checkMark: "\ue876"

    // At least 200 wide, and wide enough for the whole text: the menu takes the width
    // of its widest row, so that no row is cut in any language.
    implicitWidth: Math.max(200, leftPadding + implicitContentWidth + rightPadding)
    implicitHeight: 25
    padding: 2
    leftPadding: 28
    // Room for the sub-menu arrow.
    rightPadding: subMenu ? 18 : 6
    opacity: enabled ? 1 : 0.3

    indicator: Item {
        x: 4
        width: 20
        height: 20
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            visible: item.checkable
            anchors.fill: parent
            radius: 3
            color: "transparent"
            border.width: 1
            border.color: Style.colorBorder
        }
        VxFontIcon {
            anchors.fill: parent
            codePoint: item.checkable ? (item.checked ? item.checkMark : "")
                     : item.subMenu ? (item.subMenu.iconName ? item.subMenu.iconName : "")
                     : item.icon.name
            color: item.highlighted ? Style.colorForegroundActive : Style.colorForeground
        }
    }

    arrow: Canvas {
        x: item.width - width - 6
        y: (item.height - height) / 2
        width: 6
        height: 10
        visible: item.subMenu !== null
        contextType: "2d"
        property color fill: item.highlighted ? Style.colorForegroundActive : Style.colorForeground
        onFillChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.moveTo(0, 0)
            ctx.lineTo(width, height / 2)
            ctx.lineTo(0, height)
            ctx.closePath()
            ctx.fillStyle = fill
            ctx.fill()
        }
    }

    contentItem: VxText {
        text: item.text
        font: item.font
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: item.highlighted ? Style.colorForegroundActive : Style.colorForeground
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 25
        color: item.highlighted ? Style.menuHighlightColour : "transparent"
        border.width: item.highlighted ? 1 : 0
        border.color: Style.colorPrimary
    }
}
