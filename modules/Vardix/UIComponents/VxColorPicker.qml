import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import ColorPicker

// The modal colour picker: a sampler with the history, the wheel with a hexadecimal
// field, and RGB and HSV sliders, all editing one colour. "OK" records the colour in
// the history; "Cancel" leaves the history as it was.
T.Dialog {
    id: dialog

    property alias color: edited.currentColor
    // Raised while the wheel hands its colour to the backend, so that the backend's
    // change does not come back to the wheel.
    property bool wheelEditing: false

    title: qsTr("Color Picker")
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    closePolicy: T.Popup.CloseOnEscape
    padding: 12
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth, implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    // A colour from the hexadecimal field: six digits, or eight with the alpha first.
    function hexText(color) {
        const name = color.toString().substring(1).toUpperCase()
        return color.a < 1 ? name : name.substring(name.length - 6)
    }

    ColorPickerBackend { id: edited }

    Connections {
        target: edited
        function onColorChanged() {
            if (!dialog.wheelEditing)
                wheel.color = edited.currentColor
        }
    }

    onVisibleChanged: {
        if (visible)
            wheel.color = edited.currentColor
    }

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.9; to: 1; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "scale"; from: 1; to: 0.9; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150; easing.type: Easing.OutCubic }
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(Style.colorBackground.r, Style.colorBackground.g, Style.colorBackground.b, 0.7)
    }

    background: Rectangle {
        implicitWidth: 400
        implicitHeight: 580
        color: Style.colorBackground
        border.width: 1
        border.color: Style.colorBorder
    }

    header: Rectangle {
        implicitHeight: titleText.implicitHeight + 16
        color: Style.colorBackgroundAlt

        Text {
            id: titleText
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.title
            font.bold: true
            font.pixelSize: Style.fontSizeHeaderPx
            color: Style.colorForeground
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Style.colorBorder
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 16

        Rectangle {
            width: parent.width
            height: 1
            color: Style.colorBorder
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: Style.dimensionSpacing

            VxButton {
                objectName: "okButton"
                text: qsTr("OK")
                onClicked: {
                    history.addToHistory(edited.currentColor)
                    dialog.accept()
                }
            }
            VxButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: dialog.reject()
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            ColorSampler {
                objectName: "sampler"
                Layout.alignment: Qt.AlignBottom
                backend: edited
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: historyColumn.implicitHeight + 8
                color: Style.colorBackgroundAlt
                border.width: 1
                border.color: Style.colorBorder

                Column {
                    id: historyColumn
                    anchors.fill: parent
                    anchors.margins: 4
                    spacing: 4

                    Text {
                        text: qsTr("History")
                        font.pixelSize: Style.fontSizeNotePx
                        color: Style.colorForeground
                    }
                    ColorHistory {
                        id: history
                        objectName: "history"
                        width: parent.width
                        backend: edited
                        swatchSize: 28
                        onRightClicked: (colorIndex) => {
                            historyMenu.colorIndex = colorIndex
                            historyMenu.popup()
                        }
                    }
                }

                VxMenu {
                    id: historyMenu
                    objectName: "historyMenu"

                    property int colorIndex: -1

                    VxMenuItem {
                        objectName: "deleteColor"
                        text: qsTr("Delete")
                        onTriggered: ColorHistoryModel.removeRows(historyMenu.colorIndex, 1)
                    }
                    VxMenuSeparator {}
                    VxMenuItem {
                        objectName: "clearHistory"
                        text: qsTr("Clear History")
                        onTriggered: ColorHistoryModel.clear()
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 260

            ColorWheel {
                id: wheel
                objectName: "wheel"
                anchors.fill: parent
                onColorChanged: {
                    dialog.wheelEditing = true
                    edited.currentColor = wheel.color
                    dialog.wheelEditing = false
                }
            }
            VxTextInput {
                id: hexField
                objectName: "hexField"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 80
                label: "#"
                horizontalAlignment: TextInput.AlignHCenter
                text: dialog.hexText(edited.currentColor)
                validator: RegularExpressionValidator { regularExpression: /[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8}/ }
                onEditingFinished: {
                    if (acceptable)
                        edited.currentColor = "#" + text
                }
            }
        }

        VxTabBar {
            id: tabs
            Layout.fillWidth: true

            VxTabButton { text: "RGB" }
            VxTabButton { text: "HSV" }
        }
        StackLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 4 * 32 + 3
            currentIndex: tabs.currentIndex

            RGBSlider {
                objectName: "rgbSliders"
                backend: edited
            }
            HSVSlider {
                objectName: "hsvSliders"
                backend: edited
            }
        }
    }
}
