/*
 * Checks the vertices that buildTimePlotVertices() puts into the plot's single line strip, along
 * with the helpers that choose the drawn range, window and colour words. The strip holds the value
 * grid, time grid, traces and cursor in that order, with transparent vertices hiding the joins
 * between them. smallScene() and build() produce a strip, afterValueGrid() cuts off the fixed
 * first part, and timeGridLines() reduces a time grid to its x positions. Expected values follow
 * from the pixel raster: inside the window, x moves to its column's centre and y to a quarter
 * above its row's lower edge.
 */
#include "vertexwords.h"
#include "view/plots/pixelaxis.h"
#include "view/plots/plotranges.h"
#include "view/plots/plotvertex.h"
#include "view/plots/timeplotvertices.h"

#include <QtGui/QColor>
#include <QtTest/QTest>

#include <cfloat>
#include <cmath>
#include <limits>
#include <set>

using namespace vardix::plot;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();
// Colour words hold red, green, blue and alpha from the highest byte down, so the word 0 marks a
// transparent vertex.
constexpr quint32 grid = 0x404040FF;
constexpr quint32 green = 0x00FF00FF;

// The value grid of a 0..10 range in a window of windowMs: nine lines, joined
// 1000 beyond the window, and the transparent copy of its end.
std::vector<PlotVertex> valueGrid(float windowMs)
{
    const float left = -windowMs - 1000;
    std::vector<PlotVertex> vertices;
    // Odd lines run left to right and even ones back, so the strip steps from one value to the
    // next outside the window. The ninth ends on the right, which makes the transparent copy
    // (1000, 9).
    for (int g = 1; g <= 9; ++g) {
        const float value = float(g);
        vertices.push_back({g % 2 ? left : 1000.0f, value, grid});
        vertices.push_back({g % 2 ? 1000.0f : left, value, grid});
    }
    vertices.push_back({vertices.back().x, vertices.back().y, 0});
    return vertices;
}

// A scene of a 0..10 value range in 10 x 10 pixels of a 1000 ms window: columns of
// 100 ms centred at -950 .. -50, rows of one unit whose vertices sit at n + 0.25.
TimePlotScene smallScene()
{
    // Division, cursor and traces are left at their defaults, which add no vertices, so a test
    // sees just what it sets itself.
    TimePlotScene scene;
    scene.windowMs = 1000;
    scene.values = {0, 10};
    scene.gridColour = grid;
    return scene;
}

std::vector<PlotVertex> build(const TimePlotScene &scene, QSize pixels = QSize(10, 10),
                              Decimation decimation = Decimation::PerPixelColumn)
{
    std::vector<PlotVertex> vertices;
    buildTimePlotVertices(scene, pixels, decimation, vertices);
    return vertices;
}

// What follows the value grid.
std::vector<PlotVertex> afterValueGrid(const std::vector<PlotVertex> &vertices)
{
    // Nine lines of two vertices and the transparent end make 19; the strip has to hold at least
    // that many.
    return {vertices.begin() + 19, vertices.end()};
}

// The time grid of a scene without traces and cursor: its lines' x, in strip order,
// checked for the climbing and descending and the transparent ends.
std::vector<float> timeGridLines(const TimePlotScene &scene, QSize pixels, Decimation decimation)
{
    // An empty result stands for no grid. A strip of the wrong form gives a lone NaN instead,
    // which matches none of the expected lists.
    const std::vector<PlotVertex> vertices = afterValueGrid(build(scene, pixels, decimation));
    std::vector<float> lines;
    if (vertices.empty())
        return lines;
    if (vertices.front().colour != 0 || vertices.back().colour != 0 || vertices.size() % 2 != 0)
        return {NaN};
    const float low = scene.values.low - 1000;
    const float high = scene.values.high + 1000;
    // Skips the transparent ends and takes the vertices in pairs. The first line climbs, the next
    // descends, so for the range 0 .. 10 the joins lie at y = 1010 and y = -1000, out of sight.
    for (std::size_t v = 1; v + 1 < vertices.size(); v += 2) {
        const bool climbs = lines.size() % 2 == 0;
        if (vertices[v].x != vertices[v + 1].x || vertices[v].y != (climbs ? low : high)
            || vertices[v + 1].y != (climbs ? high : low))
            return {NaN};
        lines.push_back(vertices[v].x);
    }
    return lines;
}

} // namespace

// What the time plot draws, as the words of its line strip, without a window.
class TestTimePlotVertices : public QObject
{
    Q_OBJECT

private slots:
    void colourWords();
    void drawnRanges_data();
    void drawnRanges();
    void drawnWindow_data();
    void drawnWindow();

    void smallSceneWordForWord();
    void timeGrid_data();
    void timeGrid();
    void timeGridOfAHugeWindowCostsItsColumns();
    void traces_data();
    void traces();
    void orderedTracesCollapseAsAnyOther_data();
    void orderedTracesCollapseAsAnyOther();
    void decimatedTraceStaysWithinTheUploadBound_data();
    void decimatedTraceStaysWithinTheUploadBound();
};

void TestTimePlotVertices::colourWords()
{
    QCOMPARE(colourWord(QColor(255, 0, 0)), 0xFF0000FFu);
    QCOMPARE(colourWord(QColor(1, 2, 3, 4)), 0x01020304u);
    // An invalid QColor counts as opaque black, unlike Qt::transparent, whose alpha is 0 as well.
    QCOMPARE(colourWord(QColor()), 0x000000FFu);
    QCOMPARE(colourWord(QColor(Qt::transparent)), 0x00000000u);
}

void TestTimePlotVertices::drawnRanges_data()
{
    QTest::addColumn<AxisRange>("wanted");
    QTest::addColumn<AxisRange>("fallback");
    QTest::addColumn<AxisRange>("drawn");

    QTest::newRow("as wanted") << AxisRange{-2, 5} << AxisRange{0, 1} << AxisRange{-2, 5};
    QTest::newRow("upside down stays") << AxisRange{5, -2} << AxisRange{0, 1} << AxisRange{5, -2};
    // Equal bounds would leave a range of no height to map onto the rows, so 3 .. 3 is drawn as 2
    // .. 4.
    QTest::newRow("empty: one unit each side") << AxisRange{3, 3} << AxisRange{0, 1} << AxisRange{2, 4};
    QTest::newRow("NaN: the fallback") << AxisRange{NaN, 3} << AxisRange{0, 16000} << AxisRange{0, 16000};
    QTest::newRow("infinite: the fallback") << AxisRange{0, Inf} << AxisRange{-1, 1} << AxisRange{-1, 1};
    // The fallback goes through the same widening as the wanted range: 7 .. 7 becomes 6 .. 8.
    QTest::newRow("empty fallback widened") << AxisRange{-Inf, 0} << AxisRange{7, 7} << AxisRange{6, 8};
    QTest::newRow("nothing finite: 0 .. 1") << AxisRange{NaN, NaN} << AxisRange{Inf, 2} << AxisRange{0, 1};
    // Near 1e20 neighbouring floats lie about 9e12 apart, so adding 1 changes nothing. The
    // widening has to scale with the value: 1e20 times FLT_EPSILON is about 1.2e13, enough to
    // reach another float.
    QTest::newRow("empty beyond one unit's precision")
        << AxisRange{1e20f, 1e20f} << AxisRange{0, 1} << AxisRange{1e20f - 1e20f * FLT_EPSILON, 1e20f + 1e20f * FLT_EPSILON};
    // Widening FLT_MAX upwards overflows to infinity, so the result ends at 0 .. 1.
    QTest::newRow("empty at the largest float")
        << AxisRange{FLT_MAX, FLT_MAX} << AxisRange{0, 1} << AxisRange{0, 1};
}

void TestTimePlotVertices::drawnRanges()
{
    QFETCH(AxisRange, wanted);
    QFETCH(AxisRange, fallback);
    QFETCH(AxisRange, drawn);

    QCOMPARE(drawnRange(wanted, fallback), drawn);
}

void TestTimePlotVertices::drawnWindow_data()
{
    QTest::addColumn<double>("windowTotalMs");
    QTest::addColumn<float>("drawn");

    QTest::newRow("as it is") << 10000.0 << 10000.0f;
    QTest::newRow("zero: 1 ms") << 0.0 << 1.0f;
    QTest::newRow("NaN: 1 ms") << double(NaN) << 1.0f;
    // 1e40 is finite as a double but above the largest float, about 3.4e38, so finiteness has to
    // be judged for the float.
    QTest::newRow("beyond float: 1 ms") << 1e40 << 1.0f;
    QTest::newRow("negative stays") << -500.0 << -500.0f;
}

void TestTimePlotVertices::drawnWindow()
{
    QFETCH(double, windowTotalMs);
    QFETCH(float, drawn);

    QCOMPARE(drawnWindowMs(windowTotalMs), drawn);
}

void TestTimePlotVertices::smallSceneWordForWord()
{
    TimePlotScene scene = smallScene();
    scene.timePerDivisionMs = 500;
    // Puts the cursor on the grid line's time. -500 is the border of two columns and belongs to
    // the right one, -500 .. -400, so both are expected at its centre, -450.
    scene.cursorX = -500;
    const std::vector<float> samples{-950, 1.5f, -850, 2.5f, -750, 3.75f};
    scene.traces.push_back({green, samples});

    // The order matters beyond the comparison: later parts of the strip are drawn over earlier
    // ones, so the cursor comes last and needs no transparent end.
    std::vector<PlotVertex> expected = valueGrid(1000);
    // The time grid: the one line at -500, led in and out transparently, its x at
    // the centre of its column.
    expected.insert(expected.end(), {{-450, -1000, 0}, {-450, -1000, grid}, {-450, 1010, grid}, {-450, 1010, 0}});
    // The trace: one sample a column, each at its column's centre, a quarter into its row.
    expected.insert(expected.end(),
                    {{-950, 1.25f, 0}, {-950, 1.25f, green}, {-850, 2.25f, green}, {-750, 3.25f, green}, {-750, 3.25f, 0}});
    // The cursor, from the top of the range to its bottom.
    expected.insert(expected.end(), {{-450, 10, 0}, {-450, 10, cursorColourWord}, {-450, 0, cursorColourWord}});

    QCOMPARE(build(scene), expected);
}

void TestTimePlotVertices::timeGrid_data()
{
    QTest::addColumn<float>("windowMs");
    QTest::addColumn<double>("timePerDivisionMs");
    QTest::addColumn<int>("width");
    QTest::addColumn<Decimation>("decimation");
    QTest::addColumn<std::vector<float>>("lines");

    const Decimation decimated = Decimation::PerPixelColumn;
    std::vector<float> nine;
    // At 10000 columns for 10000 ms a column is 1 ms wide. A line at -1000 opens the column -1000
    // .. -999 and so moves to its centre, -999.5.
    for (int k = 1; k <= 9; ++k)
        nine.push_back(-1000.0f * float(k) + 0.5f);
    QTest::newRow("10000 at 1000: nine lines") << 10000.0f << 1000.0 << 10000 << decimated << nine;
    // 1000.9 is cut to 1000, not rounded to 1001, so the lines match the row above.
    QTest::newRow("the division's whole milliseconds") << 10000.0f << 1000.9 << 10000 << decimated << nine;
    // The line two divisions back would lie on the window's left edge and is left out, as the
    // tenth is in the first row.
    QTest::newRow("two divisions: one line") << 2000.0f << 1000.0 << 2000 << decimated << std::vector<float>{-999.5f};
    // A line at -1000 would still fall inside 1999 ms, but fewer than two whole divisions draw
    // none.
    QTest::newRow("below two divisions: none") << 1999.0f << 1000.0 << 2000 << decimated << std::vector<float>{};
    QTest::newRow("one division: none") << 1000.0f << 1000.0 << 2000 << decimated << std::vector<float>{};
    QTest::newRow("division 0: none") << 10000.0f << 0.0 << 2000 << decimated << std::vector<float>{};
    // Cut to whole milliseconds, 0.5 is 0 and behaves like the row above.
    QTest::newRow("division below 1: none") << 10000.0f << 0.5 << 2000 << decimated << std::vector<float>{};
    QTest::newRow("division NaN: none") << 10000.0f << double(NaN) << 2000 << decimated << std::vector<float>{};
    QTest::newRow("division infinite: none") << 10000.0f << double(Inf) << 2000 << decimated << std::vector<float>{};
    QTest::newRow("negative window: none") << -10000.0f << 1000.0 << 2000 << decimated << std::vector<float>{};
    // Ten lines in each of 5 columns: one line a column, from the right.
    QTest::newRow("one line a column") << 50.0f << 1.0 << 5 << decimated
                                       << std::vector<float>{-5, -15, -25, -35, -45};
    // Two columns of 2 ms: the lines at -1 and -2 both land in the right one, centred at -1, and
    // -3 in the left one. Without decimation the repeated x stays.
    QTest::newRow("every line undecimated") << 4.0f << 1.0 << 2 << Decimation::None
                                            << std::vector<float>{-1, -1, -3};
}

void TestTimePlotVertices::timeGrid()
{
    QFETCH(float, windowMs);
    QFETCH(double, timePerDivisionMs);
    QFETCH(int, width);
    QFETCH(Decimation, decimation);
    QFETCH(std::vector<float>, lines);

    TimePlotScene scene = smallScene();
    scene.windowMs = windowMs;
    scene.timePerDivisionMs = timePerDivisionMs;
    QCOMPARE(timeGridLines(scene, QSize(width, 10), decimation), lines);
}

void TestTimePlotVertices::timeGridOfAHugeWindowCostsItsColumns()
{
    TimePlotScene scene = smallScene();
    // With 1 ms divisions this window has about 1e12 lines, far too many to step through one by
    // one; the builder has to advance by columns of 1e9 ms.
    scene.windowMs = 1e12f;
    scene.timePerDivisionMs = 1;
    const std::vector<float> lines = timeGridLines(scene, QSize(1000, 10), Decimation::PerPixelColumn);

    QCOMPARE(lines.size(), 1000u);
    // 1e12f differs from 1e12 by 4096 ms, far less than the half column between a line and its
    // column's border, so the lookup still finds the right column.
    const PixelAxis columns(-1e12, 0, 1000);
    std::set<int> distinct;
    for (const float x : lines)
        distinct.insert(columns.column(x));
    QCOMPARE(distinct.size(), lines.size());
}

void TestTimePlotVertices::traces_data()
{
    QTest::addColumn<std::vector<float>>("samples");
    QTest::addColumn<std::vector<PlotVertex>>("vertices");

    const auto at = [](float x, float y) { return PlotVertex{x, y, green}; };
    // Wraps a trace's expected vertices in transparent copies of its first and last. The list must
    // not be empty, so rows that draw nothing use a plain empty vector.
    const auto led = [](std::vector<PlotVertex> vertices) {
        vertices.insert(vertices.begin(), transparentCopy(vertices.front()));
        vertices.push_back(transparentCopy(vertices.back()));
        return vertices;
    };

    QTest::newRow("empty series: nothing") << std::vector<float>{} << std::vector<PlotVertex>{};
    QTest::newRow("no finite pair: nothing")
        << std::vector<float>{NaN, 1, -500, Inf, -Inf, 2, -400, NaN} << std::vector<PlotVertex>{};
    // A skipped pair leaves no gap: the strip runs straight from -650 to -450.
    QTest::newRow("non-finite pairs skipped")
        << std::vector<float>{NaN, 1, -650, 2.5f, -500, -Inf, -450, 4.5f}
        << led({at(-650, 2.25f), at(-450, 4.25f)});
    // The four samples from -960 to -930 share the column -1000 .. -900 and its centre -950; each
    // fills one of the four roles, so none is dropped.
    QTest::newRow("a column: first, lowest, highest, last")
        << std::vector<float>{-960, 3.5f, -950, 1.5f, -940, 7.5f, -930, 2.5f, -850, 5.5f}
        << led({at(-950, 3.25f), at(-950, 1.25f), at(-950, 7.25f), at(-950, 2.25f), at(-850, 5.25f)});
    // 8.5 comes before 0.5 in the samples and stays before it in the strip. 5.5 has no role and is
    // dropped.
    QTest::newRow("highest before lowest, in sample order")
        << std::vector<float>{-960, 3.5f, -950, 8.5f, -945, 5.5f, -940, 0.5f, -930, 2.5f, -850, 5.5f}
        << led({at(-950, 3.25f), at(-950, 8.25f), at(-950, 0.25f), at(-950, 2.25f), at(-850, 5.25f)});
    // A sample that fills two roles is written once, so this column needs two vertices instead of
    // four.
    QTest::newRow("first and last are the extremes")
        << std::vector<float>{-960, 0.5f, -950, 4.5f, -940, 3.5f, -930, 9.5f, -850, 5.5f}
        << led({at(-950, 0.25f), at(-950, 9.25f), at(-850, 5.25f)});
    // The samples left of -1000 collapse together, as do those right of 0, and keep their own
    // times. A stroke into the window therefore keeps its slope; moving its outer end would shift
    // the visible part.
    QTest::newRow("beyond the edges: one run each, where they are")
        << std::vector<float>{-1900, 5.5f, -1500, 0.5f, -1200, 9.5f, -1100, 3.5f, -450, 4.5f,
                              100, 2.5f, 200, 8.5f, 300, 6.5f}
        << led({at(-1900, 5.25f), at(-1500, 0.25f), at(-1200, 9.25f), at(-1100, 3.25f), at(-450, 4.25f),
                at(100, 2.25f), at(200, 8.25f), at(300, 6.25f)});
    // The times -150, -140, -160, -130 go back and forth inside one column, which does not split
    // the run.
    QTest::newRow("newest first")
        << std::vector<float>{-50, 5.5f, -150, 2.5f, -140, 9.5f, -160, 1.5f, -130, 4.5f}
        << led({at(-50, 5.25f), at(-150, 2.25f), at(-150, 9.25f), at(-150, 1.25f), at(-150, 4.25f)});
    // Column -950 appears twice because the samples return to it. In the last run 8.5 is the part
    // trailing in the last row; 6.5 and 7.5 before it are its own first and last, so all three
    // stay.
    QTest::newRow("times that turn back: runs as they come")
        << std::vector<float>{-950, 1.5f, -950, 2.5f, -950, 3.5f, -850, 4.5f, -950, 5.5f, -850, 6.5f, -850, 7.5f, -850, 8.5f}
        << led({at(-950, 1.25f), at(-950, 3.25f), at(-850, 4.25f), at(-950, 5.25f), at(-850, 6.25f), at(-850, 7.25f),
                at(-850, 8.25f)});
    // Rows continue below the range and round down: -20.5 lies in the row from -21, hence -20.75.
    QTest::newRow("values beyond the range keep their rows")
        << std::vector<float>{-950, -20.5f, -850, 30.5f} << led({at(-950, -20.75f), at(-850, 30.25f)});
    // The last run has no stroke out: what trails in the last row keeps its first
    // and last after the collapsed rest.
    QTest::newRow("last column back in its highest row")
        << std::vector<float>{-950, 5.5f, -45, 1.5f, -40, 9.5f, -35, 4.5f, -30, 6.5f, -25, 9.2f}
        << led({at(-950, 5.25f), at(-50, 1.25f), at(-50, 9.25f), at(-50, 6.25f), at(-50, 9.25f)});
    // 1.5, 9.5 and 4.5 collapse as the rest. The four samples in row 6 are reduced to the first
    // and last, 6.5 and 6.4, both drawn at 6.25.
    QTest::newRow("last column trailing in one row")
        << std::vector<float>{-45, 1.5f, -40, 9.5f, -35, 4.5f, -30, 6.5f, -25, 6.1f, -20, 6.9f, -15, 6.4f}
        << led({at(-50, 1.25f), at(-50, 9.25f), at(-50, 4.25f), at(-50, 6.25f), at(-50, 6.25f)});
    // The whole run trails in row 6, so there is no rest, and two equal vertices remain.
    QTest::newRow("last column in one row")
        << std::vector<float>{-45, 6.5f, -40, 6.1f, -35, 6.9f} << led({at(-50, 6.25f), at(-50, 6.25f)});
}

void TestTimePlotVertices::traces()
{
    QFETCH(std::vector<float>, samples);
    QFETCH(std::vector<PlotVertex>, vertices);

    TimePlotScene scene = smallScene();
    scene.traces.push_back({green, samples});
    QCOMPARE(afterValueGrid(build(scene)), vertices);
}

void TestTimePlotVertices::orderedTracesCollapseAsAnyOther_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("newestFirst");
    QTest::addColumn<int>("samplesPerColumn");
    QTest::addColumn<bool>("gaps");

    // Up to four samples can each fill a role of their own, while 5 and 61 force some to be
    // dropped.
    for (const int width : {1, 7, 640})
        for (const bool newestFirst : {false, true})
            for (const int samplesPerColumn : {1, 3, 4, 5, 61})
                for (const bool gaps : {false, true})
                    QTest::addRow("%d, %s, %d a column%s", width, newestFirst ? "newest first" : "oldest first",
                                  samplesPerColumn, gaps ? ", NaN values, zeros of both signs" : "")
                        << width << newestFirst << samplesPerColumn << gaps;
}

// Finite samples whose times only rise or only fall take a quicker way than any
// others; a NaN pair in front sends the same samples the other way. With gaps, NaN
// values inside a column (never at its ends, which would turn the quick way back)
// pass unseen the quick way and are skipped the other, and -0 counts as 0 among
// equal extremes.
void TestTimePlotVertices::orderedTracesCollapseAsAnyOther()
{
    QFETCH(int, width);
    QFETCH(bool, newestFirst);
    QFETCH(int, samplesPerColumn);
    QFETCH(bool, gaps);

    // The samples cover 12000 ms, the window and 1000 ms beyond each edge, so samplesPerColumn
    // sets a density and not an exact count: at width 1 with 5, there are 15 samples, 12 of them
    // in the one column.
    const int count = (width + 2) * samplesPerColumn;
    // Repeated times too.
    const auto timeOf = [&](int i) {
        // Rounding down to an even index gives neighbours the same time: 4 and 5 both use 4. The
        // times thus never turn back, but they do not strictly rise or fall either.
        const int at = newestFirst ? count - 1 - i : i;
        return -11000.0f + 12000.0f * float(at / 2 * 2) / float(count);
    };
    const PixelAxis columns(-10000, 0, width);
    const auto insideColumn = [&](int i) {
        // As the times run one way, a sample whose two neighbours share a column lies in that
        // column too. The first and last samples lack a neighbour and are ruled out before
        // timeOf() is asked.
        return i > 0 && i + 1 < count && columns.column(timeOf(i - 1)) == columns.column(timeOf(i + 1));
    };
    std::vector<float> samples;
    // A fixed start value gives the same series in each run; the unsigned product wraps at 32
    // bits. The values are taken from the upper bits, as the low ones of such a generator repeat
    // quickly.
    quint32 noise = 12345;
    for (int i = 0; i < count; ++i) {
        noise = noise * 1103515245u + 12345u;
        // Runs of equal values, where the first of equals counts.
        float value = float((noise >> 16) % 9) - 4.0f;
        // The NaN case goes first, so a zero picked for a gap becomes NaN; of the other zeros,
        // those at odd indices turn into -0.
        if (gaps && i % 3 == 1 && insideColumn(i))
            value = NaN;
        else if (gaps && value == 0 && i % 2 == 1)
            value = -0.0f;
        samples.insert(samples.end(), {timeOf(i), value});
    }
    TimePlotScene scene = smallScene();
    scene.windowMs = 10000;
    scene.traces.push_back({green, samples});
    const std::vector<PlotVertex> ordered = afterValueGrid(build(scene, QSize(width, 400)));

    // The leading pair adds no vertex of its own, so both ways have to give the same strip, vertex
    // for vertex.
    std::vector<float> led{NaN, 0};
    led.insert(led.end(), samples.begin(), samples.end());
    scene.traces.front().pairs = led;
    QCOMPARE(afterValueGrid(build(scene, QSize(width, 400))), ordered);
}

void TestTimePlotVertices::decimatedTraceStaysWithinTheUploadBound_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("newestFirst");

    for (const int width : {1, 97, 500, 1000, 2000})
        for (const bool newestFirst : {false, true})
            QTest::addRow("%d, %s", width, newestFirst ? "newest first" : "oldest first") << width << newestFirst;
}

// 60000 samples zig-zagging across the window and 1 s beyond each edge.
void TestTimePlotVertices::decimatedTraceStaysWithinTheUploadBound()
{
    QFETCH(int, width);
    QFETCH(bool, newestFirst);

    constexpr int count = 60000;
    std::vector<float> samples;
    for (int i = 0; i < count; ++i) {
        const int at = newestFirst ? count - 1 - i : i;
        // The values climb 0 .. 6 and fall back, so a column with many samples has its extremes
        // somewhere in the middle and has to keep more than its ends.
        samples.insert(samples.end(), {-11000.0f + 12000.0f * float(at) / (count - 1), float(at % 7)});
    }
    TimePlotScene scene = smallScene();
    scene.windowMs = 10000;
    scene.traces.push_back({green, samples});
    const std::size_t traceVertices = afterValueGrid(build(scene, QSize(width, 400))).size();

    // Four vertices for each column and for the run beyond either edge, plus the two transparent
    // ends: 14 at width 1, 4010 at width 1000, however many samples come in.
    QVERIFY2(traceVertices <= std::size_t(4 * (width + 2) + 2), QByteArray::number(qulonglong(traceVertices)));
}

// These tests need neither a window nor an event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestTimePlotVertices)

#include "tst_timeplotvertices.moc"
