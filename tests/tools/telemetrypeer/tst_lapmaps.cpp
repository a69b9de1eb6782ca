/*
 * Checks the circuit maps made from a SyntheticVehicle against the vehicle itself. One test
 * compares the shipped GPX and GeoJSON files with freshly generated text, once for each data row.
 * The other two generate a map, read it back through the service's own readers and check its
 * geometry and feature order. The GPX test also drives a vehicle for 5000 updates and requires the
 * track's bounding box to hold the positions it reports.
 */
#include "lapmaps.h"
#include "rawfile.h"
#include "service/trackmap/geojsonreader.h"
#include "service/trackmap/gpxreader.h"
#include "service/trackmap/maprules.h"
#include "syntheticvehicle.h"

#include <QtCore/QLoggingCategory>
#include <QtTest/QTest>

using namespace vardix::trackmap;

namespace {

constexpr quint32 gpsLatitude = 0x01000A34;
constexpr quint32 gpsLongitude = 0x01000A35;

// Where the vehicle reports itself, at every update of one lap and a bit.
QList<QPointF> reportedPositions()
{
    SyntheticVehicle vehicle(SyntheticVehicle::ownChannelCount());
    vardix::telemetryframes::ChannelSamples samples;
    QList<QPointF> positions;
    for (int update = 0; update < 5000; ++update) {
        vehicle.advance(20, samples);
        // Starts at 0, 0 for each update, so an update without one of the two GPS channels leaves
        // that coordinate at 0 instead of repeating the previous position.
        QPointF position;
        for (const auto &sample : std::as_const(samples)) {
            if (sample.id == gpsLatitude)
                position.setY(sample.value);
            else if (sample.id == gpsLongitude)
                position.setX(sample.value);
        }
        positions.append(position);
    }
    return positions;
}

bool within(const GeoBounds &bounds, QPointF position)
{
    return position.x() >= bounds.minLon && position.x() <= bounds.maxLon && position.y() >= bounds.minLat
        && position.y() <= bounds.maxLat;
}

} // namespace

class TstLapMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("default.info=false")); }
    void shippedFilesAreTheCircuitTheVehicleLaps_data();
    void shippedFilesAreTheCircuitTheVehicleLaps();
    void gpxTrackHoldsTheWholeLap();
    void geoJsonMarksStartAndSectors();
};

void TstLapMaps::shippedFilesAreTheCircuitTheVehicleLaps_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");

    const SyntheticVehicle vehicle(SyntheticVehicle::ownChannelCount());
    QTest::newRow("GPX") << QStringLiteral(QUILLARC_LAP_MAPS_DIR "/circuit.gpx") << vardix::lapmaps::gpx(vehicle);
    QTest::newRow("GeoJSON") << QStringLiteral(QUILLARC_LAP_MAPS_DIR "/circuit.geojson")
                             << vardix::lapmaps::geoJson(vehicle);
}

// When the circuit changes, quillarc-lap-maps tools/telemetrypeer/maps writes them anew.
void TstLapMaps::shippedFilesAreTheCircuitTheVehicleLaps()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);

    // The comparison is exact, so a difference in whitespace or number formatting fails just like
    // a moved point.
    QVERIFY2(vardix::testfiles::readRaw(file) == content, qPrintable(file + " differs from the vehicle's circuit"));
}

void TstLapMaps::gpxTrackHoldsTheWholeLap()
{
    const GpxReadResult read = readGpx(vardix::lapmaps::gpx(SyntheticVehicle(0)), {});
    QCOMPARE(read.error, QString());
    // 2048 / 4 + 1 gives 513 points: the last one repeats the first to close the lap, which the
    // next two checks confirm.
    QCOMPARE(read.points.size(), 2048 / 4 + 1);
    QCOMPARE(read.points.constFirst().lat, read.points.constLast().lat);
    QCOMPARE(read.points.constFirst().lon, read.points.constLast().lon);
    QVERIFY(joinsGpxPoints(read.points, false));
    GeoBounds bounds;
    for (const GpxPoint &point : read.points)
        bounds.include(point.lon, point.lat);
    // Rounded to 7 decimals (about a centimetre), the track holds every reported position.
    constexpr double rounding = 1e-7;
    // Rounding to 7 decimals can move an extreme point inwards by up to 0.00000005 degrees, so a
    // margin of 0.0000001 on each side covers it. The values are assigned by position: both
    // longitudes first, then both latitudes.
    bounds = {bounds.minLon - rounding, bounds.maxLon + rounding, bounds.minLat - rounding, bounds.maxLat + rounding};
    for (const QPointF &position : reportedPositions())
        QVERIFY2(within(bounds, position), qPrintable(QStringLiteral("%1, %2").arg(position.y()).arg(position.x())));
}

void TstLapMaps::geoJsonMarksStartAndSectors()
{
    const GeoJsonReadResult read = readGeoJson(vardix::lapmaps::geoJson(SyntheticVehicle(0)), {});
    // A failed check returns from the test, so the map is not dereferenced below when reading
    // failed.
    QVERIFY(read.map);
    QCOMPARE(read.map->name(), QString::fromLatin1(vardix::lapmaps::circuitName));
    QList<FeatureColour> colours;
    for (const MapFeature &feature : read.map->features())
        colours.append(featureColour(feature.name));
    // This also fixes the number and order of the features, which the indexing below relies on:
    // the circuit is first and the start mark second.
    QCOMPARE(colours, (QList<FeatureColour>{FeatureColour::Foreground, FeatureColour::Primary, FeatureColour::Good,
                                            FeatureColour::Good}));
    // The marks cross the track, 30 m long, centred on it.
    const MapFeature &start = read.map->features().at(1);
    const GeoPath &line = start.shapes.constFirst().paths.constFirst();
    const GeoPath &circuit = read.map->features().constFirst().shapes.constFirst().paths.constFirst();
    QCOMPARE(line.size(), 2);
    // The mean of the two end points must fall on the circuit's first point. The tolerance of
    // 0.000001 degrees is about 0.1 m in latitude.
    const QPointF middle = (line.at(0) + line.at(1)) / 2;
    QVERIFY(std::abs(middle.x() - circuit.constFirst().x()) < 1e-6 && std::abs(middle.y() - circuit.constFirst().y()) < 1e-6);
}

QTEST_GUILESS_MAIN(TstLapMaps)

#include "tst_lapmaps.moc"
