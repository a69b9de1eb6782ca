import QtQuick
import QtQuick.Controls.Basic

MenuSeparator {
    id: separator

    property color colorOverride: Style.colorForegroundDisabled

    padding: 2
    contentItem: Rectangle {
        implicitWidth: 200
        implicitHeight: 1
        color: separator.colorOverride
    }
}
