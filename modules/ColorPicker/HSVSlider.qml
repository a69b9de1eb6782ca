import QtQuick
import ColorPicker

// The hue, saturation, value and alpha of the backend's colour, each on a slider whose
// track shows what that component alone would make of the colour.
Item {
    id: root

    required property ColorPickerBackend backend
    readonly property color current: backend.currentColor
    // A colour without hue (white, grey, black) shows hue 0.
    readonly property real hue: Math.max(0, current.hsvHue)

    signal editFinished()

    implicitWidth: 300
    implicitHeight: channels.implicitHeight

    Gradient {
        id: hueCircle
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#ff0000" }
        GradientStop { position: 60 / 360; color: "#ffff00" }
        GradientStop { position: 120 / 360; color: "#00ff00" }
        GradientStop { position: 180 / 360; color: "#00ffff" }
        GradientStop { position: 240 / 360; color: "#0000ff" }
        GradientStop { position: 300 / 360; color: "#ff00ff" }
        GradientStop { position: 1; color: "#ff0000" }
    }

    Column {
        id: channels
        width: parent.width
        spacing: 1

        Repeater {
            model: [
                { label: "H", value: () => root.hue,
                  at: (c, v) => Qt.hsva(v, c.hsvSaturation, c.hsvValue, c.a) },
                { label: "S", value: () => root.current.hsvSaturation,
                  at: (c, v) => Qt.hsva(root.hue, v, c.hsvValue, c.a) },
                { label: "V", value: () => root.current.hsvValue,
                  at: (c, v) => Qt.hsva(root.hue, c.hsvSaturation, v, c.a) },
                { label: "A", value: () => root.current.a,
                  at: (c, v) => Qt.hsva(root.hue, c.hsvSaturation, c.hsvValue, v) }
            ]
            delegate: ColorSlider {
                required property var modelData
                required property int index

                objectName: "slider" + modelData.label
                width: channels.width
                height: 32
                label: modelData.label
                value: modelData.value()
                // From the component at 0 to the current colour; the hue track is the hue circle.
                sliderBackgroundGradient: index === 0 ? hueCircle : componentTrack
                Gradient {
                    id: componentTrack
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: modelData.at(root.current, 0) }
                    GradientStop { position: 1; color: root.current }
                }

                onValueModified: (newValue) => root.backend.currentColor = modelData.at(root.current, newValue)
                onEditFinished: root.editFinished()
            }
        }
    }
}
