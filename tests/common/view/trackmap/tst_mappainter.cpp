/*
 * Paints small maps into a transparent image and compares single pixels with the expected colours.
 * The helpers build a map from GeoJSON text or GPX points, paint() draws it, and at() finds the
 * pixel of a longitude and latitude. Painting and lookup both use fitOfTenDegrees() and the same
 * canvas, and they have to stay in step, or the samples would miss what was drawn.
 */
#include "service/trackmap/geojsonreader.h"
#include "view/trackmap/mappainter.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>

using namespace vardix::trackmap;

namespace {

const QSizeF canvas(400, 300);
// The colours all differ, so a feature drawn in the wrong one cannot pass by chance.
const MapColours colours{QColor("white"), QColor("#0080FF"), QColor("#00FF00"), QColor("#404040")};
const QColor nothing(Qt::transparent);

// A map spanning 0..10° east and 0..10° north in the 400 × 300 canvas.
MapFit fitOfTenDegrees()
{
    return *fitToView(GeoBounds{0, 10, 0, 10}, canvas);
}

QImage paint(const MapPicture &picture)
{
    QImage image(canvas.toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Without this fill, the comparisons with nothing would
    // mean nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintMap(painter, picture, canvas);
    return image;
}

// Takes the features as JSON text, several of them joined by commas, and wraps them in the
// collection.
GeoJsonMap geoJson(const QByteArray &features)
{
    return *readGeoJson("{\"features\": [" + features + "]}", {}).map;
}

// The name goes in unescaped, so it must not contain quotes or backslashes. The geometry is a
// complete JSON object.
QByteArray namedFeature(const QByteArray &name, const QByteArray &geometry)
{
    return "{\"properties\": {\"name\": \"" + name + "\"}, \"geometry\": " + geometry + "}";
}

// The pixel under a position of the map.
QColor at(const QImage &image, double lon, double lat)
{
    // Takes the same two steps as a drawn position, projection and then view, and rounds down to
    // the pixel containing the point.
    const QPointF point = toView(project(lon, lat), fitOfTenDegrees(), canvas);
    return image.pixelColor(int(point.x()), int(point.y()));
}

GpxPoint gpxPoint(const QString &type, double lon, double lat, const QString &name = {})
{
    // Latitude comes before longitude in GpxPoint, while this helper takes longitude first, as
    // at() does.
    return {name, lat, lon, type, {}};
}

} // namespace

class TstMapPainter : public QObject
{
    Q_OBJECT

private slots:
    void strokesFeaturesInTheColourOfTheirName_data();
    void strokesFeaturesInTheColourOfTheirName();
    void fillsPolygonsAroundTheirHoles();
    void drawsNothingForPoints();
    void drawsGpxLinesAndMarkersByKind_data();
    void drawsGpxLinesAndMarkersByKind();
    void drawsLongLinesWhole();
    void coloursMarkersByWarningWords_data();
    void coloursMarkersByWarningWords();
    void labelsMarkersOnAShadedBox();
};

void TstMapPainter::strokesFeaturesInTheColourOfTheirName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("start") << QByteArray("Start/Finish") << colours.primary;
    // Written in lower case, and still recognised as a sector.
    QTest::newRow("sector") << QByteArray("sector 1") << colours.good;
    QTest::newRow("corner") << QByteArray("Corner 4") << colours.borderAlt;
    // Contains none of the words above, so it falls back to the foreground colour.
    QTest::newRow("other") << QByteArray("Pit lane") << colours.foreground;
}

void TstMapPainter::strokesFeaturesInTheColourOfTheirName()
{
    QFETCH(QByteArray, name);
    QFETCH(QColor, colour);

    const QImage image = paint({geoJson(namedFeature(name, R"({"type": "LineString", "coordinates": [[0, 5], [10, 5]]})")),
                                {}, true, fitOfTenDegrees(), colours});
    QCOMPARE(at(image, 5, 5), colour);
    // One degree north of the line is clear of its stroke.
    QCOMPARE(at(image, 5, 6), nothing);
}

void TstMapPainter::fillsPolygonsAroundTheirHoles()
{
    const QImage image = paint(
        {geoJson(namedFeature("Paddock", R"({"type": "Polygon", "coordinates": [
                                               [[0, 0], [10, 0], [10, 10], [0, 10], [0, 0]],
                                               [[4, 4], [4, 6], [6, 6], [6, 4], [4, 4]]]})")),
         {}, true, fitOfTenDegrees(), colours});
    // Inside the outer ring but outside the hole from 4 to 6, so filled. The centre at (5, 5) lies
    // in the hole and stays transparent.
    QCOMPARE(at(image, 2, 2), QColor(Qt::blue));
    QCOMPARE(at(image, 5, 5), nothing);
    QCOMPARE(at(image, 0, 5), colours.foreground);
    // The edge of the hole is stroked like the outer edge, in the colour that the name gives.
    QCOMPARE(at(image, 5, 4), colours.foreground);
}

void TstMapPainter::drawsNothingForPoints()
{
    // The name would earn the start colour, so a point drawn by mistake would be visible.
    const QImage image = paint({geoJson(namedFeature("Start", R"({"type": "Point", "coordinates": [5, 5]})") + ","
                                        + namedFeature("Start", R"({"type": "MultiPoint", "coordinates": [[1, 1]]})")),
                                {}, true, fitOfTenDegrees(), colours});
    QImage empty(image.size(), image.format());
    empty.fill(Qt::transparent);
    // Compares the whole image, since a stray marker could be anywhere.
    QCOMPARE(image, empty);
}

void TstMapPainter::drawsGpxLinesAndMarkersByKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("connectWaypoints");
    QTest::addColumn<bool>("line");
    QTest::addColumn<bool>("markers");

    QTest::newRow("waypoints, not joined") << GpxPoint::Waypoint << false << false << true;
    QTest::newRow("waypoints, joined") << GpxPoint::Waypoint << true << true << true;
    // The flag matters only to waypoints: track points are joined with it off, and route points
    // stay unjoined with it on.
    QTest::newRow("track points: a line only") << GpxPoint::TrackPoint << false << true << false;
    QTest::newRow("route points: markers only") << GpxPoint::RoutePoint << true << false << true;
}

void TstMapPainter::drawsGpxLinesAndMarkersByKind()
{
    QFETCH(QString, kind);
    QFETCH(bool, connectWaypoints);
    QFETCH(bool, line);
    QFETCH(bool, markers);

    // An L shape: east along latitude 5, then south along longitude 10. The samples below lie
    // halfway along each leg, away from the markers.
    const GpxTrack track({gpxPoint(kind, 0, 5), gpxPoint(kind, 10, 5), gpxPoint(kind, 10, 0)});
    const QImage image = paint({{}, track, connectWaypoints, fitOfTenDegrees(), colours});
    QCOMPARE(at(image, 5, 5), line ? QColor(0xAA, 0xAA, 0xAA) : nothing);
    QCOMPARE(at(image, 10, 2.5), line ? QColor(0xAA, 0xAA, 0xAA) : nothing);
    // Green at the first point means a marker. With track points the grey line lies there instead,
    // so the comparison is false, as expected.
    QCOMPARE(at(image, 0, 5) == QColor(0x00, 0xCC, 0x00), markers);
}

void TstMapPainter::drawsLongLinesWhole()
{
    // Long lines are stroked in runs: none of them may go missing, nor a corner between them.
    QList<GpxPoint> points;
    for (int i = 0; i <= 1000; ++i)
        points.append(gpxPoint(GpxPoint::TrackPoint, i / 100.0, 5.0));
    // Starts at 1 because the corner (10, 5) is already the last point of the first leg. Together
    // the legs have 1001 + 1000 = 2001 points.
    for (int i = 1; i <= 1000; ++i)
        points.append(gpxPoint(GpxPoint::TrackPoint, 10.0, 5.0 - i / 200.0));
    const QImage image = paint({{}, GpxTrack(points), false, fitOfTenDegrees(), colours});
    // One sample per degree, so a run left out along the way leaves a gap that some sample can
    // hit.
    for (int lon = 1; lon < 10; ++lon)
        QCOMPARE(at(image, lon + 0.5, 5), QColor(0xAA, 0xAA, 0xAA));
    for (int lat = 1; lat < 5; ++lat)
        QCOMPARE(at(image, 10, lat + 0.5), QColor(0xAA, 0xAA, 0xAA));
    QCOMPARE(at(image, 10, 5), QColor(0xAA, 0xAA, 0xAA));
}

void TstMapPainter::coloursMarkersByWarningWords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("danger") << "DANGER: kerb" << QColor("#FF4444");
    QTest::newRow("caution") << "CAUTION" << QColor("#FFD700");
    // The warning words count only in capitals, so this marker keeps the ordinary green.
    QTest::newRow("lower case") << "danger" << QColor("#00CC00");
}

void TstMapPainter::coloursMarkersByWarningWords()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);

    const QImage image = paint({{}, GpxTrack({gpxPoint(GpxPoint::Waypoint, 5, 5, name)}), false, fitOfTenDegrees(), colours});
    QCOMPARE(at(image, 5, 5), colour);
    // Outlined in white: the ring at the radius, on the side away from the label.
    const QPointF centre = toView(project(5, 5), fitOfTenDegrees(), canvas);
    // Straight below the centre, as the label's box starts to the right of the marker.
    QCOMPARE(image.pixelColor(int(centre.x()), int(centre.y() + 6)), QColor(Qt::white));
}

void TstMapPainter::labelsMarkersOnAShadedBox()
{
    const QImage image = paint({{}, GpxTrack({gpxPoint(GpxPoint::Waypoint, 5, 5, "Pit")}), false, fitOfTenDegrees(), colours});
    const QPointF centre = toView(project(5, 5), fitOfTenDegrees(), canvas);
    // The box begins 10 px right of the marker and 8 px above it, the text 2 px further in.
    const QColor box = image.pixelColor(int(centre.x() + 11), int(centre.y() - 7));
    QCOMPARE(box.rgb(), qRgb(0, 0, 0));
    // Half transparent black. Blending may round the alpha by one either way.
    QVERIFY(std::abs(box.alpha() - 128) <= 1);
    bool textDrawn = false;
    // Searches the area of the text for one bright pixel, since the exact shapes depend on the
    // font.
    for (int x = int(centre.x() + 12); x < int(centre.x() + 30); ++x) {
        for (int y = int(centre.y() - 6); y < int(centre.y() + 6); ++y)
            textDrawn = textDrawn || image.pixelColor(x, y).lightness() > 200;
    }
    QVERIFY(textDrawn);
    // The box is only as wide as the short label needs, so 40 px to the right nothing is drawn.
    QCOMPARE(image.pixelColor(int(centre.x() + 40), int(centre.y() - 7)), nothing);
}

QTEST_MAIN(TstMapPainter)

#include "tst_mappainter.moc"
