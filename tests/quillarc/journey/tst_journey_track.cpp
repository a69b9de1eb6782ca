// A person watches the vehicle on the track map: View > Type > Track, then the circuit's
// GeoJSON map through View > Set Track File and its GPX track through View > Set GPX
// File. The map is drawn, the vehicle's marker runs round it, and the map is there again
// at the next start.

#include "journeysteps.h"
#include "journeytestcase.h"

#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

class TrackJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    void chosenMapsAreDrawnWithTheVehicleOnThem();

private:
    // How many pixels of the map differ from its background: the drawn circuit.
    int mapInk();
    bool chooseMapFile(const QString &action, const QString &fileName);
    bool markerMoves();
};

int TrackJourney::mapInk()
{
    const QQuickItem *map = ui().item(QStringLiteral("mapCanvas"));
    if (!map)
        return -1;
    // The panels, the title and the marker float over the map; the circuit is drawn light.
    QList<const QQuickItem *> floating;
    for (const char *name : {"driverPanel", "accelerationPanel", "trackTitle", "vehicleMarker"})
        floating.append(ui().item(QString::fromLatin1(name)));
    return ui().countPixels(map, [](const QColor &pixel) { return pixel.valueF() > 0.45; }, floating);
}

bool TrackJourney::chooseMapFile(const QString &action, const QString &fileName)
{
    return ui().chooseMenu({QStringLiteral("viewMenu"), action}) && ui().waitFileDialog()
        && ui().chooseFile(JourneyProgram::mapFile(fileName));
}

bool TrackJourney::markerMoves()
{
    if (!ui().waitShown(QStringLiteral("vehicleMarker")))
        return false;
    const QRectF first = JourneyDriver::sceneRect(ui().item(QStringLiteral("vehicleMarker")));
    return ui().waitFor(
        [&] {
            const QQuickItem *marker = ui().item(QStringLiteral("vehicleMarker"));
            return marker && JourneyDriver::sceneRect(marker).center() != first.center();
        },
        QStringLiteral("the vehicle marker moving"));
}

void TrackJourney::chosenMapsAreDrawnWithTheVehicleOnThem()
{
    startJourney();
    JOURNEY_STEP(vardix::journey::connectToPeer(ui(), journey()));
    JOURNEY_STEP(vardix::journey::chooseWindowType(ui(), QStringLiteral("track"), QStringLiteral("mapCanvas")));
    // What the view draws before a map is chosen, once it has drawn it.
    JOURNEY_STEP(ui().waitFrame());
    const int emptyInk = mapInk();

    JOURNEY_STEP(chooseMapFile(QStringLiteral("trackFileAction"), QStringLiteral("circuit.geojson")));
    const bool drawn = ui().waitFor([&] { return mapInk() > emptyInk + 1500; }, "the GeoJSON map drawn");
    ui().screenshot(QStringLiteral("journey-track-geojson"));
    JOURNEY_STEP(drawn);
    JOURNEY_STEP(markerMoves());
    ui().screenshot(QStringLiteral("journey-track-geojson"));

    JOURNEY_STEP(chooseMapFile(QStringLiteral("gpxFileAction"), QStringLiteral("circuit.gpx")));
    const bool gpxDrawn = ui().waitFor([&] { return mapInk() > emptyInk + 1500; }, "the GPX track drawn");
    ui().screenshot(QStringLiteral("journey-track-gpx"));
    JOURNEY_STEP(gpxDrawn);
    JOURNEY_STEP(markerMoves());
    const int gpxInk = mapInk();

    restartJourney();
    JOURNEY_STEP(ui().waitShown(QStringLiteral("mapCanvas")));
    JOURNEY_STEP(ui().waitFor([&] { return mapInk() > emptyInk + 1500; }, "the GPX track drawn after a restart"));
    QVERIFY2(qAbs(mapInk() - gpxInk) < gpxInk / 4, "the same track is drawn after a restart");
}

QTEST_MAIN(TrackJourney)
#include "tst_journey_track.moc"
