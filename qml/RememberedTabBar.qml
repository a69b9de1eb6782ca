import QtQuick
import Vardix.UIComponents

// A tab per element of a configuration list, named by the element's name, whose chosen
// tab is remembered under a custom settings key: a click stores the tab's index, and the
// bar shows the stored tab; no tab while the list is not there or the stored tab lies
// beyond it.
VxTabBar {
    id: bar

    property string key
    property alias model: tabs.model
    property real tabWidth: 100
    property bool listed: true
    readonly property alias storedIndex: memory.index
    readonly property int shownIndex: listed && storedIndex < count ? storedIndex : -1

    // Filling or emptying the bar moves its index on its own; the stored tab is shown
    // again once it has done so.
    function showStoredTab() {
        currentIndex = shownIndex
    }

    onShownIndexChanged: showStoredTab()
    onCountChanged: Qt.callLater(showStoredTab)
    Component.onCompleted: showStoredTab()

    TabMemory {
        id: memory
        key: bar.key
    }

    Repeater {
        id: tabs
        VxTabButton {
            required property int index
            required property string name
            text: name
            width: bar.tabWidth
            uiLayer: bar.uiLayer
            onClicked: memory.store(index)
        }
    }
}
