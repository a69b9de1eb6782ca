import QtQuick
import QtTest
import Vardix 1.0
import Vardix.UIComponents

// The numerical gauge over the sample catalogue and the real-time channel data: the
// channel's name, units and value, its text sizes, and the edit button of a gauge with a
// configuration path.
Item {
    id: root
    width: 900
    height: 600

    readonly property real engineSpeed: 0x01000010
    readonly property real coolantTemperature: 0x01000020
    readonly property real driverName: 0x41000B20
    property var gauge: null

    function makeGauge(properties) {
        gauge = Qt.createComponent(qmlSourceDir + "/components/NumericalGauge.qml").createObject(root, properties)
    }

    TestCase {
        name: "NumericalGauge"
        when: windowShown

        function text(name) {
            return findChild(gauge, name).text
        }

        function init() {
            testContext.mountClient('gridGroups { gridViews { components { numericalConfig { channelId: 16777232 } } } }')
            tryVerify(() => channelManager.allChannels.rowCount() > 0, waitCeilingMs)
        }
        function cleanup() {
            gauge.destroy()
            gauge = null
        }

        function test_values_data() {
            return [
                { tag: "no channel", channel: 0, push: undefined, units: "", value: "-" },
                { tag: "known, nothing received", channel: 0x01000030, push: undefined, name: "Oil Pressure",
                  units: "kPa", value: "-" },
                { tag: "received", channel: 0x01000020, push: 91.26, name: "Coolant Temperature", units: "\u00b0C",
                  value: "91.3" },
                { tag: "with units", channel: 0x01000020, push: 91.26, showUnits: true, name: "Coolant Temperature",
                  units: "\u00b0C", value: "91.3 \u00b0C" },
                { tag: "text channel", channel: 0x41000B20, push: "Kim", name: "Driver Name", units: "", value: "Kim" },
            ]
        }
        function test_values(data) {
            if (data.push !== undefined)
                testContext.pushValue(data.channel, data.push)
            makeGauge({ channelId: data.channel, showUnits: data.showUnits === true, width: 300, height: 100 })
            if (data.name !== undefined)
                compare(text("nameText"), data.name)
            compare(text("unitsText"), data.units)
            compare(text("valueText"), data.value)
        }

        function test_lastValueStays() {
            testContext.pushValue(root.engineSpeed, 3500)
            makeGauge({ channelId: root.engineSpeed, width: 300, height: 100 })
            compare(text("valueText"), "3500")
            wait(100)
            compare(text("valueText"), "3500")
            compare(findChild(gauge, "valueText").color, Style.colorForeground)
        }

        function test_textSizes_data() {
            return [
                { tag: "fixed", dynamic: false, width: 300, height: 100, header: 24, number: 48 },
                { tag: "wide cell", dynamic: true, width: 400, height: 200, header: 60, number: 100 },
                { tag: "tall cell", dynamic: true, width: 200, height: 400, header: 30, number: 200 },
            ]
        }
        function test_textSizes(data) {
            makeGauge({ channelId: root.engineSpeed, dynamicFontSize: data.dynamic, width: data.width, height: data.height })
            compare(gauge.textFontPixelSize, data.header)
            compare(findChild(gauge, "nameText").font.pixelSize, data.header)
            compare(findChild(gauge, "valueText").font.pixelSize, data.number)
            compare(findChild(gauge, "valueText").font.family, "Jetbrains Mono")
            verify(findChild(gauge, "valueText").font.bold)
            compare(findChild(gauge, "gaugeHeader").height, 40)
            compare(gauge.implicitWidth, gauge.implicitHeight * 3)
        }

        function test_withoutPathNoEditButton() {
            makeGauge({ channelId: root.engineSpeed, width: 300, height: 100 })
            verify(!gauge.isConfigurable)
            mouseMove(gauge, 100, 50)
            mouseMove(gauge, 110, 60)
            wait(20)
            verify(!findChild(gauge, "gaugeEditButton").visible)
        }

        function test_editButtonChoosesTheChannel() {
            const component = "gridGroups[0].gridViews[0].components[0]"
            makeGauge({ channelId: root.engineSpeed, path: component, uiLayer: 2, width: 300, height: 100 })
            mouseMove(gauge, 100, 50)
            mouseMove(gauge, 110, 60)
            const button = findChild(gauge, "gaugeEditButton")
            tryVerify(() => button.visible, waitCeilingMs)
            compare(button.width, 40)
            compare(button.height, 40)
            compare(button.mapToItem(gauge, 0, 0).x, gauge.width - 44)
            compare(button.mapToItem(gauge, 0, 0).y, 4)
            verify(findChild(gauge, "editBacking").visible)
            compare(findChild(gauge, "editBacking").color, Style.colorLayers[3])
            compare(findChild(gauge, "gaugeHeader").color, Style.colorLayers[2])

            mouseClick(button)
            const popup = findChild(gauge, "numericalGaugeSettings")
            tryVerify(() => popup.opened, waitCeilingMs)
            compare(popup.width, 600)
            compare(popup.height, 100)
            tryVerify(() => popup.loadedContent !== null, waitCeilingMs)
            const picker = findChild(popup.loadedContent, "channelPicker")
            compare(picker.path, component + ".numericalConfig")
            compare(picker.idName, "channelId")
            compare(picker.labelWidth, 200)
            compare(picker.configType, ConfigurationPresenter.Client)
            tryCompare(picker, "displayText", "Engine Speed", waitCeilingMs)
            picker.selectedValue = root.coolantTemperature
            picker.valueChanged(String(root.coolantTemperature))
            compare(Number(config.read(component + ".numericalConfig.channelId", ConfigurationPresenter.Client)),
                    root.coolantTemperature)
            popup.close()
            tryVerify(() => !popup.visible, waitCeilingMs)
            verify(!button.visible)
        }

        function test_leavingHidesTheButton() {
            makeGauge({ path: "gridGroups[0].gridViews[0].components[0]", width: 300, height: 100, x: 10, y: 10 })
            mouseMove(gauge, 100, 50)
            mouseMove(gauge, 110, 60)
            tryVerify(() => findChild(gauge, "gaugeEditButton").visible, waitCeilingMs)
            mouseMove(root, 600, 400)
            tryVerify(() => !findChild(gauge, "gaugeEditButton").visible, waitCeilingMs)
            verify(!findChild(gauge, "editBacking").visible)
        }
    }
}
