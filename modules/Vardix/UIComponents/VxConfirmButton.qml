import QtQuick
import QtQuick.Controls.Basic

// A button that asks before it acts: a click, or Return, opens the question;
// Yes, or a second Return, emits confirmed(); Escape cancels.
Button {
    id: control

    property string confirmMessage: qsTr("Are you sure?")
    property string yesText: qsTr("Yes")
    property string noText: qsTr("No")
    property color foregroundColorOverride: Style.colorForeground
    property color hoverColorOverride: Style.colorForegroundHover
    readonly property bool confirming: confirmPopup.opened
    property color foregroundColor: hovered || activeFocus ? hoverColorOverride : foregroundColorOverride

    signal confirmed()

    implicitHeight: Style.dimensionControlImplicitHeight
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    padding: Style.dimensionPadding
    horizontalPadding: Style.dimensionPadding * 2
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    onClicked: confirmPopup.open()

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (confirmPopup.opened)
                confirmPopup.accept()
            else
                confirmPopup.open()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape && confirmPopup.opened) {
            confirmPopup.close()
            event.accepted = true
        }
    }

    contentItem: Row {
        spacing: Style.dimensionSpacing

        Image {
            id: iconImage
            visible: control.icon.source.toString() !== ""
            anchors.verticalCenter: parent.verticalCenter
            height: control.height * 0.6
            width: height
            source: control.icon.source
            fillMode: Image.PreserveAspectFit
        }
        VxText {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: control.foregroundColor
        }
    }

    background: Rectangle {
        implicitWidth: 60
        implicitHeight: Style.dimensionControlImplicitHeight
        radius: Style.dimensionControlRadius
        color: control.pressed ? Style.colorControlPressed
             : control.hovered ? Style.colorControlHover
             : Style.colorControl
        border.width: Style.dimensionControlBorderWidth
        border.color: control.activeFocus ? Style.colorFocusHint
                                          : Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
    }

    VxConfirmPopup {
        id: confirmPopup
        message: control.confirmMessage
        yesText: control.yesText
        noText: control.noText
        onAccepted: control.confirmed()
    }
}
