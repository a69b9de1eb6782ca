import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Vardix 1.0
import Vardix.UIComponents

// The pages of one logging group: a tab per page and the chosen page's components
// stacked in a vertical split view, each taking its share of the height. The chosen page
// is remembered per group, window and view; a drag of a split handle, once released,
// stores every component's new share.
Rectangle {
    id: groupView
    objectName: "loggingGroupView"

    property int groupIndex: -1
    property string settingsExtraKey: ""
    readonly property int window: typeof windowIndex !== "undefined" ? windowIndex : 0
    readonly property string settingsKey: "dataLoggingPageIndex" + groupIndex + "-" + window + settingsExtraKey
    // The stored page, not the tab bar's index, chooses what is shown: the tab bar passes
    // through no tab while its tabs are made again.
    readonly property int pageIndex: pageBar.storedIndex
    readonly property string componentsPath: pages.valid
                                             ? pages.path + "[" + pageIndex + "].components" : ""
    // Each component keeps at least 100 pixels; a page read from a file may list more
    // components than fit at that height on any screen, and no more than this many are shown.
    readonly property int maxShownComponents: 16

    // A share of the height as stored, within 0 .. 1; anything else counts as none.
    function heightShare(ratio) {
        const share = Number(ratio)
        return Number.isFinite(share) ? Math.max(0, Math.min(share, 1)) : 0
    }
    // Every component's share of the height as the user left it; nothing while the split
    // view has no height to share.
    function storeShares() {
        if (split.height <= 0)
            return
        for (let i = 0; i < plots.count; ++i) {
            const item = plots.itemAt(i)
            if (item)
                config.modify(null, ConfigurationCommand.Edit, item.componentPath + ".splitRatio",
                              item.height / split.height, ConfigurationPresenter.Client)
        }
    }

    color: Style.colorLayer1

    ConfigListModel {
        id: pages
        root: typeof config !== "undefined" && config ? config.clientRoot : null
        path: groupView.groupIndex >= 0 ? "loggingGroups[" + groupView.groupIndex + "].pages" : ""
    }
    ConfigListModel {
        id: components
        root: pages.root
        path: groupView.componentsPath
    }
    TruncationNotice {
        source: components.path
        resolved: components.valid
        listed: components.length
        shown: groupView.maxShownComponents
        message: qsTr("This page lists %n plot(s); only the first %1 are shown.", "", listed).arg(shown)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RememberedTabBar {
            id: pageBar
            objectName: "pageTabs"
            Layout.fillWidth: true
            key: groupView.settingsKey
            model: pages
            tabWidth: 160
            listed: pages.valid
        }

        VxSplitView {
            id: split
            objectName: "plotSplit"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: Qt.Vertical
            clip: true

            onResizingChanged: {
                if (!resizing)
                    groupView.storeShares()
            }

            Repeater {
                id: plots
                model: Math.min(components.length, groupView.maxShownComponents)

                Item {
                    id: plotItem

                    required property int index
                    readonly property string componentPath: components.path + "[" + index + "]"

                    objectName: "plotItem"
                    SplitView.minimumHeight: 100
                    SplitView.preferredHeight: split.height * groupView.heightShare(componentModel.valid
                                                                                    ? componentModel.data.splitRatio : 0)

                    ConfigModel {
                        id: componentModel
                        root: pages.root
                        path: plotItem.componentPath
                    }
                    ComponentLoader {
                        objectName: "plotLoader"
                        anchors.fill: parent
                        anchors.topMargin: plotItem.index === 0 ? 0 : 5
                        anchors.bottomMargin: 5
                        path: plotItem.componentPath
                    }
                }
            }
        }
    }
}
