/*
 * The tests check the plot's geometry as plain numbers, without a window. Each starts from
 * smallScene(), adds traces or a cursor, and has build() turn the scene into a line strip and a
 * point list. The grid comes first in the strip, so afterGrid() cuts it off and the other tests
 * compare only what follows. The two sample helpers, valueSpan() and valueNearestTime(), are
 * tested directly from tables.
 */
#include "vertexwords.h"
#include "view/plots/xyplotvertices.h"

#include <QtTest/QTest>

#include <limits>

using namespace vardix::plot;

// The optional types serve as table columns, which QFETCH reads back through the meta-type system.
Q_DECLARE_METATYPE(std::optional<AxisRange>)
Q_DECLARE_METATYPE(std::optional<float>)

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr quint32 grid = 0x404040FF;
constexpr quint32 green = 0x00FF00FF;
// Two directions, nine inner lines each, three vertices a line: both ends and a transparent copy
// of the second end, 54 in all.
constexpr std::size_t gridVertices = 2 * 9 * 3;

// Horizontal 0 .. 10, values 0 .. 100.
XyPlotScene smallScene()
{
    XyPlotScene scene;
    scene.horizontal = {0, 10};
    scene.values = {0, 100};
    scene.gridColour = grid;
    return scene;
}

XyPlotVertices build(const XyPlotScene &scene)
{
    XyPlotVertices vertices;
    buildXyPlotVertices(scene, vertices);
    return vertices;
}

// The strip must hold at least the grid's vertices; with fewer, the first iterator would lie past
// the end.
std::vector<PlotVertex> afterGrid(const std::vector<PlotVertex> &lines)
{
    return {lines.begin() + gridVertices, lines.end()};
}

} // namespace

// What the XY plot draws, as the words of its line strip and point list.
class TestXyPlotVertices : public QObject
{
    Q_OBJECT

private slots:
    void gridWordForWord();
    void slotPairs_data();
    void slotPairs();
    void cursor();
    void valueSpans_data();
    void valueSpans();
    void valuesNearestTime_data();
    void valuesNearestTime();
};

void TestXyPlotVertices::gridWordForWord()
{
    const XyPlotVertices vertices = build(smallScene());

    QCOMPARE(vertices.lines.size(), gridVertices);
    QVERIFY(vertices.points.empty());
    // Value lines: each across the horizontal range and 1000 beyond, alternating, led out transparently.
    const std::vector<PlotVertex> firstValueLines(vertices.lines.begin(), vertices.lines.begin() + 6);
    // All lines share one strip, so the strip also joins the end of one line to the start of the
    // next. Alternating directions keep that joint at the same far side: (1010, 10) leads to
    // (1010, 20), 1000 units outside the range 0 .. 10.
    QCOMPARE(firstValueLines, (std::vector<PlotVertex>{{-1000, 10, grid}, {1010, 10, grid}, {1010, 10, 0},
                                                       {1010, 20, grid}, {-1000, 20, grid}, {-1000, 20, 0}}));
    // Horizontal-value lines: up and down across the value range and 1000 beyond.
    const std::vector<PlotVertex> firstHorizontalLines(vertices.lines.begin() + 27, vertices.lines.begin() + 33);
    QCOMPARE(firstHorizontalLines, (std::vector<PlotVertex>{{1, -1000, grid}, {1, 1100, grid}, {1, 1100, 0},
                                                            {2, 1100, grid}, {2, -1000, grid}, {2, -1000, 0}}));
    // The ninth line runs upwards like the first, since directions alternate, and so ends at 1100.
    // Its transparent end lets whatever follows in the strip begin without a visible joint.
    QCOMPARE(vertices.lines.back(), (PlotVertex{9, 1100, 0}));
}

void TestXyPlotVertices::slotPairs_data()
{
    QTest::addColumn<bool>("connectPoints");
    QTest::addColumn<std::vector<float>>("horizontal");
    QTest::addColumn<std::vector<float>>("slot");
    QTest::addColumn<std::vector<PlotVertex>>("lines");
    QTest::addColumn<std::vector<PlotVertex>>("points");

    // Time and value alternate in a series: these are the horizontal values 1, 2 and 3 at the
    // times 0, 1 and 2. A slot's n-th value is paired with the n-th horizontal value, so 50, 60,
    // 70 give (1, 50), (2, 60), (3, 70).
    const std::vector<float> horizontal{0, 1, 1, 2, 2, 3};
    const std::vector<PlotVertex> none;
    QTest::newRow("lines: pairs by position, led in and out")
        << true << horizontal << std::vector<float>{0, 50, 1, 60, 2, 70}
        << std::vector<PlotVertex>{{1, 50, 0}, {1, 50, green}, {2, 60, green}, {3, 70, green}, {3, 70, 0}} << none;
    // Two slot samples against three horizontal ones give two pairs; the horizontal value 3 is
    // dropped.
    QTest::newRow("lines: the shorter series decides")
        << true << horizontal << std::vector<float>{0, 50, 1, 60}
        << std::vector<PlotVertex>{{1, 50, 0}, {1, 50, green}, {2, 60, green}, {2, 60, 0}} << none;
    QTest::newRow("points: no transparent copies")
        << false << horizontal << std::vector<float>{0, 50, 1, 60, 2, 70, 3, 80} << none
        << std::vector<PlotVertex>{{1, 50, green}, {2, 60, green}, {3, 70, green}};
    // A pair goes if either half is not finite: the first has NaN as its horizontal value, the
    // second Inf as its slot value. The transparent lead-in must then sit on the first pair kept,
    // (3, 70).
    QTest::newRow("non-finite pairs left out")
        << true << std::vector<float>{0, NaN, 1, 2, 2, 3, 3, 4} << std::vector<float>{0, 50, 1, Inf, 2, 70, 3, 80}
        << std::vector<PlotVertex>{{3, 70, 0}, {3, 70, green}, {4, 80, green}, {4, 80, 0}} << none;
    QTest::newRow("no pair: nothing") << true << std::vector<float>{0, NaN} << std::vector<float>{0, 50} << none << none;
    QTest::newRow("empty slot: nothing") << true << horizontal << std::vector<float>{} << none << none;
    QTest::newRow("no horizontal samples: nothing") << false << std::vector<float>{} << std::vector<float>{0, 50} << none
                                                    << none;
}

void TestXyPlotVertices::slotPairs()
{
    QFETCH(bool, connectPoints);
    QFETCH(std::vector<float>, horizontal);
    QFETCH(std::vector<float>, slot);
    QFETCH(std::vector<PlotVertex>, lines);
    QFETCH(std::vector<PlotVertex>, points);

    XyPlotScene scene = smallScene();
    scene.connectPoints = connectPoints;
    scene.horizontalSamples = horizontal;
    scene.slotTraces.push_back({green, slot});
    const XyPlotVertices vertices = build(scene);

    QCOMPARE(afterGrid(vertices.lines), lines);
    QCOMPARE(vertices.points, points);
}

void TestXyPlotVertices::cursor()
{
    // The cursor runs only across the value range, from 100 down to 0, not beyond it like the
    // grid. Transparent copies at both ends hide the joint from the grid's last vertex, (9, 1100).
    XyPlotScene scene = smallScene();
    scene.cursorX = 4.5f;
    QCOMPARE(afterGrid(build(scene).lines), (std::vector<PlotVertex>{{4.5f, 100, 0},
                                                                     {4.5f, 100, cursorColourWord},
                                                                     {4.5f, 0, cursorColourWord},
                                                                     {4.5f, 0, 0}}));
}

void TestXyPlotVertices::valueSpans_data()
{
    QTest::addColumn<std::vector<float>>("samples");
    // An empty optional means that there is no finite value to span.
    QTest::addColumn<std::optional<AxisRange>>("span");

    QTest::newRow("none") << std::vector<float>{} << std::optional<AxisRange>{};
    QTest::newRow("nothing finite") << std::vector<float>{0, NaN, 1, Inf} << std::optional<AxisRange>{};
    // A single value gives a range without width, 3 .. 3, so callers of valueSpan() must expect
    // low and high to be equal.
    QTest::newRow("one value") << std::vector<float>{0, 3} << std::optional<AxisRange>{{3, 3}};
    // Only the values count, not the times: of 3, -2, -Inf and NaN the finite ones span -2 .. 3.
    QTest::newRow("non-finite left out") << std::vector<float>{0, 3, 1, -2, 2, -Inf, 3, NaN}
                                         << std::optional<AxisRange>{{-2, 3}};
}

void TestXyPlotVertices::valueSpans()
{
    QFETCH(std::vector<float>, samples);
    QFETCH(std::optional<AxisRange>, span);

    QCOMPARE(valueSpan(samples), span);
}

void TestXyPlotVertices::valuesNearestTime_data()
{
    QTest::addColumn<std::vector<float>>("samples");
    // A cell must have exactly its column's type, hence the f suffixes and the spelled-out
    // optionals in the rows.
    QTest::addColumn<float>("time");
    QTest::addColumn<std::optional<float>>("value");

    const std::vector<float> samples{-20, 1, -10, 2, 0, 3};
    // -14 is 6 away from -20 and 4 away from -10, so the value at -10 is taken, without
    // interpolation.
    QTest::newRow("nearest") << samples << -14.0f << std::optional<float>(2);
    // -15 is 5 away from both -20 and -10; a later sample must be strictly nearer to replace an
    // earlier one.
    QTest::newRow("equally near: the first") << samples << -15.0f << std::optional<float>(1);
    // There is no limit on the distance: 500 still yields the sample at time 0.
    QTest::newRow("beyond the last") << samples << 500.0f << std::optional<float>(3);
    // Every comparison with NaN is false, so a NaN time taken as the first candidate could never
    // be beaten.
    QTest::newRow("non-finite times passed over") << std::vector<float>{NaN, 1, -10, 2} << -1.0f
                                                  << std::optional<float>(2);
    QTest::newRow("no samples") << std::vector<float>{} << 0.0f << std::optional<float>{};
}

void TestXyPlotVertices::valuesNearestTime()
{
    QFETCH(std::vector<float>, samples);
    QFETCH(float, time);
    QFETCH(std::optional<float>, value);

    QCOMPARE(valueNearestTime(samples, time), value);
}

// No application object is created; the tested functions work on plain data alone.
QTEST_APPLESS_MAIN(TestXyPlotVertices)

#include "tst_xyplotvertices.moc"
