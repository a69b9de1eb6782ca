import QtQuick
import QtQuick.Controls.Basic
import "textkeys.js" as TextKeys

// A spin box in the look of the other controls, with an optional caption at its
// left. Its text field hands the undo keys to the configuration presenter.
SpinBox {
    id: control

    property string label
    property real labelWidth: label !== "" ? captionText.implicitWidth : 0
    readonly property real labelSpace: label !== "" ? labelWidth + Style.dimensionSpacing : 0
    readonly property real buttonWidth: Style.dimensionControlImplicitHeight
    property color foregroundColor: hovered ? Style.colorForegroundHover : Style.colorForeground

    editable: true
    implicitHeight: Style.dimensionControlImplicitHeight
    implicitWidth: labelSpace + Style.dimensionControlImplicitWidth
    leftInset: labelSpace
    leftPadding: labelSpace + buttonWidth + Style.dimensionPadding
    rightPadding: buttonWidth + Style.dimensionPadding
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    VxText {
        id: captionText
        visible: control.label !== ""
        width: control.labelWidth
        height: control.height
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: control.label
        font: control.font
    }

    contentItem: TextInput {
        id: spinField
        text: control.displayText
        font: control.font
        color: control.foregroundColor
        selectionColor: Qt.darker(Style.colorPrimary, 2)
        selectedTextColor: Style.colorForegroundHighlight
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: control.inputMethodHints
        selectByMouse: true
        clip: true

        Keys.onPressed: (event) => {
            const presenter = typeof config !== "undefined" ? config : null
            if (TextKeys.handleUndoKeys(event, presenter, spinField))
                event.accepted = true
        }
    }

    down.indicator: Rectangle {
        x: control.labelSpace
        height: control.height
        width: control.buttonWidth
        color: control.down.pressed ? Style.colorControlPressed
             : control.down.hovered ? Style.colorControlHover : Style.colorControl
        border.width: Style.dimensionControlBorderWidth
        border.color: Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
        VxText {
            anchors.centerIn: parent
            text: "\u2212"
            color: control.down.hovered ? Style.colorForegroundHover : Style.colorForeground
        }
    }

    up.indicator: Rectangle {
        x: control.width - width
        height: control.height
        width: control.buttonWidth
        color: control.up.pressed ? Style.colorControlPressed
             : control.up.hovered ? Style.colorControlHover : Style.colorControl
        border.width: Style.dimensionControlBorderWidth
        border.color: Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
        VxText {
            anchors.centerIn: parent
            text: "+"
            color: control.up.hovered ? Style.colorForegroundHover : Style.colorForeground
        }
    }

    background: Rectangle {
        implicitWidth: Style.dimensionControlImplicitWidth
        implicitHeight: Style.dimensionControlImplicitHeight
        radius: Style.dimensionControlRadius
        color: Style.colorControl
        border.width: Style.dimensionControlBorderWidth
        border.color: control.activeFocus ? Style.colorPrimary
                                          : Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
    }
}
