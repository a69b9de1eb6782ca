import QtQuick
import Vardix 1.0

// The names and cursor values of a time plot's filled slots, in the slots'
// colours. The values are read when a row is made and on every update of the
// plot's presenter.
Rectangle {
    id: legend

    required property Item timePlot
    property font font: Qt.application.font

    width: 400
    height: rows.implicitHeight + 2 * Style.dimensionPadding
    visible: Array.from(timePlot.plottedIds).some(id => id !== 0)
    opacity: 0.7
    color: Style.colorBackgroundAlt
    border.width: 1
    border.color: Style.colorBorder

    Column {
        id: rows

        x: Style.dimensionPadding
        y: Style.dimensionPadding

        Repeater {
            model: legend.timePlot.plottedIds

            delegate: Row {
                id: row

                required property var modelData
                required property int index
                readonly property color slotColour: index < legend.timePlot.plottedColors.length
                                                    ? legend.timePlot.plottedColors[index] : "white"
                property string cursorText: ""

                function refresh() {
                    const presenter = legend.timePlot.presenter
                    if (!presenter || typeof channelManager === "undefined" || !channelManager) {
                        cursorText = ""
                        return
                    }
                    cursorText = channelManager.displayValue(modelData, presenter.getCursorValue(0, modelData), false)
                }

                objectName: "legendRow" + index
                visible: modelData !== 0
                spacing: Style.dimensionSpacing
                Component.onCompleted: refresh()

                Connections {
                    target: legend.timePlot.presenter
                    ignoreUnknownSignals: true
                    function onUpdated() { row.refresh() }
                }

                VxText {
                    objectName: "legendName"
                    width: 320
                    elide: Text.ElideRight
                    font: legend.font
                    color: row.slotColour
                    ChannelProperty on text {
                        channelId: row.modelData
                        property: ChannelProperty.NameWithUnits
                    }
                }
                VxText {
                    objectName: "legendValue"
                    font: legend.font
                    color: row.slotColour
                    text: row.cursorText
                }
            }
        }
    }
}
