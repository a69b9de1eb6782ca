import QtQuick
import QtTest
import ColorPicker

// The RGB and HSV sliders show the channels of one backend colour and write a changed
// channel back as a whole colour; their tracks show what that channel would make of it.
Item {
    id: root
    width: 400
    height: 400

    ColorPickerBackend { id: backend }
    RGBSlider { id: rgb; width: 300; backend: backend }
    HSVSlider { id: hsv; y: 200; width: 300; backend: backend }
    SignalSpy { id: colorSpy; target: backend; signalName: "colorChanged" }
    SignalSpy { id: rgbFinishedSpy; target: rgb; signalName: "editFinished" }

    TestCase {
        name: "ChannelSliders"
        when: windowShown

        function slider(group, label) {
            return findChild(group, "slider" + label)
        }
        function stops(group, label) {
            const gradient = slider(group, label).sliderBackgroundGradient
            return [gradient.stops[0].color, gradient.stops[gradient.stops.length - 1].color]
        }
        function sameColor(actual, expected) {
            return Math.abs(actual.r - expected.r) < 0.002 && Math.abs(actual.g - expected.g) < 0.002
                && Math.abs(actual.b - expected.b) < 0.002 && Math.abs(actual.a - expected.a) < 0.002
        }

        function init() {
            backend.currentColor = Qt.rgba(0.2, 0.4, 0.6, 0.8)
            colorSpy.clear()
            rgbFinishedSpy.clear()
        }

        function test_slidersShowTheChannels_data() {
            return [
                { tag: "R", group: "rgb", value: 0.2 }, { tag: "G", group: "rgb", value: 0.4 },
                { tag: "B", group: "rgb", value: 0.6 }, { tag: "A", group: "rgb", value: 0.8 },
                { tag: "H", group: "hsv", value: 210 / 360 }, { tag: "S", group: "hsv", value: 2 / 3 },
                { tag: "V", group: "hsv", value: 0.6 }, { tag: "A", group: "hsv", value: 0.8 },
            ]
        }
        function test_slidersShowTheChannels(data) {
            fuzzyCompare(slider(data.group === "rgb" ? rgb : hsv, data.tag).value, data.value, 0.003)
        }

        function test_aChangedChannelWritesTheWholeColour_data() {
            return [
                { tag: "R", group: "rgb", value: 0.9, expected: Qt.rgba(0.9, 0.4, 0.6, 0.8) },
                { tag: "G", group: "rgb", value: 0, expected: Qt.rgba(0.2, 0, 0.6, 0.8) },
                { tag: "B", group: "rgb", value: 1, expected: Qt.rgba(0.2, 0.4, 1, 0.8) },
                { tag: "A", group: "rgb", value: 0.5, expected: Qt.rgba(0.2, 0.4, 0.6, 0.5) },
                { tag: "H", group: "hsv", value: 30 / 360, expected: Qt.hsva(30 / 360, 2 / 3, 0.6, 0.8) },
                { tag: "S", group: "hsv", value: 0, expected: Qt.rgba(0.6, 0.6, 0.6, 0.8) },
                { tag: "V", group: "hsv", value: 0.3, expected: Qt.hsva(210 / 360, 2 / 3, 0.3, 0.8) },
                { tag: "A", group: "hsv", value: 1, expected: Qt.rgba(0.2, 0.4, 0.6, 1) },
            ]
        }
        function test_aChangedChannelWritesTheWholeColour(data) {
            slider(data.group === "rgb" ? rgb : hsv, data.tag).valueModified(data.value)
            compare(colorSpy.count, 1)
            verify(sameColor(backend.currentColor, data.expected),
                   backend.currentColor + " instead of " + data.expected)
        }

        function test_rgbTracksRunThroughTheChannel() {
            let [from, to] = stops(rgb, "R")
            verify(sameColor(from, Qt.rgba(0, 0.4, 0.6, 1)) && sameColor(to, Qt.rgba(1, 0.4, 0.6, 1)))
            ;[from, to] = stops(rgb, "B")
            verify(sameColor(from, Qt.rgba(0.2, 0.4, 0, 1)) && sameColor(to, Qt.rgba(0.2, 0.4, 1, 1)))
            ;[from, to] = stops(rgb, "A")
            verify(sameColor(from, Qt.rgba(0.2, 0.4, 0.6, 0)) && sameColor(to, Qt.rgba(0.2, 0.4, 0.6, 1)))
            // They follow the colour.
            backend.currentColor = "red"
            ;[from, to] = stops(rgb, "G")
            verify(sameColor(from, Qt.rgba(1, 0, 0, 1)) && sameColor(to, Qt.rgba(1, 1, 0, 1)))
        }

        function test_hsvTracks() {
            const hue = slider(hsv, "H").sliderBackgroundGradient
            compare(hue.stops.length, 7)
            verify(sameColor(hue.stops[2].color, Qt.rgba(0, 1, 0, 1)))
            fuzzyCompare(hue.stops[2].position, 120 / 360, 1e-6)
            let [from, to] = stops(hsv, "S")
            verify(sameColor(from, Qt.rgba(0.6, 0.6, 0.6, 0.8)) && sameColor(to, backend.currentColor))
            ;[from, to] = stops(hsv, "V")
            verify(sameColor(from, Qt.rgba(0, 0, 0, 0.8)) && sameColor(to, backend.currentColor))
            ;[from, to] = stops(hsv, "A")
            verify(sameColor(from, Qt.rgba(0.2, 0.4, 0.6, 0)) && sameColor(to, backend.currentColor))
        }

        function test_colourWithoutHueShowsHueZero() {
            backend.currentColor = "white"
            compare(slider(hsv, "H").value, 0)
        }

        function test_editFinishedIsPassedOn() {
            slider(rgb, "G").editFinished()
            compare(rgbFinishedSpy.count, 1)
        }
    }
}
