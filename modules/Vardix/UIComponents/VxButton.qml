import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl

Button {
    id: control

    property bool iconOnly: false
    property color foregroundColorOverride: Style.colorForeground
    property color hoverColorOverride: Style.colorForegroundHover
    property color backgroundColorOverride: Style.colorControl
    // Highlighted marks the button that Return chooses where it has no focus, as in a question.
    property color foregroundColor: hovered || activeFocus || highlighted ? hoverColorOverride : foregroundColorOverride

    implicitHeight: Style.dimensionControlImplicitHeight
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    padding: Style.dimensionPadding
    horizontalPadding: Style.dimensionPadding * 2
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled
    display: iconOnly ? AbstractButton.IconOnly : AbstractButton.TextUnderIcon
    icon.color: foregroundColor

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    Keys.onReturnPressed: (event) => { control.clicked(); event.accepted = true }
    Keys.onEnterPressed: (event) => { control.clicked(); event.accepted = true }

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        icon: control.icon
        text: control.text
        font: control.font
        color: control.foregroundColor
    }

    background: Rectangle {
        implicitWidth: control.iconOnly ? Style.dimensionControlImplicitHeight : 60
        implicitHeight: Style.dimensionControlImplicitHeight
        radius: Style.dimensionControlRadius
        color: control.iconOnly ? "transparent"
             : control.pressed ? Style.colorControlPressed
             : control.hovered ? Style.colorControlHover
             : control.backgroundColorOverride
        border.width: control.iconOnly ? 0
                    : control.highlighted ? Style.dimensionControlBorderWidth * 2
                    : Style.dimensionControlBorderWidth
        border.color: control.highlighted ? Style.colorForegroundActive
                                          : Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
    }
}
