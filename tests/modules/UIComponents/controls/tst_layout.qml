import QtQuick
import QtTest
import QtQuick.Controls
import Vardix.UIComponents
import Vardix.Misc

Item {
    id: root
    width: 600
    height: 400

    ListView {
        id: shortList
        width: 100
        height: 200
        model: 3
        delegate: Item { width: 10; height: 20 }
        ScrollBar.vertical: VxScrollBar { id: shortBar }
    }
    ListView {
        id: longList
        x: 120
        width: 100
        height: 200
        model: 100
        delegate: Item { width: 10; height: 20 }
        ScrollBar.vertical: VxScrollBar { id: longBar }
    }
    VxDrawer {
        id: drawer
        x: 250
        width: 200
        height: 300
        title: "Live Data"
        minimumContentWidth: 350
        maxmimumContentWidth: 500
        Rectangle { id: drawerContent; anchors.fill: parent; color: "red" }
    }
    SignalSpy { id: toggledSpy; target: drawer; signalName: "isClosedToggled" }
    SettingsPanel {
        id: panel
        x: 460
        width: 140
        label: "Panel"
        Rectangle { implicitWidth: 50; implicitHeight: 40 }
        Rectangle { implicitWidth: 70; implicitHeight: 20 }
    }

    TestCase {
        name: "Layout"
        when: windowShown

        function test_scrollBarTakesRoomOnlyWhenNeeded() {
            compare(shortBar.implicitWidth, 0)
            verify(!shortBar.visible)
            compare(longBar.implicitWidth, longBar.gutterSize)
            verify(longBar.visible)
            longBar.policy = ScrollBar.AlwaysOff
            compare(longBar.implicitWidth, 0)
            shortBar.policy = ScrollBar.AlwaysOn
            compare(shortBar.implicitWidth, 12)
            longBar.policy = ScrollBar.AsNeeded
            shortBar.policy = ScrollBar.AsNeeded
        }

        function test_drawerToggles() {
            toggledSpy.clear()
            drawer.isClosed = false
            compare(drawer.currentMinimumWidth, 350)
            compare(drawer.currentMaximumWidth, 500)
            verify(drawerContent.visible)
            mouseClick(findChild(drawer, "drawerToggle"))
            verify(drawer.isClosed)
            compare(toggledSpy.signalArguments[0][0], true)
            compare(drawer.currentMinimumWidth, 14)
            compare(drawer.currentMaximumWidth, 14)
            verify(!drawerContent.visible)
            mouseClick(findChild(drawer, "drawerStrip"))
            verify(!drawer.isClosed)
            compare(toggledSpy.count, 2)
            compare(toggledSpy.signalArguments[1][0], false)
        }

        function test_settingsPanelColoursFollowItsLayer() {
            verify(Qt.colorEqual(panel.color, Style.colorLayer1))
            panel.uiLayer = 3
            verify(Qt.colorEqual(panel.color, Style.colorLayer3))
            panel.uiLayer = 1
            verify(panel.implicitHeight >= 40 + 20)
        }

        function test_channelStatusColour_data() {
            return [
                { tag: "active", stale: false, timedOut: false, expected: "#123456" },
                { tag: "stale", stale: true, timedOut: false, expected: "#aaaaaa" },
                { tag: "timed out", stale: false, timedOut: true, expected: "#555555" },
                { tag: "timed out wins", stale: true, timedOut: true, expected: "#555555" },
            ]
        }
        function test_channelStatusColour(data) {
            verify(Qt.colorEqual(Style.channelStatusColor(data.stale, data.timedOut, "#123456"), data.expected))
        }
    }
}
