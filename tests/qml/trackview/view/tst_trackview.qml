import QtQuick
import QtTest
import Vardix.UIComponents

// The track map view's load rules, fit, vehicle marker and panels, over a
// settings hub written in QML and real-time data the test feeds.
Item {
    id: root
    width: 800
    height: 600

    property var views: []

    readonly property string waypointsGpx: '<gpx><wpt lat="10" lon="0"><name>North</name></wpt>'
        + '<wpt lat="0" lon="10"><name>East</name></wpt></gpx>'
    readonly property string trackGpx: '<gpx><trk><trkseg><trkpt lat="0" lon="0"/><trkpt lat="10" lon="10"/>'
        + '<trkpt lat="10" lon="0"/></trkseg></trk></gpx>'
    readonly property string circuitGeoJson: '{"name": "Test circuit", "features": ['
        + '{"properties": {"name": "Start"}, "geometry": {"type": "LineString", "coordinates": [[20, 40], [30, 50]]}}]}'

    TestCase {
        name: "TrackView"
        when: windowShown

        function createView(width, height) {
            const component = Qt.createComponent(trackViewUrl)
            verify(component.status === Component.Ready, component.errorString())
            const view = component.createObject(root, { width: width === undefined ? root.width : width,
                                                         height: height === undefined ? root.height : height })
            views.push(view)
            return view
        }
        function canvasOf(view) { return findChild(view, "mapCanvas") }
        // The canvas's paints once a frame went by without another: what it was asked to
        // paint so far is done, however late the frames come.
        function settledPaintCount(canvas) {
            let count = -1
            tryVerify(() => {
                const now = canvas.paintCount
                const settled = now === count
                count = now
                if (!settled) {
                    canvas.Window.window.update()
                    waitForRendering(canvas, waitCeilingMs)
                }
                return settled
            }, waitCeilingMs)
            return count
        }
        function textOf(view, name) { return findChild(view, name).text }
        function sendPosition(lat, lon) {
            const values = {}
            values[VardixIds.idGPSLatitude] = lat
            values[VardixIds.idGPSLongitude] = lon
            rig.send(values)
        }
        function forgetValues() {
            const values = {}
            for (const id of [VardixIds.idGPSLatitude, VardixIds.idGPSLongitude, VardixIds.idDriveSpeed,
                              VardixIds.idSteeringWheelAngle, VardixIds.idPedalPositionSensor1,
                              VardixIds.idBrakePressureFront, VardixIds.idGear, VardixIds.idEnginePower,
                              VardixIds.idEngineTorque, VardixIds.idGForceLateral, VardixIds.idGForceLongitude])
                values[id] = undefined
            rig.send(values)
        }

        function init() {
            settingsPresenter.trackMapGeoJsonFilePath = ""
            settingsPresenter.gpxFilePath = ""
            settingsPresenter.connectGpxWaypoints = true
            forgetValues()
        }
        function cleanup() {
            for (const view of views)
                view.destroy()
            views = []
            wait(0)
        }

        function test_gpxChosenAsAUrlIsLoadedAndFitted() {
            const view = createView()
            const url = rig.writeFile("waypoints.gpx", waypointsGpx)
            verify(url.startsWith("file:///"))
            settingsPresenter.gpxFilePath = url
            compare(view.gpxTrack.pointCount, 2)
            compare([view.minLon, view.maxLon, view.minLat, view.maxLat], [0, 10, 0, 10])
            // 90 % of the tighter side: 600 px over the projected height of 0..10° north.
            const projectedHeight = Math.log(Math.tan(Math.PI / 4 + 10 * Math.PI / 360))
            fuzzyCompare(view.mapScale, 0.9 * 600 / projectedHeight, 1e-9)
            fuzzyCompare(view.centerProjX, 5 * Math.PI / 180, 1e-12)
            compare(view.trackName, "")
            compare(canvasOf(view).gpxTrack.pointCount, 2)
        }

        function test_parserPointsReadFromQml() {
            const parser = Qt.createQmlObject("import Vardix 1.0\nGpxFileParser {}", root)
            const points = parser.parseGpxFile(rig.writeFile("described.gpx", '<gpx><wpt lat="46.5" lon="7.25">'
                + '<name>Start</name><extensions><description>053</description></extensions></wpt></gpx>'))
            compare(points.length, 1)
            compare([points[0].name, points[0].lat, points[0].lon, points[0].type, points[0].description],
                    ["Start", 46.5, 7.25, "waypoint", "053"])
            compare(parser.lastError(), "")
            ignoreWarning(new RegExp("^Failed to open file: "))
            compare(parser.parseGpxFile(rig.fileUrl("missing.gpx")).length, 0)
            compare(parser.lastError(), "Failed to open file: " + rig.fileUrl("missing.gpx"))
            parser.destroy()
        }

        function test_loadsBothFilesWhenCreated() {
            settingsPresenter.gpxFilePath = rig.writeFile("track.gpx", trackGpx)
            settingsPresenter.trackMapGeoJsonFilePath = rig.writeFile("circuit.geojson", circuitGeoJson)
            const view = createView()
            compare(view.gpxTrack.pointCount, 3)
            tryVerify(() => view.geojson !== null, waitCeilingMs)
            compare(view.trackName, "Test circuit")
            // The map read last sets the bounds.
            compare([view.minLon, view.maxLon, view.minLat, view.maxLat], [20, 30, 40, 50])
        }

        function test_gpxReplacesTheMapAndBack() {
            const view = createView()
            settingsPresenter.trackMapGeoJsonFilePath = rig.writeFile("circuit.geojson", circuitGeoJson)
            tryVerify(() => view.geojson !== null, waitCeilingMs)
            settingsPresenter.trackMapGeoJsonFilePath = ""
            settingsPresenter.gpxFilePath = rig.writeFile("track.gpx", trackGpx)
            compare(view.geojson, null)
            compare(view.gpxTrack.pointCount, 3)
            // The title stays until another map loads.
            compare(view.trackName, "Test circuit")
            settingsPresenter.gpxFilePath = ""
            compare(view.gpxTrack.pointCount, 3)
            settingsPresenter.trackMapGeoJsonFilePath = rig.fileUrl("circuit.geojson")
            compare(view.gpxTrack, null)
            tryVerify(() => view.geojson !== null, waitCeilingMs)
            compare(view.minLon, 20)
        }

        function test_aMapReadOvertakenByAChoiceIsDropped_data() {
            return [
                { tag: "then a GPX file", gpx: true },
                { tag: "then the setting cleared", gpx: false },
            ]
        }
        function test_aMapReadOvertakenByAChoiceIsDropped(data) {
            const view = createView()
            let positions = ""
            for (let i = 0; i < 200000; ++i)
                positions += "[1, 2],"
            settingsPresenter.trackMapGeoJsonFilePath = rig.writeFile("large.geojson",
                '{"name": "Old", "features": [{"geometry": {"type": "LineString", "coordinates": ['
                + positions + '[3, 4]]}}]}')
            settingsPresenter.trackMapGeoJsonFilePath = ""
            if (data.gpx)
                settingsPresenter.gpxFilePath = rig.writeFile("track.gpx", trackGpx)
            wait(1500)
            compare(view.geojson, null)
            compare(view.trackName, "")
        }

        function test_aMapThatDoesNotReadChangesNothing() {
            const view = createView()
            settingsPresenter.gpxFilePath = rig.writeFile("track.gpx", trackGpx)
            ignoreWarning(new RegExp("^Failed to open file: "))
            ignoreWarning("No points found in GPX file")
            settingsPresenter.gpxFilePath = rig.fileUrl("missing.gpx")
            compare(view.gpxTrack.pointCount, 0)
            compare([view.minLon, view.maxLon], [0, 10])
        }

        function test_fitFollowsTheViewSizeForAMapOnly_data() {
            return [
                { tag: "GeoJSON: refitted", geoJson: true },
                { tag: "GPX: kept", geoJson: false },
            ]
        }
        function test_fitFollowsTheViewSizeForAMapOnly(data) {
            const view = createView()
            if (data.geoJson) {
                settingsPresenter.trackMapGeoJsonFilePath = rig.writeFile("circuit.geojson", circuitGeoJson)
                tryVerify(() => view.geojson !== null, waitCeilingMs)
            } else {
                settingsPresenter.gpxFilePath = rig.writeFile("track.gpx", trackGpx)
            }
            const scale = view.mapScale
            view.height = 300
            compare(view.mapScale === scale, !data.geoJson)
        }

        function test_gpxLoadedBeforeTheViewHasASizeIsFittedWhenShown() {
            settingsPresenter.gpxFilePath = rig.writeFile("track.gpx", trackGpx)
            const view = createView(0, 0)
            compare(view.mapScale, 1)
            compare(view.centerProjX, 0)
            view.width = 400
            compare(view.mapScale, 1)
            view.height = 300
            verify(view.mapScale > 1)
            const scale = view.mapScale
            view.height = 200
            compare(view.mapScale, scale)
        }

        function test_mapWithoutExtentKeepsTheFit() {
            const view = createView()
            settingsPresenter.gpxFilePath = rig.writeFile("track.gpx", trackGpx)
            const fit = [view.mapScale, view.centerProjX, view.centerProjY]
            settingsPresenter.gpxFilePath = rig.writeFile("meridian.gpx",
                '<gpx><wpt lat="1" lon="7"/><wpt lat="2" lon="7"/></gpx>')
            compare([view.mapScale, view.centerProjX, view.centerProjY], fit)
            compare(view.gpxTrack.pointCount, 2)
        }

        function test_vehicleMarker() {
            const view = createView()
            const marker = findChild(view, "vehicleMarker")
            verify(!marker.visible)
            // Without a map (scale 1, centre 0) a position by the equator sits by the centre.
            sendPosition(0.5, 0.5)
            verify(marker.visible)
            verify(Math.abs(marker.x + 20 - 400) < 1 && Math.abs(marker.y + 20 - 300) < 1)
            settingsPresenter.gpxFilePath = rig.writeFile("waypoints.gpx", waypointsGpx)
            sendPosition(10, 0)
            // The north-west corner of the fitted bounds.
            const left = 400 - 5 * Math.PI / 180 * view.mapScale
            fuzzyCompare(marker.x + 20, left, 1e-6)
            sendPosition(NaN, 0)
            verify(!marker.visible)
            sendPosition(undefined, 0)
            verify(!marker.visible)
            sendPosition(90, 0)
            verify(marker.visible)
            verify(isFinite(marker.y))
        }

        function test_liveValuesNeverRepaintTheMap() {
            const view = createView()
            settingsPresenter.gpxFilePath = rig.writeFile("track.gpx", trackGpx)
            const canvas = canvasOf(view)
            tryVerify(() => canvas.paintCount > 0, waitCeilingMs)
            const painted = settledPaintCount(canvas)
            for (let i = 0; i < 20; ++i) {
                const values = {}
                values[VardixIds.idGPSLatitude] = i / 10
                values[VardixIds.idGPSLongitude] = i / 10
                values[VardixIds.idSteeringWheelAngle] = i
                values[VardixIds.idGForceLateral] = i / 10
                values[VardixIds.idDriveSpeed] = i
                rig.send(values)
                wait(10)
            }
            compare(canvas.paintCount, painted)
            settingsPresenter.connectGpxWaypoints = false
            tryVerify(() => canvas.paintCount === painted + 1, waitCeilingMs)
            compare(canvas.connectGpxWaypoints, false)
        }

        function test_panelTexts_data() {
            return [
                { tag: "no values", values: {}, steering: "", accel: "Accel: %", brake: "Brake:  kPa", gear: "Gear: N/A",
                  speed: "Speed:  kph", power: "Power:  kW", torque: "Torque:  Nm", lateral: "N/A", longitudinal: "N/A" },
                { tag: "values", values: { steering: -12.6, accel: 57.25, brake: 8123.6, gear: 3, speed: 123.44,
                                           power: 301.5, torque: 412, lateral: 1.234, longitudinal: -0.5 },
                  steering: "-13°", accel: "Accel: 57.3%", brake: "Brake: 8124 kPa", gear: "Gear: 3",
                  speed: "Speed: 123.4 kph", power: "Power: 301.5 kW", torque: "Torque: 412 Nm",
                  lateral: "1.23 g", longitudinal: "-0.50 g" },
            ]
        }
        function test_panelTexts(data) {
            const view = createView()
            const ids = { steering: VardixIds.idSteeringWheelAngle, accel: VardixIds.idPedalPositionSensor1,
                          brake: VardixIds.idBrakePressureFront, gear: VardixIds.idGear, speed: VardixIds.idDriveSpeed,
                          power: VardixIds.idEnginePower, torque: VardixIds.idEngineTorque,
                          lateral: VardixIds.idGForceLateral, longitudinal: VardixIds.idGForceLongitude }
            const values = {}
            for (const name in data.values)
                values[ids[name]] = data.values[name]
            rig.send(values)
            compare(textOf(view, "steeringText"), data.steering)
            compare(findChild(view, "acceleratorBar").text, data.accel)
            compare(findChild(view, "brakeBar").text, data.brake)
            compare(textOf(view, "gearText"), data.gear)
            compare(textOf(view, "speedText"), data.speed)
            compare(textOf(view, "powerText"), data.power)
            compare(textOf(view, "torqueText"), data.torque)
            compare(textOf(view, "lateralText"), data.lateral)
            compare(textOf(view, "longitudinalText"), data.longitudinal)
        }

        function test_barsFollowTheValuesUnclamped_data() {
            return [
                { tag: "accelerator half", bar: "acceleratorBar", id: VardixIds.idPedalPositionSensor1, value: 50, fraction: 0.5 },
                { tag: "accelerator beyond", bar: "acceleratorBar", id: VardixIds.idPedalPositionSensor1, value: 150, fraction: 1.5 },
                { tag: "brake", bar: "brakeBar", id: VardixIds.idBrakePressureFront, value: 2500, fraction: 0.25 },
            ]
        }
        function test_barsFollowTheValuesUnclamped(data) {
            const view = createView()
            const values = {}
            values[data.id] = data.value
            rig.send(values)
            const bar = findChild(view, data.bar)
            compare(bar.width, 180)
            compare(findChild(bar, "barFill").width, 180 * data.fraction)
        }

        function test_accelerationDot_data() {
            return [
                { tag: "3 g lateral: right edge", lateral: 3, longitudinal: 0, x: 180, y: 90 },
                { tag: "1.5 g forward: half-way up", lateral: 0, longitudinal: 1.5, x: 90, y: 45 },
            ]
        }
        function test_accelerationDot(data) {
            const view = createView()
            const values = {}
            values[VardixIds.idGForceLateral] = data.lateral
            values[VardixIds.idGForceLongitude] = data.longitudinal
            rig.send(values)
            const canvas = findChild(view, "ggCanvas")
            compare(canvas.width, 180)
            compare(canvas.dot, Qt.point(data.x, data.y))
        }

        function test_panelsStartInTheirCornersAndDragWithinTheView() {
            const view = createView()
            const driver = findChild(view, "driverPanel")
            const acceleration = findChild(view, "accelerationPanel")
            compare([driver.x, driver.y, driver.width, driver.height], [590, 240, 200, 350])
            compare([acceleration.x, acceleration.y, acceleration.width, acceleration.height], [10, 10, 200, 200])
            mouseDrag(acceleration, 100, 100, 1000, 1000)
            compare([acceleration.x, acceleration.y], [600, 400])
            // Each view keeps its own panels.
            const other = createView(400, 300)
            compare([findChild(other, "accelerationPanel").x, findChild(other, "driverPanel").x], [10, 190])
        }

        function test_eachViewKeepsItsOwnFit() {
            settingsPresenter.gpxFilePath = rig.writeFile("track.gpx", trackGpx)
            const wide = createView(800, 600)
            const small = createView(200, 100)
            verify(wide.mapScale > small.mapScale)
            verify(canvasOf(wide).gpxTrack.pointCount === 3 && canvasOf(small).gpxTrack.pointCount === 3)
        }
    }
}
