import QtQuick
import QtQuick.Layouts
import Vardix 1.0
import Vardix.UIComponents

// One channel's current value as a large number under a header with the channel's name
// and units. It shows no status: a channel that stopped keeps its last value. A gauge with
// a configuration path offers, while the pointer moves over it, a button that opens the
// choice of its channel.
Item {
    id: gauge
    objectName: "numericalGauge"

    property int uiLayer: 1
    property real channelId: 0
    property real syncChannelId: 0
    property bool showSyncIcon: false
    property string customLabel: ""
    property bool dynamicFontSize: false
    property bool showUnits: false
    property string path: ""
    readonly property real implicitAspectRatio: 3
    readonly property bool isConfigurable: path !== ""
    property int textFontPixelSize: dynamicFontSize ? Math.max(1, width > height ? 0.3 * height : 0.15 * width) : 24
    property font numberFont: Qt.font({ family: "Jetbrains Mono", pixelSize: 48, bold: true })
    property bool toolbarShown: false

    function layerColour(layer) {
        return Style.colorLayers[Math.max(0, Math.min(layer, Style.colorLayers.length - 1))]
    }

    implicitHeight: 100
    implicitWidth: implicitHeight * implicitAspectRatio
    clip: true

    RealtimeChannelValueModel {
        id: channel
        realTimeDataSource: typeof realtimeChannelData !== "undefined" ? realtimeChannelData : null
        channelId: gauge.channelId
    }

    Rectangle {
        objectName: "editBacking"
        anchors.fill: parent
        visible: gauge.toolbarShown
        color: gauge.layerColour(gauge.uiLayer + 1)
    }

    Column {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            id: header
            objectName: "gaugeHeader"
            width: parent.width
            height: 40
            color: gauge.layerColour(gauge.uiLayer)

            RowLayout {
                anchors.fill: parent
                anchors.margins: 4
                spacing: 4

                VxText {
                    id: nameText
                    objectName: "nameText"
                    Layout.fillHeight: true
                    Layout.maximumWidth: header.width - 8 - unitsText.width - 8
                    Layout.preferredWidth: implicitWidth
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 6
                    font.pixelSize: gauge.textFontPixelSize
                    ChannelProperty on text {
                        channelId: gauge.channelId
                        property: ChannelProperty.Name
                    }
                }
                VxText {
                    id: unitsText
                    objectName: "unitsText"
                    Layout.fillHeight: true
                    Layout.preferredWidth: implicitWidth
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignRight
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 6
                    font.pixelSize: gauge.textFontPixelSize
                    opacity: 0.5
                    text: channel.units
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }

        Text {
            objectName: "valueText"
            width: parent.width
            height: parent.height - header.height
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 6
            color: Style.colorForeground
            font.family: gauge.numberFont.family
            font.bold: gauge.numberFont.bold
            font.pixelSize: gauge.dynamicFontSize ? Math.max(1, 0.5 * gauge.height) : gauge.numberFont.pixelSize
            text: channel.valid ? channel.displayValue + (gauge.showUnits ? " " + channel.units : "") : "-"
        }
    }

    HoverHandler {
        id: hover
        onPointChanged: if (hovered && gauge.isConfigurable) gauge.toolbarShown = true
        onHoveredChanged: if (!hovered) gauge.toolbarShown = false
    }

    VxFontIconButton {
        objectName: "gaugeEditButton"
        visible: gauge.toolbarShown
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        width: 40
        height: 40
        z: 1
        focusPolicy: Qt.NoFocus
        codePoint: FontIcons.edit
        onClicked: settingsPopup.open()
    }

    NumericalGaugeSettings {
        id: settingsPopup
        objectName: "numericalGaugeSettings"
        path: gauge.path
        onClosed: gauge.toolbarShown = false
    }
}
