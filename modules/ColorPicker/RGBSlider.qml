import QtQuick
import ColorPicker

// The red, green, blue and alpha of the backend's colour, each on a slider whose track
// shows what that channel alone would make of the colour.
Item {
    id: root

    required property ColorPickerBackend backend
    readonly property color current: backend.currentColor

    signal editFinished()

    implicitWidth: 300
    implicitHeight: channels.implicitHeight

    Column {
        id: channels
        width: parent.width
        spacing: 1

        Repeater {
            model: [
                { label: "R", value: () => root.current.r, at: (c, v) => Qt.rgba(v, c.g, c.b, c.a), opaque: true },
                { label: "G", value: () => root.current.g, at: (c, v) => Qt.rgba(c.r, v, c.b, c.a), opaque: true },
                { label: "B", value: () => root.current.b, at: (c, v) => Qt.rgba(c.r, c.g, v, c.a), opaque: true },
                { label: "A", value: () => root.current.a, at: (c, v) => Qt.rgba(c.r, c.g, c.b, v), opaque: false }
            ]
            delegate: ColorSlider {
                required property var modelData

                objectName: "slider" + modelData.label
                width: channels.width
                height: 32
                label: modelData.label
                value: modelData.value()
                sliderBackgroundGradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: track(0) }
                    GradientStop { position: 1; color: track(1) }
                }

                // The colour with this channel at `v`; fully opaque but on the alpha track.
                function track(v) {
                    const c = modelData.at(root.current, v)
                    return modelData.opaque ? Qt.rgba(c.r, c.g, c.b, 1) : c
                }

                onValueModified: (newValue) => root.backend.currentColor = modelData.at(root.current, newValue)
                onEditFinished: root.editFinished()
            }
        }
    }
}
