import QtQuick

// A side panel that folds to a 14-pixel strip. The width bounds it reports
// follow its state, for the split view that holds it.
Rectangle {
    id: drawer

    property string title
    default property alias content: contentArea.data
    property bool pullFromLeft: true
    property bool isClosed: false
    property real minimumContentWidth: 0
    property real maxmimumContentWidth: 10000
    readonly property int closedWidth: 14
    property real currentMinimumWidth: isClosed ? closedWidth : minimumContentWidth
    property real currentMaximumWidth: isClosed ? closedWidth : maxmimumContentWidth

    signal isClosedToggled(bool isClosedValue)

    function toggleDrawer() {
        isClosed = !isClosed
        isClosedToggled(isClosed)
    }

    color: Style.colorBackgroundAlt
    border.width: isClosed ? 0 : 1
    border.color: Style.colorBorder

    Item {
        id: titleRow
        width: parent.width
        height: drawer.closedWidth

        Rectangle {
            id: toggleButton
            objectName: "drawerToggle"
            x: drawer.pullFromLeft ? 0 : parent.width - width
            width: drawer.closedWidth
            height: drawer.closedWidth
            radius: 2
            color: toggleArea.containsMouse ? Style.colorControlHover : Style.colorControl

            VxText {
                anchors.centerIn: parent
                font.pixelSize: Math.round(parent.height * 0.8)
                color: toggleArea.containsMouse ? Style.colorForegroundHover : Style.colorForeground
                text: (drawer.isClosed === drawer.pullFromLeft) ? "<" : ">"
            }
            MouseArea {
                id: toggleArea
                anchors.fill: parent
                hoverEnabled: true
                onPressed: drawer.toggleDrawer()
            }
        }
        VxText {
            visible: !drawer.isClosed
            anchors.centerIn: parent
            color: Style.colorOnPlotTextNormal
            text: drawer.title
        }
    }

    Rectangle {
        objectName: "drawerStrip"
        visible: drawer.isClosed
        anchors.top: titleRow.bottom
        anchors.bottom: parent.bottom
        width: drawer.closedWidth
        color: stripArea.containsMouse ? Style.colorForegroundHover : Style.colorBackground

        MouseArea {
            id: stripArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: drawer.toggleDrawer()
        }
    }

    Item {
        id: contentArea
        visible: !drawer.isClosed
        anchors.top: titleRow.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
