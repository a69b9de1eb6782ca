/*
 * Draws one frame of the plot from a snapshot, back to front, in device pixels. A FramePainter is
 * made for a single call: its constructor sets the plot font on the painter and measures it, and
 * paint() computes the layout before anything else, because the drawing steps place themselves by
 * it. Values become pixels through toPixel(), which gives no point for a value without a place,
 * and the steps then leave that piece out. The painter's pen and clip are shared by the steps, so
 * their order decides both what covers what and what is cut off at the plotting area.
 */
#include "view/paintedplot/xyframepainter.h"

#include "service/channels/numericcasts.h"
#include "view/paintedplot/xysnapshot.h"
#include "view/paintedplot/xytextcache.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

namespace vardix::xyplot {
namespace {

constexpr int titleMargin = 5;
constexpr int legendColumnWidth = 150;
constexpr double hoverGap = 8.0;

// Pixel positions come from finite arithmetic on the frame; the clamp only
// keeps the conversion defined.
int truncatedPixel(double position)
{
    return truncatedTo<int>(position).value_or(0);
}

// Six significant digits, with an exponent where that is shorter: 0.5 stays "0.5" and 1234567
// becomes "1.23457e+06".
QString tickLabel(double value)
{
    return QString::number(value, 'g', 6);
}

// Keeps trailing zeros, so 2.5 with two decimals reads "2.50" and a value does not change its
// number of decimals as the cursor moves.
QString readout(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Holds references to the painter, the snapshot and the text cache, so it must not outlive the
// call that supplies them.
class FramePainter
{
public:
    FramePainter(QPainter &painter, const XYSnapshot &snapshot, XYTextCache &texts)
        : m_painter(painter)
        , m_snapshot(snapshot)
        , m_texts(texts)
        , m_metrics(setPlotFont(painter, snapshot.fontPixelSize))
        , m_textHeight(m_metrics.height())
    {
    }

    XYLayout paint(QSize frame);

private:
    // The metrics are read back from the painter after the font is set, so the measurements belong
    // to the font and device that the text is drawn with. The pixel size must be positive; the
    // renderer clamps it to at least 1.
    static QFontMetrics setPlotFont(QPainter &painter, int pixelSize)
    {
        QFont font = painter.font();
        font.setPixelSize(pixelSize);
        painter.setFont(font);
        return painter.fontMetrics();
    }

    std::optional<QPoint> toPixel(ValueRange xRange, ValueRange yRange, double x, double y) const
    {
        return valueToPixel(m_layout.plotting, xRange, yRange, x, y);
    }
    // A segment with either end missing is dropped whole, so a NaN cursor value removes one arm of
    // the cross and leaves the other.
    void addSegment(QPainterPath &path, std::optional<QPoint> from, std::optional<QPoint> to) const
    {
        if (!from || !to)
            return;
        path.moveTo(*from);
        path.lineTo(*to);
    }
    int textWidth(const QString &text) { return m_texts.textWidth(text, m_metrics, m_snapshot.fontPixelSize); }

    void drawGrid(const AxisTickPixels &xTicks, const AxisTickPixels &yTicks);
    void drawGridLines(const QList<double> &positions, bool vertical, const QColor &colour);
    void drawReferenceLines();
    void drawXAxisTicks(QPainterPath &path, int majorLength, int minorLength, const AxisTickPixels &ticks);
    void drawYAxisTicks(QPainterPath &path, int majorLength, int minorLength, const AxisTickPixels &ticks);
    void drawXAxisLabel();
    void drawYAxisLabel(const SeriesState &series);
    void drawTrace(int dataIndex, int slot);
    void drawCursor(int dataIndex);
    void drawLegend();
    void drawHover(QSize frame);

    QPainter &m_painter;
    const XYSnapshot &m_snapshot;
    XYTextCache &m_texts;
    // Declared before m_textHeight because members are initialised in declaration order and the
    // height is taken from these metrics.
    const QFontMetrics m_metrics;
    const int m_textHeight;
    XYLayout m_layout;
};

XYLayout FramePainter::paint(QSize frame)
{
    const XYSnapshot &s = m_snapshot;
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::LosslessImageRendering);
    m_painter.setBrush(Qt::NoBrush);
    // toPixel() and the axis, grid and legend steps read m_layout, so it must be filled before any
    // of them runs.
    m_layout = layoutXY(m_textHeight, frame, s.xAxis.visible, s.yAxis.visible, s.xSeries.additionalScaleVisible);
    const QRect &plotting = m_layout.plotting;

    m_painter.fillRect(QRect(QPoint(0, 0), frame), s.backgroundColour);
    if (s.hasFocus) {
        m_painter.setPen(QPen(s.focusColour, 2));
        // The 2 pixel pen is centred on the outline, so an inset of 1 keeps the whole stroke on
        // the device: in a frame 800 wide the sides lie at 1 and 799 and cover 0 to 2 and 798 to
        // 800.
        m_painter.drawRect(1, 1, frame.width() - 2, frame.height() - 2);
    }

    const AxisTickPixels xTicks = computeTickPixels(plotting.x(), plotting.width(), s.xSeries.range(),
                                                    s.xAxis.majorDivisions, s.xAxis.minorDivisions, false);
    // The y axis is labelled with the first y series' range, whatever ranges the other series
    // have.
    const AxisTickPixels yTicks = computeTickPixels(plotting.y(), plotting.height(), s.ySeries[0].range(),
                                                    s.yAxis.majorDivisions, s.yAxis.minorDivisions, true);
    drawGrid(xTicks, yTicks);
    drawReferenceLines();

    m_painter.setPen(QPen(s.foregroundColour, 2));
    m_painter.drawLine(m_layout.xAxis.topLeft(), m_layout.xAxis.topRight());
    m_painter.drawLine(m_layout.yAxis.topRight(), m_layout.yAxis.bottomRight());
    // Tick marks of both axes collect in one path, while their labels are painted at once. Both
    // use the foreground pen set above, so no step in between may change it.
    QPainterPath ticks;
    const int majorLength = s.fontPixelSize;
    if (s.xAxis.visible)
        drawXAxisTicks(ticks, majorLength, majorLength / 2, xTicks);
    if (s.yAxis.visible)
        drawYAxisTicks(ticks, majorLength, majorLength / 2, yTicks);
    m_painter.drawPath(ticks);

    // The titles take the fainter major grid colour, which sets them apart from the tick labels.
    m_painter.setPen(QPen(s.majorGridColour, 1));
    if (s.xAxis.visible && s.showXAxisLabel)
        drawXAxisLabel();
    if (s.yAxis.visible && s.showYAxisLabel)
        drawYAxisLabel(s.ySeries[0]);

    // The clip stays set for the rest of the frame: traces, cursor, legend and hover crosshair all
    // end at the plotting area. The axes, tick labels and focus frame reach outside it and so must
    // be drawn earlier.
    m_painter.setClipRect(plotting);
    for (const int dataIndex : dataSetDrawOrder(s.availableDataSets, s.selectedDataIndex)) {
        // The unknown index stands for no data set and must not reach the trace arrays, which are
        // indexed with it.
        if (dataIndex == PlotDataSource::INDEX_UNKNOWN
            || (dataIndex == PlotDataSource::INDEX_ADDITIONAL_REFERENCE_BEST && !s.referenceBestTracesVisible)) {
            continue;
        }
        for (int slot = 0; slot < s.ySeriesCount; ++slot)
            drawTrace(dataIndex, slot);
        // The cursor lies above the traces of its own data set, but data sets later in the order
        // are drawn over it. A data set skipped above shows no cursor either.
        if (dataIndex == s.cursorDataIndex)
            drawCursor(dataIndex);
    }
    if (s.showLegend)
        drawLegend();
    if (s.hovering)
        drawHover(frame);
    return m_layout;
}

void FramePainter::drawGrid(const AxisTickPixels &xTicks, const AxisTickPixels &yTicks)
{
    // The tick steps look up each label's value by the index of its position, so the two lists
    // must have equal lengths.
    Q_ASSERT(xTicks.majorTickPixelPositions.size() == xTicks.majorTickValues.size());
    Q_ASSERT(yTicks.majorTickPixelPositions.size() == yTicks.majorTickValues.size());
    drawGridLines(xTicks.majorTickPixelPositions, true, m_snapshot.majorGridColour);
    drawGridLines(xTicks.minorTickPixelPositions, true, m_snapshot.minorGridColour);
    drawGridLines(yTicks.majorTickPixelPositions, false, m_snapshot.majorGridColour);
    drawGridLines(yTicks.minorTickPixelPositions, false, m_snapshot.minorGridColour);
}

// Positions are x coordinates for vertical lines and y coordinates for horizontal ones; each line
// spans the full plotting area in the other direction.
void FramePainter::drawGridLines(const QList<double> &positions, bool vertical, const QColor &colour)
{
    const QRect &plotting = m_layout.plotting;
    QPainterPath lines;
    for (const double position : positions) {
        if (vertical) {
            lines.moveTo(position, plotting.y());
            lines.lineTo(position, plotting.y() + plotting.height());
        } else {
            lines.moveTo(plotting.x(), position);
            lines.lineTo(plotting.x() + plotting.width(), position);
        }
    }
    m_painter.setPen(QPen(colour, 1));
    m_painter.drawPath(lines);
}

// Drawn before the clip is set, each y series against its own range even when
// the traces all scale off the first.
void FramePainter::drawReferenceLines()
{
    const XYSnapshot &s = m_snapshot;
    const QPen previous = m_painter.pen();
    QPen pen(s.foregroundColour, 3);
    pen.setStyle(Qt::DashLine);
    m_painter.setPen(pen);

    const SeriesState &x = s.xSeries;
    // An x reference line needs some y range to be placed by. Running from the first series'
    // minimum to its maximum, it spans the full height.
    const ValueRange firstY = s.ySeries[0].range();
    const auto drawLine = [this](std::optional<QPoint> from, std::optional<QPoint> to) {
        if (from && to)
            m_painter.drawLine(*from, *to);
    };
    for (const auto &[visible, value] : {std::pair(x.referenceMinVisible, x.referenceMin),
                                         std::pair(x.referenceMaxVisible, x.referenceMax)}) {
        if (visible)
            drawLine(toPixel(x.range(), firstY, value, firstY.min), toPixel(x.range(), firstY, value, firstY.max));
    }
    for (int slot = 0; slot < s.ySeriesCount; ++slot) {
        const SeriesState &y = s.ySeries[std::size_t(slot)];
        // Copying the current pen keeps the width and the dashes, so that only the colour changes
        // from series to series.
        QPen own = m_painter.pen();
        own.setColor(s.seriesColour(y));
        m_painter.setPen(own);
        for (const auto &[visible, value] : {std::pair(y.referenceMinVisible, y.referenceMin),
                                             std::pair(y.referenceMaxVisible, y.referenceMax)}) {
            if (visible)
                drawLine(toPixel(x.range(), y.range(), x.min, value), toPixel(x.range(), y.range(), x.max, value));
        }
    }
    // Gives the caller back the pen it had, since this step changes the pen once per series.
    m_painter.setPen(previous);
}

void FramePainter::drawXAxisTicks(QPainterPath &path, int majorLength, int minorLength, const AxisTickPixels &ticks)
{
    const SeriesState &x = m_snapshot.xSeries;
    const int top = m_layout.xAxis.top();
    // Static text is placed by its top edge, not its baseline. With an axis top of 500, a major
    // length of 14, an ascent of 12 and an overline position of 13, the label starts at 500 + 14 -
    // 12 + 13 - 2 = 513, by the lower end of the tick.
    const double labelTop = top + majorLength - m_metrics.ascent() + m_metrics.overlinePos() - 2;
    for (qsizetype i = 0; i < ticks.majorTickPixelPositions.size(); ++i) {
        const double position = ticks.majorTickPixelPositions[i];
        path.moveTo(position, top);
        path.lineTo(position, top + majorLength);
        const double value = ticks.majorTickValues[i];
        m_painter.drawStaticText(QPointF(truncatedPixel(position), labelTop), m_texts.staticText(tickLabel(value)));
        // The second row repeats each tick in the additional scale, one text height lower: a tick
        // at 10 with a multiplier of 3.6 also reads "36". The layout was given the same flag.
        if (x.additionalScaleVisible) {
            m_painter.drawStaticText(QPointF(truncatedPixel(position), labelTop + m_textHeight),
                                     m_texts.staticText(tickLabel(value * x.additionalScaleMultiplier)));
        }
    }
    for (const double position : ticks.minorTickPixelPositions) {
        path.moveTo(position, top);
        path.lineTo(position, top + minorLength);
    }
}

void FramePainter::drawYAxisTicks(QPainterPath &path, int majorLength, int minorLength, const AxisTickPixels &ticks)
{
    const int right = m_layout.yAxis.right();
    const int left = m_layout.yAxis.left();
    for (qsizetype i = 0; i < ticks.majorTickPixelPositions.size(); ++i) {
        const double position = ticks.majorTickPixelPositions[i];
        path.moveTo(right, position);
        path.lineTo(right - majorLength, position);
        // Subtracting the ascent puts the baseline on the tick: with a tick at 200 and an ascent
        // of 12 the text starts at 188 and the number stands on the height of its mark.
        m_painter.drawStaticText(QPointF(left, truncatedPixel(position - m_metrics.ascent())),
                                 m_texts.staticText(tickLabel(ticks.majorTickValues[i])));
    }
    for (const double position : ticks.minorTickPixelPositions) {
        path.moveTo(right, position);
        path.lineTo(right - minorLength, position);
    }
}

// The titles sit inside the plotting area just above the x axis line at its
// right end, the x title above the additional scale's.
void FramePainter::drawXAxisLabel()
{
    const SeriesState &x = m_snapshot.xSeries;
    const QRect &axis = m_layout.xAxis;
    // Places a title by its measured width so that it ends a margin short of the axis end. With
    // the axis from 60 to 760 and a title 80 wide, it starts at 60 + 700 - 80 - 5 = 675 and ends
    // at 755. Its baseline lies the same margin above the axis line, moved by the offset.
    const auto drawRightAligned = [&](const QStaticText &title, int offset) {
        const int width = textWidth(title.text());
        m_painter.drawStaticText(
            QPointF(axis.left() + axis.width() - width - titleMargin, axis.top() - m_metrics.ascent() - titleMargin + offset),
            title);
    };
    int offset = 0;
    if (x.additionalScaleVisible) {
        drawRightAligned(x.additionalScaleLabel, 0);
        offset = -m_textHeight;
    }
    drawRightAligned(x.label, offset);
}

// The title runs upward along the y axis line and ends just below its top.
void FramePainter::drawYAxisLabel(const SeriesState &series)
{
    const QRect &axis = m_layout.yAxis;
    // The translation and rotation would otherwise apply to everything drawn after the title.
    m_painter.save();
    m_painter.translate(axis.left() + axis.width() + m_metrics.overlinePos(), axis.top());
    // After this turn the text's x direction points up the screen and its y direction to the
    // right. A title 80 wide therefore starts at -85, which is 85 pixels below the axis top, and
    // ends 5 pixels below it.
    m_painter.rotate(-90);
    m_painter.drawStaticText(QPointF(-textWidth(series.label.text()) - titleMargin, -m_metrics.ascent()), series.label);
    m_painter.restore();
}

// Samples without a place (NaN or infinite values, a range of zero width)
// leave a gap: the line resumes at the next sample that has one.
void FramePainter::drawTrace(int dataIndex, int slot)
{
    const XYSnapshot &s = m_snapshot;
    if (s.ySeries[std::size_t(slot)].id == 0
        || (dataIndex == PlotDataSource::INDEX_REALTIME_FIXED_WINDOW && !s.realTimeTracesVisible)) {
        return;
    }
    const PlotTrace &trace = s.traces[std::size_t(dataIndex)][std::size_t(slot)];
    QPainterPath path;
    // Samples pair up by index, so x and y lists of different lengths give no line at all.
    if (trace.x.size() == trace.y.size()) {
        const ValueRange xRange = s.xSeries.range();
        const ValueRange yRange = s.yRangeOf(slot);
        // True while the previous sample had a place. For samples A, B, none, C, D the path moves
        // to A, draws to B, then moves to C and draws to D. A single sample between two gaps only
        // moves the path and leaves no mark.
        bool lineOpen = false;
        for (std::size_t k = 0; k < trace.x.size(); ++k) {
            const std::optional<QPoint> point = toPixel(xRange, yRange, trace.x[k], trace.y[k]);
            if (point && lineOpen)
                path.lineTo(*point);
            else if (point)
                path.moveTo(*point);
            lineOpen = point.has_value();
        }
    }
    // The selected data set is drawn 2 pixels wider, for example 5 instead of 3. A width of 0
    // gives the others Qt's one-pixel cosmetic pen.
    const int width = dataIndex == s.selectedDataIndex ? s.dataLineWidth + 2 : s.dataLineWidth;
    m_painter.setPen(QPen(s.traceColour(dataIndex, slot), width));
    m_painter.drawPath(path);
}

// The cursor of the first y series: a faint cross, a dot where it meets the
// trace, and the x value written at the bottom under the dot.
void FramePainter::drawCursor(int dataIndex)
{
    const XYSnapshot &s = m_snapshot;
    const SeriesState &firstY = s.ySeries[0];
    const PlotTrace &trace = s.traces[std::size_t(dataIndex)][0];
    const ValueRange xRange = s.xSeries.range();
    const ValueRange yRange = firstY.range();
    const double cursorX = trace.cursorX;
    const double cursorY = trace.cursorY;

    QColor crossColour = s.cursorColour;
    crossColour.setAlphaF(0.5);
    m_painter.setPen(QPen(crossColour, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath cross;
    // The foot of the vertical arm also gives the column for the readout. It depends on the
    // cursor's x value and the ranges alone, so it exists even when the y value is NaN.
    const std::optional<QPoint> bottom = toPixel(xRange, yRange, cursorX, yRange.min);
    addSegment(cross, bottom, toPixel(xRange, yRange, cursorX, yRange.max));
    addSegment(cross, toPixel(xRange, yRange, xRange.min, cursorY), toPixel(xRange, yRange, xRange.max, cursorY));
    m_painter.drawPath(cross);

    // A single point drawn with a round cap appears as a disc as wide as the pen, here 10 pixels.
    m_painter.setPen(QPen(s.seriesColour(firstY), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (const std::optional<QPoint> dot = toPixel(xRange, yRange, cursorX, cursorY))
        m_painter.drawPoint(*dot);
    // The readout needs only the cursor's column, which a missing y value leaves known.
    if (!bottom)
        return;
    const SeriesState &x = s.xSeries;
    // The lowest readout stands 5 pixels above the bottom of the plotting area. With the area from
    // 20 to 420 and a text height of 16, the additional scale's value has its baseline at 415 and
    // the x value moves up to 399; without that scale the x value takes 415.
    int baseline = m_layout.plotting.y() + m_layout.plotting.height() - 5;
    if (x.additionalScaleVisible) {
        m_painter.drawText(QPoint(bottom->x(), baseline), readout(cursorX * x.additionalScaleMultiplier, x.decPlaces));
        baseline -= m_textHeight;
    }
    m_painter.drawText(QPoint(bottom->x(), baseline), readout(cursorX, x.decPlaces));
}

// Data set 0 shows the values at the real-time cursor; any other legend data
// set shows one column per available additional reference, its own boxed.
void FramePainter::drawLegend()
{
    const XYSnapshot &s = m_snapshot;
    const int legend = s.legendDataIndex;
    // The index comes unchecked from the view, so this test must precede its use on the arrays; an
    // index outside the range means no legend.
    if (legend < 0 || legend >= XYSnapshot::dataSetCount)
        return;
    const QPoint origin = m_layout.plotting.topLeft();
    int nameWidth = 0;
    for (int slot = 0; slot < s.ySeriesCount; ++slot) {
        const SeriesState &series = s.ySeries[std::size_t(slot)];
        if (series.id != 0)
            nameWidth = std::max(nameWidth, textWidth(series.label.text()) + 10);
    }
    // The values share one left edge past the widest name. With the area starting at 60, a font of
    // 14 pixels and a widest name of 80, it is 60 + 28 + 90 = 178.
    const int valueLeft = origin.x() + 2 * s.fontPixelSize + nameWidth;
    const bool realTime = legend == PlotDataSource::INDEX_REALTIME_FIXED_WINDOW;
    if (realTime && !s.availableDataSets[PlotDataSource::INDEX_REALTIME_FIXED_WINDOW])
        return;
    int line = origin.y();
    for (int slot = 0; slot < s.ySeriesCount; ++slot) {
        const SeriesState &series = s.ySeries[std::size_t(slot)];
        if (series.id == 0)
            continue;
        // `line` is the baseline of the current row. It advances only for slots in use, so an
        // unused slot leaves no blank row.
        line += m_textHeight;
        m_painter.setPen(QPen(s.traceColour(legend, slot), 1));
        // Static text hangs from its top while drawText() stands on its baseline; taking off the
        // ascent lines the name up with its values.
        m_painter.drawStaticText(QPointF(origin.x() + 5, line - m_metrics.ascent()), series.label);
        const auto drawValue = [&](int dataIndex, int left) {
            m_painter.drawText(QPoint(left, line),
                               readout(s.traces[std::size_t(dataIndex)][std::size_t(slot)].cursorY, series.decPlaces));
        };
        if (realTime) {
            drawValue(legend, valueLeft);
            continue;
        }
        int column = 0;
        for (int reference = PlotDataSource::INDEX_ADDITIONAL_REFERENCE_FIRST;
             reference <= PlotDataSource::INDEX_ADDITIONAL_REFERENCE_LAST; ++reference) {
            if (!s.availableDataSets[std::size_t(reference)])
                continue;
            // The name has the colour of the legend's own data set, but each value takes the
            // colour of the reference it belongs to, so the pen is set again for each column.
            QPen pen(s.traceColour(reference, slot), 1);
            m_painter.setPen(pen);
            drawValue(reference, valueLeft + column);
            if (reference == legend) {
                pen.setWidth(3);
                m_painter.setPen(pen);
                // The box starts 5 pixels left of the value and reaches 5 pixels below the
                // baseline, which leaves room for descending strokes.
                m_painter.drawRect(valueLeft + column - 5, line - m_textHeight + 5, legendColumnWidth, m_textHeight);
            }
            // The step between columns grows with the device pixel ratio: at 1.5 the columns start
            // at 0, 225 and 450. References that are not available are skipped above and take no
            // column.
            column = truncatedPixel(s.devicePixelRatio * legendColumnWidth + column);
        }
    }
}

// A white crosshair through the pointer with a ring around it, and the values
// under the pointer at the bottom and left edges.
void FramePainter::drawHover(QSize frame)
{
    const XYSnapshot &s = m_snapshot;
    const double x = s.hoverPoint.x();
    const double y = s.hoverPoint.y();
    m_painter.setPen(QColor(Qt::white));
    m_painter.drawEllipse(s.hoverPoint, hoverGap, hoverGap);
    QPainterPath lines;
    // Each line starts at a frame edge and stops 8 pixels short of the pointer, which keeps the
    // ring open: with the pointer at x 300 the left line ends at 292 and the right one at 308. The
    // clip hides the parts outside the plotting area.
    lines.moveTo(0, y);
    lines.lineTo(x - hoverGap, y);
    lines.moveTo(x, 0);
    lines.lineTo(x, y - hoverGap);
    lines.moveTo(frame.width(), y);
    lines.lineTo(x + hoverGap, y);
    lines.moveTo(x, frame.height());
    lines.lineTo(x, y + hoverGap);
    m_painter.drawPath(lines);
    // The texts were made from the same pointer position during synchronisation. The x value
    // stands in the pointer's column, the y value just above the horizontal line.
    m_painter.drawText(QPointF(truncatedPixel(x), m_layout.plotting.bottom() - 2), s.hoverXText);
    m_painter.drawText(QPointF(m_layout.plotting.left() + 2, truncatedPixel(y - 2)), s.hoverYText);
}

} // namespace

// The painter comes back with the plot font, the last pen and the clip still set, so a caller that
// goes on drawing has to reset them.
XYLayout paintXYFrame(QPainter &painter, const XYSnapshot &snapshot, XYTextCache &texts, QSize frame)
{
    return FramePainter(painter, snapshot, texts).paint(frame);
}

} // namespace vardix::xyplot
