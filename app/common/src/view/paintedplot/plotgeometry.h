#pragma once

#include "service/plotdata/plotdatasource.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QVarLengthArray>

#include <optional>

// The geometry of a painted XY plot: where the plotting area and the axes lie,
// where ticks fall, and how data values map to framebuffer pixels and back.
// Pure functions, so every rule can be checked without a window.
namespace vardix::xyplot {

// The most divisions an axis is given; more would put ticks closer than any
// screen shows apart (the tick computation refuses more major divisions).
inline constexpr unsigned mostDivisions = 100;

// The ends of one axis, in data values.
struct ValueRange
{
    double min = 0.0;
    double max = 0.0;
};

// Where one axis puts its ticks, in framebuffer pixels along the axis. The
// major positions and values are in step, one value per major tick.
struct AxisTickPixels
{
    QList<double> majorTickPixelPositions;
    QList<double> minorTickPixelPositions;
    QList<double> majorTickValues;
};

// The ticks of an axis running `length` pixels from `origin` over `range`.
// A vertical axis grows upward from origin + length. No ticks when the range
// is empty or not finite, or when no round step gives at most `majorDivisions`
// divisions; no minor ticks for more than mostDivisions minor divisions.
AxisTickPixels computeTickPixels(double origin, double length, ValueRange range, unsigned majorDivisions,
                                 unsigned minorDivisions, bool vertical);

// The three areas of a frame: the plotting area, the x axis strip below it and
// the y axis strip left of it.
struct XYLayout
{
    QRect plotting;
    QRect xAxis;
    QRect yAxis;
};

// Margins follow the text height: the y axis takes 2.5 text heights on the
// left, the x axis 2 below (3 with its additional scale row).
XYLayout layoutXY(int textHeight, QSize frame, bool xAxisVisible, bool yAxisVisible, bool additionalScaleVisible);

// The pixel of (x, y) in `plotting`; larger values go right and up. Nothing
// for a point that has no place: a range of zero width, or a value or range
// end that is NaN or infinite. Pixels beyond the int range are clamped.
std::optional<QPoint> valueToPixel(const QRect &plotting, ValueRange xRange, ValueRange yRange, double x, double y);

// The values at `pixel` in `plotting`, (0, 0) when the area has no width or height.
QPointF pixelToValue(const QRect &plotting, ValueRange xRange, ValueRange yRange, QPoint pixel);

// `point` rounded to the nearest pixel, halves away from zero.
QPoint roundedPoint(QPointF point);

using DataSetOrder = QVarLengthArray<int, PlotDataSource::INDEX_COUNT>;

// The available data sets in the order they are drawn: ascending, except that
// the selected one trades places with the last so that it is drawn on top.
DataSetOrder dataSetDrawOrder(const PlotDataSource::DataSets &available, int selectedDataIndex);

} // namespace vardix::xyplot
