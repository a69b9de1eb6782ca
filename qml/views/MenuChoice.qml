import QtQuick
import Vardix.UIComponents

// One row of a choice in a menu (a language, a window count, a window type):
// checked while its value is the chosen one, and acting only when toggled on.
VxRadioButton {
    id: choice

    property bool isChosen: false

    signal chosen()

    width: parent ? parent.width : implicitWidth
    checked: isChosen
    onToggled: {
        if (checked)
            chosen()
        // The row follows the setting again, whatever the click did to it.
        checked = Qt.binding(() => choice.isChosen)
    }
}
