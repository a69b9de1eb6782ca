/*
 * Checks the scene of lines, points and labels laid over a surface plot, and how that scene is
 * painted. The geometry tests turn a grid and marks into a SurfaceOverlayScene through build, then
 * compare its screen positions with points that the helpers project through the same camera
 * functions, so expected values can be written in normalised coordinates instead of pixels. The
 * painting tests hand a scene to paintOverlayScene on a transparent image and read pixels back.
 * Fonts prepared once in initTestCase serve both measuring and painting, so that slot has to run
 * first. A slot ending in _data supplies the rows for the slot it is named after.
 */
#include "surfacefixtures.h"

#include "view/surfaceplot/surfacecamera.h"
#include "view/surfaceplot/surfaceoverlaypainting.h"
#include "view/surfaceplot/surfaceoverlayscene.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>

#include <cmath>
#include <limits>

using namespace vardix::surface;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();
// Shared by the projection, by build and by the images painted on. Expected and actual positions
// agree only while the helpers and build use the same size.
const QSizeF itemSize(400, 400);

// Sets the two corners and leaves the other marks at their defaults, so neither a marker nor
// captions appear. The second corner is exclusive: 2, 0 to 5, 1 selects columns 2, 3 and 4 of row
// 0.
SurfaceMarks selectionOf(int x1, int y1, int x2, int y2)
{
    SurfaceMarks marks;
    marks.selX1 = x1;
    marks.selY1 = y1;
    marks.selX2 = x2;
    marks.selY2 = y2;
    return marks;
}

// The position is in header units, not in column and row indices: with x headers 0, 10, 20 an x of
// 10 lies over column 1.
SurfaceMarks activePoint(double x, double y)
{
    SurfaceMarks marks;
    marks.activeX = x;
    marks.activeY = y;
    return marks;
}

// Takes normalised coordinates, where x and y run from 0 to 1 across the floor and z is 0 on the
// floor and negative beneath it, and returns pixels within itemSize. The matrix is rebuilt from
// the view's own zoom, tilt and rotation, so a test may turn the surface without changing its
// expected points.
QPointF project(const SurfaceRenderState &view, float x, float y, float z)
{
    const QMatrix4x4 mvp = surfaceCameraMatrix(view.zoom, view.tilt, view.rotation, surfaceAspect(itemSize));
    const ScreenPoint point = projectToScreen(mvp, x, y, z, float(itemSize.width()), float(itemSize.height()));
    return {point.x, point.y};
}

// Where the grid point of (column, row) is drawn, in normalised coordinates.
QPointF gridPoint(const SurfaceRenderState &view, int column, int row)
{
    // A grid of a single row or column is spread first, as its only line has no extent to place
    // along that axis. The scene has to draw from the same spread grid for the points to match.
    const SurfaceGrid grid = spreadSingleRowOrColumn(view.grid);
    const GridPlacement place(grid);
    return project(view, place.column(column), place.row(row), place.cellHeight(column, row));
}

// Allows a thousandth of a pixel, since the projection works in floats. A NaN coordinate makes the
// comparison false, so it fails a test instead of slipping through.
bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3;
}

bool isFinite(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

QString labelsText(const std::vector<SurfaceOverlayScene::Label> &labels)
{
    QStringList texts;
    for (const SurfaceOverlayScene::Label &label : labels)
        texts << label.text;
    return texts.join(u' ');
}

// Allows a difference of 2 in each channel, alpha included. The images hold premultiplied colours,
// so a translucent colour is rounded when stored and may come back slightly changed.
bool nearColour(QRgb actual, QRgb expected)
{
    return std::abs(qRed(actual) - qRed(expected)) <= 2 && std::abs(qGreen(actual) - qGreen(expected)) <= 2
           && std::abs(qBlue(actual) - qBlue(expected)) <= 2 && std::abs(qAlpha(actual) - qAlpha(expected)) <= 2;
}

} // namespace

// Lets these types be columns of the test tables, declared with addColumn and read back with
// QFETCH.
Q_DECLARE_METATYPE(SurfaceRenderState)
Q_DECLARE_METATYPE(SurfaceMarks)
Q_DECLARE_METATYPE(SurfaceOverlayScene)

// What the overlay shows over the surface, as built from a snapshot of the shared
// record, and how it is painted.
class TestSurfaceOverlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyForAnInvalidGrid();
    void wireframeJoinsNeighbours();
    void selection_data();
    void selection();
    void marker_data();
    void marker();
    void tickLabels_data();
    void tickLabels();
    void captions_data();
    void captions();
    void nothingNonFinite_data();
    void nothingNonFinite();
    void paintsEachElementInItsStyle_data();
    void paintsEachElementInItsStyle();
    void paintsLabels();

private:
    // Measures text with the fonts that the tests also paint with and compute label offsets from.
    // Without marks the scene has no selection, marker or captions, which leaves the grid's own
    // elements to check.
    SurfaceOverlayScene build(const SurfaceRenderState &view, const SurfaceMarks &marks = {}) const
    {
        return buildOverlayScene(view, marks, itemSize, QFontMetrics(m_fonts.tick), QFontMetrics(m_fonts.caption));
    }

    OverlayFonts m_fonts;
};

// Qt Test runs this once before the other slots, which rely on m_fonts being filled. The sizes are
// checked in pixels, as the label offsets are computed in pixels too.
void TestSurfaceOverlay::initTestCase()
{
    m_fonts = overlayFonts(QGuiApplication::font());
    QCOMPARE(m_fonts.caption.pixelSize(), 11);
    QCOMPARE(m_fonts.tick.pixelSize(), 9);
    QCOMPARE(m_fonts.tick.weight(), QFont::Normal);
}

void TestSurfaceOverlay::emptyForAnInvalidGrid()
{
    // The active point is set on purpose: the marker has to be missing because of the grid, not
    // for want of a position.
    const SurfaceOverlayScene scene = build(viewOf(SurfaceGrid(), 0), activePoint(1, 1));
    QVERIFY(scene.floor.isEmpty());
    QVERIFY(scene.wireframe.empty());
    QVERIFY(!scene.marker);
    QVERIFY(scene.tickLabels.empty());

    QImage image(itemSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Painting an empty scene must leave every pixel untouched, so the image is compared whole
    // with a transparent one.
    paintOverlayScene(painter, scene, m_fonts);
    painter.end();
    QImage transparent(image.size(), image.format());
    transparent.fill(Qt::transparent);
    QCOMPARE(image, transparent);
}

// Along each row, then down each column; a NaN cell takes its four lines along.
void TestSurfaceOverlay::wireframeJoinsNeighbours()
{
    const SurfaceRenderState view = viewOf(flatGrid(4, 3), 0);
    const SurfaceOverlayScene scene = build(view);
    // Each of the 3 rows of 4 points gives 3 lines and each of the 4 columns of 3 points gives 2,
    // so 9 + 8 = 17. The first and last lines below pin the order: rows come first, starting at
    // column 0, and the last column ends the list.
    QCOMPARE(scene.wireframe.size(), std::size_t(3 * 3 + 4 * 2));
    QVERIFY(near(scene.wireframe.front().p1(), gridPoint(view, 0, 0)));
    QVERIFY(near(scene.wireframe.front().p2(), gridPoint(view, 1, 0)));
    QVERIFY(near(scene.wireframe.back().p1(), gridPoint(view, 3, 1)));
    QVERIFY(near(scene.wireframe.back().p2(), gridPoint(view, 3, 2)));
    QCOMPARE(scene.floor.size(), 4);
    QVERIFY(near(scene.floor.at(2), project(view, 1, 1, 0)));

    SurfaceGrid holed = flatGrid(4, 3);
    // The first index is the column, the second the row. This cell is inside the grid, so it has
    // neighbours on all four sides and 17 lines become 13.
    holed.zValues[1][1] = NaN;
    QCOMPARE(build(viewOf(holed, 0)).wireframe.size(), std::size_t(3 * 3 + 4 * 2 - 4));
}

// Points are given as (column, row), column by column, in the order the scene must list them.
// Lines join selected neighbours only: three points in a row have 2, a block of two by two has 4.
void TestSurfaceOverlay::selection_data()
{
    QTest::addColumn<SurfaceRenderState>("view");
    QTest::addColumn<SurfaceMarks>("marks");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<int>("lines");
    const SurfaceRenderState table = viewOf(flatGrid(6, 3), 0);

    QTest::newRow("columns 2 to 4 of row 0") << table << selectionOf(2, 0, 5, 1)
                                             << QList<QPoint>{{2, 0}, {3, 0}, {4, 0}} << 2;
    QTest::newRow("corners either way round") << table << selectionOf(5, 1, 2, 0)
                                              << QList<QPoint>{{2, 0}, {3, 0}, {4, 0}} << 2;
    QTest::newRow("one cell: its point only") << table << selectionOf(1, 1, 2, 2) << QList<QPoint>{{1, 1}} << 0;
    QTest::newRow("a block") << table << selectionOf(0, 0, 2, 2) << QList<QPoint>{{0, 0}, {0, 1}, {1, 0}, {1, 1}} << 4;
    // An exclusive end leaves nothing between equal corners, here 3 and 3. The row below is the
    // exception: with both x corners at 0, column 0 is selected.
    QTest::newRow("equal corners: nothing") << table << selectionOf(3, 1, 3, 2) << QList<QPoint>() << 0;
    QTest::newRow("both corners 0: column 0") << table << selectionOf(0, 0, 0, 1) << QList<QPoint>{{0, 0}} << 0;
    QTest::newRow("negative: nothing") << table << selectionOf(-1, 0, 2, 1) << QList<QPoint>() << 0;
    QTest::newRow("none set") << table << SurfaceMarks() << QList<QPoint>() << 0;
    // Corners past the table are cut to its last column and row. The largest int is among them, so
    // any sum made on a corner before the cut would overflow.
    QTest::newRow("beyond the table: its last column and row")
        << table << selectionOf(4, 1, 99, std::numeric_limits<int>::max())
        << QList<QPoint>{{4, 1}, {4, 2}, {5, 1}, {5, 2}} << 4;
    // With a single row the y corners are ignored: 5 to 9 lies outside the table, yet row 0 is
    // selected.
    QTest::newRow("one row: row 0 whatever the rows")
        << viewOf(gridOf({{0}, {0}, {0}}), 0) << selectionOf(1, 5, 2, 9) << QList<QPoint>{{1, 0}} << 0;
}

void TestSurfaceOverlay::selection()
{
    QFETCH(SurfaceRenderState, view);
    QFETCH(SurfaceMarks, marks);
    QFETCH(QList<QPoint>, points);
    QFETCH(int, lines);

    const SurfaceOverlayScene scene = build(view, marks);

    // The counts are compared first because a failed QCOMPARE leaves the slot, which keeps the
    // indexing below within range.
    QCOMPARE(int(scene.selectionLines.size()), lines);
    QCOMPARE(int(scene.selectedPoints.size()), points.size());
    for (int index = 0; index < points.size(); ++index)
        QVERIFY(near(scene.selectedPoints.at(index), gridPoint(view, points.at(index).x(), points.at(index).y())));
}

// A table with x headers 0, 10, 20 and y headers 0, 100; its cells 0 .. 40.
void TestSurfaceOverlay::marker_data()
{
    QTest::addColumn<SurfaceMarks>("marks");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QVector3D>("at");
    QTest::addColumn<QList<float>>("sectionAlongX");
    QTest::addColumn<QList<float>>("sectionAlongY");

    // Exactly over column 1, between its rows 20 and 40.
    QTest::newRow("over column 1") << activePoint(10, 50) << true << QVector3D(0.5f, 0.5f, 0.75f)
                                   << QList<float>{0.125f, 0.75f, 0} << QList<float>{0.5f, 1};
    QTest::newRow("at a grid point") << activePoint(0, 100) << true << QVector3D(0, 1, 0.25f)
                                     << QList<float>{0.25f, 1, 0} << QList<float>{0, 0.25f};
    QTest::newRow("beyond the headers: their ends") << activePoint(1000, -5) << true << QVector3D(1, 0, 0)
                                                    << QList<float>{0, 0.5f, 0} << QList<float>{0, 0};
    // An infinite position is still ordered against the headers, so it is held at the nearer end
    // like any far value. NaN has no order, and either coordinate being NaN hides the marker.
    QTest::newRow("minus infinity: the start") << activePoint(-double(Inf), 0) << true << QVector3D(0, 0, 0)
                                               << QList<float>{0, 0.5f, 0} << QList<float>{0, 0.25f};
    QTest::newRow("x NaN: hidden") << activePoint(double(NaN), 10) << false << QVector3D() << QList<float>() << QList<float>();
    QTest::newRow("y NaN: hidden") << activePoint(10, double(NaN)) << false << QVector3D() << QList<float>() << QList<float>();
    QTest::newRow("none set: hidden") << SurfaceMarks() << false << QVector3D() << QList<float>() << QList<float>();
}

void TestSurfaceOverlay::marker()
{
    QFETCH(SurfaceMarks, marks);
    QFETCH(bool, shown);
    QFETCH(QVector3D, at);
    QFETCH(QList<float>, sectionAlongX);
    QFETCH(QList<float>, sectionAlongY);
    const SurfaceRenderState view = viewOf(gridOf({{0, 10}, {20, 40}, {0, 0}}, {0, 10, 20}, {0, 100}), -30, 20);

    const SurfaceOverlayScene scene = build(view, marks);

    QCOMPARE(scene.marker.has_value(), shown);
    // Without a marker there is nothing to dereference, so the hidden rows end here.
    if (!shown)
        return;
    const QPointF tip = project(view, at.x(), at.y(), at.z());
    QVERIFY(near(scene.marker->surface, tip));
    QVERIFY(near(scene.marker->floor, project(view, at.x(), at.y(), 0)));
    // The arrow is laid out in screen pixels from the projected tip, so zoom and rotation move it
    // but do not change its shape. Screen y grows downwards: the head rises 8 pixels above the tip
    // and is 16 wide, the shaft is 5 wide and ends 22 above it.
    QCOMPARE(scene.marker->arrow,
             (QPolygonF{tip, tip + QPointF(-8, -8), tip + QPointF(-2.5, -8), tip + QPointF(-2.5, -22),
                        tip + QPointF(2.5, -22), tip + QPointF(2.5, -8), tip + QPointF(8, -8)}));
    QCOMPARE(scene.marker->crossSections.size(), std::size_t(2));
    const QPolygonF &alongX = scene.marker->crossSections.front();
    QCOMPARE(alongX.size(), 3);
    // Headers 0, 10 and 20 are evenly spaced, so columns 0, 1 and 2 stand at 0, 0.5 and 1.
    for (int column = 0; column < 3; ++column)
        QVERIFY(near(alongX.at(column), project(view, column / 2.0f, at.y(), sectionAlongX.at(column))));
    const QPolygonF &alongY = scene.marker->crossSections.back();
    QCOMPARE(alongY.size(), 2);
    for (int row = 0; row < 2; ++row)
        QVERIFY(near(alongY.at(row), project(view, at.x(), float(row), sectionAlongY.at(row))));
}

// Every column labelled up to 12 columns, every second beyond; the x labels stand on
// the row-0 edge until the surface turned to 270 degrees, the y labels on the
// column-0 edge until 180.
void TestSurfaceOverlay::tickLabels_data()
{
    QTest::addColumn<SurfaceGrid>("grid");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QString>("xTexts");
    QTest::addColumn<QString>("yTexts");
    QTest::addColumn<float>("xEdge");
    QTest::addColumn<float>("yEdge");

    QTest::newRow("12 columns: all") << flatGrid(12, 2) << 0.0 << "0 1 2 3 4 5 6 7 8 9 10 11" << "0 1" << 0.0f << 0.0f;
    QTest::newRow("13 columns: every second") << flatGrid(13, 2) << 0.0 << "0 2 4 6 8 10 12" << "0 1" << 0.0f
                                              << 0.0f;
    // With four digits a number goes into exponent form once its exponent reaches 4: 2500 stays
    // plain, while 12346 is rounded to 1.235e+04. Very small values such as 1e-7 change form as
    // well.
    QTest::newRow("four significant digits")
        << gridOf({{0, 0}, {0, 0}}, {2500, 12346}, {-0.125f, 1e-7f}) << 0.0 << "2500 1.235e+04" << "-0.125 1e-07"
        << 0.0f << 0.0f;
    QTest::newRow("turned 200: y labels on the x = 1 edge") << flatGrid(2, 2) << 200.0 << "0 1" << "0 1" << 0.0f
                                                            << 1.0f;
    QTest::newRow("turned 280: x labels on the y = 1 edge") << flatGrid(2, 2) << 280.0 << "0 1" << "0 1" << 1.0f
                                                            << 1.0f;
    // Angles wrap round to 0 to 360 before the edges are chosen. 260 is past 180 but short of 270,
    // so only the y labels have changed edge.
    QTest::newRow("turned -100 counts as 260") << flatGrid(2, 2) << -100.0 << "0 1" << "0 1" << 0.0f << 1.0f;
    QTest::newRow("one row: no y labels") << gridOf({{0}, {0}, {0}}) << 0.0 << "0 1 2" << "" << 0.0f << 0.0f;
    QTest::newRow("one column: no x labels") << gridOf({{0, 0}}) << 0.0 << "" << "0 1" << 0.0f << 0.0f;
}

void TestSurfaceOverlay::tickLabels()
{
    QFETCH(SurfaceGrid, grid);
    QFETCH(double, rotation);
    QFETCH(QString, xTexts);
    QFETCH(QString, yTexts);
    QFETCH(float, xEdge);
    QFETCH(float, yEdge);
    const SurfaceRenderState view = viewOf(grid, -30, rotation);
    const QFontMetrics metrics(m_fonts.tick);

    const SurfaceOverlayScene scene = build(view);

    // Splitting an empty string yields one empty text, not none, hence the separate case. The
    // scene lists x labels before y labels, so this count is where the list divides.
    const qsizetype xCount = xTexts.isEmpty() ? 0 : xTexts.split(u' ').size();
    const std::vector<SurfaceOverlayScene::Label> xLabels(scene.tickLabels.begin(), scene.tickLabels.begin() + xCount);
    const std::vector<SurfaceOverlayScene::Label> yLabels(scene.tickLabels.begin() + xCount, scene.tickLabels.end());
    QCOMPARE(labelsText(xLabels), xTexts);
    QCOMPARE(labelsText(yLabels), yTexts);
    // The grid is not spread as in gridPoint. That does no harm, because an axis with a single row
    // or column has no labels and its loop never asks for a place.
    const GridPlacement place(grid);
    // Only x needs a step, as no grid in the table has more than two rows. With 13 columns, label
    // 3 belongs to column 6.
    const int xStep = grid.xValues.size() > 12 ? 2 : 1;
    for (std::size_t index = 0; index < xLabels.size(); ++index) {
        const SurfaceOverlayScene::Label &label = xLabels.at(index);
        const QPointF at = project(view, place.column(int(index) * xStep), xEdge, -0.07f);
        // An x label is centred under its point and starts one text height below it.
        QVERIFY(near(label.origin, at + QPointF(-metrics.horizontalAdvance(label.text) / 2.0, metrics.height())));
    }
    for (std::size_t index = 0; index < yLabels.size(); ++index) {
        const SurfaceOverlayScene::Label &label = yLabels.at(index);
        const QPointF at = project(view, yEdge, place.row(int(index)), -0.07f);
        // A y label ends 3 pixels to the left of its point. It is lowered by 0.4 of the text
        // height, which brings the middle of the text about level with the point.
        QVERIFY(near(label.origin, at + QPointF(-metrics.horizontalAdvance(label.text) - 3, 0.4 * metrics.height())));
    }
}

// Anchors are the middles of floor edges as (x, y). Captions change edge along with the tick
// labels: at 300 degrees both limits, 180 and 270, are passed, so both stand on the far edges. An
// axis of a single row or column has no caption even when its text is set.
void TestSurfaceOverlay::captions_data()
{
    QTest::addColumn<SurfaceGrid>("grid");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<QPointF>>("anchors");

    QTest::newRow("both") << flatGrid(3, 3) << 0.0 << QStringList{"RPM", "Load"}
                          << QList<QPointF>{{0.5, 0}, {0, 0.5}};
    QTest::newRow("turned 300") << flatGrid(3, 3) << 300.0 << QStringList{"RPM", "Load"}
                                << QList<QPointF>{{0.5, 1}, {1, 0.5}};
    QTest::newRow("one row: no y caption") << gridOf({{0}, {0}}) << 0.0 << QStringList{"RPM"}
                                           << QList<QPointF>{{0.5, 0}};
    QTest::newRow("one column: no x caption") << gridOf({{0, 0}}) << 0.0 << QStringList{"Load"}
                                              << QList<QPointF>{{0, 0.5}};
}

void TestSurfaceOverlay::captions()
{
    QFETCH(SurfaceGrid, grid);
    QFETCH(double, rotation);
    QFETCH(QStringList, captions);
    QFETCH(QList<QPointF>, anchors);
    SurfaceMarks marks;
    marks.captionX = QStringLiteral("RPM");
    marks.captionY = QStringLiteral("Load");
    const SurfaceRenderState view = viewOf(grid, -30, rotation);
    const QFontMetrics metrics(m_fonts.caption);

    const SurfaceOverlayScene scene = build(view, marks);

    QCOMPARE(labelsText(scene.captions), captions.join(u' '));
    for (int index = 0; index < captions.size(); ++index) {
        // Captions hang from a depth of 0.12 beneath the floor, lower than the 0.07 of the tick
        // labels, so that the two stay apart.
        const QPointF at = project(view, float(anchors.at(index).x()), float(anchors.at(index).y()), -0.12f);
        QVERIFY(near(scene.captions.at(std::size_t(index)).origin,
                     at + QPointF(-metrics.horizontalAdvance(captions.at(index)) / 2.0, metrics.height())));
    }
    // The same view without caption texts yields no captions.
    QVERIFY(build(view).captions.empty());
}

// Whatever the table holds, the painter gets only finite coordinates: points that
// have none are left out with the lines through them.
void TestSurfaceOverlay::nothingNonFinite_data()
{
    QTest::addColumn<SurfaceGrid>("grid");
    QTest::addColumn<int>("wireframe");
    // A full grid of three by three has 12 lines. Here the finite cells are rows 1 and 2 of column
    // 0, row 2 of column 1 and the whole of column 2, and only 5 pairs of them are neighbours.
    QTest::newRow("NaN and infinite cells") << gridOf({{NaN, 1, 2}, {Inf, -Inf, 3}, {4, 5, 6}}) << 5;
    // One NaN header costs the whole axis its places: even the line down the column with header 1
    // is gone.
    QTest::newRow("NaN header") << gridOf({{1, 2}, {3, 4}}, {NaN, 1}) << 0;
    // Only the row with the infinite header is lost, so the line along row 0 remains.
    QTest::newRow("infinite header") << gridOf({{1, 2}, {3, 4}}, {0, 1}, {0, Inf}) << 1;
    QTest::newRow("descending headers far apart") << gridOf({{1, 2}, {3, 4}}, {1e6f, 0}, {5, -5}) << 4;
}

void TestSurfaceOverlay::nothingNonFinite()
{
    QFETCH(SurfaceGrid, grid);
    QFETCH(int, wireframe);
    // Every kind of element is asked for at once, with corners beyond these small grids so that
    // the selection spans the whole table, bad cells included.
    SurfaceMarks marks = selectionOf(0, 0, 9, 9);
    marks.activeX = 0.5;
    marks.activeY = 0.5;
    marks.captionX = marks.captionY = QStringLiteral("caption");

    const SurfaceOverlayScene scene = build(viewOf(grid, -30, 30), marks);

    QCOMPARE(int(scene.wireframe.size()), wireframe);
    // Gathers the coordinates of all the elements into one list, so that a single check covers
    // them. An element added to the scene has to be added here too.
    std::vector<QPointF> points(scene.floor.cbegin(), scene.floor.cend());
    for (const std::vector<QLineF> *lines : {&scene.wireframe, &scene.selectionLines}) {
        for (const QLineF &line : *lines)
            points.insert(points.end(), {line.p1(), line.p2()});
    }
    points.insert(points.end(), scene.selectedPoints.cbegin(), scene.selectedPoints.cend());
    if (scene.marker) {
        points.insert(points.end(), {scene.marker->surface, scene.marker->floor});
        for (const QPolygonF &run : scene.marker->crossSections)
            points.insert(points.end(), run.cbegin(), run.cend());
    }
    for (const auto *labels : {&scene.tickLabels, &scene.captions}) {
        for (const SurfaceOverlayScene::Label &label : *labels)
            points.push_back(label.origin);
    }
    QVERIFY(std::all_of(points.cbegin(), points.cend(), isFinite));

    QImage image(itemSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // No pixels are compared here; the scene only has to go through the painter. The painter is
    // declared after the image and so is destroyed before it.
    paintOverlayScene(painter, scene, m_fonts);
}

// Each element alone on a transparent image, at pixels that it covers whole.
void TestSurfaceOverlay::paintsEachElementInItsStyle_data()
{
    QTest::addColumn<SurfaceOverlayScene>("scene");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");
    SurfaceOverlayScene floor;
    // Coordinates ending in .5 are pixel centres, so a line one pixel wide fills its row of pixels
    // whole and shows its colour undiluted by smoothing.
    floor.floor = QPolygonF{{20.5, 20.5}, {300.5, 20.5}, {300.5, 200.5}, {20.5, 200.5}};
    SurfaceOverlayScene wireframe;
    wireframe.wireframe = {QLineF(10, 50.5, 390, 50.5)};
    SurfaceOverlayScene selection;
    selection.selectionLines = {QLineF(10, 300.5, 390, 300.5)};
    selection.selectedPoints = {QPointF(100.5, 100.5)};
    SurfaceOverlayScene marker;
    // The parts are kept apart because their colours are translucent and would add up where they
    // overlap: the arrow lies above the surface point, the drop line below it and the
    // cross-section at y 350.5.
    marker.marker = SurfaceOverlayScene::Marker{
        {200.5, 200.5}, {200.5, 300.5},
        QPolygonF{{200.5, 200.5}, {192.5, 192.5}, {198, 192.5}, {198, 178.5}, {203, 178.5}, {203, 192.5}, {208.5, 192.5}},
        {QPolygonF{{10, 350.5}, {390, 350.5}}}};

    QTest::newRow("floor outline") << floor << QPoint(150, 20) << QColor(60, 60, 60);
    QTest::newRow("inside the floor: no fill") << floor << QPoint(150, 100) << QColor(0, 0, 0, 0);
    QTest::newRow("wireframe") << wireframe << QPoint(200, 50) << QColor(0, 0, 0, 210);
    QTest::newRow("selection line") << selection << QPoint(200, 300) << QColor(0, 128, 255, 200);
    QTest::newRow("selection dot") << selection << QPoint(100, 100) << QColor(80, 180, 255, 230);
    // Centred on 100.5, pixel 106 lies 5.5 to 6.5 away and belongs to the ring. Pixel 104, at 3.5
    // to 4.5, falls into the gap and has to stay transparent.
    QTest::newRow("selection ring") << selection << QPoint(106, 100) << QColor(0, 128, 255, 240);
    QTest::newRow("between ring and dot") << selection << QPoint(104, 100) << QColor(0, 0, 0, 0);
    QTest::newRow("marker dot") << marker << QPoint(200, 200) << QColor(255, 28, 140);
    QTest::newRow("marker drop line") << marker << QPoint(200, 297) << QColor(255, 28, 140, 210);
    QTest::newRow("marker arrow") << marker << QPoint(200, 185) << QColor(255, 28, 140, 220);
    QTest::newRow("cross-section") << marker << QPoint(12, 350) << QColor(255, 28, 140, 200);
}

void TestSurfaceOverlay::paintsEachElementInItsStyle()
{
    QFETCH(SurfaceOverlayScene, scene);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);
    QImage image(itemSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);

    paintOverlayScene(painter, scene, m_fonts);
    // Painting is ended before the pixels are read back.
    painter.end();

    const QColor actual = image.pixelColor(at);
    QVERIFY2(nearColour(actual.rgba(), expected.rgba()), qPrintable(actual.name(QColor::HexArgb)));
}

// Tick labels in grey, captions lighter; text is drawn whatever fonts there are.
void TestSurfaceOverlay::paintsLabels()
{
    SurfaceOverlayScene scene;
    scene.tickLabels = {{QStringLiteral("8888"), QPointF(20, 40)}};
    scene.captions = {{QStringLiteral("WWWW"), QPointF(20, 140)}};
    QImage image(itemSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);

    paintOverlayScene(painter, scene, m_fonts);
    painter.end();

    // The most opaque pixel of an area: text is smoothed, so perhaps not opaque.
    const auto mostOpaque = [&image](QRect area) {
        QColor found(0, 0, 0, 0);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixelColor(x, y).alpha() > found.alpha())
                    found = image.pixelColor(x, y);
            }
        }
        return found;
    };
    // The areas reach up from the label origins at y 40 and 140, as the text stands above its
    // origin.
    const QColor tick = mostOpaque(QRect(20, 28, 40, 14));
    // A faint pixel would not do for judging colour: 150 at alpha 10 is stored as 6 and read back
    // as 153, beyond the tolerance of 2. Alpha is therefore checked on its own and left out of the
    // comparison.
    QVERIFY2(tick.alpha() > 128 && nearColour(qRgb(tick.red(), tick.green(), tick.blue()), qRgb(150, 150, 150)),
             qPrintable(tick.name(QColor::HexArgb)));
    const QColor caption = mostOpaque(QRect(20, 126, 60, 16));
    QVERIFY2(caption.alpha() > 128 && nearColour(qRgb(caption.red(), caption.green(), caption.blue()), qRgb(200, 200, 200)),
             qPrintable(caption.name(QColor::HexArgb)));
    // Away from both labels the image stays transparent.
    QCOMPARE(mostOpaque(QRect(200, 200, 100, 100)).alpha(), 0);
}

// Creates the application object, which fonts and font metrics need, before it runs the slots. The
// moc output is included below because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestSurfaceOverlay)

#include "tst_surfaceoverlay.moc"
