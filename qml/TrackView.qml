import QtQuick
import Vardix 1.0
import Vardix.TrackMap 1.0
import Vardix.UIComponents 1.0

// Where the vehicle is on the track: the GeoJSON map or the GPX file that the
// settings name, the vehicle as a marker placed from its position channels,
// and two panels the user drags anywhere: driver inputs and acceleration.
// The map repaints only when what it shows changes; the vehicle and the
// panels are items of their own, so live values never repaint it. Each view
// keeps its own map, fit and readers.
Item {
    id: root

    readonly property var settings: typeof settingsPresenter !== "undefined" ? settingsPresenter : null

    // What the map shows: a GeoJsonMap, a GpxTrack, or null each.
    property var geojson: null
    property var gpxTrack: null
    // The bounds of the map loaded last, and the fit of the view to them.
    property real minLon: 180
    property real maxLon: -180
    property real minLat: 90
    property real maxLat: -90
    property real mapScale: 1.0
    property real centerProjX: 0
    property real centerProjY: 0
    property string trackName: ""
    readonly property real vehicleLat: latitude.valid ? Number(latitude.value) : NaN
    readonly property real vehicleLon: longitude.valid ? Number(longitude.value) : NaN

    function setBounds(bounds) {
        minLon = bounds.minLon
        maxLon = bounds.maxLon
        minLat = bounds.minLat
        maxLat = bounds.maxLat
    }
    // Bounds without extent, or a view without area, keep the fit there is.
    function updateProjection() {
        const fit = TrackMapRules.fit(minLon, maxLon, minLat, maxLat, width, height)
        if (fit === undefined)
            return
        mapScale = fit.scale
        centerProjX = fit.centerX
        centerProjY = fit.centerY
    }
    // A GPX file loaded before the view had a size is fitted when first painted.
    function repaintMap() {
        if (gpxTrack && gpxTrack.pointCount > 0 && (mapScale === 0 || (centerProjX === 0 && centerProjY === 0)))
            updateProjection()
        mapCanvas.update()
    }
    // The parser takes the URL as it is: it turns "file:" URLs into local paths itself.
    function loadGpx(fileUrl) {
        gpxTrack = TrackMapRules.gpxTrack(gpxParser.parseGpxFile(fileUrl))
        if (gpxTrack.pointCount > 0) {
            setBounds(gpxTrack.bounds)
            updateProjection()
        } else {
            console.warn("No points found in GPX file")
        }
        repaintMap()
    }
    function viewResized() {
        if (geojson)
            updateProjection()
        repaintMap()
    }

    onWidthChanged: viewResized()
    onHeightChanged: viewResized()

    Component.onCompleted: {
        if (!settings)
            return
        if (settings.trackMapGeoJsonFilePath !== "")
            geoJsonReader.read(settings.trackMapGeoJsonFilePath)
        if (settings.gpxFilePath !== "")
            loadGpx(settings.gpxFilePath)
    }

    Connections {
        target: root.settings
        ignoreUnknownSignals: true
        function onGpxFilePathChanged() {
            if (root.settings.gpxFilePath === "")
                return
            geoJsonReader.cancel()
            root.geojson = null
            root.loadGpx(root.settings.gpxFilePath)
        }
        // A read still running for the path before is dropped, whatever the new one.
        function onTrackMapGeoJsonFilePathChanged() {
            geoJsonReader.cancel()
            if (root.settings.trackMapGeoJsonFilePath === "")
                return
            root.gpxTrack = null
            root.repaintMap()
            geoJsonReader.read(root.settings.trackMapGeoJsonFilePath)
        }
        function onConnectGpxWaypointsChanged() {
            root.repaintMap()
        }
    }

    GpxFileParser {
        id: gpxParser
    }

    GeoJsonMapReader {
        id: geoJsonReader
        onMapRead: (fileUrl, map) => {
            root.geojson = map
            root.trackName = map.name
            root.setBounds(map.bounds)
            root.updateProjection()
            root.repaintMap()
        }
    }

    component ChannelValue: RealtimeChannelValueModel {
        realTimeDataSource: typeof realtimeChannelData !== "undefined" ? realtimeChannelData : null
    }
    ChannelValue { id: latitude; channelId: VardixIds.idGPSLatitude }
    ChannelValue { id: longitude; channelId: VardixIds.idGPSLongitude }
    ChannelValue { id: speed; channelId: VardixIds.idDriveSpeed }
    ChannelValue { id: steering; channelId: VardixIds.idSteeringWheelAngle }
    ChannelValue { id: accelerator; channelId: VardixIds.idPedalPositionSensor1 }
    ChannelValue { id: brake; channelId: VardixIds.idBrakePressureFront }
    ChannelValue { id: gear; channelId: VardixIds.idGear }
    ChannelValue { id: power; channelId: VardixIds.idEnginePower }
    ChannelValue { id: torque; channelId: VardixIds.idEngineTorque }
    ChannelValue { id: lateral; channelId: VardixIds.idGForceLateral }
    ChannelValue { id: longitudinal; channelId: VardixIds.idGForceLongitude }

    TrackMapCanvas {
        id: mapCanvas
        objectName: "mapCanvas"
        anchors.fill: parent
        geoJson: root.geojson
        gpxTrack: root.gpxTrack
        connectGpxWaypoints: root.settings ? root.settings.connectGpxWaypoints : true
        mapScale: root.mapScale
        centerProjX: root.centerProjX
        centerProjY: root.centerProjY
        foregroundColor: Style.colorForeground
        primaryColor: Style.colorPrimary
        goodColor: Style.colorGood
        borderAltColor: Style.colorBorderAlt
    }

    Rectangle {
        id: vehicleMarker
        objectName: "vehicleMarker"
        readonly property point place: TrackMapRules.toView(root.vehicleLon, root.vehicleLat, root.mapScale,
                                                             root.centerProjX, root.centerProjY, root.width,
                                                             root.height)
        visible: latitude.valid && longitude.valid && isFinite(place.x) && isFinite(place.y)
        x: visible ? place.x - width / 2 : 0
        y: visible ? place.y - height / 2 : 0
        width: 40
        height: 40
        radius: 20
        color: Style.colorPrimary
        border.width: 3
        border.color: Style.colorForeground
    }

    VxText {
        objectName: "trackTitle"
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.trackName
        font.pixelSize: 30
    }

    // A panel the user drags anywhere inside the view.
    component FloatingPanel: Rectangle {
        id: panel
        color: Style.colorBackground
        opacity: dragArea.pressed ? 0.9 : 0.8
        radius: 10
        border.width: 2
        border.color: Style.colorBorder

        MouseArea {
            id: dragArea
            anchors.fill: parent
            cursorShape: Qt.SizeAllCursor
            drag.target: panel
            drag.minimumX: 0
            drag.minimumY: 0
            drag.maximumX: panel.parent ? panel.parent.width - panel.width : 0
            drag.maximumY: panel.parent ? panel.parent.height - panel.height : 0
        }
    }

    // A bar over a scale of its own width, with its text on top; not clamped.
    component ValueBar: Rectangle {
        property real fraction: 0
        property color barColor
        property alias text: barText.text

        width: parent.width
        height: 30
        color: Style.colorBackground
        border.width: 1
        border.color: Style.colorBorder

        Rectangle {
            objectName: "barFill"
            width: parent.width * parent.fraction
            height: parent.height
            color: parent.barColor
        }
        VxText {
            id: barText
            anchors.centerIn: parent
            font.pixelSize: 16
        }
    }

    FloatingPanel {
        objectName: "driverPanel"
        x: root.width - width - 10
        y: root.height - height - 10
        width: 200
        height: 350

        Column {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10

            Canvas {
                id: steeringWheel
                objectName: "steeringWheel"
                readonly property real angle: steering.valid ? Number(steering.value) : 0

                width: parent.width
                height: 90
                onAngleChanged: requestPaint()
                onPaint: {
                    const context = getContext("2d")
                    context.reset()
                    context.strokeStyle = Style.colorForeground
                    context.fillStyle = Style.colorForeground
                    context.translate(width / 2, height / 2)
                    context.rotate(-angle * Math.PI / 180)
                    context.beginPath()
                    context.arc(0, 0, 10, 0, 2 * Math.PI)
                    context.fill()
                    context.lineWidth = 2
                    context.stroke()
                    context.lineWidth = 3
                    for (const direction of [0, Math.PI, Math.PI / 2]) {
                        context.beginPath()
                        context.moveTo(10 * Math.cos(direction), 10 * Math.sin(direction))
                        context.lineTo(40 * Math.cos(direction), 40 * Math.sin(direction))
                        context.stroke()
                    }
                    context.lineWidth = 5
                    context.beginPath()
                    context.arc(0, 0, 40, 0, 2 * Math.PI)
                    context.stroke()
                }
            }
            VxText {
                objectName: "steeringText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: steering.valid ? Math.round(steering.value) + "°" : ""
                font.pixelSize: 16
            }
            ValueBar {
                objectName: "acceleratorBar"
                fraction: accelerator.valid ? accelerator.value / 100 : 0
                barColor: Style.colorGood
                text: qsTr("Accel: %1%").arg(accelerator.displayValue)
            }
            ValueBar {
                objectName: "brakeBar"
                fraction: brake.valid ? brake.value / 10000 : 0
                barColor: Style.colorError
                text: qsTr("Brake: %1 kPa").arg(brake.displayValue !== "" ? Math.round(Number(brake.displayValue)) : "")
            }
            VxText {
                objectName: "gearText"
                text: qsTr("Gear: %1").arg(gear.valid ? gear.displayValue : qsTr("N/A"))
                font.pixelSize: 24
            }
            VxText {
                objectName: "speedText"
                text: qsTr("Speed: %1 kph").arg(speed.displayValue)
                font.pixelSize: 16
            }
            VxText {
                objectName: "powerText"
                text: qsTr("Power: %1 kW").arg(power.displayValue)
                font.pixelSize: 16
            }
            VxText {
                objectName: "torqueText"
                text: qsTr("Torque: %1 Nm").arg(torque.displayValue)
                font.pixelSize: 16
            }
        }
    }

    FloatingPanel {
        objectName: "accelerationPanel"
        x: 10
        y: 10
        width: 200
        height: 200

        Canvas {
            id: ggCanvas
            objectName: "ggCanvas"
            // Full scale is ±3 g, forward acceleration up.
            readonly property point dot: TrackMapRules.ggDot(lateral.valid ? lateral.value : NaN,
                                                             longitudinal.valid ? longitudinal.value : NaN,
                                                             width, height)

            anchors.fill: parent
            anchors.margins: 10
            onDotChanged: requestPaint()
            onPaint: {
                const context = getContext("2d")
                context.reset()
                context.strokeStyle = Style.colorBorder
                context.lineWidth = 1
                context.beginPath()
                for (let i = 0; i <= 6; ++i) {
                    context.moveTo(i * width / 6, 0)
                    context.lineTo(i * width / 6, height)
                    context.moveTo(0, i * height / 6)
                    context.lineTo(width, i * height / 6)
                }
                context.stroke()
                context.strokeStyle = Style.colorForeground
                context.lineWidth = 2
                context.beginPath()
                context.moveTo(width / 2, 0)
                context.lineTo(width / 2, height)
                context.moveTo(0, height / 2)
                context.lineTo(width, height / 2)
                context.stroke()
                if (!isFinite(dot.x) || !isFinite(dot.y))
                    return
                context.fillStyle = Style.colorPrimary
                context.beginPath()
                context.arc(dot.x, dot.y, 6, 0, 2 * Math.PI)
                context.fill()
            }
        }
        VxText {
            objectName: "longitudinalText"
            x: ggCanvas.x + ggCanvas.width / 2 + 5
            y: ggCanvas.y + 10
            text: longitudinal.valid ? qsTr("%1 g").arg(longitudinal.displayValue) : qsTr("N/A")
            font.pixelSize: 14
        }
        VxText {
            objectName: "lateralText"
            anchors.right: ggCanvas.right
            anchors.rightMargin: 12
            y: ggCanvas.y + ggCanvas.height / 2 + 5
            text: lateral.valid ? qsTr("%1 g").arg(lateral.displayValue) : qsTr("N/A")
            font.pixelSize: 14
        }
    }
}
