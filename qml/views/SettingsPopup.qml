import QtQuick
import QtQuick.Controls.Basic
import Vardix.UIComponents

// The pop-up of a settings page opened from the menu: only Escape closes it.
VxPopup {
    closePolicy: Popup.CloseOnEscape
}
