import QtQuick
import QtQuick.Window

// Resize borders for a window without a system frame: pressing an edge or a
// corner hands the resize to the window system. They act only on a window in
// its normal state. Reads the context property "quickView".
Item {
    id: edges

    property int thickness: 5
    readonly property var view: typeof quickView !== "undefined" ? quickView : null
    readonly property bool active: view !== null && view.visibility === Window.Windowed

    anchors.fill: parent
    visible: active

    Repeater {
        model: [
            { edges: Qt.LeftEdge, shape: Qt.SizeHorCursor },
            { edges: Qt.RightEdge, shape: Qt.SizeHorCursor },
            { edges: Qt.TopEdge, shape: Qt.SizeVerCursor },
            { edges: Qt.BottomEdge, shape: Qt.SizeVerCursor },
            { edges: Qt.TopEdge | Qt.LeftEdge, shape: Qt.SizeFDiagCursor },
            { edges: Qt.BottomEdge | Qt.RightEdge, shape: Qt.SizeFDiagCursor },
            { edges: Qt.TopEdge | Qt.RightEdge, shape: Qt.SizeBDiagCursor },
            { edges: Qt.BottomEdge | Qt.LeftEdge, shape: Qt.SizeBDiagCursor }
        ]
        delegate: MouseArea {
            required property var modelData
            readonly property bool atLeft: (modelData.edges & Qt.LeftEdge) !== 0
            readonly property bool atRight: (modelData.edges & Qt.RightEdge) !== 0
            readonly property bool atTop: (modelData.edges & Qt.TopEdge) !== 0
            readonly property bool atBottom: (modelData.edges & Qt.BottomEdge) !== 0
            readonly property bool corner: (atLeft || atRight) && (atTop || atBottom)
            readonly property int span: corner ? edges.thickness * 3 : edges.thickness

            x: atRight ? edges.width - width : 0
            y: atBottom ? edges.height - height : 0
            width: atLeft || atRight ? span : edges.width
            height: atTop || atBottom ? span : edges.height
            z: corner ? 1 : 0
            cursorShape: modelData.shape
            onPressed: edges.view.startSystemResize(modelData.edges)
        }
    }
}
