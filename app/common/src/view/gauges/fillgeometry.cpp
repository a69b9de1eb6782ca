/*
 * Turns a value into a share of its range and that share into a rectangle of the gauge. Each
 * direction is split into one anchor per axis, so both axes go through the same span and offset
 * functions. croppedPicture takes its clip from filledRect and places the picture by the same
 * anchors, which keeps the two at the same edge or corner.
 */
#include "view/gauges/fillgeometry.h"

#include "view/gauges/valueposition.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vardix::gauge {

namespace {

// Where the fill sits along one axis of the gauge.
enum class Anchor {
    Whole, // the axis is not filled: the fill spans it completely
    Start, // grows from the left or top edge
    End,   // grows from the right or bottom edge
};

struct Growth {
    Anchor horizontal;
    Anchor vertical;
};

// The anchor is the edge opposite to the direction: Left grows from the right edge, hence End. A
// value outside the enumeration reaches the final return, and the callers then show nothing.
std::optional<Growth> growthOf(Direction direction)
{
    switch (direction) {
    case Direction::Left: return Growth{Anchor::End, Anchor::Whole};
    case Direction::Right: return Growth{Anchor::Start, Anchor::Whole};
    case Direction::Up: return Growth{Anchor::Whole, Anchor::End};
    case Direction::Down: return Growth{Anchor::Whole, Anchor::Start};
    case Direction::UpLeft: return Growth{Anchor::End, Anchor::End};
    case Direction::UpRight: return Growth{Anchor::Start, Anchor::End};
    case Direction::DownLeft: return Growth{Anchor::End, Anchor::Start};
    case Direction::DownRight: return Growth{Anchor::Start, Anchor::Start};
    }
    return std::nullopt;
}

struct Span {
    double offset;
    double length;
};

// For an axis of 200 and a fill of 0.25, Start gives offset 0 and length 50, End gives offset 150
// and length 50. Whole ignores the fill.
Span filledSpan(Anchor anchor, double axisLength, double fill)
{
    const double filled = axisLength * fill;
    switch (anchor) {
    case Anchor::Whole: return {0.0, axisLength};
    case Anchor::Start: return {0.0, filled};
    case Anchor::End: return {axisLength - filled, filled};
    }
    return {0.0, 0.0};
}

// The offset is negative when the picture is longer than the axis: 140 on an axis of 100 gives -20
// for Whole and -40 for End, so the overhang falls outside the gauge.
double pictureOffset(Anchor anchor, double axisLength, double pictureLength)
{
    switch (anchor) {
    case Anchor::Whole: return (axisLength - pictureLength) / 2;
    case Anchor::Start: return 0.0;
    case Anchor::End: return axisLength - pictureLength;
    }
    return 0.0;
}

// std::max(0.0, NaN) is 0.0 as well, so this also settles NaN lengths.
QSizeF nonNegative(QSizeF size)
{
    return {std::max(0.0, size.width()), std::max(0.0, size.height())};
}

double usableFill(double fill)
{
    return std::isnan(fill) ? 0.0 : std::clamp(fill, 0.0, 1.0);
}

} // namespace

double fillRatio(double value, ValueRange range)
{
    if (!std::isfinite(range.min) || !std::isfinite(range.max))
        return 0.0;
    return positionBetween(value, range.min, range.max).value_or(0.0);
}

double fillFraction(double value, ValueRange range, bool invert)
{
    const double ratio = fillRatio(value, range);
    // The complement also covers the fallback: a NaN value has ratio 0, so an inverted gauge gets
    // 1.
    return invert ? 1.0 - ratio : ratio;
}

QRectF filledRect(Direction direction, QSizeF gaugeSize, double fill)
{
    const std::optional<Growth> growth = growthOf(direction);
    if (!growth)
        return {};
    const QSizeF size = nonNegative(gaugeSize);
    const double usable = usableFill(fill);
    // A diagonal direction applies the fill to both axes, so a fill of 0.5 covers a quarter of the
    // gauge's area.
    const Span x = filledSpan(growth->horizontal, size.width(), usable);
    const Span y = filledSpan(growth->vertical, size.height(), usable);
    return {x.offset, y.offset, x.length, y.length};
}

CroppedPicture croppedPicture(Direction direction, QSizeF gaugeSize, QSizeF pictureSize,
                              double fill)
{
    const QSizeF picture = nonNegative(pictureSize);
    const std::optional<Growth> growth = growthOf(direction);
    if (!growth)
        return {QRectF(QPointF(), picture), QRectF()};
    const QSizeF size = nonNegative(gaugeSize);
    const QPointF topLeft(pictureOffset(growth->horizontal, size.width(), picture.width()),
                          pictureOffset(growth->vertical, size.height(), picture.height()));
    // Both rectangles are in gauge coordinates. The clip depends on the gauge's size alone, so it
    // can reach beyond a smaller picture.
    return {QRectF(topLeft, picture), filledRect(direction, size, fill)};
}

} // namespace vardix::gauge
