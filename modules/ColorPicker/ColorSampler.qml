import QtQuick
import QtQuick.Templates as T
import ColorPicker

// The backend's colour as a square swatch. It can be dragged away as a colour, and a
// colour dropped on it becomes the backend's.
T.Control {
    id: sampler

    required property ColorPickerBackend backend

    signal clicked()
    signal doubleClicked()

    implicitWidth: 50
    implicitHeight: 50

    // The colour a drop carries, or null: a drag without a colour is refused.
    function colorOf(drop) {
        if (!drop.hasColor)
            return null
        const name = drop.getDataAsString("application/x-color").trim()
        return /^#([0-9a-f]{3}|[0-9a-f]{6}|[0-9a-f]{8})$/i.test(name) ? drop.colorData : null
    }

    contentItem: Item {
        Image {
            anchors.fill: parent
            visible: sampler.backend.currentColor.a < 1
            source: "assets/alphaBackground.png"
            fillMode: Image.Tile
        }
        Rectangle {
            id: swatch
            anchors.fill: parent
            color: sampler.backend.currentColor
            border.color: "lightgray"
            border.width: 1
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        drag.target: dragSource
        onClicked: sampler.clicked()
        onDoubleClicked: sampler.doubleClicked()
    }

    Item {
        id: dragSource
        width: sampler.width
        height: sampler.height
        Drag.active: pointer.drag.active
        Drag.dragType: Drag.Automatic
        Drag.supportedActions: Qt.CopyAction
        Drag.proposedAction: Qt.CopyAction
        Drag.mimeData: ({ "application/x-color": sampler.backend.currentColor.toString() })
    }

    DropArea {
        anchors.fill: parent
        keys: ["application/x-color"]
        onEntered: (drag) => {
            drag.accepted = sampler.colorOf(drag) !== null
        }
        onDropped: (drop) => {
            const color = sampler.colorOf(drop)
            if (color === null || !(drop.supportedActions & Qt.CopyAction))
                return
            sampler.backend.currentColor = color
            drop.accept(Qt.CopyAction)
        }
    }
}
