import QtQuick
import QtQuick.Layouts
import QtQuick.Window

// The frameless window's title bar: icon, optional menus, the title (drag it to
// move the window, double-click to maximise or restore) and the window buttons.
// It reads the context properties "quickView" and "screenMousePosition".
Rectangle {
    id: bar

    property string title
    property url icon
    property Component hamburgerDelegate
    property Component menuDelegate
    property Component extraMenuDelegate
    readonly property var view: typeof quickView !== "undefined" ? quickView : null
    readonly property var cursor: typeof screenMousePosition !== "undefined" ? screenMousePosition : null
    readonly property bool windowMaximised: view !== null && view.visibility === Window.Maximized

    function toggleMaximised() {
        if (!view)
            return
        if (windowMaximised)
            view.showNormal()
        else
            view.showMaximized()
    }

    color: Style.colorTitleBarBg

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Image {
            objectName: "titleIcon"
            visible: bar.icon.toString() !== ""
            Layout.leftMargin: 5
            Layout.preferredWidth: bar.height
            Layout.preferredHeight: bar.height
            source: bar.icon
            sourceSize: Qt.size(bar.height, bar.height)
            fillMode: Image.PreserveAspectFit
        }
        Loader {
            sourceComponent: bar.hamburgerDelegate
            Layout.fillHeight: true
        }
        Loader {
            sourceComponent: bar.menuDelegate
            Layout.fillHeight: true
        }
        Loader {
            sourceComponent: bar.extraMenuDelegate
            Layout.fillHeight: true
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            VxText {
                objectName: "titleText"
                anchors.centerIn: parent
                text: bar.title
            }
            MouseArea {
                property point pressPosition

                anchors.fill: parent
                onPressed: (mouse) => pressPosition = mapToItem(null, mouse.x, mouse.y)
                onDoubleClicked: bar.toggleMaximised()
                onPositionChanged: {
                    if (!pressed || !bar.view || !bar.cursor || bar.view.visibility !== Window.Windowed)
                        return
                    const cursor = bar.cursor.cursorPos()
                    bar.view.x = cursor.x - pressPosition.x
                    bar.view.y = cursor.y - pressPosition.y
                }
            }
        }
        VxTitleBarButton {
            objectName: "minimiseButton"
            Layout.preferredWidth: 40
            Layout.fillHeight: true
            icon: "qrc:/assets/menu-minimise.png"
            onActivated: if (bar.view) bar.view.showMinimized()
        }
        VxTitleBarButton {
            objectName: "maximiseButton"
            Layout.preferredWidth: 40
            Layout.fillHeight: true
            icon: bar.windowMaximised ? "qrc:/assets/menu-restore.png" : "qrc:/assets/menu-maximise.png"
            onActivated: bar.toggleMaximised()
        }
        VxTitleBarButton {
            objectName: "closeButton"
            Layout.preferredWidth: 40
            Layout.fillHeight: true
            hoverColor: Style.colorError
            icon: "qrc:/assets/menu-close.png"
            onActivated: Qt.quit()
        }
    }
}
