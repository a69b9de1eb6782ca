import QtQuick
import QtTest
import Vardix.TrackMap
import Vardix.UIComponents

// The track map view as drawn with OpenGL: colours at chosen points of the
// map, the vehicle marker and the panels, over the main area's background.
Item {
    id: root
    width: 800
    height: 600

    property var views: []

    Rectangle {
        anchors.fill: parent
        color: Style.colorBackground
    }
    // Moved to get a new frame when nothing else changed, unseen under the views.
    Rectangle {
        id: frameTicker
        width: 1
        height: 1
        color: Style.colorBackground
    }

    TestCase {
        name: "TrackViewRender"
        when: windowShown

        // A view; with `mapOnly` its panels are hidden, so the whole map shows.
        function createView(mapOnly, x, width) {
            const component = Qt.createComponent(trackViewUrl)
            verify(component.status === Component.Ready, component.errorString())
            const view = component.createObject(root, { x: x || 0, width: width || root.width, height: root.height })
            if (mapOnly) {
                findChild(view, "driverPanel").visible = false
                findChild(view, "accelerationPanel").visible = false
            }
            views.push(view)
            return view
        }
        function init() {
            settingsPresenter.trackMapGeoJsonFilePath = ""
            settingsPresenter.gpxFilePath = ""
            settingsPresenter.connectGpxWaypoints = false
            const values = {}
            for (const id of [VardixIds.idGPSLatitude, VardixIds.idGPSLongitude, VardixIds.idGForceLateral,
                              VardixIds.idGForceLongitude])
                values[id] = undefined
            rig.send(values)
        }
        function cleanup() {
            for (const view of views)
                view.destroy()
            views = []
            wait(0)
        }

        function shoot(view) {
            frameTicker.x = 1 - frameTicker.x
            waitForRendering(view)
            return grabImage(root)
        }
        // The pixels around a position of the view's map: the one under it and its neighbours.
        function pixelsAround(image, view, lon, lat) {
            const place = TrackMapRules.toView(lon, lat, view.mapScale, view.centerProjX, view.centerProjY,
                                               view.width, view.height)
            const pixels = []
            for (let dx = -1; dx <= 1; ++dx) {
                for (let dy = -1; dy <= 1; ++dy)
                    pixels.push(image.pixel(Math.floor(view.x + place.x) + dx, Math.floor(view.y + place.y) + dy))
            }
            return pixels
        }
        function sameColour(actual, expectedColour) {
            const expected = Qt.lighter(expectedColour, 1.0)
            const tolerance = 3 / 255
            return Math.abs(actual.r - expected.r) <= tolerance && Math.abs(actual.g - expected.g) <= tolerance
                && Math.abs(actual.b - expected.b) <= tolerance
        }
        function compareColour(actual, expected, what) {
            verify(sameColour(actual, expected), what + ": " + actual + " is not " + Qt.lighter(expected, 1.0))
        }
        // Lines and markers: the colour, unblended, at the position or right beside it.
        function expectDrawn(image, view, lon, lat, colour, what) {
            const pixels = pixelsAround(image, view, lon, lat)
            verify(pixels.some(pixel => sameColour(pixel, colour)), what + ": " + pixels.join(" ") + " lack " + colour)
        }
        function expectClear(image, view, lon, lat, what) {
            const pixels = pixelsAround(image, view, lon, lat)
            verify(pixels.every(pixel => sameColour(pixel, Style.colorBackground)), what + ": " + pixels.join(" "))
        }
        function itemPixel(image, item, x, y) {
            const point = item.mapToItem(root, x, y)
            return image.pixel(Math.floor(point.x), Math.floor(point.y))
        }
        // `colour` drawn at `opacity` over `below`.
        function blend(colour, opacity, below) {
            const a = Qt.lighter(colour, 1.0), b = Qt.lighter(below, 1.0)
            return Qt.rgba(a.r * opacity + b.r * (1 - opacity), a.g * opacity + b.g * (1 - opacity),
                           a.b * opacity + b.b * (1 - opacity), 1)
        }

        function test_waypointMarkersByName() {
            const view = createView(true)
            settingsPresenter.gpxFilePath = rig.writeFile("markers.gpx", '<gpx>'
                + '<wpt lat="5" lon="3"><name>DANGER</name></wpt><wpt lat="8" lon="5"><name>CAUTION ahead</name></wpt>'
                + '<wpt lat="5" lon="7"><name>caution, danger</name></wpt><wpt lat="2" lon="5"><name>Pit</name></wpt>'
                + '<wpt lat="0" lon="0"/><wpt lat="10" lon="10"/></gpx>')
            let image = shoot(view)
            expectDrawn(image, view, 3, 5, "#FF4444", "danger")
            expectDrawn(image, view, 5, 8, "#FFD700", "caution")
            expectDrawn(image, view, 7, 5, "#00CC00", "lower case words")
            expectDrawn(image, view, 5, 2, "#00CC00", "plain")
            // No line joins the waypoints while the option is off.
            expectClear(image, view, 4, 6.5, "between waypoints")
            settingsPresenter.connectGpxWaypoints = true
            image = shoot(view)
            expectDrawn(image, view, 4, 6.5, "#AAAAAA", "joined")
        }

        function test_trackLine() {
            const view = createView(true)
            settingsPresenter.gpxFilePath = rig.writeFile("track.gpx", '<gpx><trk><trkseg><trkpt lat="0" lon="0"/>'
                + '<trkpt lat="2" lon="2"/><trkpt lat="2" lon="8"/><trkpt lat="8" lon="8"/><trkpt lat="10" lon="10"/>'
                + '</trkseg></trk></gpx>')
            const image = shoot(view)
            expectDrawn(image, view, 5, 2, "#AAAAAA", "track")
            expectDrawn(image, view, 8, 5, "#AAAAAA", "track, second leg")
            expectClear(image, view, 5, 5, "beside the track")
        }

        function test_geoJsonFillAndStrokes() {
            const view = createView(true)
            settingsPresenter.trackMapGeoJsonFilePath = rig.writeFile("map.geojson", JSON.stringify({
                name: "Paddock", features: [
                    { properties: { name: "Sector 1" }, geometry: { type: "Polygon", coordinates: [
                        [[0, 0], [10, 0], [10, 6], [0, 6], [0, 0]], [[4, 2], [4, 4], [6, 4], [6, 2], [4, 2]]] } },
                    { properties: { Name: "START" }, geometry: { type: "LineString", coordinates: [[2, 8], [8, 8]] } },
                    { properties: {}, geometry: { type: "LineString", coordinates: [[2, 7], [8, 7]] } },
                    { geometry: { type: "Point", coordinates: [10, 10] } }] }))
            tryVerify(() => view.geojson !== null, waitCeilingMs)
            const image = shoot(view)
            expectDrawn(image, view, 2, 3, "blue", "polygon fill")
            expectClear(image, view, 5, 3, "hole")
            expectDrawn(image, view, 5, 0, Style.colorGood, "sector stroke")
            expectDrawn(image, view, 5, 8, Style.colorPrimary, "start line")
            expectDrawn(image, view, 5, 7, Style.colorForeground, "unnamed line")
            expectClear(image, view, 9, 9, "point")
            compare(findChild(view, "trackTitle").text, "Paddock")
        }

        function test_gpxReplacesTheMapAndBack() {
            const view = createView(true)
            const geoJson = rig.writeFile("line.geojson", JSON.stringify({ features: [
                { properties: { name: "Start" }, geometry: { type: "LineString", coordinates: [[0, 5], [10, 5]] } },
                { geometry: { type: "MultiPoint", coordinates: [[0, 0], [10, 10]] } }] }))
            const gpx = rig.writeFile("line.gpx", '<gpx><trk><trkseg><trkpt lat="0" lon="0"/><trkpt lat="0" lon="5"/>'
                + '<trkpt lat="10" lon="5"/><trkpt lat="10" lon="10"/></trkseg></trk></gpx>')
            settingsPresenter.trackMapGeoJsonFilePath = geoJson
            tryVerify(() => view.geojson !== null, waitCeilingMs)
            expectDrawn(shoot(view), view, 2, 5, Style.colorPrimary, "map")
            settingsPresenter.trackMapGeoJsonFilePath = ""
            settingsPresenter.gpxFilePath = gpx
            let image = shoot(view)
            expectClear(image, view, 2, 5, "map gone")
            expectDrawn(image, view, 5, 2, "#AAAAAA", "GPX")
            settingsPresenter.gpxFilePath = ""
            settingsPresenter.trackMapGeoJsonFilePath = geoJson
            expectClear(shoot(view), view, 5, 2, "GPX gone at once")
            tryVerify(() => view.geojson !== null, waitCeilingMs)
            expectDrawn(shoot(view), view, 2, 5, Style.colorPrimary, "map again")
        }

        function test_vehicleMarkerPlacedAndHidden() {
            const view = createView(true)
            settingsPresenter.gpxFilePath = rig.writeFile("track.gpx",
                '<gpx><trk><trkseg><trkpt lat="0" lon="0"/><trkpt lat="10" lon="10"/></trkseg></trk></gpx>')
            const values = {}
            values[VardixIds.idGPSLatitude] = 8
            values[VardixIds.idGPSLongitude] = 2
            rig.send(values)
            let image = shoot(view)
            expectDrawn(image, view, 2, 8, Style.colorPrimary, "marker centre")
            const marker = findChild(view, "vehicleMarker")
            compareColour(itemPixel(image, marker, 20, 1.5), Style.colorForeground, "marker border")
            values[VardixIds.idGPSLatitude] = undefined
            rig.send(values)
            expectClear(shoot(view), view, 2, 8, "no position")
        }

        function test_panelsInTheirFirstPlaces() {
            const view = createView(false)
            const values = {}
            values[VardixIds.idGForceLateral] = 3
            values[VardixIds.idGForceLongitude] = 0
            rig.send(values)
            const image = shoot(view)
            const driver = findChild(view, "driverPanel")
            const acceleration = findChild(view, "accelerationPanel")
            compare([driver.x, driver.y], [800 - 210, 600 - 360])
            compare([acceleration.x, acceleration.y], [10, 10])
            const border = blend(Style.colorBorder, 0.8, Style.colorBackground)
            compareColour(itemPixel(image, driver, 0.5, 175), border, "driver panel, left border")
            compareColour(itemPixel(image, driver, 199.5, 175), border, "driver panel, right border")
            compareColour(itemPixel(image, acceleration, 100, 0.5), border, "acceleration panel, top border")
            compareColour(itemPixel(image, view, 5, 100), Style.colorBackground, "left of the acceleration panel")
            // The dot of 3 g lateral sits on the right edge of the G-G canvas, half of it shown.
            const canvas = findChild(view, "ggCanvas")
            compareColour(itemPixel(image, canvas, 177, 86), blend(Style.colorPrimary, 0.8, Style.colorBackground),
                          "acceleration dot")
        }

        function test_twoViewsKeepTheirOwnFit() {
            const left = createView(true, 0, 300)
            const right = createView(true, 300, 500)
            settingsPresenter.gpxFilePath = rig.writeFile("track.gpx", '<gpx><trk><trkseg><trkpt lat="0" lon="0"/>'
                + '<trkpt lat="5" lon="0"/><trkpt lat="5" lon="10"/><trkpt lat="10" lon="10"/></trkseg></trk></gpx>')
            verify(left.mapScale < right.mapScale)
            const image = shoot(right)
            expectDrawn(image, left, 3, 5, "#AAAAAA", "left view")
            expectDrawn(image, right, 3, 5, "#AAAAAA", "right view")
            expectClear(image, right, 3, 6, "right view, beside the track")
        }
    }
}
