import QtQuick
import QtQuick.Controls.Basic
import ColorPicker

// The recently picked colours as a row of swatches, most recent first. A left click makes
// a swatch the backend's colour, a right click asks about it (rightClicked), and a swatch
// can be dragged away as a colour.
Control {
    id: history

    required property ColorPickerBackend backend
    property int historySize: ColorHistoryModel.historySize
    property int swatchSize: 30

    signal rightClicked(int colorIndex)

    function addToHistory(color) {
        ColorHistoryModel.append(color)
    }

    implicitHeight: swatchSize
    onHistorySizeChanged: ColorHistoryModel.historySize = historySize

    Connections {
        target: ColorHistoryModel
        function onHistorySizeChanged() {
            history.historySize = ColorHistoryModel.historySize
        }
    }

    contentItem: ListView {
        id: swatches
        objectName: "swatches"
        orientation: ListView.Horizontal
        spacing: 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: ColorHistoryModel

        delegate: Item {
            id: swatch

            required property int index
            required property color colorRole

            objectName: "swatch" + index
            width: history.swatchSize
            height: history.swatchSize

            Image {
                anchors.fill: parent
                visible: swatch.colorRole.a < 1
                source: "assets/alphaBackground.png"
                fillMode: Image.Tile
            }
            Rectangle {
                anchors.fill: parent
                color: swatch.colorRole
            }

            HoverHandler { id: hover }
            ToolTip {
                objectName: "swatchTip"
                visible: hover.hovered
                delay: Qt.styleHints.mousePressAndHoldInterval
                text: swatch.colorRole.toString()
            }

            MouseArea {
                id: pointer
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                drag.target: dragSource
                onClicked: (mouse) => {
                    if (mouse.button === Qt.RightButton)
                        history.rightClicked(swatch.index)
                    else
                        history.backend.currentColor = swatch.colorRole
                }
            }

            Item {
                id: dragSource
                width: swatch.width
                height: swatch.height
                Drag.active: pointer.drag.active
                Drag.dragType: Drag.Automatic
                Drag.supportedActions: Qt.CopyAction
                Drag.mimeData: ({ "application/x-color": swatch.colorRole.toString() })
            }
        }
    }
}
