import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A slider with optional number fields for its bounds at either side.
Item {
    id: root

    property real from: 0
    property real to: 1
    property real value: 0.5
    readonly property alias pressed: slider.pressed
    property real stepSize: 0
    property alias focusPolicy: slider.focusPolicy
    property alias snapMode: slider.snapMode
    property bool showTextInput: false
    property alias lowText: lowInput.text
    property alias highText: highInput.text

    signal moved()
    signal lowTextEditingFinished()
    signal highTextEditingFinished()

    implicitWidth: 200
    implicitHeight: Style.dimensionControlImplicitHeight
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    RowLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing

        VxTextInput {
            id: lowInput
            visible: root.showTextInput
            Layout.preferredWidth: 50
            text: root.from
            onEditingFinished: root.lowTextEditingFinished()
        }
        Slider {
            id: slider
            Layout.fillWidth: true
            Layout.fillHeight: true
            from: root.from
            to: root.to
            value: root.value
            stepSize: root.stepSize
            onMoved: {
                root.value = value
                root.moved()
            }

            background: Rectangle {
                x: slider.leftPadding
                y: slider.topPadding + (slider.availableHeight - height) / 2
                width: slider.availableWidth
                height: 2
                color: Style.colorForegroundDisabled

                Rectangle {
                    width: slider.visualPosition * parent.width
                    height: parent.height
                    color: Style.colorForeground
                }
            }
            handle: Rectangle {
                x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                y: slider.topPadding + (slider.availableHeight - height) / 2
                width: 16
                height: 16
                radius: 8
                color: Style.colorControl
                border.width: 2
                border.color: slider.activeFocus ? Style.colorFocusHint : Style.colorForeground
            }
        }
        VxTextInput {
            id: highInput
            visible: root.showTextInput
            Layout.preferredWidth: 50
            text: root.to
            onEditingFinished: root.highTextEditingFinished()
        }
    }
}
