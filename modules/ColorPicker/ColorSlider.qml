import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import ColorPicker

// One channel of a colour from 0 to 1: a label, a field to type the number in (Plus and
// Minus step it) and a slider over a track of the channel's colours. The owner applies
// valueModified and hands the new value back through `value`.
Control {
    id: control

    property string label
    property real value: 0
    property color sliderBackgroundColor: "transparent"
    property Gradient sliderBackgroundGradient: null

    signal editFinished()
    signal valueModified(real newValue)

    implicitHeight: 32
    leftPadding: 12

    function clamped(number) {
        return Math.min(1, Math.max(0, number))
    }
    function showValue() {
        field.text = control.value.toFixed(3)
    }
    onValueChanged: {
        showValue()
        // The slider keeps its own copy: the echo of its own move changes nothing.
        if (slider.value !== control.value)
            slider.value = control.value
    }
    Component.onCompleted: {
        showValue()
        slider.value = control.value
    }

    contentItem: RowLayout {
        spacing: 0

        Text {
            Layout.minimumWidth: 18
            text: control.label
            color: "white"
            font.pixelSize: 14
        }

        TextField {
            id: field
            objectName: "field"
            Layout.preferredWidth: 20
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: acceptableInput ? "white" : "#FF0000"
            validator: TextFieldDoubleValidator {
                bottom: 0
                top: 1
                decimals: 3
            }
            background: Rectangle {
                color: "#181818"
                border.color: field.activeFocus ? "#0080FF" : "#606060"
                border.width: field.activeFocus ? 2 : 1
            }
            HoverHandler { id: fieldHover }
            ToolTip {
                objectName: "keysTip"
                delay: 1500
                timeout: 3000
                visible: fieldHover.hovered
                text: qsTr("Use the Plus or Minus key to increase or decrease values.\nPress Shift or Ctrl+Shift Key to more precise adjustments")
            }

            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Plus || event.key === Qt.Key_Minus) {
                    const shift = event.modifiers & Qt.ShiftModifier
                    const step = shift && (event.modifiers & Qt.ControlModifier) ? 0.001 : shift ? 0.01 : 0.1
                    const direction = event.key === Qt.Key_Plus ? 1 : -1
                    control.valueModified(control.clamped(control.value + direction * step))
                    event.accepted = true
                } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    if (field.acceptableInput) {
                        control.valueModified(control.clamped(parseFloat(field.text)))
                        control.editFinished()
                    } else {
                        control.showValue()
                    }
                    event.accepted = true
                }
            }
            onActiveFocusChanged: {
                if (!activeFocus) {
                    control.showValue()
                    control.editFinished()
                }
            }
        }

        Slider {
            id: slider
            objectName: "slider"
            Layout.preferredWidth: 80
            Layout.fillWidth: true
            Layout.fillHeight: true
            from: 0
            to: 1
            activeFocusOnTab: false
            wheelEnabled: true
            padding: 0

            onMoved: {
                control.valueModified(value)
                if (!pressed)
                    settled.restart()
            }
            onPressedChanged: {
                if (!pressed)
                    control.editFinished()
            }
            Keys.onReturnPressed: control.editFinished()
            Keys.onEnterPressed: control.editFinished()

            // Wheel and key moves come one by one: the edit is finished once they stop.
            Timer {
                id: settled
                interval: 300
                onTriggered: control.editFinished()
            }

            background: Item {
                implicitHeight: 32

                Image {
                    anchors.fill: parent
                    source: "assets/alphaBackground.png"
                    fillMode: Image.Tile
                }
                Rectangle {
                    anchors.fill: parent
                    color: control.sliderBackgroundColor
                    gradient: control.sliderBackgroundGradient
                }
            }

            handle: Rectangle {
                x: slider.visualPosition * (slider.availableWidth - width)
                width: 2
                height: 32
                color: slider.pressed ? "#f0f0f0" : "#f6f6f6"
                border.color: "#bdbebf"
            }
        }
    }
}
