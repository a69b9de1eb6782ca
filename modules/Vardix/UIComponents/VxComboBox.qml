import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window

// A combo box with an optional caption at its left. With editableString the
// field is editable and reports its text through stringValueFinishedEditing.
ComboBox {
    id: control

    property string label
    property real labelWidth: label !== "" ? captionText.implicitWidth : 0
    property bool roundedEdges: true
    property bool editableString: false
    property string stringValue
    readonly property real labelSpace: label !== "" ? labelWidth + Style.dimensionSpacing : 0
    property color foregroundColor: hovered ? Style.colorForegroundHover : Style.colorForeground

    signal stringValueFinishedEditing(string value)

    editable: editableString
    leftInset: labelSpace
    leftPadding: labelSpace + Style.dimensionPadding * 2
    rightPadding: Style.dimensionPadding * 2 + 12 + Style.dimensionSpacing
    implicitHeight: Style.dimensionControlImplicitHeight
    implicitWidth: labelSpace + Style.dimensionControlImplicitWidth
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    // Space opens the list by the combo box's own handling. Return and Enter
    // open it when the key is released: the combo box's own release handling
    // would close a list opened at the press at once.
    property bool openOnRelease: false
    function isReturnKey(event) {
        return event.key === Qt.Key_Return || event.key === Qt.Key_Enter
    }
    onActiveFocusChanged: openOnRelease = false
    Keys.onPressed: (event) => {
        if (isReturnKey(event) && !popup.visible) {
            openOnRelease = true
            event.accepted = true
        }
    }
    Keys.onReleased: (event) => {
        if (isReturnKey(event) && openOnRelease && !event.isAutoRepeat) {
            openOnRelease = false
            popup.open()
            event.accepted = true
        }
    }

    VxText {
        id: captionText
        visible: control.label !== ""
        width: control.labelWidth
        height: control.height
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: control.label
        font: control.font
    }

    contentItem: TextInput {
        id: fieldText
        readOnly: !control.editableString
        enabled: control.editableString
        text: control.editableString ? control.stringValue : control.displayText
        font: control.font
        color: control.foregroundColor
        selectionColor: Qt.darker(Style.colorPrimary, 2)
        verticalAlignment: Text.AlignVCenter
        clip: true
        onEditingFinished: if (control.editableString) control.stringValueFinishedEditing(text)

        HoverHandler { id: fieldHover }
        VxToolTip {
            delay: 500
            visible: fieldHover.hovered && fieldText.contentWidth > fieldText.width
            text: fieldText.text
        }
    }

    indicator: Canvas {
        x: control.width - width - Style.dimensionPadding * 2
        y: (control.height - height) / 2
        width: 12
        height: 8
        contextType: "2d"
        property color fill: control.foregroundColor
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

    background: Rectangle {
        implicitWidth: Style.dimensionControlImplicitWidth
        implicitHeight: Style.dimensionControlImplicitHeight
        radius: control.roundedEdges ? Style.dimensionControlRadius : 0
        color: Style.colorControl
        border.width: Style.dimensionControlBorderWidth
        border.color: control.activeFocus ? Style.colorPrimary
                                          : Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
    }

    delegate: ItemDelegate {
        id: row

        required property var model
        required property int index

        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: Math.max(Style.dimensionControlImplicitHeight, rowText.implicitHeight + 2 * Style.dimensionPadding)
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
        padding: Style.dimensionPadding
        leftPadding: Style.dimensionPadding * 2

        contentItem: VxText {
            id: rowText
            text: control.textRole !== ""
                  ? (Array.isArray(control.model) ? row.model.modelData[control.textRole] : row.model[control.textRole])
                  : row.model.modelData
            font: control.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: row.highlighted ? Style.colorControlHover : "transparent"
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Style.colorForeground
                opacity: 0.2
            }
        }
        VxToolTip {
            delay: 500
            visible: row.hovered && rowText.truncated
            text: rowText.text
        }
    }

    popup: Popup {
        x: control.labelSpace
        y: control.height
        width: control.width - control.labelSpace
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, Screen.height / 2)
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: VxScrollBar {}
        }
        background: Rectangle {
            color: Style.colorControl
            border.width: 1
            border.color: Style.colorBorder
        }
    }
}
