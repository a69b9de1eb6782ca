import QtQuick
import QtQuick.Window
import QtTest

// The frameless window's own title bar and resize edges, over a stand-in for
// the window's view and the cursor position.
Item {
    id: root
    width: 1400
    height: 1000

    property var main: null

    QtObject {
        id: view
        property int visibility: Window.Windowed
        property int x: 100
        property int y: 50
        property var calls: []
        function showNormal() { calls = calls.concat(["normal"]); visibility = Window.Windowed }
        function showMaximized() { calls = calls.concat(["maximised"]); visibility = Window.Maximized }
        function showMinimized() { calls = calls.concat(["minimised"]); visibility = Window.Minimized }
        function startSystemResize(edges) { calls = calls.concat([edges]) }
    }
    QtObject {
        id: cursor
        property point position: Qt.point(0, 0)
        function cursorPos() { return position }
    }

    TestCase {
        name: "TitleBar"
        when: windowShown

        function init() {
            view.visibility = Window.Windowed
            view.x = 100
            view.y = 50
            view.calls = []
            main = contextFactory.create(qmlSourceDir + "/Main.qml", { quickView: view, screenMousePosition: cursor }, root)
            main.width = root.width
            main.height = root.height
            waitForRendering(main)
        }
        function cleanup() {
            contextFactory.dispose(main)
            main = null
        }

        function titleBar() { return findChild(main, "titleBar") }

        function test_doubleClickMaximisesAndRestores() {
            const title = findChild(titleBar(), "titleText")
            mouseDoubleClickSequence(title)
            compare(view.calls, ["maximised"])
            verify(titleBar().windowMaximised)
            compare(findChild(titleBar(), "maximiseButton").icon, "qrc:/assets/menu-restore.png")
            // A maximised window keeps 6 pixels above its title bar.
            tryCompare(titleBar(), "y", 6, waitCeilingMs)
            mouseDoubleClickSequence(title)
            compare(view.calls, ["maximised", "normal"])
            compare(findChild(titleBar(), "maximiseButton").icon, "qrc:/assets/menu-maximise.png")
            tryCompare(titleBar(), "y", 0, waitCeilingMs)
        }

        function test_buttons() {
            mouseClick(findChild(titleBar(), "maximiseButton"))
            mouseClick(findChild(titleBar(), "maximiseButton"))
            mouseClick(findChild(titleBar(), "minimiseButton"))
            compare(view.calls, ["maximised", "normal", "minimised"])
        }

        function test_dragMovesOnlyANormalWindow_data() {
            return [
                { tag: "normal", visibility: Window.Windowed, x: 500 - 300, y: 400 - 10 },
                { tag: "maximised", visibility: Window.Maximized, x: 100, y: 50 },
                { tag: "full screen", visibility: Window.FullScreen, x: 100, y: 50 },
            ]
        }
        function test_dragMovesOnlyANormalWindow(data) {
            view.visibility = data.visibility
            waitForRendering(main)
            const title = findChild(titleBar(), "titleText")
            const press = title.mapFromItem(root, 300, 10 + titleBar().y)
            mousePress(title, press.x, press.y)
            cursor.position = Qt.point(500, 400)
            mouseMove(title, press.x + 20, press.y + 5)
            mouseRelease(title, press.x + 20, press.y + 5)
            compare(view.x, data.x)
            compare(view.y, data.y)
        }

        function test_edgesResizeANormalWindow_data() {
            return [
                { tag: "left", x: 2, y: 500, edges: Qt.LeftEdge },
                { tag: "right", x: 1397, y: 500, edges: Qt.RightEdge },
                { tag: "top", x: 300, y: 1, edges: Qt.TopEdge },
                { tag: "bottom", x: 300, y: 998, edges: Qt.BottomEdge },
                { tag: "top left", x: 8, y: 1, edges: Qt.TopEdge | Qt.LeftEdge },
                { tag: "top right", x: 1392, y: 2, edges: Qt.TopEdge | Qt.RightEdge },
                { tag: "bottom left", x: 2, y: 992, edges: Qt.BottomEdge | Qt.LeftEdge },
                { tag: "bottom right", x: 1398, y: 998, edges: Qt.BottomEdge | Qt.RightEdge },
                { tag: "inside", x: 300, y: 500, edges: undefined },
            ]
        }
        function test_edgesResizeANormalWindow(data) {
            mousePress(root, data.x, data.y)
            mouseRelease(root, data.x, data.y)
            compare(view.calls, data.edges === undefined ? [] : [data.edges])
            // A maximised window has no edges.
            view.calls = []
            view.visibility = Window.Maximized
            mousePress(root, data.x, data.y)
            mouseRelease(root, data.x, data.y)
            compare(view.calls, [])
        }
    }
}
