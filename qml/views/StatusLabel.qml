import QtQuick
import QtQuick.Layouts
import Vardix.UIComponents

// A connection state of the tool bar: its text and its icon, in the "good"
// colour while active. The icon may follow a state of its own. Where the tool bar
// is too short for every text, the texts shrink and end in "…", and the icons stay.
RowLayout {
    id: label

    property bool active: false
    property bool iconActive: active
    property alias text: statusText.text
    property string glyph

    spacing: Style.dimensionPadding
    Layout.fillWidth: true

    VxText {
        id: statusText
        objectName: "statusText"
        Layout.fillWidth: true
        // Whole pixels, as the layout gives them: a fraction short would elide a text that fits.
        Layout.preferredWidth: Math.ceil(implicitWidth)
        Layout.maximumWidth: Math.ceil(implicitWidth)
        elide: Text.ElideRight
        color: label.active ? Style.colorGood : Style.colorForegroundDisabled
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
