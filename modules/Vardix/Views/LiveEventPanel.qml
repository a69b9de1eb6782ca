import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Vardix 1.0
import Vardix.UIComponents 1.0

// The most recent events, newest first, with how long ago each arrived. Reads
// the context properties "liveEventListModel" and "channelManager".
Rectangle {
    id: panel

    readonly property var eventModel: typeof liveEventListModel !== "undefined" ? liveEventListModel : null
    readonly property var catalogue: typeof channelManager !== "undefined" ? channelManager : null
    // The clock of the ages, refreshed every second.
    property double msSinceEpoch: 0
    // How wide a corner at the panel's bottom-right the Clear button leaves free, for what
    // floats over the panel there.
    property real bottomRightKeptClear: 0

    function formattedTimeAgo(ageMs) {
        if (ageMs < 1000)
            return qsTr("just now")
        if (ageMs < 60000)
            return qsTr("%n second(s) ago", "", Math.round(ageMs / 1000))
        if (ageMs < 3600000)
            return qsTr("%n minute(s) ago", "", Math.round(ageMs / 60000))
        return qsTr("over an hour ago")
    }

    color: Style.colorBackground
    border.width: 1
    border.color: Style.colorBorder

    Connections {
        target: panel.catalogue
        ignoreUnknownSignals: true
        function onChannelPropertiesChanged() { list.forceLayout() }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: panel.border.width + Style.dimensionPadding
        spacing: Style.dimensionSpacing

        VxText {
            text: qsTr("Event List")
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Style.colorBorderAlt
        }

        ListView {
            id: list
            objectName: "liveEvents"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 0
            boundsBehavior: Flickable.StopAtBounds
            model: panel.eventModel
            ScrollBar.vertical: VxScrollBar { id: scrollBar }

            Timer {
                interval: 1000
                running: true
                repeat: true
                onTriggered: panel.msSinceEpoch = Date.now()
            }

            delegate: Rectangle {
                id: row

                required property string name
                required property var channelID
                required property double timeStamp

                objectName: "liveEventRow"
                width: list.width - scrollBar.implicitWidth
                height: handle.textImplicitHeight + 2
                color: Style.colorBackground
                // A row that leaves the list under a drag stays until the drop.
                ListView.delayRemove: handle.dragging

                ChannelDragHandle {
                    id: handle
                    dragParent: panel
                    width: row.width * 0.5
                    height: row.height - 1
                    name: row.name
                    channelID: row.channelID
                }
                VxText {
                    objectName: "ageText"
                    anchors.right: parent.right
                    anchors.rightMargin: Style.dimensionPadding
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    color: Style.colorsOverlay[0]
                    text: panel.formattedTimeAgo(panel.msSinceEpoch - row.timeStamp)
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Style.colorForeground
                    opacity: 0.1
                }
            }
        }

        VxButton {
            objectName: "clearEvents"
            Layout.fillWidth: true
            Layout.margins: Style.dimensionPadding
            Layout.rightMargin: Math.max(Style.dimensionPadding,
                                         panel.bottomRightKeptClear - panel.border.width - Style.dimensionPadding)
            text: qsTr("Clear")
            onClicked: if (panel.eventModel) panel.eventModel.clear()
        }
    }
}
