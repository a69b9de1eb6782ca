import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vardix 1.0

// Picks up to eight channels for a time plot: a filtered list of the
// catalogue's channels on the left, the chosen ones in slot order on the
// right, the value range and autoscale slot below. Every change goes to the
// plot at once, its channels at the front and empty slots last; a change of
// the plot from elsewhere (an undo) shows here at once too.
Item {
    id: root

    property Item plotComponent: null
    property font font: Qt.application.font
    // The chosen channels, in slot order.
    property var selectedIds: []
    readonly property int maximumChannels: 8
    readonly property bool canAdd: selectedIds.length < maximumChannels

    function syncChannels() {
        const ids = []
        if (plotComponent) {
            const plotted = Array.from(plotComponent.plottedIds).slice(0, maximumChannels)
            for (const id of plotted) {
                if (id !== undefined && id !== 0)
                    ids.push(id)
            }
        }
        selectedIds = ids
    }

    function syncFromPlot() {
        syncChannels()
        options.syncFromPlot()
    }

    // "No channel" (0) and a channel already chosen are never added.
    function add(channelId) {
        if (!canAdd || !channelId || selectedIds.indexOf(channelId) >= 0)
            return
        select(selectedIds.concat([channelId]))
    }

    function removeAt(row) {
        const ids = selectedIds.slice()
        ids.splice(row, 1)
        select(ids)
    }

    function move(row, by) {
        const to = row + by
        if (to < 0 || to >= selectedIds.length)
            return
        const ids = selectedIds.slice()
        ids.splice(to, 0, ids.splice(row, 1)[0])
        select(ids)
    }

    function select(ids) {
        if (plotComponent) {
            const padded = ids.slice()
            while (padded.length < maximumChannels)
                padded.push(0)
            plotComponent.changeSettings({ plottedIds: padded })
        }
        selectedIds = ids
    }

    function addCurrentRow() {
        if (availableList.currentIndex < 0 || !canAdd)
            return
        const row = available.index(availableList.currentIndex, 0)
        add(available.data(row, available.roleNameToRole("channelId")))
    }

    implicitWidth: 600
    implicitHeight: 600
    opacity: 0.75
    Component.onCompleted: syncFromPlot()
    onPlotComponentChanged: syncFromPlot()

    Connections {
        target: root.plotComponent
        function onPlottedIdsChanged() { root.syncChannels() }
    }

    BossModelFilter {
        id: available
        sourceModel: typeof channelManager !== "undefined" && channelManager ? channelManager.allChannels : null
        pattern: filterField.text
        filterTextRoleName: "name"
        idRoleName: "channelId"
        // The catalogue's "no channel" row plots nothing: it is never offered.
        removedIds: [0].concat(root.selectedIds)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Style.dimensionSpacing * 2

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                VxText {
                    text: qsTr("Available Channels:")
                    font: root.font
                }
                VxTextInput {
                    id: filterField
                    objectName: "quickAddFilter"
                    Layout.fillWidth: true
                    label: qsTr("Filter")
                    font: root.font
                    focus: true
                    onTextEdited: availableList.currentIndex = 0
                    onAccepted: root.addCurrentRow()
                    Keys.onUpPressed: availableList.decrementCurrentIndex()
                    Keys.onDownPressed: availableList.incrementCurrentIndex()
                }
                ListView {
                    id: availableList
                    objectName: "availableChannels"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: available
                    highlightMoveDuration: 0
                    onCountChanged: currentIndex = 0
                    ScrollBar.vertical: VxScrollBar {}
                    delegate: Rectangle {
                        id: availableRow

                        required property int index
                        required property var channelId
                        required property string name

                        width: ListView.view.width
                        height: addButton.height
                        color: ListView.isCurrentItem ? Style.colorControlHover : "transparent"

                        VxText {
                            anchors.left: parent.left
                            anchors.right: addButton.left
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.leftMargin: Style.dimensionPadding
                            elide: Text.ElideRight
                            font: root.font
                            text: availableRow.name
                        }
                        ArrowButton {
                            id: addButton
                            objectName: "addChannel"
                            anchors.right: parent.right
                            direction: "right"
                            enabled: root.canAdd
                            onClicked: root.add(availableRow.channelId)
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                VxText {
                    text: qsTr("Selected Channels:")
                    font: root.font
                }
                ListView {
                    id: selectedList
                    objectName: "selectedChannels"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: root.selectedIds
                    ScrollBar.vertical: VxScrollBar {}
                    delegate: Item {
                        id: selectedRow

                        required property int index
                        required property var modelData

                        width: ListView.view.width
                        height: 28

                        HoverHandler { id: rowHover }

                        // Anchored rather than laid out: the move buttons that the hover
                        // shows lie in their place at once, before the next frame, so that a
                        // click which arrives with the pointer still meets the button the
                        // person aimed at.
                        ArrowButton {
                            id: removeButton
                            objectName: "removeChannel"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            direction: "left"
                            onClicked: root.removeAt(selectedRow.index)
                        }
                        VxText {
                            anchors.left: removeButton.right
                            anchors.right: rowHover.hovered ? moveUpButton.left : parent.right
                            anchors.leftMargin: Style.dimensionSpacing
                            anchors.rightMargin: Style.dimensionSpacing
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            font: root.font
                            ChannelProperty on text {
                                channelId: selectedRow.modelData
                                property: ChannelProperty.Name
                            }
                        }
                        ArrowButton {
                            id: moveUpButton
                            objectName: "moveUp"
                            anchors.right: moveDownButton.left
                            anchors.rightMargin: Style.dimensionSpacing
                            anchors.verticalCenter: parent.verticalCenter
                            visible: rowHover.hovered
                            enabled: selectedRow.index > 0
                            direction: "up"
                            onClicked: root.move(selectedRow.index, -1)
                        }
                        ArrowButton {
                            id: moveDownButton
                            objectName: "moveDown"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: rowHover.hovered
                            enabled: selectedRow.index < root.selectedIds.length - 1
                            direction: "down"
                            onClicked: root.move(selectedRow.index, 1)
                        }
                    }
                }
            }
        }

        VxText {
            text: qsTr("Options")
            font.family: root.font.family
            font.pixelSize: Style.fontSizeHeaderPx
            font.bold: true
        }
        TimePlotAxisOptions {
            id: options
            columns: 1
            plotComponent: root.plotComponent
            font: root.font
        }
    }
}
