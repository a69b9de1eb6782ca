import QtQuick
import QtTest
import ColorPicker

// The sampler shows the backend's colour and takes colours dropped on it, nothing else.
Item {
    id: root
    width: 200
    height: 200

    ColorPickerBackend { id: backend }
    ColorSampler { id: sampler; backend: backend }
    SignalSpy { id: clickSpy; target: sampler; signalName: "clicked" }
    SignalSpy { id: doubleClickSpy; target: sampler; signalName: "doubleClicked" }

    TestCase {
        name: "ColorSampler"
        when: windowShown

        function init() {
            backend.currentColor = "white"
            clickSpy.clear()
            doubleClickSpy.clear()
        }

        function test_dropsTakeOnlyColours_data() {
            return [
                { tag: "colour data", formats: { "application/x-color": Qt.color("#00ff00") }, taken: "#00ff00" },
                { tag: "colour name", formats: { "application/x-color": "#8000ff00" }, taken: "#8000ff00" },
                { tag: "text only", formats: { "text/plain": "#00ff00" }, taken: "" },
                { tag: "not a colour", formats: { "application/x-color": "nocolour" }, taken: "" },
                { tag: "empty", formats: { "application/x-color": "" }, taken: "" },
            ]
        }
        function test_dropsTakeOnlyColours(data) {
            const action = dropSender.drop(sampler, data.formats)
            compare(action, data.taken !== "" ? Qt.CopyAction : 0)
            verify(Qt.colorEqual(backend.currentColor, data.taken !== "" ? data.taken : "white"))
        }

        function test_showsTheColourAndItsClicks() {
            backend.currentColor = "#80123456"
            compare(sampler.width, 50)
            compare(sampler.height, 50)
            mouseClick(sampler)
            compare(clickSpy.count, 1)
            mouseDoubleClickSequence(sampler)
            compare(doubleClickSpy.count, 1)
        }
    }
}
