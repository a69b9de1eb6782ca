// The XY plot's geometry rules, without a window: ticks, layout, the mapping
// between values and pixels, and the order data sets are drawn in.

#include "view/paintedplot/plotgeometry.h"

#include <QtTest/QTest>

#include <limits>

using namespace vardix::xyplot;

namespace {
// Not-a-number and infinite inputs must never yield a tick or a pixel: rows built on these two
// expect empty lists or an unplaced point.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
using Pixels = QList<double>;
using Order = QList<int>;
} // namespace

// Each check is a pair of slots: Qt Test calls the one ending in _data first, then runs its
// partner once for every row, so a new case normally needs only a new row. The columns are looked
// up by name at run time, so a renamed column must be renamed in both slots.
class TstPlotGeometry : public QObject
{
    Q_OBJECT

private slots:
    void tickPixels_data();
    void tickPixels();
    void tickPixelsEndForStepsBelowThePrecisionOfTheValues();
    void layout_data();
    void layout();
    void valueToPixel_data();
    void valueToPixel();
    void pixelToValue_data();
    void pixelToValue();
    void roundedPoint_data();
    void roundedPoint();
    void drawOrder_data();
    void drawOrder();
};

// Expected positions follow origin + (value - min) / (max - min) * length, and on a vertical axis
// the same distance is taken back from origin + length. The range divided by the major count gives
// the step: 0..10 with 5 divisions steps by 2, which is 100 of 500 pixels.
void TstPlotGeometry::tickPixels_data()
{
    QTest::addColumn<double>("origin");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<unsigned>("major");
    QTest::addColumn<unsigned>("minor");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<Pixels>("majorPositions");
    QTest::addColumn<Pixels>("majorValues");
    // Minor positions include those of the major ticks, and may run past the axis: with length
    // 100, the row starting at 1 ends at 105.
    QTest::addColumn<Pixels>("minorPositions");

    const Pixels none;
    // The maximum itself gets no tick; minor ticks fill each major step.
    QTest::newRow("0..10 over 500, 5 major, 2 minor")
        << 0.0 << 500.0 << 0.0 << 10.0 << 5u << 2u << false << Pixels{0, 100, 200, 300, 400} << Pixels{0, 2, 4, 6, 8}
        << Pixels{0, 50, 100, 150, 200, 250, 300, 350, 400, 450};
    // Value 0 sits at 10 + 500 = 510, and value 2 lies 100 pixels above it at 410. With one minor
    // division the minor ticks fall exactly on the major ones.
    QTest::newRow("vertical grows upward from the bottom")
        << 10.0 << 500.0 << 0.0 << 10.0 << 5u << 1u << true << Pixels{510, 410, 310, 210, 110} << Pixels{0, 2, 4, 6, 8}
        << Pixels{510, 410, 310, 210, 110};
    // The first tick lies inside the range: minor ticks before it as far as the
    // axis start, and after the last major tick a full step's worth.
    QTest::newRow("minor ticks before the first major tick")
        << 0.0 << 100.0 << 1.0 << 11.0 << 5u << 4u << false << Pixels{10, 30, 50, 70, 90} << Pixels{2, 4, 6, 8, 10}
        << Pixels{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105};
    // A minor count of zero drops only the minor ticks; it must not become a divisor for the minor
    // step.
    QTest::newRow("no minor divisions") << 0.0 << 500.0 << 0.0 << 10.0 << 5u << 0u << false
                                        << Pixels{0, 100, 200, 300, 400} << Pixels{0, 2, 4, 6, 8} << none;
    QTest::newRow("more minor divisions than an axis takes: none") << 0.0 << 500.0 << 0.0 << 10.0 << 5u << 101u << false
                                                                   << Pixels{0, 100, 200, 300, 400}
                                                                   << Pixels{0, 2, 4, 6, 8} << none;
    // The count has to be checked before any list is sized from it, or this row would ask for
    // billions of entries.
    QTest::newRow("a huge minor count asks for no memory")
        << 0.0 << 500.0 << 0.0 << 10.0 << 5u << std::numeric_limits<unsigned>::max() << false
        << Pixels{0, 100, 200, 300, 400} << Pixels{0, 2, 4, 6, 8} << none;
    // From here on, a range or count that cannot be divided empties all three lists, the minor one
    // included. A zero width would otherwise be a divisor when values are turned into pixels.
    QTest::newRow("zero width range") << 0.0 << 500.0 << 3.0 << 3.0 << 5u << 2u << false << none << none << none;
    QTest::newRow("reversed range") << 0.0 << 500.0 << 10.0 << 0.0 << 5u << 2u << false << none << none << none;
    // Comparisons with NaN are false, so a test for max <= min alone would let this range through.
    QTest::newRow("NaN end") << 0.0 << 500.0 << notANumber << 10.0 << 5u << 2u << false << none << none << none;
    QTest::newRow("infinite end") << 0.0 << 500.0 << 0.0 << infinity << 5u << 2u << false << none << none << none;
    QTest::newRow("no major divisions") << 0.0 << 500.0 << 0.0 << 10.0 << 0u << 2u << false << none << none << none;
    // Too many major divisions leave no ticks at all, whereas too many minor ones cost only the
    // minor ticks.
    QTest::newRow("more than 100 major divisions") << 0.0 << 500.0 << 0.0 << 10.0 << 101u << 2u << false << none
                                                   << none << none;
    // Narrowed to int, this count would typically turn into -1 and slip under an upper limit, so
    // it has to be compared as unsigned.
    QTest::newRow("a major count beyond int") << 0.0 << 500.0 << 0.0 << 10.0 << std::numeric_limits<unsigned>::max()
                                              << 2u << false << none << none << none;
    QTest::newRow("no length") << 0.0 << 0.0 << 0.0 << 10.0 << 5u << 2u << false << none << none << none;
    // Origin 50 and length -20 are what the layout gives for a 30 pixel wide frame with a text
    // height of 20, as the last layout row shows.
    QTest::newRow("negative length, a plot smaller than its margins")
        << 50.0 << -20.0 << 0.0 << 10.0 << 5u << 2u << false << none << none << none;
}

void TstPlotGeometry::tickPixels()
{
    QFETCH(double, origin);
    QFETCH(double, length);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(unsigned, major);
    QFETCH(unsigned, minor);
    QFETCH(bool, vertical);

    const AxisTickPixels ticks = computeTickPixels(origin, length, {min, max}, major, minor, vertical);

    QTEST(ticks.majorTickPixelPositions, "majorPositions");
    QTEST(ticks.majorTickValues, "majorValues");
    QTEST(ticks.minorTickPixelPositions, "minorPositions");
}

// Added up, a step that the values' precision cannot carry would never pass the maximum.
void TstPlotGeometry::tickPixelsEndForStepsBelowThePrecisionOfTheValues()
{
    // Near 1e15 neighbouring doubles are 0.125 apart, while the step is 0.25 / 5 = 0.05. Adding
    // that to 1e15 rounds back to 1e15, so a loop that accumulates the step would stand still.
    const AxisTickPixels ticks = computeTickPixels(0, 500, {1e15, 1e15 + 0.25}, 5, 2, false);

    QVERIFY(!ticks.majorTickValues.isEmpty());
    // Five divisions have at most six boundaries. The exact values are left open because rounding
    // decides which of them coincide.
    QVERIFY(ticks.majorTickValues.size() <= 6);
    QCOMPARE(ticks.majorTickPixelPositions.size(), ticks.majorTickValues.size());
}

// The y axis takes 2.5 text heights of width and the x axis 2 of height, plus one more for the
// additional scale. With text height 17, both 42.5 and the remaining 757.5 are cut separately,
// giving 42 and 757, so one pixel of the 800 is left over.
void TstPlotGeometry::layout_data()
{
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<bool>("xAxisVisible");
    QTest::addColumn<bool>("yAxisVisible");
    QTest::addColumn<bool>("additionalScale");
    QTest::addColumn<QRect>("plotting");
    QTest::addColumn<QRect>("xAxis");
    QTest::addColumn<QRect>("yAxis");

    const QSize frame(800, 600);
    QTest::newRow("both axes") << 20 << frame << true << true << false << QRect(50, 0, 750, 560)
                               << QRect(50, 560, 750, 40) << QRect(0, 0, 50, 560);
    QTest::newRow("additional scale row") << 20 << frame << true << true << true << QRect(50, 0, 750, 540)
                                          << QRect(50, 540, 750, 60) << QRect(0, 0, 50, 540);
    // A hidden axis keeps its rectangle with one side zero, and the plotting area takes over the
    // space.
    QTest::newRow("y axis hidden") << 20 << frame << true << false << false << QRect(0, 0, 800, 560)
                                   << QRect(0, 560, 800, 40) << QRect(0, 0, 0, 560);
    QTest::newRow("x axis hidden, its additional scale too") << 20 << frame << false << true << true
                                                             << QRect(50, 0, 750, 600) << QRect(50, 600, 750, 0)
                                                             << QRect(0, 0, 50, 600);
    // 2.5 text heights are truncated.
    QTest::newRow("odd text height") << 17 << frame << true << true << false << QRect(42, 0, 757, 566)
                                     << QRect(42, 566, 757, 34) << QRect(0, 0, 42, 566);
    // Sizes are not clamped: 30 - 50 gives width -20 and 30 - 40 gives height -10. Users of the
    // layout must cope with negative sizes.
    QTest::newRow("frame smaller than the margins") << 20 << QSize(30, 30) << true << true << false
                                                    << QRect(50, 0, -20, -10) << QRect(50, -10, -20, 40)
                                                    << QRect(0, 0, 50, -10);
}

void TstPlotGeometry::layout()
{
    QFETCH(int, textHeight);
    QFETCH(QSize, frame);
    QFETCH(bool, xAxisVisible);
    QFETCH(bool, yAxisVisible);
    QFETCH(bool, additionalScale);

    const XYLayout layout = layoutXY(textHeight, frame, xAxisVisible, yAxisVisible, additionalScale);

    QTEST(layout.plotting, "plotting");
    QTEST(layout.xAxis, "xAxis");
    QTEST(layout.yAxis, "yAxis");
}

void TstPlotGeometry::valueToPixel_data()
{
    QTest::addColumn<QRect>("plotting");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<double>("yMax");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QPoint>("pixel");

    // This mapping spans the full width and height, so the maximum x lands on 50 + 750 = 800, one
    // past QRect::right(), and the minimum y on 560.
    const QRect area(50, 0, 750, 560);
    QTest::newRow("lower left corner") << area << 0.0 << 10.0 << 0.0 << 100.0 << 0.0 << 0.0 << true << QPoint(50, 560);
    QTest::newRow("upper right corner") << area << 0.0 << 10.0 << 0.0 << 100.0 << 10.0 << 100.0 << true
                                        << QPoint(800, 0);
    // x is 50 + 0.33333 * 750 = 299.9975 and y is 560 - 0.333333 * 560 = 373.33; both lose their
    // fraction instead of being rounded.
    QTest::newRow("truncated toward zero") << area << 0.0 << 10.0 << 0.0 << 100.0 << 3.3333 << 33.3333 << true
                                           << QPoint(299, 373);
    // Points off the plot keep their true position, so a line drawn to one keeps its slope: x =
    // -10 gives 50 - 750 = -700.
    QTest::newRow("outside the range keeps going") << area << 0.0 << 10.0 << 0.0 << 100.0 << -10.0 << 200.0 << true
                                                   << QPoint(-700, -560);
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    // Converting a double beyond int's range is undefined in C++, so clamping must come before the
    // cast. Pixel y grows downward, which is why a hugely negative y also ends at the largest int.
    QTest::newRow("beyond int: clamped") << area << 0.0 << 1.0 << 0.0 << 1.0 << 1e300 << -1e300 << true
                                         << QPoint(most, most);
    QTest::newRow("beyond int the other way") << area << 0.0 << 1.0 << 0.0 << 1.0 << -1e300 << 1e300 << true
                                              << QPoint(least, least);
    // The value equals both ends, so the division would be 0 / 0. The pixel column is only a
    // filler in rows that are not placed.
    QTest::newRow("zero width x range") << area << 5.0 << 5.0 << 0.0 << 100.0 << 5.0 << 50.0 << false << QPoint();
    QTest::newRow("zero width y range") << area << 0.0 << 10.0 << 7.0 << 7.0 << 5.0 << 7.0 << false << QPoint();
    QTest::newRow("NaN value") << area << 0.0 << 10.0 << 0.0 << 100.0 << notANumber << 50.0 << false << QPoint();
    QTest::newRow("infinite value") << area << 0.0 << 10.0 << 0.0 << 100.0 << 5.0 << -infinity << false << QPoint();
    QTest::newRow("NaN range") << area << notANumber << 10.0 << 0.0 << 100.0 << 5.0 << 50.0 << false << QPoint();
    QTest::newRow("infinite range") << area << 0.0 << infinity << 0.0 << 100.0 << 5.0 << 50.0 << false << QPoint();
}

void TstPlotGeometry::valueToPixel()
{
    QFETCH(QRect, plotting);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, yMin);
    QFETCH(double, yMax);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, placed);

    // The namespace is spelled out because inside the class the test slot of the same name hides
    // the function.
    const std::optional<QPoint> pixel = vardix::xyplot::valueToPixel(plotting, {xMin, xMax}, {yMin, yMax}, x, y);

    // A mismatch returns here, so the optional is dereferenced only when it holds a point.
    QCOMPARE(pixel.has_value(), placed);
    if (placed)
        QTEST(*pixel, "pixel");
}

// Unlike valueToPixel, this mapping counts width - 1 and height - 1 steps, so the two are not
// exact inverses.
void TstPlotGeometry::pixelToValue_data()
{
    QTest::addColumn<QRect>("plotting");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPointF>("value");

    // Right and bottom are inclusive: 801 pixels wide maps 800 steps.
    const QRect area(0, 0, 801, 401);
    QTest::newRow("left bottom") << area << QPoint(0, 400) << QPointF(0, 0);
    QTest::newRow("right top") << area << QPoint(800, 0) << QPointF(10, 100);
    QTest::newRow("middle") << area << QPoint(400, 200) << QPointF(5, 50);
    // (300 - 100) / 400 is half of 0..10, and with the bottom row at 150, (150 - 100) / 100 is
    // half of 0..100.
    QTest::newRow("offset area") << QRect(100, 50, 401, 101) << QPoint(300, 100) << QPointF(5, 50);
    // One degenerate side zeroes both coordinates: the top row alone would give y = 100, yet (0,
    // 0) is expected.
    QTest::newRow("one pixel wide") << QRect(0, 0, 1, 401) << QPoint(0, 0) << QPointF(0, 0);
    QTest::newRow("one pixel high") << QRect(0, 0, 801, 1) << QPoint(400, 0) << QPointF(0, 0);
}

void TstPlotGeometry::pixelToValue()
{
    QFETCH(QRect, plotting);
    QFETCH(QPoint, pixel);

    QTEST(vardix::xyplot::pixelToValue(plotting, {0, 10}, {0, 100}, pixel), "value");
}

void TstPlotGeometry::roundedPoint_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPoint>("rounded");

    QTest::newRow("halves away from zero") << QPointF(2.5, -2.5) << QPoint(3, -3);
    QTest::newRow("below half") << QPointF(2.49, -2.49) << QPoint(2, -2);
    // Values outside int's range end at its limits instead of wrapping.
    QTest::newRow("beyond int") << QPointF(1e12, -1e12)
                                << QPoint(std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
}

void TstPlotGeometry::roundedPoint()
{
    QFETCH(QPointF, point);

    QTEST(vardix::xyplot::roundedPoint(point), "rounded");
}

void TstPlotGeometry::drawOrder_data()
{
    QTest::addColumn<Order>("available");
    QTest::addColumn<int>("selected");
    QTest::addColumn<Order>("order");

    QTest::newRow("selected drawn last") << Order{0, 3} << 0 << Order{3, 0};
    // The two entries are swapped, not rotated: moving 0 to the end would give 3, 5, 0 instead of
    // 5, 3, 0.
    QTest::newRow("selected trades places with the last") << Order{0, 3, 5} << 0 << Order{5, 3, 0};
    QTest::newRow("selected already last") << Order{0, 3, 5} << 5 << Order{0, 3, 5};
    QTest::newRow("selected not available") << Order{2, 3} << 0 << Order{2, 3};
    // A selection of -1 must leave the order alone and must not be used as an index into the
    // flags.
    QTest::newRow("selected outside the data sets") << Order{2, 3} << -1 << Order{2, 3};
    QTest::newRow("one data set") << Order{4} << 4 << Order{4};
    QTest::newRow("none") << Order{} << 0 << Order{};
    QTest::newRow("all") << Order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16} << 1
                         << Order{0, 16, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1};
}

void TstPlotGeometry::drawOrder()
{
    QFETCH(Order, available);
    QFETCH(int, selected);
    // The braces clear every flag, so only the data sets listed in the row count as available.
    PlotDataSource::DataSets flags{};
    for (const int index : available)
        flags[std::size_t(index)] = true;

    const DataSetOrder order = dataSetDrawOrder(flags, selected);

    // The result is copied into a QList because QTEST needs the same type as the column holds.
    QTEST(Order(order.cbegin(), order.cend()), "order");
}

// Nothing here needs a window system, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TstPlotGeometry)
#include "tst_plotgeometry.moc"
