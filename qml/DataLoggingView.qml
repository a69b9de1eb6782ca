import QtQuick
import QtQuick.Layouts
import Vardix 1.0
import Vardix.UIComponents

// The logging pages: a tab per logging group and the chosen group's pages of time plots;
// the edit button opens the setup of groups and pages. The chosen group is remembered per
// window, and per view through the extra key, which keeps the two views of a window apart.
Item {
    id: view
    objectName: "dataLoggingView"

    property int uiLayer: 0
    property string settingsExtraKey: ""
    readonly property int window: typeof windowIndex !== "undefined" ? windowIndex : 0
    // The stored tab, which the tab bar shows; unlike the tab bar's own index it does not
    // pass through no tab while the tabs are made again.
    readonly property int groupIndex: groupBar.storedIndex

    ConfigListModel {
        id: groups
        root: typeof config !== "undefined" && config ? config.clientRoot : null
        path: "loggingGroups"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            RememberedTabBar {
                id: groupBar
                objectName: "groupTabs"
                Layout.fillWidth: true
                visible: groups.valid
                uiLayer: view.uiLayer
                key: "dataLoggingTabIndex" + view.window + view.settingsExtraKey
                model: groups
                tabWidth: 170
            }
            Item {
                Layout.fillWidth: !groupBar.visible
            }
            VxFontIconButton {
                objectName: "editLoggingButton"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                codePoint: FontIcons.edit
                onClicked: setupPopup.open()
            }
            Item {
                Layout.preferredWidth: 5
            }
        }

        Loader {
            objectName: "groupLoader"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Style.dimensionPadding
            sourceComponent: LoggingGroupView {
                groupIndex: view.groupIndex
                settingsExtraKey: view.settingsExtraKey
            }
            onLoaded: item.forceActiveFocus()
        }
    }

    VxPopup {
        id: setupPopup
        objectName: "loggingSetupPopup"
        deferredContentItem: Component { LiveDataSetup {} }
    }
}
