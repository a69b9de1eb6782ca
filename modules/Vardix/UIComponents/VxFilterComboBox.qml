import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vardix 1.0

// A combo box whose drop-down list is narrowed by typing. The choice is kept as
// a value (selectedValue), so it keeps pointing at the right row when the
// list re-sorts or arrives late.
FocusScope {
    id: root

    property bool roundedEdges: true
    property font font: Qt.application.font
    property string textRole: ""
    property string valueRole: ""
    property var model: null
    property string displayText: ""
    property bool showAsButton: false
    property string buttonLabel: ""
    property string label: ""
    property real labelWidth: label !== "" ? caption.implicitWidth : 0
    property bool hasDragDropHover: false
    property string initialFilterText: ""
    property string finalFilterText: ""
    property Component toolbarItem
    property int currentIndex: -1
    property var selectedValue: undefined
    readonly property bool listOpen: popup.opened
    readonly property alias filterModel: filter
    property color foregroundColor: boxHover.hovered || hasDragDropHover ? Style.colorForegroundHover
                                                                          : Style.colorForeground

    signal activated(int index)
    signal valueChanged(string value)

    function indexOfValue(value) {
        if (!model)
            return -1
        return filter.indexOfValue(value, filter.roleNameToRole(valueRole))
    }

    function updateDisplayText() {
        if (!model || currentIndex === -1) {
            displayText = ""
            return
        }
        const role = filter.roleNameToRole(textRole)
        if (role < 0)
            return
        const text = model.data(model.index(currentIndex, 0), role)
        if (text !== undefined && text !== null && String(text) !== "")
            displayText = String(text)
    }

    function resyncFromValue() {
        if (selectedValue === undefined) {
            updateDisplayText()
            return
        }
        const row = indexOfValue(selectedValue)
        if (row === currentIndex)
            updateDisplayText()
        else
            currentIndex = row
    }

    function openList() {
        if (!popup.opened)
            popup.open()
    }

    function choose(filteredRow, value) {
        const sourceRow = filter.filteredRowToSourceRow(filteredRow)
        activated(sourceRow)
        selectedValue = value
        valueChanged(value === undefined || value === null ? "" : String(value))
        popup.close()
    }

    implicitWidth: labelWidth + (labelWidth > 0 ? Style.dimensionSpacing : 0) + Style.dimensionControlImplicitWidth
    implicitHeight: Style.dimensionControlImplicitHeight
    activeFocusOnTab: true
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    onSelectedValueChanged: currentIndex = selectedValue === undefined ? -1 : indexOfValue(selectedValue)
    onCurrentIndexChanged: updateDisplayText()
    Component.onCompleted: resyncFromValue()

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            openList()
            event.accepted = true
        }
    }

    Connections {
        target: filter
        function onSourceModelChanged() { root.resyncFromValue() }
    }
    Connections {
        target: root.model
        ignoreUnknownSignals: true
        function onModelReset() { root.resyncFromValue() }
        function onLayoutChanged() { root.resyncFromValue() }
        function onRowsInserted() { root.resyncFromValue() }
        function onRowsMoved() { root.resyncFromValue() }
        function onRowsRemoved() { root.resyncFromValue() }
        function onDataChanged() { root.updateDisplayText() }
    }

    BossModelFilter {
        id: filter
        sourceModel: root.model
        pattern: filterField.text
        filterTextRoleName: root.textRole
        ignoreEmptyRoleName: root.valueRole
    }

    TextMetrics {
        id: rowMetrics
        font: root.font
        text: "Engine Speed"
    }

    VxText {
        id: caption
        visible: root.label !== ""
        width: root.labelWidth
        height: root.height
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font: root.font
        text: root.label
    }

    Rectangle {
        id: box
        objectName: "filterBox"
        x: root.labelWidth > 0 ? root.labelWidth + Style.dimensionSpacing : 0
        width: root.width - x
        height: root.height
        radius: root.roundedEdges ? Style.dimensionControlRadius : 0
        color: Style.colorControl
        border.width: 1
        border.color: root.activeFocus ? Style.colorFocusHint
                                       : Qt.lighter(root.foregroundColor, Style.lightnessControlBorder)

        HoverHandler { id: boxHover }
        TapHandler {
            onTapped: {
                root.forceActiveFocus()
                if (popup.opened)
                    popup.close()
                else
                    popup.open()
            }
        }

        VxText {
            objectName: "shownText"
            anchors.left: parent.left
            anchors.right: root.showAsButton ? parent.right : indicator.left
            anchors.leftMargin: Style.dimensionPadding * 2
            anchors.rightMargin: Style.dimensionPadding * 2
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: root.showAsButton ? Text.AlignHCenter : Text.AlignLeft
            elide: Text.ElideRight
            font: root.font
            color: root.foregroundColor
            text: root.showAsButton ? root.buttonLabel : root.displayText
        }

        Canvas {
            id: indicator
            visible: !root.showAsButton
            anchors.right: parent.right
            anchors.rightMargin: Style.dimensionPadding * 2
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 8
            contextType: "2d"
            property color fill: root.foregroundColor
            onFillChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.moveTo(0, 0)
                ctx.lineTo(width, 0)
                ctx.lineTo(width / 2, height)
                ctx.closePath()
                ctx.fillStyle = fill
                ctx.fill()
            }
        }
    }

    Popup {
        id: popup
        objectName: "filterPopup"
        x: box.x
        width: box.width
        height: 400
        padding: 1
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        onAboutToShow: {
            // Just under the box; centred in the window when that would reach past its bottom.
            const window = root.Window.window
            const below = root.mapToItem(null, 0, root.height - 1).y
            if (window && below + height > window.height)
                y = (window.height - height) / 2 - root.mapToItem(null, 0, 0).y
            else
                y = root.height - 1
            filterField.text = root.initialFilterText
            // The list opens filtered by the initial text at once, not after the typing delay.
            filter.invalidate()
            list.model = filter
            list.currentIndex = root.currentIndex >= 0 ? filter.sourceRowToFilteredRow(root.currentIndex) : -1
        }
        onOpened: filterField.forceActiveFocus()
        onClosed: list.model = null

        background: Rectangle {
            color: Style.colorControl
            border.width: 1
            border.color: Style.colorBorder
        }

        contentItem: ColumnLayout {
            spacing: Style.dimensionPadding

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: Style.dimensionPadding
                spacing: Style.dimensionSpacing

                VxTextInput {
                    id: filterField
                    objectName: "filterField"
                    Layout.fillWidth: true
                    label: qsTr("Filter")
                    font: root.font
                    onTextEdited: {
                        list.currentIndex = 0
                        root.finalFilterText = text
                    }
                    onAccepted: {
                        // The list lays out what the filter changed only before the next
                        // frame; Enter may come first, and would take a row that has left.
                        list.forceLayout()
                        if (list.currentItem) {
                            root.choose(list.currentIndex, list.currentItem.rowValue)
                            root.forceActiveFocus()
                        }
                    }
                    Keys.onUpPressed: list.decrementCurrentIndex()
                    Keys.onDownPressed: list.incrementCurrentIndex()
                }
                Loader {
                    sourceComponent: root.toolbarItem
                }
            }

            ListView {
                id: list
                objectName: "filterList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                highlightMoveDuration: 0
                ScrollBar.vertical: VxScrollBar { id: listScrollBar }

                delegate: Rectangle {
                    id: row

                    required property var model
                    required property int index
                    readonly property var rowValue: root.valueRole !== "" ? model[root.valueRole] : model.modelData
                    readonly property string rowText: String(root.textRole !== "" ? model[root.textRole] : model.modelData)
                    readonly property bool current: ListView.isCurrentItem

                    width: list.width - listScrollBar.implicitWidth
                    height: Math.max(rowMetrics.height, rowLabel.implicitHeight) + 2 * Style.dimensionPadding
                    color: current ? Style.colorControlHover : "transparent"

                    VxText {
                        id: rowLabel
                        anchors.fill: parent
                        anchors.leftMargin: Style.dimensionPadding * 2
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        font: root.font
                        text: row.rowText
                        color: row.current ? Style.colorForegroundHover : Style.colorForeground
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Style.colorForeground
                        opacity: 0.2
                    }
                    HoverHandler {
                        onHoveredChanged: if (hovered) list.currentIndex = row.index
                    }
                    TapHandler {
                        onTapped: root.choose(row.index, row.rowValue)
                    }
                }
            }
        }
    }
}
