import QtQuick
import QtQuick.Layouts
import Vardix.UIComponents

// A connection state of the tool bar: its text and its icon, in the "good"
// colour while active; the text warns instead while the connection works only in
// part. The icon may follow a state of its own.
RowLayout {
    id: label

    property bool active: false
    property bool warning: false
    property bool iconActive: active
    property alias text: statusText.text
    property string glyph

    spacing: Style.dimensionPadding

    VxText {
        id: statusText
        objectName: "statusText"
        color: label.warning ? Style.colorWarning : label.active ? Style.colorGood : Style.colorForegroundDisabled
    }
    VxFontIcon {
        objectName: "statusIcon"
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        Layout.rightMargin: Style.dimensionPadding
        codePoint: label.glyph
        color: label.iconActive ? Style.colorGood : Style.colorForegroundDisabled
    }
}
