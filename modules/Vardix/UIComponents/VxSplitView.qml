import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

SplitView {
    id: split

    property color inactiveColor: "transparent"
    // How much of the split's length each handle takes.
    readonly property int handleThickness: 4

    handle: Rectangle {
        implicitWidth: split.handleThickness
        implicitHeight: split.handleThickness
        color: T.SplitHandle.pressed ? Style.colorForegroundPressed
             : T.SplitHandle.hovered ? Style.colorForegroundHover
             : split.inactiveColor
    }
}
