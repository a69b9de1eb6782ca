import QtQuick
import QtQuick.Controls.Basic
import Vardix 1.0
import Vardix.UIComponents
import "dragdrop.js" as DragDrop

// The elements of a repeated configuration field as a list: items are reordered by
// dragging, and a right click offers Cut, Copy, Paste and Delete. Every change is a
// command of the configuration presenter on the root named by configType.
ListView {
    id: list

    property var listModel: []
    property int configType: ConfigurationPresenter.Function
    property string key: ""
    property bool dragAcrossSections: false
    property string listModelRole: "modelData"
    property alias selectedIndex: list.currentIndex
    readonly property string selectedPath: currentItem ? currentItem.itemPath : ""
    property color tabIdleColor: Style.colorControl
    property color tabSelectedColor: Style.colorBorder
    property color insertHintColor: Style.colorForeground
    property real insertHintHeight: 1
    property real listViewSpacing: 3

    function labelFetcher(modelItem) {
        return modelItem[listModelRole]
    }
    function sublabelFetcher(modelItem) {
        return ""
    }
    function itemMoved(oldIndex, newIndex) {
        send(list, ConfigurationCommand.Move, elementPath(oldIndex), newIndex)
        currentIndex = -1
        currentIndex = newIndex
    }

    function elementPath(index) {
        return listModel.path + "[" + index + "]"
    }
    // Commands other than Edit do not read their context.
    function send(context, command, path, value) {
        if (typeof config !== "undefined" && config)
            config.modify(context, command, path, value, configType)
    }
    function openMenu(menu, item, x, y) {
        menu.popup(item, x, y)
    }

    model: listModel
    clip: true
    spacing: listViewSpacing
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveDuration: 0
    ScrollBar.vertical: VxScrollBar {
        id: scrollBar
        policy: ScrollBar.AlwaysOn
    }

    delegate: Item {
        id: row

        required property int index
        required property var model
        readonly property string itemPath: model.path !== undefined ? model.path : ""
        readonly property string dragKey: list.key + (list.dragAcrossSections ? "" : row.ListView.section)
        readonly property bool current: ListView.isCurrentItem

        width: list.width - scrollBar.width
        height: content.height

        DropArea {
            id: dropArea
            objectName: "dropArea"

            property bool lowerHalf: false

            anchors.fill: parent
            keys: [row.dragKey]
            onEntered: (drag) => lowerHalf = DragDrop.isLowerHalf(drag.y, height)
            onPositionChanged: (drag) => lowerHalf = DragDrop.isLowerHalf(drag.y, height)
            onDropped: (drop) => {
                if (drop.source.ownerList !== list)
                    return
                const newIndex = DragDrop.dropIndex(drop.source.itemIndex, row.index, lowerHalf, list.count)
                if (newIndex >= 0)
                    list.itemMoved(drop.source.itemIndex, newIndex)
            }
        }

        Rectangle {
            id: content
            objectName: "itemContent"

            readonly property ListView ownerList: list
            readonly property int itemIndex: row.index

            width: row.width
            height: labels.implicitHeight + 2 * Style.dimensionPadding
            color: row.current ? list.tabSelectedColor : list.tabIdleColor
            border.width: content.activeFocus ? 1 : 0
            border.color: Style.colorPrimary
            focus: row.current
            opacity: dragArea.dragging ? 0.8 : 1

            Drag.active: dragArea.dragging
            Drag.keys: [row.dragKey]
            Drag.hotSpot.x: width / 2
            Drag.hotSpot.y: height / 2

            Rectangle {
                visible: row.current
                width: 10
                height: parent.height
                color: Style.colorForegroundActive
            }

            Column {
                id: labels
                x: 10 + Style.dimensionPadding
                y: Style.dimensionPadding
                width: parent.width - x - Style.dimensionPadding

                VxText {
                    objectName: "itemLabel"
                    width: parent.width
                    elide: Text.ElideRight
                    text: list.labelFetcher(row.model)
                }
                VxText {
                    objectName: "itemSublabel"
                    readonly property string sublabel: list.sublabelFetcher(row.model)
                    visible: sublabel !== ""
                    x: 2 * Style.dimensionPadding
                    width: parent.width - x
                    elide: Text.ElideRight
                    font.italic: true
                    text: sublabel
                }
            }

            MouseArea {
                id: dragArea

                property bool dragging: false
                property point homePosition
                property point liftedPosition

                function goHome() {
                    if (!dragging)
                        return
                    dragging = false
                    content.parent = row
                    content.x = homePosition.x
                    content.y = homePosition.y
                }

                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                drag.target: dragging ? content : null
                drag.smoothed: false
                drag.threshold: 0
                drag.minimumX: liftedPosition.x - 30
                drag.maximumX: liftedPosition.x + 30

                onPressed: (mouse) => {
                    list.currentIndex = row.index
                    content.forceActiveFocus()
                    if (mouse.button === Qt.RightButton) {
                        list.openMenu(itemMenu, content, mouse.x, mouse.y)
                        return
                    }
                    // Lifted out of its row into the list, so that the list does not clip
                    // it at the row's edges and the rows below can take the drop.
                    homePosition = Qt.point(content.x, content.y)
                    const inList = content.mapToItem(list, 0, 0)
                    liftedPosition = inList
                    dragging = true
                    content.parent = list
                    content.x = inList.x
                    content.y = inList.y
                }
                onReleased: {
                    if (!dragging)
                        return
                    // An item released where it was lifted stays: where the list lies at
                    // fractions of a pixel, its own middle may otherwise map just below
                    // the middle and move it down.
                    if (content.x !== liftedPosition.x || content.y !== liftedPosition.y)
                        content.Drag.drop()
                    goHome()
                }
                onCanceled: goHome()
            }
        }

        Rectangle {
            objectName: "insertHint"
            visible: dropArea.containsDrag
            width: parent.width
            height: list.insertHintHeight
            y: dropArea.lowerHalf ? parent.height - height : 0
            color: list.insertHintColor
        }

        VxMenu {
            id: itemMenu
            objectName: "itemMenu"
            rememberPosition: false

            Action {
                text: qsTr("Cut")
                onTriggered: {
                    list.send(null, ConfigurationCommand.Copy, list.elementPath(row.index))
                    list.send(null, ConfigurationCommand.Remove, list.elementPath(row.index))
                }
            }
            Action {
                text: qsTr("Copy")
                onTriggered: list.send(null, ConfigurationCommand.Copy, list.elementPath(row.index))
            }
            Action {
                text: qsTr("Paste")
                onTriggered: list.send(null, ConfigurationCommand.Paste, list.elementPath(row.index))
            }
            VxMenuSeparator {}
            Action {
                text: qsTr("Delete")
                onTriggered: list.send(null, ConfigurationCommand.Remove, list.elementPath(row.index))
            }
        }
    }

    footer: Item {
        width: list.width - scrollBar.width
        height: list.count === 0 ? 100 : 0

        Rectangle {
            objectName: "pasteHere"
            visible: list.count === 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: list.width - 10
            height: 100
            color: Style.colorBackground
            border.width: 1
            border.color: Style.colorBorder

            VxText {
                anchors.centerIn: parent
                text: qsTr("Paste Here")
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onPressed: (mouse) => list.openMenu(footerMenu, parent, mouse.x, mouse.y)
            }
            VxMenu {
                id: footerMenu
                objectName: "footerMenu"
                rememberPosition: false

                Action {
                    text: qsTr("Paste")
                    onTriggered: list.send(list, ConfigurationCommand.Paste, list.listModel.path)
                }
            }
        }
    }
}
