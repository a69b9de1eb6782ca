import QtQuick
import QtQuick.Layouts
import Vardix 1.0
import Vardix.UIComponents

// The data grid page: a tab per grid group, a tab per grid of the chosen group, and that
// grid. The layout lives in the client configuration; the edit button opens its setup.
// The chosen tabs are remembered on the settings object as seen by this window's engine,
// so a page created again in the same window starts from them.
Rectangle {
    id: page
    objectName: "dataGridView"

    property int uiLayer: 1
    readonly property var settings: typeof settingsPresenter !== "undefined" ? settingsPresenter : null
    readonly property QtObject clientRoot: typeof config !== "undefined" && config ? config.clientRoot : null
    readonly property int groupIndex: groupBar.currentIndex
    readonly property int gridIndex: gridBar.currentIndex
    readonly property bool showsGrid: groups.length > 0 && grids.valid && grids.length > 0 && gridIndex >= 0
    // The tabs are remembered only once the remembered ones are restored (filling the tab
    // bars at creation selects their first tabs), and never as none while the bars are
    // emptied or filled again.
    property bool tabsRestored: false

    // A remembered tab, or the first one when none was or it no longer exists.
    function rememberedTab(value, count) {
        const index = Number(value)
        return Number.isInteger(index) && index >= 0 && index < count ? index : 0
    }
    function restoreTabs() {
        if (settings) {
            const group = settings.currentGridGroupIndex
            const grid = settings.currentGridViewIndex
            groupBar.currentIndex = rememberedTab(group, groupBar.count)
            gridBar.currentIndex = rememberedTab(grid, gridBar.count)
        }
        tabsRestored = true
    }

    focus: true
    color: Style.colorLayers[Math.max(0, Math.min(uiLayer, Style.colorLayers.length - 1))]

    // Once the tab bars hold their tabs.
    Component.onCompleted: Qt.callLater(restoreTabs)

    ConfigListModel {
        id: groups
        root: page.clientRoot
        path: "gridGroups"
    }
    ConfigListModel {
        id: grids
        root: page.clientRoot
        path: page.groupIndex >= 0 ? "gridGroups[" + page.groupIndex + "].gridViews" : ""
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionPadding

        RowLayout {
            Layout.fillWidth: true
            spacing: Style.dimensionPadding

            VxTabBar {
                id: groupBar
                objectName: "groupTabs"
                Layout.fillWidth: true
                uiLayer: page.uiLayer

                onCurrentIndexChanged: {
                    if (page.tabsRestored && page.settings && currentIndex >= 0)
                        page.settings.currentGridGroupIndex = currentIndex
                    gridBar.currentIndex = 0
                }

                Repeater {
                    model: groups
                    VxTabButton {
                        required property string name
                        text: name
                        implicitWidth: 100
                        uiLayer: page.uiLayer
                    }
                }
            }
            VxFontIconButton {
                objectName: "editGridsButton"
                codePoint: FontIcons.edit
                toolTipText: qsTr("Edit Grid Settings")
                backgroundColor: Style.colorLayer1
                onClicked: setupPopup.open()
            }
        }

        VxTabBar {
            id: gridBar
            objectName: "gridTabs"
            Layout.fillWidth: true
            visible: groups.length > 0 && grids.length > 0
            uiLayer: page.uiLayer

            onCurrentIndexChanged: {
                if (page.tabsRestored && page.settings && currentIndex >= 0)
                    page.settings.currentGridViewIndex = currentIndex
            }

            Repeater {
                model: grids
                VxTabButton {
                    required property string name
                    text: name
                    implicitWidth: 100
                    uiLayer: page.uiLayer
                }
            }
        }

        Loader {
            objectName: "gridLoader"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: page.showsGrid
            sourceComponent: DataGrid {
                path: "gridGroups[" + page.groupIndex + "].gridViews[" + page.gridIndex + "]"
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
