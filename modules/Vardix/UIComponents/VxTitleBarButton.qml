import QtQuick

Rectangle {
    id: button

    property color hoverColor: Style.colorBackgroundAlt
    property url icon

    signal activated()

    color: area.containsMouse ? hoverColor : Style.colorAppBackground

    Image {
        anchors.centerIn: parent
        width: 12
        height: 12
        source: button.icon
        sourceSize: Qt.size(12, 12)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        onClicked: button.activated()
    }
}
