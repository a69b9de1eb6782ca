/*
 * Computes tick positions, frame layout, conversions between values and pixels, and the drawing
 * order of data sets. The layout's plotting rectangle is what the two conversions take, together
 * with the axis ranges. Screen y grows downward while values grow upward, so the vertical
 * calculations flip direction. No function keeps state.
 */
#include "view/paintedplot/plotgeometry.h"

#include "service/channels/axisticks.h"
#include "service/channels/numericcasts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vardix::xyplot {

AxisTickPixels computeTickPixels(double origin, double length, ValueRange range, unsigned majorDivisions,
                                 unsigned minorDivisions, bool vertical)
{
    AxisTickPixels ticks;
    const double span = range.max - range.min;
    // Guards the division that gives the pixels per value unit.
    if (span == 0.0)
        return ticks;
    // Any count beyond the most is refused alike; capping first keeps the int conversion defined.
    const int wanted = int(std::min(majorDivisions, mostDivisions + 1));
    const AxisTicks placed = computeAxisTicks(range.min, range.max, length / span, wanted);
    // Written as a negation so that a NaN step is refused too.
    if (!(placed.step > 0.0))
        return ticks;

    // Offsets run from the low end of the axis. With origin 0 and length 200, offset 50 lands on
    // pixel 50 horizontally and 150 vertically.
    const auto position = [&](double offset) { return (vertical ? length - offset : offset) + origin; };
    const unsigned minorCount = minorDivisions <= mostDivisions ? minorDivisions : 0;
    const double minorLength = minorCount > 0 ? placed.stepLength / minorCount : 0.0;
    for (unsigned i = 0; i < minorCount; ++i) {
        // Fills the part before the first major tick by starting one whole step earlier. A first
        // tick at 30, a step of 50 and 5 minor divisions give -20, -10, 0, 10 and 20, of which 10
        // and 20 are kept.
        const double offset = placed.firstTickOffset - placed.stepLength + minorLength * i;
        if (offset > 0.0)
            ticks.minorTickPixelPositions.append(position(offset));
    }
    // Ticks are counted from the first rather than added up: a step below the
    // values' precision would never carry a running sum past the maximum. The
    // chosen step gives at most majorDivisions + 1 ticks within the range.
    for (unsigned k = 0; k <= majorDivisions; ++k) {
        const double value = placed.firstTick + placed.step * k;
        // A tick exactly at the maximum is not placed.
        if (!(value < range.max))
            break;
        const double offset = placed.firstTickOffset + placed.stepLength * k;
        ticks.majorTickPixelPositions.append(position(offset));
        ticks.majorTickValues.append(value);
        // The tick for i = 0 coincides with the major tick.
        for (unsigned i = 0; i < minorCount; ++i)
            ticks.minorTickPixelPositions.append(position(offset + minorLength * i));
    }
    return ticks;
}

XYLayout layoutXY(int textHeight, QSize frame, bool xAxisVisible, bool yAxisVisible, bool additionalScaleVisible)
{
    // A text height of 20 in an 800 by 600 frame, with both axes and no additional scale, gives
    // left 50 and bottom 40, so the plotting area is 750 by 560 at x 50. A hidden axis gives its
    // margin back to the plot.
    const double left = yAxisVisible ? textHeight * 2.5 : 0.0;
    const int bottom = xAxisVisible ? textHeight * (additionalScaleVisible ? 3 : 2) : 0;
    const int leftPixels = int(left);
    XYLayout layout;
    layout.plotting = QRect(leftPixels, 0, int(frame.width() - left), frame.height() - bottom);
    layout.xAxis = QRect(leftPixels, layout.plotting.height(), layout.plotting.width(), bottom);
    layout.yAxis = QRect(0, 0, leftPixels, layout.plotting.height());
    return layout;
}

std::optional<QPoint> valueToPixel(const QRect &plotting, ValueRange xRange, ValueRange yRange, double x, double y)
{
    const double xSpan = xRange.max - xRange.min;
    const double ySpan = yRange.max - yRange.min;
    // Over an infinite span every finite value would collapse onto one edge.
    if (xSpan == 0.0 || ySpan == 0.0 || !std::isfinite(xSpan) || !std::isfinite(ySpan))
        return std::nullopt;
    const double width = plotting.width();
    const double height = plotting.height();
    // With the area at x 50 and 750 wide, 5 in a range of 0 to 10 falls on column 425.
    const std::optional<int> column = truncatedTo<int>(plotting.x() + width * (x - xRange.min) / xSpan);
    const std::optional<int> row = truncatedTo<int>(plotting.y() + height - height * (y - yRange.min) / ySpan);
    if (!column || !row)
        return std::nullopt;
    return QPoint(*column, *row);
}

QPointF pixelToValue(const QRect &plotting, ValueRange xRange, ValueRange yRange, QPoint pixel)
{
    // QRect's right and bottom are inclusive: one less than the width and height.
    const int width = plotting.right() - plotting.left();
    const int height = plotting.bottom() - plotting.top();
    // These are distances between the outermost pixels, so an area one pixel wide or high also
    // counts as 0 here and would divide by zero.
    if (width == 0 || height == 0)
        return {0.0, 0.0};
    // The left column gives xRange.min and the bottom row yRange.min; the right column and top row
    // give the maxima.
    return {(double(pixel.x()) - plotting.left()) * (xRange.max - xRange.min) / width + xRange.min,
            (double(plotting.bottom()) - pixel.y()) * (yRange.max - yRange.min) / height + yRange.min};
}

QPoint roundedPoint(QPointF point)
{
    // A coordinate for which truncatedTo() has no result becomes 0.
    return {truncatedTo<int>(std::round(point.x())).value_or(0), truncatedTo<int>(std::round(point.y())).value_or(0)};
}

DataSetOrder dataSetDrawOrder(const PlotDataSource::DataSets &available, int selectedDataIndex)
{
    DataSetOrder order;
    for (int index = 0; index < int(available.size()); ++index) {
        if (available[std::size_t(index)])
            order.append(index);
    }
    const auto selected = std::find(order.begin(), order.end(), selectedDataIndex);
    // Available sets 0, 1, 2 and 4 with 1 selected are drawn as 0, 4, 2, 1. A selected index that
    // is not available leaves the order ascending.
    if (selected != order.end() && order.size() >= 2)
        std::swap(*selected, order.back());
    return order;
}

} // namespace vardix::xyplot
