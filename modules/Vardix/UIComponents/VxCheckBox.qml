import QtQuick
import QtQuick.Controls.Basic

// A check box whose label comes first; the box follows it.
CheckBox {
    id: control

    property real labelWidth: labelText.implicitWidth
    property bool showBox: true
    readonly property real labelSpace: text !== "" ? labelWidth + spacing : 0
    property color foregroundColor: hovered ? Style.colorForegroundHover : Style.colorForeground

    spacing: Style.dimensionSpacing
    padding: 0
    implicitHeight: Style.dimensionControlImplicitHeight
    implicitWidth: labelSpace + indicator.width
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    function activate() {
        toggle()
        toggled()
        clicked()
    }
    Keys.onReturnPressed: (event) => { activate(); event.accepted = true }
    Keys.onEnterPressed: (event) => { activate(); event.accepted = true }

    contentItem: Item {
        VxText {
            id: labelText
            width: control.labelWidth
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: control.text
            font: control.font
            color: control.foregroundColor
            opacity: control.enabled ? 1 : 0.5
        }
    }

    indicator: Rectangle {
        x: control.labelSpace
        y: (control.height - height) / 2
        width: 18
        height: 18
        radius: Style.dimensionControlRadius
        color: Style.colorControl
        border.width: control.showBox ? 1 : 0
        border.color: control.activeFocus ? Style.colorPrimary
                                          : Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)

        // The tick: a short and a long stroke.
        Item {
            objectName: "tick"
            anchors.fill: parent
            opacity: control.checkState === Qt.Checked ? 1 : 0
            Behavior on opacity {
                NumberAnimation { duration: Style.animationDurationFast }
            }
            Rectangle {
                x: 3; y: 9
                width: 6; height: 2
                rotation: 45
                transformOrigin: Item.Left
                color: control.foregroundColor
            }
            Rectangle {
                x: 7; y: 13
                width: 10; height: 2
                rotation: -55
                transformOrigin: Item.Left
                color: control.foregroundColor
            }
        }
    }
}
