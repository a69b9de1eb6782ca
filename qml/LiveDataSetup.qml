import QtQuick
import QtQuick.Layouts
import Vardix 1.0
import Vardix.Misc
import Vardix.UIComponents

// The editor of the logging pages: groups, the pages of the chosen group and the chosen
// page's name and number of plots. Every change is a command on the client configuration;
// the pages it makes hold only time plots. A column shows only while something is chosen
// in the list to its left.
Item {
    id: setup
    objectName: "liveDataSetup"

    readonly property QtObject clientRoot: typeof config !== "undefined" && config ? config.clientRoot : null
    readonly property int maxGroups: 7
    readonly property int maxPages: 8
    readonly property var plotCounts: [0, 1, 2, 3, 4]
    readonly property int groupIndex: groupList.selectedIndex
    readonly property int pageIndex: pageList.selectedIndex
    readonly property string groupPath: "loggingGroups[" + groupIndex + "]"
    readonly property string pagePath: groupPath + ".pages[" + pageIndex + "]"
    readonly property bool groupShown: groupIndex >= 0 && groups.length > 0
    readonly property bool pageShown: groupShown && pageIndex >= 0 && pages.length > 0

    function modify(context, command, path, value) {
        config.modify(context, command, path, value, ConfigurationPresenter.Client)
    }
    function makeTimePlot(context, componentPath) {
        modify(context, ConfigurationCommand.Edit, componentPath + ".type", Enums.DynoComponentType.TimePlot)
    }
    // A new page at the end of a list of pages: three time plots, a third of the height each.
    function fillNewPage(context, pagePath) {
        const components = pagePath + ".components"
        modify(context, ConfigurationCommand.Edit, pagePath + ".name", qsTr("New Page"))
        modify(context, ConfigurationCommand.Resize, components, 3)
        for (let i = 0; i < 3; ++i) {
            makeTimePlot(context, components + "[" + i + "]")
            modify(context, ConfigurationCommand.Edit, components + "[" + i + "].splitRatio", 0.333)
        }
    }
    function addGroup(context) {
        modify(context, ConfigurationCommand.Append, "loggingGroups")
        modify(context, ConfigurationCommand.Edit, "loggingGroups[-1].name", qsTr("New Group"))
        modify(context, ConfigurationCommand.Resize, "loggingGroups[-1].pages", 1)
        fillNewPage(context, "loggingGroups[-1].pages[0]")
        groupList.selectedIndex = config.size("loggingGroups", ConfigurationPresenter.Client) - 1
    }
    function addPage(context) {
        const pagesPath = groupPath + ".pages"
        modify(context, ConfigurationCommand.Append, pagesPath)
        fillNewPage(context, pagesPath + "[-1]")
        pageList.selectedIndex = config.size(pagesPath, ConfigurationPresenter.Client) - 1
    }
    // The page's plots resized to the count; the shares of the height stay as they were.
    // One undo step, so that undo never leaves a new cell that is no plot.
    function setPlotCount(context, count) {
        const components = pagePath + ".components"
        config.startUndoGroup(context)
        modify(context, ConfigurationCommand.Resize, components, count)
        for (let i = 0; i < count; ++i)
            makeTimePlot(context, components + "[" + i + "]")
        config.endUndoGroup(context)
    }
    // A field of the chosen group or page; the fallback while there is none.
    function fieldOf(model, name, fallback) {
        const value = model.valid ? model.data[name] : undefined
        return value === undefined ? fallback : value
    }

    anchors.fill: parent
    implicitWidth: 900
    implicitHeight: 600

    ConfigListModel {
        id: groups
        root: setup.clientRoot
        path: "loggingGroups"
    }
    ConfigListModel {
        id: pages
        root: setup.clientRoot
        path: setup.groupShown ? setup.groupPath + ".pages" : ""
    }
    ConfigListModel {
        id: pageComponents
        root: setup.clientRoot
        path: setup.pageShown ? setup.pagePath + ".components" : ""
    }
    ConfigModel {
        id: groupModel
        root: setup.clientRoot
        path: setup.groupShown ? setup.groupPath : ""
    }
    ConfigModel {
        id: pageModel
        root: setup.clientRoot
        path: setup.pageShown ? setup.pagePath : ""
    }

    component Heading: VxText {
        font.pixelSize: Style.fontSizeHeaderPx
    }
    // One of the four columns, all of one width but the first, which stays narrower.
    component SetupColumn: Item {
        default property alias content: column.data
        property alias shown: column.visible
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        ColumnLayout {
            id: column
            anchors.fill: parent
            spacing: Style.dimensionPadding
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 2 * Style.dimensionPadding
        spacing: Style.dimensionPadding

        Heading {
            text: qsTr("Live Data Setup")
            font.pixelSize: Style.fontSizeExtraLargePx
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Style.dimensionPadding

            SetupColumn {
                objectName: "groupsColumn"
                Layout.maximumWidth: 300

                Heading { text: qsTr("Groups") }
                DragDropItemList {
                    id: groupList
                    objectName: "groupList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    listModel: groups
                    configType: ConfigurationPresenter.Client
                    key: "LoggingGroup"
                    KeyNavigation.right: groupNameField
                    function labelFetcher(modelItem) {
                        return modelItem.name !== "" ? modelItem.name : qsTr("Unnamed Group")
                    }
                    onSelectedIndexChanged: pageList.selectedIndex = 0
                }
                VxButton {
                    id: addGroupButton
                    objectName: "addGroupButton"
                    Layout.fillWidth: true
                    enabled: groups.length < setup.maxGroups
                    text: qsTr("Add Group")
                    onClicked: setup.addGroup(addGroupButton)
                }
                LoadConfigButton {
                    objectName: "importGroupButton"
                    Layout.fillWidth: true
                    enabled: groups.length < setup.maxGroups
                    text: qsTr("Import Group")
                    path: "loggingGroups"
                    configType: ConfigurationPresenter.Client
                    nameFilters: [qsTr("Logging Group (*.logginggroup)")]
                }
            }

            SetupColumn {
                objectName: "groupColumn"
                shown: setup.groupShown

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
                    nameFilters: [qsTr("Logging Group (*.logginggroup)")]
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
                Heading { text: qsTr("Pages") }
                DragDropItemList {
                    id: pageList
                    objectName: "pageList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    listModel: pages
                    configType: ConfigurationPresenter.Client
                    key: "LoggingPage"
                    KeyNavigation.right: pageNameField
                    function labelFetcher(modelItem) {
                        return modelItem.name !== "" ? modelItem.name : qsTr("Unnamed Page")
                    }
                }
                VxButton {
                    id: addPageButton
                    objectName: "addPageButton"
                    Layout.fillWidth: true
                    enabled: pages.length < setup.maxPages
                    text: qsTr("Add Page")
                    onClicked: setup.addPage(addPageButton)
                }
                LoadConfigButton {
                    objectName: "importPageButton"
                    Layout.fillWidth: true
                    enabled: pages.length < setup.maxPages
                    text: qsTr("Import Page")
                    path: setup.groupPath + ".pages"
                    configType: ConfigurationPresenter.Client
                    nameFilters: [qsTr("Logging Page (*.loggingpage)")]
                }
            }

            SetupColumn {
                objectName: "pageColumn"
                shown: setup.pageShown

                Heading { text: qsTr("Page Name") }
                VxTextInput {
                    id: pageNameField
                    objectName: "pageNameField"
                    Layout.fillWidth: true
                    text: setup.fieldOf(pageModel, "name", "")
                    onEditingFinished: setup.modify(pageNameField, ConfigurationCommand.Edit, setup.pagePath + ".name", text)
                }
                VxComboBox {
                    id: plotCountChoice
                    objectName: "plotCountChoice"
                    Layout.fillWidth: true
                    label: qsTr("Plot Count")
                    model: setup.plotCounts
                    currentIndex: setup.plotCounts.indexOf(pageComponents.length)
                    onActivated: (index) => setup.setPlotCount(plotCountChoice, setup.plotCounts[index])
                }
                SaveConfigButton {
                    objectName: "savePageButton"
                    Layout.fillWidth: true
                    text: qsTr("Save Page")
                    path: setup.pagePath
                    configType: ConfigurationPresenter.Client
                    nameFilters: [qsTr("Logging Page (*.loggingpage)")]
                }
                VxConfirmButton {
                    id: deletePageButton
                    objectName: "deletePageButton"
                    Layout.fillWidth: true
                    text: qsTr("Delete Page")
                    onConfirmed: {
                        setup.modify(deletePageButton, ConfigurationCommand.Remove, setup.pagePath)
                        pageList.selectedIndex = -1
                    }
                }
                Item {
                    Layout.fillHeight: true
                }
            }

            SetupColumn {
                objectName: "emptyColumn"
            }
        }
    }
}
