/*
 * Checks the surface plot's computations as plain function calls. readSurfaceGrid() turns a model
 * into a SurfaceGrid; the camera, picking and mesh functions then work on such a grid, or on a
 * view that adds tilt, rotation and zoom to it. In the table-driven tests a _data() function
 * supplies the rows and the test of the same name checks one of them. Cells are addressed by
 * column first, zValues[column][row], with columns along x and rows along y. The last test follows
 * SurfaceFrame through a sequence of states to see when its mesh counts as outdated.
 */
#include "gridmodel.h"
#include "surfacefixtures.h"

#include "presenter/configuration/configtablemodel.h"
#include "presenter/configuration/configurationpresenter.h"
#include "view/surfaceplot/surfacecamera.h"
#include "view/surfaceplot/surfacemesh.h"
#include "view/surfaceplot/surfacepicking.h"

#include "apischema.h"
#include "messages.pb.h"

#include <QtTest/QTest>

#include <google/protobuf/text_format.h>

#include <cmath>
#include <limits>

using namespace vardix::surface;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float FloatMax = std::numeric_limits<float>::max();

// Floats compared to the sixth digit; NaN equals NaN.
bool close(float a, float b)
{
    // The test for equality covers equal infinities, whose difference is NaN. The tolerance is
    // 1e-5 for values up to 1 and grows with a beyond that: for a = 500 it is 0.005.
    return (std::isnan(a) && std::isnan(b)) || a == b || std::abs(a - b) <= 1e-5f * std::max(1.0f, std::abs(a));
}

bool sameFloats(const QList<float> &a, const QList<float> &b)
{
    // The sizes must be compared first, since this form of std::equal reads as many elements from
    // b as a has.
    return a.size() == b.size() && std::equal(a.cbegin(), a.cend(), b.cbegin(), close);
}

// The vertex at `index` of a mesh: x, y, height, red, green, blue, alpha.
QList<float> vertexAt(const std::vector<float> &mesh, int index)
{
    // The index counts vertices, not floats: with 7 floats each, vertex 2 starts at float 14. It
    // is not checked, so the mesh must hold that vertex.
    const auto first = mesh.cbegin() + index * SurfaceVertexFloats;
    return QList<float>(first, first + SurfaceVertexFloats);
}

// The grid that readSurfaceGrid() is expected to make of one model, with zValues by column.
struct ReadCase {
    QList<float> xValues;
    QList<float> yValues;
    QList<QList<float>> zValues;
    float zMin;
    float zMax;
    bool valid;
};

} // namespace

// Makes these types usable as columns of a test table. The macro has to stand outside any
// namespace, hence below the unnamed one.
Q_DECLARE_METATYPE(ReadCase)
Q_DECLARE_METATYPE(SurfaceGrid)
Q_DECLARE_METATYPE(std::optional<SurfaceCell>)

// What the surface plot computes without a window: the table it reads from a model,
// the one camera, picking, the colour ramp and the mesh.
class TestSurfaceGeometry : public QObject
{
    Q_OBJECT

private slots:
    void readsModels_data();
    void readsModels();
    void readsAConfigurationTable();
    void spreadsASingleRowOrColumn_data();
    void spreadsASingleRowOrColumn();
    void camera_data();
    void camera();
    void pointInTheCameraPlaneStaysFinite();
    void picksTheNearestGridPoint_data();
    void picksTheNearestGridPoint();
    void rampColours_data();
    void rampColours();
    void meshes_data();
    void meshes();
    void meshOfThreeColumnsAndTwoRows();
    void meshOfASingleRow();
    void meshFollowsOnlyGridChanges();
};

void TestSurfaceGeometry::readsModels_data()
{
    QTest::addColumn<QAbstractItemModel *>("model");
    QTest::addColumn<ReadCase>("expected");
    // number gives every section the same header. cells looks up a copy of its lists, column
    // first, so a model must not claim more cells than the lists hold.
    const auto number = [](QVariant value) { return [value](int) { return value; }; };
    const auto cells = [](QList<QList<QVariant>> columns) {
        return [columns](int column, int row) { return columns.at(column).at(row); };
    };

    // An unreadable table is expected as empty lists with the range 0 to 1, not 0 to 0.
    QTest::newRow("no model") << static_cast<QAbstractItemModel *>(nullptr) << ReadCase{{}, {}, {}, 0, 1, false};
    QTest::newRow("no rows") << static_cast<QAbstractItemModel *>(GridModel::fromColumns({{}, {}}))
                             << ReadCase{{}, {}, {}, 0, 1, false};
    QTest::newRow("no columns") << static_cast<QAbstractItemModel *>(GridModel::fromColumns({}))
                                << ReadCase{{}, {}, {}, 0, 1, false};
    // The cell list is empty, so a lookup of any cell would be out of range: negative counts have
    // to end the reading before that.
    QTest::newRow("negative counts")
        << static_cast<QAbstractItemModel *>(new GridModel(-3, -1, number(1), number(1), cells({})))
        << ReadCase{{}, {}, {}, 0, 1, false};
    // The range comes from the cells alone: it is 0 to 100 although the column headers reach 1500.
    QTest::newRow("3 x 2")
        << static_cast<QAbstractItemModel *>(new GridModel(
               3, 2, [](int c) { return QVariant(500.0 * (c + 1)); }, [](int r) { return QVariant(10 * (r + 1)); },
               cells({{0, 75}, {25, 100}, {50, 12.5}})))
        << ReadCase{{500, 1000, 1500}, {10, 20}, {{0, 75}, {25, 100}, {50, 12.5f}}, 0, 100, true};
    // Equal cells give no extent of their own, so the upper end is set one higher: 5 to 6 here, -2
    // to -1 in the next row.
    QTest::newRow("all equal: one above") << static_cast<QAbstractItemModel *>(GridModel::fromColumns({{5, 5}, {5, 5}}))
                                          << ReadCase{{0, 1}, {0, 1}, {{5, 5}, {5, 5}}, 5, 6, true};
    QTest::newRow("1 x 1") << static_cast<QAbstractItemModel *>(GridModel::fromColumns({{-2}}))
                           << ReadCase{{0}, {0}, {{-2}}, -2, -1, true};
    // Foreign values: texts that are numbers and texts that are not, nothing at all.
    QTest::newRow("texts and nothing")
        << static_cast<QAbstractItemModel *>(new GridModel(
               2, 2, [](int c) { return c ? QVariant("7.5") : QVariant("abc"); }, number(QVariant()),
               cells({{"3", QVariant()}, {"x", QVariant(true)}})))
        << ReadCase{{0, 7.5}, {0, 0}, {{3, 0}, {0, 1}}, 0, 3, true};
    // Cells that are not finite, or too large for a float, stay as they are but leave
    // the range to the finite ones.
    QTest::newRow("not finite")
        << static_cast<QAbstractItemModel *>(
               new GridModel(2, 2, number(NaN), number(Inf), cells({{NaN, 4}, {1e300, -double(Inf)}})))
        << ReadCase{{NaN, NaN}, {Inf, Inf}, {{NaN, 4}, {Inf, -Inf}}, 4, 5, true};
    // Both ends are expected at FloatMax. Setting the upper end one higher has no effect there,
    // because FloatMax + 1 rounds back to FloatMax.
    QTest::newRow("no finite cell")
        << static_cast<QAbstractItemModel *>(GridModel::fromColumns({{NaN}, {Inf}}))
        << ReadCase{{0, 1}, {0}, {{NaN}, {Inf}}, FloatMax, FloatMax, true};
    // A model claiming more than any table holds is read in part: its first 256 x 256.
    QTest::newRow("capped")
        << static_cast<QAbstractItemModel *>(new GridModel(
               std::numeric_limits<int>::max(), 100000, GridModel::sectionNumber, GridModel::sectionNumber,
               [](int column, int row) { return QVariant(column + row); }))
        << ReadCase{{}, {}, {}, 0, 510, true};
}

void TestSurfaceGeometry::readsModels()
{
    QFETCH(QAbstractItemModel *, model);
    QFETCH(ReadCase, expected);
    // The data function makes the models without a parent, so each run deletes its own, also when
    // a check below returns early. A null model needs no deletion.
    const std::unique_ptr<QAbstractItemModel> owner(model);

    const SurfaceGrid grid = readSurfaceGrid(model);

    QCOMPARE(grid.valid, expected.valid);
    QCOMPARE(grid.zMin, expected.zMin);
    QCOMPARE(grid.zMax, expected.zMax);
    // The expected lists of this row are empty, so only the sizes and a sample are compared:
    // column 3, row 7 holds 3 + 7 = 10. The maximum of 510 checked above is the last cell read,
    // 255 + 255.
    if (QByteArray(QTest::currentDataTag()) == "capped") {
        QCOMPARE(grid.xValues.size(), MaxSurfaceColumns);
        QCOMPARE(grid.yValues.size(), MaxSurfaceRows);
        QCOMPARE(grid.zValues.size(), MaxSurfaceColumns);
        QCOMPARE(grid.zValues.last().size(), MaxSurfaceRows);
        QCOMPARE(grid.zValues.at(3).at(7), 10.0f);
        return;
    }
    QVERIFY2(sameFloats(grid.xValues, expected.xValues), qPrintable(QDebug::toString(grid.xValues)));
    QVERIFY2(sameFloats(grid.yValues, expected.yValues), qPrintable(QDebug::toString(grid.yValues)));
    // Has to pass before the loop, which uses the same column index for both lists.
    QCOMPARE(grid.zValues.size(), expected.zValues.size());
    for (int column = 0; column < grid.zValues.size(); ++column)
        QVERIFY2(sameFloats(grid.zValues.at(column), expected.zValues.at(column)),
                 qPrintable(QDebug::toString(grid.zValues.at(column))));
}

// The table editor shows an api::Table through the configuration's table model: the
// column headers along x, the row headers along y, rows[r].columns[c] at (c, r).
// Sections without a stored header are numbered, cells beyond the stored ones read 0.
void TestSurfaceGeometry::readsAConfigurationTable()
{
    ConfigurationPresenter presenter(nullptr, QStringLiteral("api"), api::reflectionEntry());
    auto channel = std::make_shared<api::TableChannel>();
    // Left out on purpose are the third row header, the last cell of the second row and the whole
    // third row. The header becomes its section number 2, and the cells read 0.
    QVERIFY(google::protobuf::TextFormat::ParseFromString(
        "table { columnCount: 3 rowCount: 3 columnHeaders: 1000 columnHeaders: 2000 columnHeaders: 4000 "
        "rowHeaders: -10 rowHeaders: 0 rows { columns: 1 columns: 2 columns: 3 } rows { columns: 4 columns: 5 } }",
        channel.get()));
    presenter.setBinaryDeviceConfiguration(channel);
    ConfigTableModel model;
    model.setRoot(presenter.deviceRoot());
    model.set_path(QStringLiteral("table"));
    QVERIFY(model.valid());

    const SurfaceGrid grid = readSurfaceGrid(&model);

    QVERIFY(grid.valid);
    QCOMPARE(grid.xValues, (QList<float>{1000, 2000, 4000}));
    QCOMPARE(grid.yValues, (QList<float>{-10, 0, 2}));
    // The message stores rows and the grid stores columns, so the stored row 1, 2, 3 supplies the
    // first entry of each column.
    QCOMPARE(grid.zValues, (QList<QList<float>>{{1, 4, 0}, {2, 5, 0}, {3, 0, 0}}));
    // The minimum comes from the cells that are not stored; the smallest stored one is 1.
    QCOMPARE(grid.zMin, 0.0f);
    QCOMPARE(grid.zMax, 5.0f);
}

void TestSurfaceGeometry::spreadsASingleRowOrColumn_data()
{
    QTest::addColumn<SurfaceGrid>("grid");
    QTest::addColumn<SurfaceGrid>("expected");
    // The single row is doubled and its header 7 gives way to 0 and 1, which gives the surface a
    // depth. The other axis keeps its headers.
    QTest::newRow("one row") << gridOf({{1}, {2}, {3}}, {10, 20, 30}, {7})
                             << gridOf({{1, 1}, {2, 2}, {3, 3}}, {10, 20, 30}, {0, 1});
    QTest::newRow("one column") << gridOf({{1, 2, 3}}, {7}, {10, 20, 30})
                                << gridOf({{1, 2, 3}, {1, 2, 3}}, {0, 1}, {10, 20, 30});
    QTest::newRow("one cell") << gridOf({{4}}, {7}, {8}) << gridOf({{4, 4}, {4, 4}}, {0, 1}, {0, 1});
    QTest::newRow("2 x 2 unchanged") << gridOf({{1, 2}, {3, 4}}) << gridOf({{1, 2}, {3, 4}});
}

void TestSurfaceGeometry::spreadsASingleRowOrColumn()
{
    QFETCH(SurfaceGrid, grid);
    QFETCH(SurfaceGrid, expected);

    const SurfaceGrid spread = spreadSingleRowOrColumn(grid);

    QCOMPARE(spread.xValues, expected.xValues);
    QCOMPARE(spread.yValues, expected.yValues);
    QCOMPARE(spread.zValues, expected.zValues);
    // Compared with the input's range: repeating cells adds no new value, so the range must be
    // carried over as it was.
    QCOMPARE(spread.zMin, grid.zMin);
    QCOMPARE(spread.zMax, grid.zMax);
}

// On a 400 x 400 item. From above (tilt 0) at zoom 1 the box's mid-height corners lie
// 0.5 / (2 tan 22.5°) of the half-size from the centre: 200 -+ 120.71.
void TestSurfaceGeometry::camera_data()
{
    QTest::addColumn<double>("tilt");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QVector3D>("point");
    QTest::addColumn<QPointF>("expected");
    // These are the smaller and the larger pixel coordinate of a box edge, not distances from the
    // viewer.
    const qreal near = 200 - 120.7107;
    const qreal far = 200 + 120.7107;

    QTest::newRow("centre") << 0.0 << 0.0 << 1.0 << QVector3D(0.5f, 0.5f, 0.5f) << QPointF(200, 200);
    QTest::newRow("row 0, column 0: top left") << 0.0 << 0.0 << 1.0 << QVector3D(0, 0, 0.5f) << QPointF(near, near);
    QTest::newRow("last row, last column: bottom right")
        << 0.0 << 0.0 << 1.0 << QVector3D(1, 1, 0.5f) << QPointF(far, far);
    QTest::newRow("turned 90: bottom left") << 0.0 << 90.0 << 1.0 << QVector3D(0, 0, 0.5f) << QPointF(near, far);
    // Twice the zoom doubles the offset from the centre, 2 * 120.7107 = 241.4214. The result is
    // negative, so points outside the item are expected unclipped.
    QTest::newRow("zoom 2") << 0.0 << 0.0 << 2.0 << QVector3D(0, 0, 0.5f) << QPointF(200 - 241.4214, 200 - 241.4214);
    QTest::newRow("edge-on: top above the centre") << -90.0 << 0.0 << 1.0 << QVector3D(0.5f, 0.5f, 1) << QPointF(200, near);
    QTest::newRow("edge-on: floor below") << -90.0 << 0.0 << 1.0 << QVector3D(0.5f, 0.5f, 0) << QPointF(200, far);
    // Tilted, row 0 is the far edge: higher on the picture and narrower.
    QTest::newRow("default tilt, far left corner")
        << -30.0 << 0.0 << 1.0 << QVector3D(0, 0, 0) << QPointF(110.0186, 167.0645);
    // This corner is 2.183 in front of the eye and the far one 2.683, so it lands further from the
    // centre: x = 200 - 200 * 0.5 / (2.183 * tan 22.5°) = 89.41.
    QTest::newRow("default tilt, near left corner")
        << -30.0 << 0.0 << 1.0 << QVector3D(0, 1, 0) << QPointF(89.4091, 351.0700);
}

void TestSurfaceGeometry::camera()
{
    QFETCH(double, tilt);
    QFETCH(double, rotation);
    QFETCH(double, zoom);
    QFETCH(QVector3D, point);
    QFETCH(QPointF, expected);
    // The zoom comes first here, unlike in the table and in viewOf(). All three are doubles, so a
    // mixed-up order would still compile.
    const QMatrix4x4 mvp = surfaceCameraMatrix(zoom, tilt, rotation, surfaceAspect(QSizeF(400, 400)));

    const ScreenPoint screen = projectToScreen(mvp, point.x(), point.y(), point.z(), 400, 400);

    // The expected values are rounded to four decimals, so a hundredth of a pixel is allowed.
    QVERIFY2(std::abs(screen.x - expected.x()) < 0.01 && std::abs(screen.y - expected.y()) < 0.01,
             qPrintable(QStringLiteral("%1, %2").arg(screen.x).arg(screen.y)));
    // The points must lie strictly between the near and the far plane.
    QVERIFY(screen.depth > -1 && screen.depth < 1);
}

// From above, the eye stands 1.5 over the floor: a point at that height divides by
// about nothing and is used undivided.
void TestSurfaceGeometry::pointInTheCameraPlaneStaysFinite()
{
    const QMatrix4x4 mvp = surfaceCameraMatrix(1, 0, 0, 1);
    // The box's centre is at height 0.5 and the eye 2 above that, so at 2.5 the divisor is about
    // 0. The point is 0.25 right of the centre and level with it in y, hence the checks for x
    // above 200 and y at 200.
    const ScreenPoint screen = projectToScreen(mvp, 0.75f, 0.5f, 2.5f, 400, 400);
    QVERIFY(std::isfinite(screen.x) && std::isfinite(screen.y) && std::isfinite(screen.depth));
    QVERIFY(screen.x > 200);
    QCOMPARE(screen.y, 200.0f);
}

// A flat 3 x 3 table seen from above on 400 x 400: its grid points lie at 103.43,
// 200 and 296.57 on both axes.
void TestSurfaceGeometry::picksTheNearestGridPoint_data()
{
    QTest::addColumn<SurfaceRenderState>("view");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<float>("radius");
    QTest::addColumn<std::optional<SurfaceCell>>("expected");
    // Equal cells all get height 0, so the points lie on the floor, 2.5 from the eye. The outer
    // ones are 200 * 0.5 / (2.5 * tan 22.5°) = 96.57 px from the centre.
    const SurfaceRenderState flat = viewOf(gridOf({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}), 0);
    using Cell = std::optional<SurfaceCell>;

    QTest::newRow("on the centre point") << flat << QPoint(200, 200) << 18.0f << Cell({1, 1});
    QTest::newRow("top left") << flat << QPoint(104, 103) << 18.0f << Cell({0, 0});
    QTest::newRow("bottom left: last row") << flat << QPoint(110, 290) << 18.0f << Cell({0, 2});
    // The same 20 px miss is tried with both radii: it is within 28 and beyond 18.
    QTest::newRow("20 px off, hold radius") << flat << QPoint(220, 200) << 28.0f << Cell({1, 1});
    QTest::newRow("20 px off, click radius") << flat << QPoint(220, 200) << 18.0f << Cell();
    // The centre point is about 71 px away and the top left one about 66 px, both beyond the
    // radius.
    QTest::newRow("between points") << flat << QPoint(150, 150) << 28.0f << Cell();
    // The pointer is exactly on the projected point, so the distance is 0 and a hit is expected
    // even with a radius below that.
    QTest::newRow("negative radius: only a direct hit") << flat << QPoint(200, 200) << -5.0f << Cell({1, 1});
    QTest::newRow("turned 90: row 0 at the left")
        << viewOf(flat.grid, 0, 90) << QPoint(104, 200) << 18.0f << Cell({1, 0});
    QTest::newRow("invalid grid") << viewOf(SurfaceGrid(), 0) << QPoint(200, 200) << 28.0f << Cell();
    // A single row is drawn at both edges of the depth. The pointer is on the lower edge, and the
    // answer must still be row 0, the only row the table has.
    QTest::newRow("one row: row 0 on both edges")
        << viewOf(gridOf({{0}, {0}, {0}}), 0) << QPoint(296, 296) << 18.0f << Cell({2, 0});
    QTest::newRow("one column: column 0 on both edges")
        << viewOf(gridOf({{0, 0, 0}}), 0) << QPoint(296, 104) << 18.0f << Cell({0, 0});
    // Edge-on, the mid-height points of column 1 all meet at the centre: the nearest
    // to the viewer wins, and row 0 is the far edge.
    QTest::newRow("tie: the nearer point")
        << viewOf(gridOf({{0, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 1, 1}}), -90) << QPoint(200, 200) << 18.0f
        << Cell({1, 2});
    QTest::newRow("tie, turned round: row 0 nearest")
        << viewOf(gridOf({{0, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 1, 1}}), -90, 180) << QPoint(200, 200) << 18.0f
        << Cell({1, 0});
    // The mesh draws a NaN cell at height 0, so there is a surface under the pointer, yet the cell
    // is not a valid answer. The next points are over 96 px away.
    QTest::newRow("NaN cells are never picked")
        << viewOf(gridOf({{0, 0, 0}, {0, NaN, 0}, {0, 0, 0}}), 0) << QPoint(200, 200) << 18.0f << Cell();
}

void TestSurfaceGeometry::picksTheNearestGridPoint()
{
    QFETCH(SurfaceRenderState, view);
    QFETCH(QPoint, at);
    QFETCH(float, radius);
    QFETCH(std::optional<SurfaceCell>, expected);

    const std::optional<SurfaceCell> cell = pickCell(view, QSizeF(400, 400), at, radius);

    QCOMPARE(cell.has_value(), expected.has_value());
    // Both sides agree on having a value by now, so expected can be dereferenced as well.
    if (cell) {
        QCOMPARE(cell->column, expected->column);
        QCOMPARE(cell->row, expected->row);
    }
}

void TestSurfaceGeometry::rampColours_data()
{
    QTest::addColumn<float>("t");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("0: cyan") << 0.0f << QColor(0, 255, 255);
    // 0.1 is 0.4 of the way from cyan at 0 to green at 0.25, so blue falls to 255 * 0.6 = 153.
    QTest::newRow("0.1") << 0.1f << QColor(0, 255, 153);
    QTest::newRow("0.25: green, end of the first segment") << 0.25f << QColor(0, 255, 0);
    QTest::newRow("0.5: yellow") << 0.5f << QColor(255, 255, 0);
    // 0.6 is 0.4 of the way from yellow at 0.5 to orange at 0.75, so green falls from 255 by 0.4 *
    // 90 to 219.
    QTest::newRow("0.6") << 0.6f << QColor(255, 219, 0);
    QTest::newRow("0.75: orange") << 0.75f << QColor(255, 165, 0);
    QTest::newRow("1: red") << 1.0f << QColor(255, 0, 0);
    QTest::newRow("below: cyan") << -3.0f << QColor(0, 255, 255);
    QTest::newRow("above: red") << 7.0f << QColor(255, 0, 0);
    // NaN compares false with every number, so limiting to 0 .. 1 does not by itself settle its
    // colour; it is expected to count as the low end.
    QTest::newRow("NaN: cyan") << float(NaN) << QColor(0, 255, 255);
    QTest::newRow("infinite: red") << float(Inf) << QColor(255, 0, 0);
    QTest::newRow("minus infinite: cyan") << float(-Inf) << QColor(0, 255, 255);
}

void TestSurfaceGeometry::rampColours()
{
    QFETCH(float, t);
    QFETCH(QColor, expected);
    QCOMPARE(surfaceRampColor(t), expected);
}

void TestSurfaceGeometry::meshes_data()
{
    QTest::addColumn<SurfaceGrid>("grid");
    QTest::addColumn<int>("vertices");
    QTest::addColumn<QList<float>>("heights");
    QList<QList<float>> hundred(100, QList<float>(100, 0));
    // One cell of 1 makes the range 0 to 1, and it is the last one, so the first four vertices
    // stay at 0.
    hundred[99][99] = 1;

    // The vertices alternate between two neighbouring columns, row by row: cells 0, 2, 1, 3 in the
    // range 0 to 3.
    QTest::newRow("2 x 2: one strip") << gridOf({{0, 1}, {2, 3}}) << 4 << QList<float>{0, 2 / 3.0f, 1 / 3.0f, 1};
    // The 99 pairs of columns make strips of 200 vertices each, 19800 in all, and the 98 joins add
    // 2 each: 19996.
    QTest::newRow("100 x 100") << gridOf(hundred) << 19996 << QList<float>{0, 0, 0, 0};
    // The range is 5 to 6 here, so each height is (5 - 5) / 1 = 0.
    QTest::newRow("all equal: every height 0") << gridOf({{5, 5}, {5, 5}}) << 4 << QList<float>{0, 0, 0, 0};
    // NaN is left out of the range, which is 2 to 6, so the cell of 4 gets (4 - 2) / 4 = 0.5.
    QTest::newRow("NaN cell at height 0") << gridOf({{NaN, 4}, {2, 6}}) << 4 << QList<float>{0, 0, 0.5f, 1};
    QTest::newRow("infinite cells clamped")
        << gridOf({{Inf, 4}, {-Inf, 6}}) << 4 << QList<float>{1, 0, 0, 1};
    // gridOf() fits the range to the cells, so it is narrowed by hand afterwards: 2 and 4 become
    // 0.2 and 0.4, while -10 and 60 end at 0 and 1.
    QTest::newRow("cells outside the range clamped") << [] {
        SurfaceGrid grid = gridOf({{-10, 4}, {2, 60}});
        grid.zMin = 0;
        grid.zMax = 10;
        return grid;
    }() << 4 << QList<float>{0, 0.2f, 0.4f, 1};
    // A range without extent offers nothing to divide by, and gridOf() widens such a range, so it
    // is set by hand here.
    QTest::newRow("empty range: mid-height") << [] {
        SurfaceGrid grid = gridOf({{1, 2}, {3, 4}});
        grid.zMin = grid.zMax = 2;
        return grid;
    }() << 4 << QList<float>{0.5f, 0.5f, 0.5f, 0.5f};
    QTest::newRow("invalid") << SurfaceGrid() << 0 << QList<float>();
}

// The first four vertices' heights; the colour of every vertex is its height's.
void TestSurfaceGeometry::meshes()
{
    QFETCH(SurfaceGrid, grid);
    QFETCH(int, vertices);
    QFETCH(QList<float>, heights);
    // Starts with old content, which the build has to replace rather than extend.
    std::vector<float> mesh{1, 2, 3};

    buildSurfaceMesh(grid, mesh);

    QCOMPARE(int(mesh.size()), vertices * SurfaceVertexFloats);
    for (int index = 0; index < heights.size(); ++index)
        QVERIFY2(close(vertexAt(mesh, index).at(2), heights.at(index)), qPrintable(QString::number(index)));
    for (int index = 0; index < vertices; ++index) {
        const QList<float> vertex = vertexAt(mesh, index);
        const QColor colour = surfaceRampColor(vertex.at(2));
        QCOMPARE(vertex.mid(3), (QList<float>{float(colour.redF()), float(colour.greenF()), float(colour.blueF()), 1}));
    }
}

// Two strips joined by repeating the end of one and the start of the next.
void TestSurfaceGeometry::meshOfThreeColumnsAndTwoRows()
{
    // Columns are placed by header value, not by index: 20 between 10 and 50 lies at (20 - 10) /
    // 40 = 0.25.
    const SurfaceGrid grid = gridOf({{0, 0}, {0, 0}, {0, 1}}, {10, 20, 50}, {-1, 1});
    std::vector<float> mesh;

    buildSurfaceMesh(grid, mesh);

    // Two strips of 4 vertices and 2 for the join make 10 vertices of 7 floats.
    QCOMPARE(mesh.size(), std::size_t(70));
    // Vertex 4 repeats vertex 3, and vertex 5 equals vertex 6. Each triangle across the join thus
    // has two equal corners and no area, so nothing is drawn between the strips.
    const QList<QList<float>> positions{{0, 0, 0},     {0.25f, 0, 0}, {0, 1, 0},     {0.25f, 1, 0}, {0.25f, 1, 0},
                                        {0.25f, 0, 0}, {0.25f, 0, 0}, {1, 0, 0},     {0.25f, 1, 0}, {1, 1, 1}};
    for (int index = 0; index < positions.size(); ++index)
        QCOMPARE(vertexAt(mesh, index).mid(0, 3), positions.at(index));
    QCOMPARE(vertexAt(mesh, 9).mid(3), (QList<float>{1, 0, 0, 1}));
    QCOMPARE(vertexAt(mesh, 0).mid(3), (QList<float>{0, 1, 1, 1}));
}

// Drawn as a strip over the whole depth: each column the same height at both edges.
void TestSurfaceGeometry::meshOfASingleRow()
{
    std::vector<float> mesh;
    // The row header 42 has no influence: the two edges are at y 0 and 1. The cells 3 and 7 span
    // the range and get heights 0 and 1.
    buildSurfaceMesh(gridOf({{3}, {7}}, {0, 100}, {42}), mesh);

    QCOMPARE(mesh.size(), std::size_t(4 * SurfaceVertexFloats));
    QCOMPARE(vertexAt(mesh, 0).mid(0, 3), (QList<float>{0, 0, 0}));
    QCOMPARE(vertexAt(mesh, 1).mid(0, 3), (QList<float>{1, 0, 1}));
    QCOMPARE(vertexAt(mesh, 2).mid(0, 3), (QList<float>{0, 1, 0}));
    QCOMPARE(vertexAt(mesh, 3).mid(0, 3), (QList<float>{1, 1, 1}));
}

void TestSurfaceGeometry::meshFollowsOnlyGridChanges()
{
    SurfaceFrame frame;
    SurfaceRenderState shared = viewOf(gridOf({{0, 1}, {2, NaN}}), -30);
    // A new frame is outdated before it has taken any state, so the first grid gets its mesh.
    QVERIFY(frame.meshDirty());
    frame.take(shared);
    // mesh() builds the mesh when it is outdated and clears the flag; take() only sets it. The
    // order of the calls in this test therefore matters.
    QCOMPARE(frame.mesh().size(), std::size_t(4 * SurfaceVertexFloats));
    QVERIFY(!frame.meshDirty());

    // A new view alone keeps the mesh; the state is taken all the same.
    shared.rotation = 45;
    shared.tilt = -10;
    shared.zoom = 2;
    frame.take(shared);
    QVERIFY(!frame.meshDirty());
    QCOMPARE(frame.state().rotation, 45.0);
    QCOMPARE(frame.state().zoom, 2.0);

    // The same cells read anew, NaN included, are no change; another value is.
    shared.grid = gridOf({{0, 1}, {2, NaN}});
    // gridOf() has built new lists, and NaN is unequal to itself, so a plain == would report a
    // change here.
    frame.take(shared);
    QVERIFY(!frame.meshDirty());
    shared.grid = gridOf({{0, 1}, {2, 3}});
    frame.take(shared);
    QVERIFY(frame.meshDirty());
    // Called for its effect on the flag, so that the next check sees the next change alone.
    frame.mesh();
    // Writing to the cell detaches the list from any copy sharing its data, so the frame's state
    // keeps 3 and the difference can be found. The range still ends at 3, so the cell alone makes
    // the change.
    shared.grid.zValues[1][1] = 4;
    frame.take(shared);
    QVERIFY(frame.meshDirty());

    // An invalid grid has no mesh, and one is made as soon as a valid grid comes.
    shared.grid = SurfaceGrid();
    frame.take(shared);
    QVERIFY(frame.mesh().empty());
    // With an invalid grid the flag stays set even though mesh() has just run.
    QVERIFY(frame.meshDirty());
    shared.grid = gridOf({{0, 1}, {2, 3}});
    frame.take(shared);
    QCOMPARE(frame.mesh().size(), std::size_t(4 * SurfaceVertexFloats));
}

// A core application is enough, as nothing here opens a window.
QTEST_GUILESS_MAIN(TestSurfaceGeometry)

#include "tst_surfacegeometry.moc"
