import QtQuick
import QtQuick.Controls.Basic

// A button showing one glyph of the icon font, optionally with a label, that
// can ask for confirmation before it emits confirmed().
AbstractButton {
    id: control

    property string codePoint
    property string label
    property string toolTipText
    property color foregroundColorOverride: Style.colorForeground
    property color hoverColorOverride: Style.colorForegroundHover
    property color backgroundColor: Style.colorControl
    property alias backgroundColorOverride: control.backgroundColor
    property int borderWidth: Style.dimensionControlBorderWidth
    property bool noIconPadding: false
    property bool largeMode: false
    property bool confirm: false
    property string confirmMessage: qsTr("Are you sure?")
    property string yesText: qsTr("Yes")
    property string noText: qsTr("No")
    readonly property bool confirming: confirmPopup.opened
    property color foregroundColor: hovered ? hoverColorOverride : foregroundColorOverride

    signal confirmed()

    function requestConfirmation() {
        if (confirm)
            confirmPopup.open()
        else
            confirmed()
    }

    implicitHeight: Style.dimensionControlImplicitHeight
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    padding: noIconPadding ? 0 : Style.dimensionPadding
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    onClicked: requestConfirmation()

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (confirmPopup.opened)
                confirmPopup.accept()
            else
                control.clicked()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape && confirmPopup.opened) {
            confirmPopup.close()
            event.accepted = true
        }
    }

    contentItem: Row {
        spacing: 4

        VxFontIcon {
            width: control.availableHeight
            height: control.availableHeight
            codePoint: control.codePoint
            color: control.foregroundColor
        }
        VxText {
            visible: control.label !== ""
            height: control.availableHeight
            verticalAlignment: Text.AlignVCenter
            text: control.label
            color: control.foregroundColor
            font.pixelSize: control.largeMode ? Math.max(1, control.availableHeight * 0.7) : Qt.application.font.pixelSize
        }
    }

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: Style.dimensionControlRadius
        color: control.backgroundColor
        border.width: control.borderWidth
        border.color: control.activeFocus ? Style.colorFocusHint
                                          : Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
    }

    VxToolTip {
        visible: control.hovered && control.toolTipText !== ""
        text: control.toolTipText
    }

    VxConfirmPopup {
        id: confirmPopup
        message: control.confirmMessage
        yesText: control.yesText
        noText: control.noText
        onAccepted: control.confirmed()
    }
}
