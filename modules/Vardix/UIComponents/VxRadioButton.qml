import QtQuick
import QtQuick.Controls.Basic

RadioButton {
    id: control

    property color foregroundColorOverride: Style.colorForeground
    property color hoverColorOverride: Style.colorForegroundHover
    property color backgroundColorOverride: Style.colorControl
    property color foregroundColor: hovered || activeFocus ? hoverColorOverride : foregroundColorOverride

    implicitHeight: Style.dimensionControlImplicitHeight
    implicitWidth: Math.max(implicitBackgroundWidth, leftPadding + implicitContentWidth + rightPadding)
    padding: Style.dimensionPadding
    leftPadding: Style.dimensionSpacing + indicator.width + Style.dimensionSpacing
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    function activate() {
        if (!checked) {
            toggle()
            toggled()
        }
        clicked()
    }
    Keys.onReturnPressed: (event) => { activate(); event.accepted = true }
    Keys.onEnterPressed: (event) => { activate(); event.accepted = true }

    indicator: Rectangle {
        x: Style.dimensionSpacing
        y: (control.height - height) / 2
        width: 16
        height: 16
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: control.foregroundColor

        Rectangle {
            anchors.centerIn: parent
            width: 8
            height: 8
            radius: 4
            color: control.foregroundColor
            visible: control.checked
        }
    }

    contentItem: VxText {
        text: control.text
        font: control.font
        color: control.foregroundColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitHeight: Style.dimensionControlImplicitHeight
        radius: Style.dimensionControlRadius
        color: control.pressed ? Style.colorControlPressed
             : control.hovered ? Style.colorControlHover
             : control.backgroundColorOverride
        border.width: Style.dimensionControlBorderWidth
        border.color: Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
    }
}
