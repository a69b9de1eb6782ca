import QtQuick
import QtQuick.Layouts
import Vardix 1.0
import Vardix.Misc
import Vardix.UIComponents

// The editor of the data grids: groups, the grids of the chosen group and the chosen
// grid's name and layout. Every change is a command on the client configuration; a grid's
// component list always follows rows x columns. A column, with its delete button, shows
// only while something is chosen in the list to its left.
Item {
    id: setup
    objectName: "dataGridSetup"

    readonly property QtObject clientRoot: typeof config !== "undefined" && config ? config.clientRoot : null
    readonly property int groupIndex: groupList.selectedIndex
    readonly property int gridIndex: gridList.selectedIndex
    readonly property string groupPath: "gridGroups[" + groupIndex + "]"
    readonly property string gridPath: groupPath + ".gridViews[" + gridIndex + "]"
    readonly property bool groupShown: groupIndex >= 0 && groups.length > 0
    readonly property bool gridShown: groupShown && gridIndex >= 0 && grids.length > 0
    readonly property var rowChoices: [1, 2, 3, 4, 5, 6, 7, 8, 9]
    readonly property var columnChoices: [1, 2, 3, 4, 5, 6]

    function modify(context, command, path, value) {
        config.modify(context, command, path, value, ConfigurationPresenter.Client)
    }
    // A new grid, named and laid out 2 x 2, at the end of a list of grids.
    function fillNewGrid(context, gridPath) {
        modify(context, ConfigurationCommand.Edit, gridPath + ".name", qsTr("New Grid"))
        modify(context, ConfigurationCommand.Edit, gridPath + ".rows", 2)
        modify(context, ConfigurationCommand.Edit, gridPath + ".columns", 2)
        modify(context, ConfigurationCommand.Resize, gridPath + ".components", 4)
    }
    function addGroup(context) {
        modify(context, ConfigurationCommand.Append, "gridGroups")
        modify(context, ConfigurationCommand.Edit, "gridGroups[-1].name", qsTr("New Group"))
        modify(context, ConfigurationCommand.Resize, "gridGroups[-1].gridViews", 1)
        fillNewGrid(context, "gridGroups[-1].gridViews[0]")
        groupList.selectedIndex = config.size("gridGroups", ConfigurationPresenter.Client) - 1
    }
    function addGrid(context) {
        const grids = groupPath + ".gridViews"
        modify(context, ConfigurationCommand.Append, grids)
        fillNewGrid(context, grids + "[-1]")
        gridList.selectedIndex = config.size(grids, ConfigurationPresenter.Client) - 1
    }
    // A field of the chosen group or grid; the fallback while there is none.
    function fieldOf(model, name, fallback) {
        const value = model.valid ? model.data[name] : undefined
        return value === undefined ? fallback : value
    }
    // The grid's stored rows or columns; 1 while the grid provides none.
    function layoutValue(name) {
        return Number(fieldOf(gridModel, name, 1))
    }
    // One undo step: undo takes the cells back with the count, so the grid follows it.
    function setLayout(context, name, value) {
        config.startUndoGroup(context)
        modify(context, ConfigurationCommand.Edit, gridPath + "." + name, value)
        // Counts beyond an int are refused by the presenter like any other too large one.
        const cells = Math.min(layoutValue("rows") * layoutValue("columns"), 2147483647)
        modify(context, ConfigurationCommand.Resize, gridPath + ".components", cells)
        config.endUndoGroup(context)
    }

    implicitWidth: 900
    implicitHeight: 600
    anchors.fill: parent

    ConfigListModel {
        id: groups
        root: setup.clientRoot
        path: "gridGroups"
    }
    ConfigListModel {
        id: grids
        root: setup.clientRoot
        path: setup.groupShown ? setup.groupPath + ".gridViews" : ""
    }
    ConfigModel {
        id: groupModel
        root: setup.clientRoot
        path: setup.groupShown ? setup.groupPath : ""
    }
    ConfigModel {
        id: gridModel
        root: setup.clientRoot
        path: setup.gridShown ? setup.gridPath : ""
    }

    component Heading: VxText {
        font.pixelSize: Style.fontSizeHeaderPx
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 2 * Style.dimensionPadding
        spacing: Style.dimensionPadding

        Heading {
            text: qsTr("Data Grid Setup")
            font.pixelSize: Style.fontSizeExtraLargePx
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Style.dimensionPadding

            ColumnLayout {
                objectName: "groupsColumn"
                Layout.preferredWidth: 300
                Layout.fillHeight: true
                spacing: Style.dimensionPadding

                Heading { text: qsTr("Groups") }
                DragDropItemList {
                    id: groupList
                    objectName: "groupList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    listModel: groups
                    configType: ConfigurationPresenter.Client
                    key: "GridGroup"
                    KeyNavigation.right: groupNameField
                    function labelFetcher(modelItem) {
                        return modelItem.name !== "" ? modelItem.name : qsTr("Unnamed Group")
                    }
                    onSelectedIndexChanged: gridList.selectedIndex = 0
                }
                VxButton {
                    id: addGroupButton
                    objectName: "addGroupButton"
                    Layout.fillWidth: true
                    text: qsTr("Add Group")
                    onClicked: setup.addGroup(addGroupButton)
                }
                LoadConfigButton {
                    objectName: "importGroupButton"
                    Layout.fillWidth: true
                    text: qsTr("Import Group")
                    path: "gridGroups"
                    configType: ConfigurationPresenter.Client
                    nameFilters: [qsTr("Grid Group (*.gridgroup)")]
                }
            }

            ColumnLayout {
                objectName: "groupColumn"
                visible: setup.groupShown
                Layout.preferredWidth: 300
                Layout.fillHeight: true
                spacing: Style.dimensionPadding

                Heading { text: qsTr("Group Name") }
                VxTextInput {
                    id: groupNameField
                    objectName: "groupNameField"
                    Layout.fillWidth: true
                    text: setup.fieldOf(groupModel, "name", "")
                    onEditingFinished: setup.modify(groupNameField, ConfigurationCommand.Edit, setup.groupPath + ".name", text)
                }
                SaveConfigButton {
                    objectName: "saveGroupButton"
                    Layout.fillWidth: true
                    text: qsTr("Save Group")
                    path: setup.groupPath
                    configType: ConfigurationPresenter.Client
                    nameFilters: [qsTr("Grid Group (*.gridgroup)")]
                }
                VxConfirmButton {
                    id: deleteGroupButton
                    objectName: "deleteGroupButton"
                    Layout.fillWidth: true
                    text: qsTr("Delete Group")
                    onConfirmed: {
                        setup.modify(deleteGroupButton, ConfigurationCommand.Remove, setup.groupPath)
                        groupList.selectedIndex = -1
                    }
                }
                Heading { text: qsTr("Grids") }
                DragDropItemList {
                    id: gridList
                    objectName: "gridList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    listModel: grids
                    configType: ConfigurationPresenter.Client
                    key: "GridView"
                    KeyNavigation.right: gridNameField
                    function labelFetcher(modelItem) {
                        return modelItem.name !== "" ? modelItem.name : qsTr("Unnamed Grid")
                    }
                }
                VxButton {
                    id: addGridButton
                    objectName: "addGridButton"
                    Layout.fillWidth: true
                    text: qsTr("Add Grid")
                    onClicked: setup.addGrid(addGridButton)
                }
                LoadConfigButton {
                    objectName: "importGridButton"
                    Layout.fillWidth: true
                    text: qsTr("Import Grid")
                    path: setup.groupPath + ".gridViews"
                    configType: ConfigurationPresenter.Client
                    nameFilters: [qsTr("Data Grid (*.datagrid)")]
                }
            }

            ColumnLayout {
                objectName: "gridColumn"
                visible: setup.gridShown
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Style.dimensionPadding

                Heading { text: qsTr("Grid Name") }
                VxTextInput {
                    id: gridNameField
                    objectName: "gridNameField"
                    Layout.fillWidth: true
                    text: setup.fieldOf(gridModel, "name", "")
                    onEditingFinished: setup.modify(gridNameField, ConfigurationCommand.Edit, setup.gridPath + ".name", text)
                }
                SaveConfigButton {
                    objectName: "saveGridButton"
                    Layout.fillWidth: true
                    text: qsTr("Save Grid")
                    path: setup.gridPath
                    configType: ConfigurationPresenter.Client
                    nameFilters: [qsTr("Data Grid (*.datagrid)")]
                }
                VxConfirmButton {
                    id: deleteGridButton
                    objectName: "deleteGridButton"
                    Layout.fillWidth: true
                    text: qsTr("Delete Grid")
                    onConfirmed: {
                        setup.modify(deleteGridButton, ConfigurationCommand.Remove, setup.gridPath)
                        gridList.selectedIndex = -1
                    }
                }
                Heading { text: qsTr("Grid Layout") }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Style.dimensionPadding

                    VxComboBox {
                        id: rowsChoice
                        objectName: "rowsChoice"
                        Layout.fillWidth: true
                        label: qsTr("Rows")
                        model: setup.rowChoices
                        currentIndex: setup.rowChoices.indexOf(setup.layoutValue("rows"))
                        onActivated: (index) => setup.setLayout(rowsChoice, "rows", setup.rowChoices[index])
                    }
                    VxComboBox {
                        id: columnsChoice
                        objectName: "columnsChoice"
                        Layout.fillWidth: true
                        label: qsTr("Columns")
                        model: setup.columnChoices
                        currentIndex: setup.columnChoices.indexOf(setup.layoutValue("columns"))
                        onActivated: (index) => setup.setLayout(columnsChoice, "columns", setup.columnChoices[index])
                    }
                }
                Item {
                    Layout.fillHeight: true
                }
            }

            Item {
                visible: !setup.gridShown
                Layout.fillWidth: true
            }
        }
    }
}
