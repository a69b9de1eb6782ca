import QtQuick
import QtQuick.Controls.Basic

// A tab with an optional glyph and, under the mouse, small buttons to move or
// close it.
TabButton {
    id: tab

    property int uiLayer: 0
    property color tabIdleColor: Style.colorBackgroundAlt
    property color tabSelectedColor: Style.colorBorderAlt
    property bool closeButton: false
    property bool canMove: false
    property bool showIcon: false
    property string iconCodePoint: "\ue8d8"

    signal closeClicked()
    signal moveLeftClicked()
    signal moveRightClicked()

    implicitHeight: 28
    implicitWidth: implicitContentWidth + 5 * Style.dimensionPadding
    padding: Style.dimensionPadding
    opacity: enabled ? 1 : 0.3

    contentItem: Row {
        spacing: Style.dimensionPadding

        VxFontIcon {
            visible: tab.showIcon
            width: tab.availableHeight
            height: tab.availableHeight
            codePoint: tab.iconCodePoint
        }
        VxText {
            height: tab.availableHeight
            verticalAlignment: Text.AlignBottom
            text: tab.text
            font: tab.font
            color: tab.hovered ? Style.colorForegroundHover : Style.colorForeground
        }
        Repeater {
            model: [
                { glyph: "\ue5cb", shown: tab.canMove, action: () => tab.moveLeftClicked() },
                { glyph: "\ue5cc", shown: tab.canMove, action: () => tab.moveRightClicked() },
                { glyph: "\ue5cd", shown: tab.closeButton, action: () => tab.closeClicked() }
            ]
            delegate: VxFontIcon {
                required property var modelData
                visible: tab.hovered && modelData.shown
                anchors.verticalCenter: parent.verticalCenter
                width: tab.height / 2
                height: tab.height / 2
                codePoint: modelData.glyph
                color: glyphArea.containsMouse ? Style.colorForegroundHover : Style.colorForeground
                MouseArea {
                    id: glyphArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: modelData.action()
                }
            }
        }
    }

    background: Rectangle {
        color: tab.checked ? tab.tabSelectedColor : tab.tabIdleColor
        border.width: tab.visualFocus ? 1 : 0
        border.color: Style.colorPrimary

        Rectangle {
            visible: tab.checked
            width: parent.width
            height: 4
            color: Style.colorForegroundActive
        }
    }
}
