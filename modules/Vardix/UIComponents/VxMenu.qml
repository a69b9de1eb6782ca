import QtQuick
import QtQuick.Controls.Basic

// A menu that, when reopened, highlights the item that was current last time.
Menu {
    id: menu

    property bool rememberPosition: true
    property int lastIndex: -1
    // The glyph of the row that opens this menu as a sub-menu.
    property string iconName: ""
    // The title that opens this menu in a menu bar, set by the bar.
    property Item barTitle: null

    // A bar's menu put away by Escape or by a row chosen with the keys, while the pointer
    // rests on its title, would leave the bar opening menus: the pointer passing over
    // another title would open that one, and the next click on a title would close instead
    // of open. The bar lets go of its menus only for a title that the pointer is off or that
    // is disabled, so the title is disabled while the menu hides.
    function releaseBarTitle() {
        const title = barTitle
        if (!title || !title.hovered || !title.enabled)
            return
        title.enabled = false
        Qt.callLater(() => title.enabled = true)
    }

    padding: 2
    delegate: VxMenuItem {}
    // As wide as its widest row, so that no row is cut in any language.
    contentWidth: {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const row = itemAt(i)
            if (row)
                widest = Math.max(widest, row.implicitWidth)
        }
        return widest
    }

    onAboutToHide: {
        lastIndex = currentIndex
        releaseBarTitle()
    }
    // A row that opens a sub-menu opens it when the pointer comes onto it, but
    // not while it is current already: such a row is not highlighted again.
    onOpened: {
        const row = itemAt(lastIndex)
        if (rememberPosition && row && !row.subMenu)
            currentIndex = lastIndex
    }
    // The menu gives the keyboard focus only to menu items: a row of another
    // kind (the radio rows of a choice) takes it itself when it becomes
    // current, so that Return and Enter reach it.
    onCurrentIndexChanged: {
        const row = itemAt(currentIndex)
        if (row && typeof row.activate === "function")
            row.forceActiveFocus(Qt.TabFocusReason)
    }

    background: Rectangle {
        implicitWidth: 270
        color: Style.menuBackgroundColour
        border.width: 1
        border.color: Style.colorBorder
    }
}
