/*
 * Checks the calculations and decisions behind drawing a map: projection, fitting to a view, point
 * order, joining lines, colours and the acceleration dot. The functions under test are called
 * directly with plain values, so no window, file or shared state is involved and the tests can run
 * in any order. Data functions list inputs with expected results, and the function of the same
 * name checks one row at a time. Small helpers build points, reduce them to names and compare
 * positions within a tolerance.
 */
#include "service/trackmap/gpxtrack.h"
#include "service/trackmap/maprules.h"

#include <QtTest/QTest>

#include <cmath>
#include <numbers>

using namespace vardix::trackmap;

namespace {

// The parameters begin with what the tests vary most, while GpxPoint takes name, latitude,
// longitude, type and description. Keep the braces in that order: latitude and longitude are both
// doubles, so swapping them would still compile.
GpxPoint point(const QString &type, const QString &name = {}, const QString &description = {}, double lat = 0.0,
               double lon = 0.0)
{
    return {name, lat, lon, type, description};
}

QStringList names(const QList<GpxPoint> &points)
{
    QStringList result;
    for (const GpxPoint &point : points)
        result.append(point.name);
    return result;
}

// The tolerance is absolute because a relative one is useless around zero. At the equator, for
// example, ln(tan(π/4)) in doubles comes out near -1e-16 and not as 0.
bool closeTo(QPointF actual, QPointF expected)
{
    return std::abs(actual.x() - expected.x()) < 1e-9 && std::abs(actual.y() - expected.y()) < 1e-9;
}

} // namespace

class TstMapRules : public QObject
{
    Q_OBJECT

private slots:
    void projectsMercatorWithinTheClamp_data();
    void projectsMercatorWithinTheClamp();
    void fitsTheBoundsToTheView_data();
    void fitsTheBoundsToTheView();
    void placesPointsByTheFit();
    void readsDistanceMarkers_data();
    void readsDistanceMarkers();
    void ordersPointsByDistanceMarker_data();
    void ordersPointsByDistanceMarker();
    void trackHoldsOrderedPointsAndBounds();
    void joinsPointsByKind_data();
    void joinsPointsByKind();
    void coloursWaypointsByWarningWords_data();
    void coloursWaypointsByWarningWords();
    void coloursFeaturesByName_data();
    void coloursFeaturesByName();
    void placesTheAccelerationDot_data();
    void placesTheAccelerationDot();
};

void TstMapRules::projectsMercatorWithinTheClamp_data()
{
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("lat");
    QTest::addColumn<QPointF>("expected");

    // The expected value for both poles, from the Mercator formula y = ln(tan(π/4 + φ/2)).
    // Multiplying degrees by π/360 gives half the angle in radians; 45° thus leads to tan(3π/8)
    // and y ≈ 0.8814.
    const double limitY = std::log(std::tan(std::numbers::pi / 4 + MaxMercatorLatitude * std::numbers::pi / 360));
    QTest::newRow("origin") << 0.0 << 0.0 << QPointF(0, 0);
    QTest::newRow("east, north") << 180.0 << 45.0 << QPointF(std::numbers::pi, std::log(std::tan(3 * std::numbers::pi / 8)));
    QTest::newRow("west, south") << -90.0 << -45.0 << QPointF(-std::numbers::pi / 2, -std::log(std::tan(3 * std::numbers::pi / 8)));
    // Without the clamp the tangent would grow without bound towards the pole, and no finite scale
    // could be derived from it.
    QTest::newRow("north pole clamped") << 0.0 << 90.0 << QPointF(0, limitY);
    QTest::newRow("south pole clamped") << 0.0 << -90.0 << QPointF(0, -limitY);
}

void TstMapRules::projectsMercatorWithinTheClamp()
{
    QFETCH(double, lon);
    QFETCH(double, lat);
    QFETCH(QPointF, expected);

    const QPointF projected = project(lon, lat);
    QVERIFY2(closeTo(projected, expected), qPrintable(QStringLiteral("%1, %2").arg(projected.x()).arg(projected.y())));
}

void TstMapRules::fitsTheBoundsToTheView_data()
{
    QTest::addColumn<GeoBounds>("bounds");
    QTest::addColumn<QSizeF>("view");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<double>("scale");

    const double quarterPi = std::numbers::pi / 4;
    // 90° of longitude is π/2 projected; latitudes ±45° project to ±ln(tan(3π/8)).
    const double extentY = 2 * std::log(std::tan(3 * quarterPi / 2));
    // The scale is the smaller of the two ratios of view to extent, times 0.9 for a margin. The
    // height gives 0.9 × 200 / 1.7627 ≈ 102 and the width 0.9 × 1000 / 1.5708 ≈ 573, so the height
    // decides.
    QTest::newRow("wide view: height decides") << GeoBounds{-45, 45, -45, 45} << QSizeF(1000, 200) << true
                                               << 0.9 * 200 / extentY;
    // With the sides swapped the width gives about 115 and the height about 511, so the width
    // decides.
    QTest::newRow("tall view: width decides") << GeoBounds{-45, 45, -45, 45} << QSizeF(200, 1000) << true
                                              << 0.9 * 200 / (2 * quarterPi);
    // The clamp keeps the vertical extent finite, so the width still decides and the scale is the
    // same as in the row above.
    QTest::newRow("pole to pole stays finite") << GeoBounds{-45, 45, -90, 90} << QSizeF(200, 1000) << true
                                               << 0.9 * 200 / (2 * quarterPi);
    QTest::newRow("single point: no extent") << GeoBounds{7, 7, 46, 46} << QSizeF(800, 600) << false << 0.0;
    // The bounds have a height but no width. One missing extent is enough to refuse a fit, as it
    // would mean dividing by zero.
    QTest::newRow("one meridian") << GeoBounds{7, 7, 46, 47} << QSizeF(800, 600) << false << 0.0;
    QTest::newRow("one parallel") << GeoBounds{7, 8, 46, 46} << QSizeF(800, 600) << false << 0.0;
    QTest::newRow("nothing bounded") << GeoBounds() << QSizeF(800, 600) << false << 0.0;
    QTest::newRow("view without width") << GeoBounds{-45, 45, -45, 45} << QSizeF(0, 600) << false << 0.0;
    QTest::newRow("view without height") << GeoBounds{-45, 45, -45, 45} << QSizeF(800, -1) << false << 0.0;
}

void TstMapRules::fitsTheBoundsToTheView()
{
    QFETCH(GeoBounds, bounds);
    QFETCH(QSizeF, view);
    QFETCH(bool, fits);
    QFETCH(double, scale);

    const std::optional<MapFit> fit = fitToView(bounds, view);
    QCOMPARE(fit.has_value(), fits);
    // Rows without a fit end here, because the optional holds nothing to read.
    if (!fit)
        return;
    QCOMPARE(fit->scale, scale);
    const QPointF corner1 = project(bounds.minLon, bounds.minLat);
    const QPointF corner2 = project(bounds.maxLon, bounds.maxLat);
    // The centre is the midpoint of the projected corners. Averaging the latitudes first would
    // give another point, since the projection stretches towards the poles.
    QVERIFY(closeTo(fit->center, (corner1 + corner2) / 2));
}

void TstMapRules::placesPointsByTheFit()
{
    const QSizeF view(800, 600);
    // One projected unit is 100 pixels and (1, 2) lies at the view's centre. The point (1.5, 2.5)
    // therefore moves 50 pixels right to 450 and 50 up to 250.
    const MapFit fit{100.0, QPointF(1.0, 2.0)};
    QCOMPARE(toView(QPointF(1.0, 2.0), fit, view), QPointF(400, 300));
    // North is up: a larger projected y is higher in the view.
    QCOMPARE(toView(QPointF(1.5, 2.5), fit, view), QPointF(450, 250));
    // Before any fit (scale 1, centre 0) a nearby position sits by the view's centre.
    const QPointF unfitted = toView(project(7.0, 46.5), MapFit(), view);
    // 7° is about 0.12 projected and 46.5° about 0.92, so at scale 1 both offsets stay below one
    // pixel, well within the tolerance of 2.
    QVERIFY(std::abs(unfitted.x() - 400) < 2 && std::abs(unfitted.y() - 300) < 2);
}

void TstMapRules::readsDistanceMarkers_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<double>("marker");

    QTest::newRow("leading zero") << "053" << 53.0;
    QTest::newRow("digits then words") << "7 km to go" << 7.0;
    // Reading skips leading blanks, takes an optional sign and stops at the first character that
    // is not a digit, so the fraction is dropped and not rounded.
    QTest::newRow("blanks and sign") << "  -12.5" << -12.0;
    QTest::newRow("plus sign") << "+4" << 4.0;
    // A number counts only at the start. Text without one gives 0, the same value as an explicit
    // "0".
    QTest::newRow("words first") << "abc 12" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("digits of another script") << "\u0663" << 0.0;
    // The digits must be gathered as a double, since a 64-bit integer would overflow at this
    // length.
    QTest::newRow("beyond 64 bits") << "123456789012345678901234567890" << 1.2345678901234568e29;
}

void TstMapRules::readsDistanceMarkers()
{
    QFETCH(QString, description);
    QFETCH(double, marker);

    QCOMPARE(distanceMarker(description), marker);
}

void TstMapRules::ordersPointsByDistanceMarker_data()
{
    QTest::addColumn<QList<GpxPoint>>("points");
    QTest::addColumn<QStringList>("order");

    const QString w = GpxPoint::Waypoint;
    // The markers are 53, 7 and 0, so the order is c, b, a. Sorting the descriptions as text would
    // put "053" before "7".
    QTest::newRow("053, 7, abc") << QList<GpxPoint>{point(w, "a", "053"), point(w, "b", "7"), point(w, "c", "abc")}
                                 << QStringList{"c", "b", "a"};
    // The markers are 5, 0, 5 and 0. Points with equal markers must keep their relative order,
    // which calls for a stable sort.
    QTest::newRow("equal markers keep file order")
        << QList<GpxPoint>{point(w, "a", "5"), point(w, "b", ""), point(w, "c", "5"), point(w, "d", "x")}
        << QStringList{"b", "d", "a", "c"};
    // The first point decides for the whole list: without a description there, nothing is sorted
    // and 9 stays ahead of 1.
    QTest::newRow("first without description: as read")
        << QList<GpxPoint>{point(w, "a", ""), point(w, "b", "9"), point(w, "c", "1")} << QStringList{"a", "b", "c"};
    QTest::newRow("none") << QList<GpxPoint>() << QStringList();
}

void TstMapRules::ordersPointsByDistanceMarker()
{
    QFETCH(QList<GpxPoint>, points);
    QFETCH(QStringList, order);

    QCOMPARE(names(inDrawingOrder(points)), order);
}

void TstMapRules::trackHoldsOrderedPointsAndBounds()
{
    const QString w = GpxPoint::Waypoint;
    // Given in the wrong order on purpose, so the test can tell that the track sorts its points
    // when it is built.
    const GpxTrack track({point(w, "far", "20", 46.6, 7.2), point(w, "near", "3", 46.4, 6.9)});
    QCOMPARE(names(track.points()), (QStringList{"near", "far"}));
    QCOMPARE(track.pointCount(), 2);
    // GeoBounds lists both longitudes before the latitudes, whereas the points above are given
    // latitude first.
    QCOMPARE(track.bounds(), (GeoBounds{6.9, 7.2, 46.4, 46.6}));
    QVERIFY(GpxTrack().bounds().isEmpty());
}

void TstMapRules::joinsPointsByKind_data()
{
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<bool>("connectWaypoints");
    QTest::addColumn<bool>("joined");

    const QString w = GpxPoint::Waypoint, r = GpxPoint::RoutePoint, t = GpxPoint::TrackPoint;
    QTest::newRow("waypoints, joined when asked") << QStringList{w, w} << true << true;
    QTest::newRow("waypoints, not asked") << QStringList{w, w} << false << false;
    // A single waypoint is enough to leave the decision to the flag, even among track points that
    // would otherwise be joined.
    QTest::newRow("waypoints decide over track points") << QStringList{t, w, t} << false << false;
    QTest::newRow("track points always") << QStringList{t, t} << false << true;
    QTest::newRow("track and route points") << QStringList{r, t} << false << true;
    // The flag is on here to show that it applies to waypoints only.
    QTest::newRow("route points never") << QStringList{r, r} << true << false;
    QTest::newRow("nothing") << QStringList() << true << false;
}

void TstMapRules::joinsPointsByKind()
{
    QFETCH(QStringList, kinds);
    QFETCH(bool, connectWaypoints);
    QFETCH(bool, joined);

    QList<GpxPoint> points;
    // Only the kind is set, so each point has the same position and no name; the decision must not
    // depend on either.
    for (const QString &kind : kinds)
        points.append(point(kind));
    QCOMPARE(joinsGpxPoints(points, connectWaypoints), joined);
}

void TstMapRules::coloursWaypointsByWarningWords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("danger") << "Turn 3 DANGER" << QColor("#FF4444");
    // DANGER wins although it comes later in the text, so the order of the checks matters and not
    // the position of the words.
    QTest::newRow("danger before caution") << "CAUTION, then DANGER" << QColor("#FF4444");
    QTest::newRow("caution") << "CAUTION: gravel" << QColor("#FFD700");
    QTest::newRow("lower case is no warning") << "danger caution" << QColor("#00CC00");
    QTest::newRow("plain") << "Pit entry" << QColor("#00CC00");
}

void TstMapRules::coloursWaypointsByWarningWords()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);

    QCOMPARE(waypointColour(name), colour);
}

void TstMapRules::coloursFeaturesByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<FeatureColour>("colour");

    QTest::newRow("start") << "START/Finish" << FeatureColour::Primary;
    // When several words occur, start comes before sector, and sector before corner or straight.
    // Unlike the warning words of waypoints, these match in either case, as "START" and "SECTOR"
    // show.
    QTest::newRow("start before corner") << "Corner after the start" << FeatureColour::Primary;
    QTest::newRow("sector") << "Sector 2" << FeatureColour::Good;
    QTest::newRow("sector before straight") << "straight SECTOR" << FeatureColour::Good;
    QTest::newRow("corner") << "Corner 7" << FeatureColour::BorderAlt;
    QTest::newRow("straight") << "Back Straight" << FeatureColour::BorderAlt;
    QTest::newRow("other") << "Pit lane" << FeatureColour::Foreground;
    QTest::newRow("unnamed") << "" << FeatureColour::Foreground;
    QTest::newRow("null as text") << "null" << FeatureColour::Foreground;
}

void TstMapRules::coloursFeaturesByName()
{
    QFETCH(QString, name);
    QFETCH(FeatureColour, colour);

    QCOMPARE(featureColour(name), colour);
}

void TstMapRules::placesTheAccelerationDot_data()
{
    QTest::addColumn<double>("lateral");
    QTest::addColumn<double>("longitudinal");
    QTest::addColumn<QPointF>("dot");

    QTest::newRow("centre") << 0.0 << 0.0 << QPointF(90, 90);
    // The view is 180 wide with its centre at 90, so 3 g spans 90 pixels, or 30 pixels per g.
    QTest::newRow("3 g lateral: right edge") << 3.0 << 0.0 << QPointF(180, 90);
    QTest::newRow("-3 g lateral: left edge") << -3.0 << 0.0 << QPointF(0, 90);
    // 1.5 g moves the dot by 45 pixels, and 90 - 45 = 45, because y grows downwards in the view.
    QTest::newRow("1.5 g forward: half-way up") << 0.0 << 1.5 << QPointF(90, 45);
    QTest::newRow("braking: down") << 0.0 << -3.0 << QPointF(90, 180);
    // The dot is not held at the edge: 90 + 4.5 × 30 = 225 lies beyond the width of 180.
    QTest::newRow("beyond full scale: outside") << 4.5 << 0.0 << QPointF(225, 90);
}

void TstMapRules::placesTheAccelerationDot()
{
    QFETCH(double, lateral);
    QFETCH(double, longitudinal);
    QFETCH(QPointF, dot);

    QCOMPARE(ggDot(lateral, longitudinal, QSizeF(180, 180)), dot);
}

// The colours and points used here are plain values, so a core application is enough.
QTEST_GUILESS_MAIN(TstMapRules)

#include "tst_maprules.moc"
