import QtQuick
import QtQuick.Controls.Basic
import Vardix.UIComponents

// One row of a choice in a menu (a language, a window count, a window type):
// checked while its value is the chosen one, and acting only when toggled on.
// Choosing a row, the chosen one too, closes its menu and the menus it opened
// from, as a menu item does.
VxRadioButton {
    id: choice

    property bool isChosen: false
    // The menu the row sits in.
    required property Menu menu

    signal chosen()

    width: parent ? parent.width : implicitWidth
    checked: isChosen
    onToggled: {
        if (checked)
            chosen()
        // The row follows the setting again, whatever the click did to it.
        checked = Qt.binding(() => choice.isChosen)
    }
    onClicked: menu.dismiss()
}
