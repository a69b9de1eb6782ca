import QtQuick

// A 28-pixel button showing one of the arrow images: "right", "left", "up" or "down".
VxButton {
    required property string direction

    implicitWidth: 28
    implicitHeight: 28
    padding: 0
    horizontalPadding: 0
    iconOnly: true
    icon.source: "qrc:/assets/button-arrow-" + direction + ".png"
}
