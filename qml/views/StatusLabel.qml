import QtQuick
import QtQuick.Layouts
import Vardix.UIComponents

// A connection state of the tool bar: its text and its icon, in the "good"
// colour while active; the text warns instead while the connection works only in
// part. The icon may follow a state of its own. Where the tool bar is too short for
// every text, the texts shrink and end in "…", and the icons stay.
RowLayout {
    id: label

    property bool active: false
    property bool warning: false
    property bool iconActive: active
    property alias text: statusText.text
    property string glyph
    // The widest text the label shows in its state (as with the largest number it
    // expects): its room is kept, so that the tool bar stays still as the text changes.
    property string widestText

    spacing: Style.dimensionPadding
    Layout.fillWidth: true

    VxText {
        id: statusText
        objectName: "statusText"
        // Whole pixels, as the layout gives them: a fraction short would elide a text that fits.
        readonly property real room: Math.ceil(Math.max(implicitWidth, widest.advanceWidth))

        Layout.fillWidth: true
        Layout.preferredWidth: room
        Layout.maximumWidth: room
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        color: label.warning ? Style.colorWarning : label.active ? Style.colorGood : Style.colorForegroundDisabled
    }
    TextMetrics {
        id: widest
        font: statusText.font
        text: label.widestText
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
