// One frame of the XY plot painted into an image from a snapshot made by hand:
// what lands where, what is left out, and the text caches behind the labels.

#include "view/paintedplot/xyframepainter.h"
#include "view/paintedplot/xysnapshot.h"
#include "view/paintedplot/xytextcache.h"

#include "messagelog.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace vardix::xyplot;

namespace {

// Paints hand-made snapshots into an 800 x 600 image and reads single pixels or small areas back,
// with no window or view involved. Most tests start from plainSnapshot(), add series and traces,
// call paint() once and look up places through pixelOf(), which uses the layout that came back
// with the image. Colours are chosen so that each part of the frame can be told from the others.
// The tests at the end work on the text cache, directly and through repeated painting.
constexpr QSize frameSize(800, 600);
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr int firstReference = PlotDataSource::INDEX_ADDITIONAL_REFERENCE_FIRST;

struct Frame
{
    QImage image;
    XYLayout layout;
};

// Without a cache from the caller each frame starts with an empty one, so tests do not influence
// each other through cached texts.
Frame paint(const XYSnapshot &snapshot, XYTextCache *texts = nullptr)
{
    XYTextCache ownTexts;
    Frame frame{QImage(frameSize, QImage::Format_ARGB32_Premultiplied), {}};
    // None of the colour tests below accepts magenta, so a spot the painter skipped cannot pass
    // for something drawn.
    frame.image.fill(Qt::magenta);
    QPainter painter(&frame.image);
    frame.layout = paintXYFrame(painter, snapshot, texts ? *texts : ownTexts, frameSize);
    return frame;
}

// Colours are told apart by their strongest channel, which survives antialiased edges.
bool isRed(QColor c)
{
    // Pure red covering half a pixel on black gives about 127 and passes. On white the same edge
    // has green and blue near 127 and fails, so there the middle of a line has to be read.
    return c.red() > 100 && c.green() < 60 && c.blue() < 60;
}
bool isGreen(QColor c)
{
    return c.green() > 100 && c.red() < 60 && c.blue() < 60;
}
bool isBlue(QColor c)
{
    return c.blue() > 100 && c.red() < 60 && c.green() < 60;
}
bool isBlack(QColor c)
{
    return c.red() < 20 && c.green() < 20 && c.blue() < 20;
}
bool isWhite(QColor c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}
// A one-pixel line on a pixel boundary lights two pixels at half strength.
bool isLight(QColor c)
{
    return std::min({c.red(), c.green(), c.blue()}) > 100;
}
bool isYellowish(QColor c)
{
    // Lower limits than the other colours, so a faint part of the yellow cursor line still counts;
    // white fails on blue and red on green.
    return c.red() > 60 && c.green() > 60 && c.blue() < 30;
}

template <typename Test>
bool anyIn(const QImage &image, const QRect &area, Test test)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Parts of the area outside the image are skipped, so it may overhang the edge. An
            // area wholly outside finds nothing, and a negated check on it would pass without
            // testing anything.
            if (image.rect().contains(x, y) && test(image.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

// The square of `radius` pixels around a point.
QRect around(QPoint centre, int radius = 1)
{
    // Both corners belong to the rectangle: radius 1 gives 3 x 3 pixels, radius 3 gives 7 x 7.
    return QRect(centre - QPoint(radius, radius), centre + QPoint(radius, radius));
}

// x 0..10 against a first y series 0..100, no ticks or titles in the way.
XYSnapshot plainSnapshot()
{
    XYSnapshot s;
    s.xSeries.max = 10;
    // Set although ySeriesCount is still 0: the y grid is tested without any series. addSeries
    // gives each series it adds the same range.
    s.ySeries[0].max = 100;
    s.xAxis.majorDivisions = 0;
    s.yAxis.majorDivisions = 0;
    s.showLegend = false;
    s.fontPixelSize = 16;
    s.dataLineWidth = 2;
    return s;
}

void addSeries(XYSnapshot &s, const QColor &colour)
{
    SeriesState &series = s.ySeries[std::size_t(s.ySeriesCount++)];
    // The count has already been raised here, so the first series gets 0x01000011 and the second
    // 0x01000012.
    series.id = 0x01000010u + VardixId::Raw(s.ySeriesCount);
    series.max = 100;
    series.colourOnDark = colour;
    series.colourOnLight = colour;
}

void setTrace(XYSnapshot &s, int dataIndex, int slot, std::vector<float> x, std::vector<float> y)
{
    PlotTrace &trace = s.traces[std::size_t(dataIndex)][std::size_t(slot)];
    trace.x = std::move(x);
    trace.y = std::move(y);
    // Also set for empty vectors, which the cursor and legend tests use to make a data set
    // available without a line.
    s.availableDataSets[std::size_t(dataIndex)] = true;
}

QPoint pixelOf(const Frame &frame, double x, double y)
{
    // Valid only for the ranges of plainSnapshot() and addSeries(); a test that changes a range
    // cannot look up places with it. The values must have a pixel, as the result is dereferenced.
    return *valueToPixel(frame.layout.plotting, {0, 10}, {0, 100}, x, y);
}

} // namespace

class TstXYFramePainter : public QObject
{
    Q_OBJECT

private slots:
    void withoutDataOnlyFrameAndAxes_data();
    void withoutDataOnlyFrameAndAxes();
    void layoutFollowsTheTextHeight();
    void gridLinesFollowTheTicks();
    void traceRunsThroughItsSamples();
    void samplesWithoutAPlaceLeaveAGap_data();
    void samplesWithoutAPlaceLeaveAGap();
    void selectedDataSetIsDrawnOnTopAndWider_data();
    void selectedDataSetIsDrawnOnTopAndWider();
    void dataSetsLeftOut_data();
    void dataSetsLeftOut();
    void colourFollowsTheBackground();
    void cursorCrossAndDot();
    void cursorWithoutAValueKeepsItsColumn();
    void referenceLines();
    void legendOfAReferenceBoxesItsColumn();
    void hoverCrosshairLeavesAGap();
    void hugeCountsAndFarPointsPaint();
    void staticTextCacheIsDroppedWhole();
    void titleWidthsFollowTheFontSize();
};

void TstXYFramePainter::withoutDataOnlyFrameAndAxes_data()
{
    QTest::addColumn<bool>("focus");
    QTest::newRow("without focus") << false;
    QTest::newRow("with focus") << true;
}

// With the defaults (x range 0..0, no y series) only background, axis lines and focus frame show.
void TstXYFramePainter::withoutDataOnlyFrameAndAxes()
{
    QFETCH(bool, focus);
    XYSnapshot s;
    s.hasFocus = focus;

    const Frame frame = paint(s);

    const QRect &plotting = frame.layout.plotting;
    QCOMPARE(frame.image.pixelColor(plotting.center()), QColor(Qt::black));
    // Compared with the flag and not just verified, so the row without focus also proves that no
    // blue frame is there. The two points lie on the left and the bottom edge.
    QCOMPARE(isBlue(frame.image.pixelColor(1, 300)), focus);
    QCOMPARE(isBlue(frame.image.pixelColor(400, frameSize.height() - 1)), focus);
    QVERIFY(anyIn(frame.image, around(frame.layout.xAxis.topLeft() + QPoint(200, 0)), isWhite));
    QVERIFY(anyIn(frame.image, around(frame.layout.yAxis.topRight() + QPoint(0, 200)), isWhite));
    // Any magenta left over would be a pixel the painter never covered.
    QVERIFY(!anyIn(frame.image, frame.image.rect(), [](QColor c) { return c == QColor(Qt::magenta); }));
}

void TstXYFramePainter::layoutFollowsTheTextHeight()
{
    XYSnapshot s = plainSnapshot();
    s.xSeries.additionalScaleVisible = true;
    // The expected layout is worked out anew from a font of the same pixel size, so the painted
    // one has to agree in text height as well as in frame size.
    QFont font;
    font.setPixelSize(s.fontPixelSize);

    const Frame frame = paint(s);

    const XYLayout expected = layoutXY(QFontMetrics(font).height(), frameSize, true, true, true);
    QCOMPARE(frame.layout.plotting, expected.plotting);
    QCOMPARE(frame.layout.xAxis, expected.xAxis);
    QCOMPARE(frame.layout.yAxis, expected.yAxis);
}

void TstXYFramePainter::gridLinesFollowTheTicks()
{
    XYSnapshot s = plainSnapshot();
    s.xAxis = {5, 1, true};
    s.yAxis = {5, 1, true};

    const Frame frame = paint(s);

    const QRect &plotting = frame.layout.plotting;
    const AxisTickPixels x = computeTickPixels(plotting.x(), plotting.width(), {0, 10}, 5, 1, false);
    const AxisTickPixels y = computeTickPixels(plotting.y(), plotting.height(), {0, 100}, 5, 1, true);
    // Five divisions of 0..10 are 2 apart and start at the minimum; the upper end, 10, is not
    // among the ticks.
    QCOMPARE(x.majorTickValues, (QList<double>{0, 2, 4, 6, 8}));
    QCOMPARE(y.majorTickValues, (QList<double>{0, 20, 40, 60, 80}));
    // Accepts any neutral tone but black, so neither the strength nor the exact shade of the grid
    // matters.
    const auto grey = [](QColor c) { return !isBlack(c) && c.red() == c.green() && c.green() == c.blue(); };
    // The first tick is the minimum and lies on the edge of the plotting area, where the axis line
    // could be mistaken for a grid line.
    for (const double position : x.majorTickPixelPositions.mid(1))
        QVERIFY(anyIn(frame.image, around(QPoint(int(position), plotting.center().y() + 7)), grey));
    for (const double position : y.majorTickPixelPositions.mid(1))
        QVERIFY(anyIn(frame.image, around(QPoint(plotting.center().x() + 7, int(position))), grey));
    // Between the lines the background shows.
    const int between = int((x.majorTickPixelPositions[1] + x.majorTickPixelPositions[2]) / 2);
    // Halfway between the ticks at 2 and 4, so at x = 3. The row is near y = 50, between the lines
    // at 40 and 60.
    QVERIFY(isBlack(frame.image.pixelColor(between, plotting.center().y() + 7)));
}

void TstXYFramePainter::traceRunsThroughItsSamples()
{
    XYSnapshot s = plainSnapshot();
    addSeries(s, Qt::red);
    setTrace(s, 0, 0, {0, 10}, {0, 100});

    const Frame frame = paint(s);

    // The trace is y = 10x, so the points are (2, 20), (5, 50) and (8, 80), none of them a sample.
    for (const double x : {2.0, 5.0, 8.0})
        QVERIFY2(anyIn(frame.image, around(pixelOf(frame, x, x * 10)), isRed), qPrintable(QString::number(x)));
    // At x = 5 the trace is at 50, far above this spot.
    QVERIFY(!anyIn(frame.image, around(pixelOf(frame, 5, 20), 3), isRed));
}

void TstXYFramePainter::samplesWithoutAPlaceLeaveAGap_data()
{
    QTest::addColumn<float>("missing");
    QTest::newRow("NaN") << notANumber;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
}

void TstXYFramePainter::samplesWithoutAPlaceLeaveAGap()
{
    QFETCH(float, missing);
    XYSnapshot s = plainSnapshot();
    addSeries(s, Qt::red);
    // Only the pairs 1 to 2 and 8 to 9 can be joined. If the missing sample were merely dropped, a
    // line from 2 to 8 would run through (5, 50), which the last check rules out.
    setTrace(s, 0, 0, {1, 2, 5, 8, 9}, {50, 50, missing, 50, 50});

    const Frame frame = paint(s);

    QVERIFY(anyIn(frame.image, around(pixelOf(frame, 1.5, 50)), isRed));
    QVERIFY(anyIn(frame.image, around(pixelOf(frame, 8.5, 50)), isRed));
    QVERIFY(!anyIn(frame.image, around(pixelOf(frame, 5, 50), 3), isRed));
}

void TstXYFramePainter::selectedDataSetIsDrawnOnTopAndWider_data()
{
    QTest::addColumn<int>("selected");
    // Painted in plain index order, set 3 would cover set 0, so this row needs the selection to
    // change the order. The other row guards against the real-time set simply being put last.
    QTest::newRow("real-time selected") << 0;
    QTest::newRow("reference selected") << 3;
}

// Both data sets carry the same horizontal trace, each in its own colour.
void TstXYFramePainter::selectedDataSetIsDrawnOnTopAndWider()
{
    QFETCH(int, selected);
    XYSnapshot s = plainSnapshot();
    s.selectedDataIndex = selected;
    // White passes neither isRed nor isGreen, so the checks hold only if the traces take their
    // data set's colour over that of the series.
    addSeries(s, Qt::white);
    setTrace(s, 0, 0, {0, 10}, {50, 50});
    setTrace(s, 3, 0, {0, 10}, {50, 50});
    s.dataSetColours[0] = std::pair(QColor(Qt::red), QColor(Qt::red));
    s.dataSetColours[3] = std::pair(QColor(Qt::green), QColor(Qt::green));
    const auto isSelected = selected == 0 ? isRed : isGreen;

    const Frame frame = paint(s);

    const QPoint onLine = pixelOf(frame, 5, 50);
    QVERIFY(isSelected(frame.image.pixelColor(onLine)));
    // Two pixels wider: its edge reaches where the other trace does not.
    QVERIFY(isSelected(frame.image.pixelColor(onLine + QPoint(0, 1))));
    QVERIFY(isSelected(frame.image.pixelColor(onLine - QPoint(0, 2))));
}

void TstXYFramePainter::dataSetsLeftOut_data()
{
    QTest::addColumn<int>("dataIndex");
    QTest::addColumn<bool>("realTimeVisible");
    QTest::addColumn<bool>("referenceBestVisible");
    QTest::addColumn<bool>("traceDrawn");
    QTest::addColumn<bool>("cursorDrawn");

    const int best = PlotDataSource::INDEX_ADDITIONAL_REFERENCE_BEST;
    const int unknown = PlotDataSource::INDEX_UNKNOWN;
    QTest::newRow("real-time") << 0 << true << false << true << true;
    QTest::newRow("real-time traces hidden: its cursor stays") << 0 << false << false << false << true;
    // An ordinary reference heeds neither switch, so both are off here.
    QTest::newRow("a reference") << 7 << false << false << true << true;
    QTest::newRow("reference best shown") << best << true << true << true << true;
    // Unlike the real-time set, this one loses its cursor together with its traces.
    QTest::newRow("reference best hidden") << best << true << false << false << false;
    QTest::newRow("unknown data set never") << unknown << true << true << false << false;
}

void TstXYFramePainter::dataSetsLeftOut()
{
    QFETCH(int, dataIndex);
    XYSnapshot s = plainSnapshot();
    QFETCH(bool, realTimeVisible);
    QFETCH(bool, referenceBestVisible);
    s.realTimeTracesVisible = realTimeVisible;
    s.referenceBestTracesVisible = referenceBestVisible;
    s.cursorDataIndex = dataIndex;
    s.cursorColour = Qt::yellow;
    addSeries(s, Qt::red);
    setTrace(s, dataIndex, 0, {0, 10}, {20, 20});
    PlotTrace &trace = s.traces[std::size_t(dataIndex)][0];
    trace.cursorX = 5;
    // Well away from the trace at 20, so red at (2, 20) comes from the trace and red at (5, 70)
    // from the cursor's dot. The point (5, 40) lies on the vertical cursor line only.
    trace.cursorY = 70;

    const Frame frame = paint(s);

    // QTEST compares with the column of that name in the current row, so one set of checks serves
    // both the drawn and the left-out cases.
    QTEST(anyIn(frame.image, around(pixelOf(frame, 2, 20)), isRed), "traceDrawn");
    QTEST(anyIn(frame.image, around(pixelOf(frame, 5, 70)), isRed), "cursorDrawn");
    QTEST(anyIn(frame.image, around(pixelOf(frame, 5, 40)), isYellowish), "cursorDrawn");
}

void TstXYFramePainter::colourFollowsTheBackground()
{
    XYSnapshot s = plainSnapshot();
    addSeries(s, Qt::red);
    s.ySeries[0].colourOnLight = Qt::blue;
    setTrace(s, 0, 0, {0, 10}, {50, 50});
    setTrace(s, 4, 0, {0, 10}, {30, 30});
    // The first colour of the pair is for dark backgrounds, the second for light ones, so red is
    // expected below. Set 0 has no pair of its own here and shows the series' blue.
    s.dataSetColours[4] = std::pair(QColor(Qt::green), QColor(Qt::red));
    s.backgroundColour = Qt::white;
    // The snapshot carries this flag apart from the colour, so one made by hand has to set both.
    s.darkBackground = false;

    const Frame frame = paint(s);

    QVERIFY(isBlue(frame.image.pixelColor(pixelOf(frame, 5, 50))));
    QVERIFY(isRed(frame.image.pixelColor(pixelOf(frame, 5, 30))));
}

void TstXYFramePainter::cursorCrossAndDot()
{
    XYSnapshot s = plainSnapshot();
    addSeries(s, Qt::red);
    s.cursorColour = Qt::yellow;
    // No samples, so no trace is drawn and the red at (5, 50) is the dot.
    setTrace(s, 0, 0, {}, {});
    s.traces[0][0].cursorX = 5;
    s.traces[0][0].cursorY = 50;

    const Frame frame = paint(s);

    QVERIFY(isRed(frame.image.pixelColor(pixelOf(frame, 5, 50))));
    // Three right and three down is about 4.2 pixels from the centre, which a dot as thin as the
    // trace would not reach.
    QVERIFY(isRed(frame.image.pixelColor(pixelOf(frame, 5, 50) + QPoint(3, 3))));
    QVERIFY(anyIn(frame.image, around(pixelOf(frame, 5, 80)), isYellowish));
    QVERIFY(anyIn(frame.image, around(pixelOf(frame, 2, 50)), isYellowish));
    // Off both lines: the vertical one is at x = 5, the horizontal one at y = 50.
    QVERIFY(!anyIn(frame.image, around(pixelOf(frame, 2, 80), 3), isYellowish));
}

// The logger answers NaN for a channel without a value: the x readout and the
// vertical line stay, the dot and the horizontal line go.
void TstXYFramePainter::cursorWithoutAValueKeepsItsColumn()
{
    XYSnapshot s = plainSnapshot();
    addSeries(s, Qt::red);
    s.cursorColour = Qt::yellow;
    setTrace(s, 0, 0, {}, {});
    s.traces[0][0].cursorX = 5;
    s.traces[0][0].cursorY = notANumber;

    const Frame frame = paint(s);

    QVERIFY(anyIn(frame.image, around(pixelOf(frame, 5, 80)), isYellowish));
    QVERIFY(!anyIn(frame.image, around(pixelOf(frame, 2, 50), 3), isYellowish));
    // The bottom 30 rows are left out because the x readout there is red too. Above them red could
    // only come from the dot.
    QVERIFY(!anyIn(frame.image, frame.layout.plotting.adjusted(0, 0, 0, -30), isRed));
    // The readout, in the first series' colour, at the bottom under the cursor.
    const QPoint bottom = pixelOf(frame, 5, 0);
    QVERIFY(anyIn(frame.image, QRect(bottom.x(), bottom.y() - 25, 40, 25), isRed));
}

// Dashed, so each line is looked for along a stretch.
void TstXYFramePainter::referenceLines()
{
    XYSnapshot s = plainSnapshot();
    // Differs from the series' red, so the checks also show that the x line takes the foreground
    // colour and the y line that of its series.
    s.foregroundColour = Qt::green;
    s.xSeries.referenceMinVisible = true;
    s.xSeries.referenceMin = 3;
    addSeries(s, Qt::red);
    SeriesState &y = s.ySeries[0];
    y.referenceMaxVisible = true;
    y.referenceMax = 75;
    // The value stays set while the line is switched off, so the flag alone has to keep (5, 25)
    // clear.
    y.referenceMinVisible = false;
    y.referenceMin = 25;

    const Frame frame = paint(s);

    const QPoint xLine = pixelOf(frame, 3, 50);
    QVERIFY(anyIn(frame.image, QRect(xLine.x() - 1, xLine.y() - 15, 3, 30), isGreen));
    const QPoint yLine = pixelOf(frame, 5, 75);
    QVERIFY(anyIn(frame.image, QRect(yLine.x() - 15, yLine.y() - 1, 30, 3), isRed));
    const QPoint hidden = pixelOf(frame, 5, 25);
    QVERIFY(!anyIn(frame.image, QRect(hidden.x() - 15, hidden.y() - 2, 30, 5), isRed));
}

// Data sets 2, 3 and 5 each get a column of values; the legend's own, 3, is boxed.
void TstXYFramePainter::legendOfAReferenceBoxesItsColumn()
{
    XYSnapshot s = plainSnapshot();
    s.showLegend = true;
    s.legendDataIndex = firstReference + 1;
    addSeries(s, Qt::white);
    for (const int dataIndex : {firstReference, firstReference + 1, firstReference + 3})
        setTrace(s, dataIndex, 0, {}, {});
    s.dataSetColours[firstReference] = std::pair(QColor(Qt::red), QColor(Qt::red));
    s.dataSetColours[firstReference + 1] = std::pair(QColor(Qt::green), QColor(Qt::green));
    s.dataSetColours[firstReference + 3] = std::pair(QColor(Qt::blue), QColor(Qt::blue));

    const Frame frame = paint(s);

    // An empty label is 10 pixels wide in the name column.
    const int textHeight = frame.layout.xAxis.height() / 2;
    // Two font sizes and the 10 pixels of the name column: with a font of 16 the values start 42
    // pixels into the plotting area. Each column is 150 wide, so sets 2, 3 and 5 start at 0, 150
    // and 300 from here.
    const int valueLeft = frame.layout.plotting.x() + 2 * s.fontPixelSize + 10;
    // Half a text height above the box's lower edge, which lies 5 pixels below the first line of
    // text.
    const int boxMiddle = frame.layout.plotting.y() + textHeight + 5 - textHeight / 2;
    QVERIFY(anyIn(frame.image, around(QPoint(valueLeft + 150 - 5, boxMiddle)), isGreen));
    // 75 pixels along, halfway across the column, and back down by the half text height: a point
    // on the lower edge.
    QVERIFY(anyIn(frame.image, around(QPoint(valueLeft + 150 - 5 + 75, boxMiddle + textHeight / 2)), isGreen));
    // Where the left edges of the neighbouring columns' boxes would be if those were boxed as
    // well.
    QVERIFY(!anyIn(frame.image, around(QPoint(valueLeft - 5, boxMiddle)), isRed));
    QVERIFY(!anyIn(frame.image, around(QPoint(valueLeft + 300 - 5, boxMiddle)), isBlue));
    // Each column's value in its data set's colour.
    const QRect firstLine(valueLeft, frame.layout.plotting.y(), 450, textHeight + 2);
    // The line is three columns wide. Taking 300 off its right leaves the first, and starting 300
    // further on leaves the last.
    QVERIFY(anyIn(frame.image, firstLine.adjusted(0, 0, -300, 0), isRed));
    QVERIFY(anyIn(frame.image, firstLine.adjusted(300, 0, 0, 0), isBlue));
}

void TstXYFramePainter::hoverCrosshairLeavesAGap()
{
    XYSnapshot s = plainSnapshot();
    // Keeps axes and texts in the foreground colour from passing isLight, so only the crosshair
    // itself can.
    s.foregroundColour = Qt::red;
    s.hovering = true;
    s.hoverPoint = QPointF(400, 300);
    s.hoverXText = QStringLiteral("5.0");

    const Frame frame = paint(s);

    QVERIFY(anyIn(frame.image, around(QPoint(400, 100)), isLight));
    QVERIFY(anyIn(frame.image, around(QPoint(600, 300)), isLight));
    // Columns 407 to 409 must show the line, while columns 402 to 406 must stay clear in the last
    // check, so the gap ends between them.
    QVERIFY(anyIn(frame.image, around(QPoint(408, 300)), isLight));
    QVERIFY(!anyIn(frame.image, around(QPoint(400, 296), 2), isLight));
    QVERIFY(!anyIn(frame.image, around(QPoint(404, 300), 2), isLight));
}

// Many samples, and samples far beyond the frame, paint without trouble; the
// visible part of a line to a far point stays where it belongs.
void TstXYFramePainter::hugeCountsAndFarPointsPaint()
{
    XYSnapshot s = plainSnapshot();
    addSeries(s, Qt::red);
    addSeries(s, Qt::green);
    constexpr std::size_t count = 200000;
    std::vector<float> x(count);
    std::vector<float> y(count);
    for (std::size_t k = 0; k < count; ++k) {
        x[k] = 10.0f * float(k) / count;
        // Swings between 10 and 90, so the trace stays inside the range, and starts at (0, 50),
        // where it is looked for.
        y[k] = 50.0f + 40.0f * std::sin(float(k) / 500.0f);
    }
    setTrace(s, 0, 0, std::move(x), std::move(y));
    // Set without setTrace, as the call above has already made data set 0 available. The line runs
    // from 5 far out to the right and then back across the whole plot to the far left, at
    // distances no int pixel can hold.
    s.traces[0][1].x = {5, 5e30f, -5e30f};
    s.traces[0][1].y = {20, 20, 20};

    const Frame frame = paint(s);

    QVERIFY(anyIn(frame.image, around(pixelOf(frame, 0, 50), 2), isRed));
    QVERIFY(anyIn(frame.image, around(pixelOf(frame, 9, 20)), isGreen));
    // Only the stretch back to the left passes here, as the first one starts at x = 5 and goes
    // right.
    QVERIFY(anyIn(frame.image, around(pixelOf(frame, 1, 20)), isGreen));
}

void TstXYFramePainter::staticTextCacheIsDroppedWhole()
{
    XYTextCache texts;
    // Counts up to and including mostEntries, so the cache ends up one entry over it, at 257.
    for (int i = 0; i <= XYTextCache::mostEntries; ++i)
        texts.staticText(QString::number(i));
    QCOMPARE(texts.staticTextCount(), 257);

    {
        MessageLog log;
        // This text was cached already, yet the count falls to 1: once over the limit, the cache
        // is emptied before the lookup, even for a text it holds. The reference belongs to the new
        // entry.
        const QStaticText &held = texts.staticText(QStringLiteral("3"));
        QCOMPARE(held.text(), QStringLiteral("3"));
        QCOMPARE(log.infoMessages(), QStringList{QStringLiteral("Static Text Cache Flush")});
        QCOMPARE(texts.staticTextCount(), 1);
        texts.staticText(QStringLiteral("3"));
        // The second request finds its entry, and with the cache small again no further flush is
        // logged.
        QCOMPARE(log.infoMessages().size(), 1);
    }

    // Tick labels fill it frame by frame; painting goes on across a drop.
    XYSnapshot s = plainSnapshot();
    // Five new labels a frame, such as 1000 to 1008 for shift 1, make 300 in 60 frames. That
    // exceeds the 256 allowed, so at least one drop falls in the middle of the run.
    s.xAxis.majorDivisions = 5;
    for (int shift = 0; shift < 60; ++shift) {
        s.xSeries.min = shift * 1000;
        s.xSeries.max = shift * 1000 + 10;
        paint(s, &texts);
        // One more than the limit is allowed, because the size is checked before a text is added
        // and not after.
        QVERIFY(texts.staticTextCount() <= XYTextCache::mostEntries + 1);
    }
}

// A width measured at one font size is not reused at another.
void TstXYFramePainter::titleWidthsFollowTheFontSize()
{
    XYTextCache texts;
    QFont small;
    small.setPixelSize(10);
    QFont large;
    large.setPixelSize(40);
    const QString title = QStringLiteral("Engine Speed (rpm)");

    const int smallWidth = texts.textWidth(title, QFontMetrics(small), 10);
    const int largeWidth = texts.textWidth(title, QFontMetrics(large), 40);

    QCOMPARE(smallWidth, QFontMetrics(small).horizontalAdvance(title));
    QCOMPARE(largeWidth, QFontMetrics(large).horizontalAdvance(title));
    QVERIFY(largeWidth > smallWidth);
    // Gets the width measured at 40 although the metrics passed are the small ones: the size
    // number decides which entry is found. A caller must therefore pass the size that belongs to
    // its metrics.
    QCOMPARE(texts.textWidth(title, QFontMetrics(small), 40), largeWidth);
}

QTEST_MAIN(TstXYFramePainter)
#include "tst_xyframepainter.moc"
