import QtQuick
import QtQuick.Layouts
import Vardix.UIComponents

// A section heading of a settings page.
VxText {
    font.bold: true
    font.pixelSize: 14
    Layout.topMargin: Style.dimensionPadding
    Layout.bottomMargin: Style.dimensionPadding / 2
}
