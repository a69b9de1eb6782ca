import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Vardix 1.0
import Vardix.UIComponents 1.0

// Every live channel with its current value, units and freshness, narrowed by
// a filter text. Reads the context properties "liveDataListModel" and
// "channelManager".
Rectangle {
    id: panel

    readonly property var liveModel: typeof liveDataListModel !== "undefined" ? liveDataListModel : null
    readonly property var catalogue: typeof channelManager !== "undefined" ? channelManager : null
    readonly property alias filterText: filterInput.text

    color: Style.colorBackground
    border.width: 1
    border.color: Style.colorBorder

    BossModelFilter {
        id: liveFilter
        sourceModel: panel.liveModel
        pattern: filterInput.text
        filterTextRoleName: "name"
    }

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
            text: qsTr("Data Channels")
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: filterInput.implicitHeight + 5

            RowLayout {
                anchors.fill: parent
                anchors.margins: Style.dimensionPadding

                VxTextInput {
                    id: filterInput
                    objectName: "liveFilter"
                    Layout.fillWidth: true
                    label: qsTr("Filter")
                }
                VxFontIconButton {
                    objectName: "clearFilter"
                    Layout.preferredWidth: implicitHeight
                    codePoint: FontIcons.clear
                    enabled: filterInput.text !== ""
                    onClicked: filterInput.text = ""
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Style.colorBorderAlt
        }

        ListView {
            id: list
            objectName: "liveValues"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 0
            boundsBehavior: Flickable.StopAtBounds
            // Every row's value changes with each live update, 25 times a second and in
            // every window: rows kept beyond the visible ones would be laid out again
            // each time without being seen.
            cacheBuffer: 0
            ScrollBar.vertical: VxScrollBar { id: scrollBar }

            // Attached only once the filter has its source, so the list learns the roles it updates.
            model: liveFilter.sourceModel ? liveFilter : null

            delegate: Rectangle {
                id: row

                required property string name
                required property string value
                required property string units
                required property int status
                required property var channelID

                objectName: "liveValueRow"
                width: list.width - scrollBar.implicitWidth
                height: handle.textImplicitHeight + 2
                color: Style.colorBackground
                // A row that leaves the list under a drag stays until the drop.
                ListView.delayRemove: handle.dragging

                ChannelDragHandle {
                    id: handle
                    dragParent: panel
                    width: row.width * 0.55 - 2 * Style.dimensionSpacing
                    height: row.height - 1
                    name: row.name
                    channelID: row.channelID
                }
                VxText {
                    objectName: "valueText"
                    anchors.right: unitsText.left
                    anchors.rightMargin: Style.dimensionSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.width - handle.width - unitsText.width
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                    text: row.value
                    color: Style.channelStatusColor(row.status === 1, row.status === 2, Style.colorsOverlay[0])
                }
                VxText {
                    id: unitsText
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.width * 0.1
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    text: row.units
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
    }
}
