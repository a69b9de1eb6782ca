import QtQuick
import QtQuick.Layouts
import Vardix 1.0
import Vardix.UIComponents

// One grid of the client configuration: its components in list order, `columns` to a
// row, each cell an equal share of the room. While editing, a bar above offers the setup.
Rectangle {
    id: grid
    objectName: "dataGrid"

    required property string path
    property int uiLayer: 2
    property bool editing: false
    // The setup offers at most 9 x 6 cells; a grid read from a file may list any number of
    // components, of which no more than this many are shown.
    readonly property int maxShownCells: 256
    readonly property QtObject clientRoot: typeof config !== "undefined" && config ? config.clientRoot : null
    readonly property int columnCount: {
        const columns = gridModel.valid ? Number(gridModel.data.columns) : 1
        return Math.max(1, Math.min(columns, maxShownCells))
    }

    color: Style.colorLayers[Math.max(0, Math.min(uiLayer, Style.colorLayers.length - 1))]

    ConfigModel {
        id: gridModel
        root: grid.clientRoot
        path: grid.path
    }
    ConfigListModel {
        id: components
        root: grid.clientRoot
        path: grid.path + ".components"
    }
    TruncationNotice {
        source: components.path
        resolved: components.valid
        listed: components.length
        shown: grid.maxShownCells
        message: qsTr("This grid lists %n gauge(s); only the first %1 are shown.", "", listed).arg(shown)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            objectName: "editBar"
            visible: grid.editing
            Layout.fillWidth: true
            Layout.preferredHeight: 40

            VxFontIconButton {
                objectName: "gridSettingsButton"
                width: 40
                height: 40
                codePoint: FontIcons.settings
                onClicked: setupPopup.open()
            }
        }

        GridLayout {
            objectName: "cells"
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: grid.columnCount
            rowSpacing: Style.dimensionPadding
            columnSpacing: Style.dimensionPadding

            Repeater {
                model: Math.min(components.length, grid.maxShownCells)

                Rectangle {
                    required property int index

                    objectName: "cell"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 1
                    color: Style.colorBackground

                    ComponentLoader {
                        objectName: "cellLoader"
                        anchors.fill: parent
                        anchors.margins: 2 * Style.dimensionPadding
                        path: grid.path + ".components[" + parent.index + "]"
                        uiLayer: grid.uiLayer
                        dynamicFontSize: true
                    }
                }
            }
        }
    }

    VxPopup {
        id: setupPopup
        objectName: "gridSetupPopup"
        preferredWidth: 900
        preferredHeight: 600
        deferredContentItem: Component { DataGridSetup {} }
    }
}
