import QtQuick
import Vardix.UIComponents

// The name of a live channel or event row. Dragging it hands the channel's raw
// identifier to drop areas that accept the key "VardixID"; while dragged it
// moves into dragParent, so the list does not clip it, and on release it goes
// back into its row.
Item {
    id: handle
    objectName: "dragHandle"

    required property Item dragParent
    // The row's channel and name, which a list that sorts again under a drag may change.
    property int channelID: 0
    property string name
    // What a drop receives and the name shown while dragged: the row's when the drag began.
    property int draggedChannelID: 0
    property string draggedName
    readonly property alias text: nameText.text
    property alias textImplicitHeight: nameText.implicitHeight
    property bool dragging: false

    Drag.active: dragArea.drag.active
    Drag.keys: ["VardixID"]
    Drag.hotSpot.x: width / 2
    Drag.hotSpot.y: height / 2

    VxText {
        id: nameText
        anchors.fill: parent
        anchors.leftMargin: Style.dimensionPadding
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: handle.dragging ? handle.draggedName : handle.name
    }

    MouseArea {
        id: dragArea

        property Item homeParent: null
        property point homePosition

        function goHome() {
            if (!handle.dragging)
                return
            handle.dragging = false
            handle.parent = homeParent
            handle.x = homePosition.x
            handle.y = homePosition.y
        }

        anchors.fill: parent
        hoverEnabled: true
        drag.target: handle
        drag.smoothed: false
        onPressed: {
            handle.draggedChannelID = handle.channelID
            handle.draggedName = handle.name
            homeParent = handle.parent
            homePosition = Qt.point(handle.x, handle.y)
            const inRoot = handle.mapToItem(handle.dragParent, 0, 0)
            handle.dragging = true
            handle.parent = handle.dragParent
            handle.x = inRoot.x
            handle.y = inRoot.y
        }
        onReleased: {
            handle.Drag.drop()
            goHome()
        }
        onCanceled: goHome()
    }
}
