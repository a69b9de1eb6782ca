import QtQuick
import Vardix 1.0

// A labelled colour field: the colour's name, typed or taken from the colour picker
// (Return, or a tap on the preview), or dropped on it as a colour or a text.
// accepted() follows every change the user makes here.
FocusScope {
    id: root

    // Held in an object of its own, so that setting it from outside and editing it
    // inside do not break each other's bindings.
    property alias color: colorValue.value
    property string label
    property real labelWidth: label !== "" ? captionText.implicitWidth : 0
    property alias font: input.font

    signal accepted()

    implicitWidth: Style.dimensionControlImplicitWidth
    implicitHeight: Style.dimensionControlImplicitHeight

    property color foregroundColor: hover.hovered || drops.containsDrag || input.cursorVisible
                                    ? Style.colorForegroundHover : Style.colorForeground
    function setColor(color) {
        colorValue.set_value(color)
        root.accepted()
    }
    function showName() {
        input.text = Qt.binding(() => colorValue.value.toString())
    }
    function openPicker() {
        picker.color = colorValue.value
        picker.open()
    }
    // Valid text first becomes the colour; the picker opens in every case.
    function applyAndOpen() {
        if (input.acceptableInput)
            setColor(input.text)
        showName()
        openPicker()
    }
    // The colour a text names, or null.
    function colorNamed(text) {
        if (text === "")
            return null
        try {
            const color = Qt.color(text)
            return color.valid ? color : null
        } catch (error) {
            return null
        }
    }
    // A dropped colour, else the colour the dropped text names; anything else is refused.
    function takeDrop(drop) {
        const color = drop.hasColor && drop.colorData.valid
                ? drop.colorData
                : colorNamed((drop.hasText ? drop.text : drop.getDataAsString("application/x-color")).trim())
        if (color === null)
            return
        setColor(color)
        drop.accept(Qt.CopyAction)
    }

    ColorValue { id: colorValue }

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    HoverHandler { id: hover }

    VxText {
        id: captionText
        visible: root.label !== ""
        width: root.labelWidth
        height: root.height
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: root.label
        font: input.font
    }

    Rectangle {
        id: box
        objectName: "box"
        x: root.label !== "" ? root.labelWidth + Style.dimensionSpacing : 0
        width: root.width - x
        height: root.height
        radius: Style.dimensionControlRadius
        color: drops.containsDrag ? Qt.rgba(Style.colorPrimary.r, Style.colorPrimary.g, Style.colorPrimary.b, 0.15)
                                  : Style.colorControl
        border.width: drops.containsDrag ? 2 : 0
        border.color: Style.colorPrimary

        Behavior on color {
            ColorAnimation { duration: 80 }
        }
        Behavior on border.width {
            NumberAnimation { duration: 80 }
        }

        TextInput {
            id: input
            objectName: "input"
            anchors.left: parent.left
            anchors.right: preview.left
            anchors.leftMargin: Style.dimensionPadding * 2
            anchors.rightMargin: Style.dimensionPadding * 2
            height: parent.height
            focus: true
            clip: true
            selectByMouse: true
            verticalAlignment: TextInput.AlignVCenter
            color: root.foregroundColor
            selectionColor: Qt.darker(Style.colorPrimary, 2)
            selectedTextColor: Style.colorForegroundHighlight
            text: colorValue.value.toString()
            validator: RegularExpressionValidator { regularExpression: /#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})/ }

            Keys.onReturnPressed: root.applyAndOpen()
            Keys.onEnterPressed: root.applyAndOpen()
            // Incomplete text snaps back to the colour's name.
            onActiveFocusChanged: {
                if (!activeFocus)
                    root.showName()
            }
        }

        Rectangle {
            id: preview
            objectName: "preview"
            anchors.right: parent.right
            anchors.rightMargin: Style.dimensionPadding * 2
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            color: colorValue.value
            border.width: 1
            border.color: root.foregroundColor

            TapHandler {
                onTapped: root.openPicker()
            }
            DragHandler {
                id: previewDrag
                target: null
                onActiveChanged: {
                    if (active)
                        preview.grabToImage((result) => dragSource.Drag.imageSource = result.url)
                }
            }
            Item {
                id: dragSource
                Drag.active: previewDrag.active
                Drag.dragType: Drag.Automatic
                Drag.supportedActions: Qt.CopyAction
                Drag.mimeData: ({
                    "text/plain": colorValue.value.toString(),
                    "application/x-color": colorValue.value.toString()
                })
            }
        }

        DropArea {
            id: drops
            anchors.fill: parent
            keys: ["text/plain", "application/x-color"]
            onDropped: (drop) => root.takeDrop(drop)
        }
    }

    VxColorPicker {
        id: picker
        objectName: "picker"
        onAccepted: {
            root.setColor(picker.color)
            input.forceActiveFocus()
        }
    }
}
