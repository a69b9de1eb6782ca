/*
 * Computes the wheel's shapes from the item size and converts between positions and colours.
 * Within the square, squarePoint undoes squarePick, so the dot of a picked colour lands under the
 * pointer.
 */
#include "view/colorpicker/wheelgeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

WheelGeometry WheelGeometry::forSize(double width, double height)
{
    // The shorter side decides: 200 by 300 gives radius 100, outer circle 99 and inner circle 75.
    const double radius = std::min(width, height) / 2;
    WheelGeometry geometry;
    geometry.outerRadius = radius - 1;
    geometry.innerRadius = 0.75 * radius;
    const double unit = radius * 0.01;
    const double inner = geometry.innerRadius;
    geometry.marker = QPolygonF({QPointF(inner, 3 * unit), QPointF(inner + 6 * unit, 0), QPointF(inner, -3 * unit)});
    geometry.dotRadius = std::max(0.04 * inner, 1.0);
    // The square inscribed in the inner circle, shrunk by 5 %.
    const double corner = std::cos(std::numbers::pi / 4) * inner;
    const double shrink = 0.05 * corner;
    // With inner radius 75, corner is about 53.0 and shrink 2.65, so the square runs from -50.4 to
    // 50.4 on both axes.
    geometry.square = QRectF(QPointF(shrink - corner, shrink - corner), QPointF(corner - shrink, corner - shrink));
    return geometry;
}

bool WheelGeometry::onRing(const QPointF &point) const
{
    const double distance = std::hypot(point.x(), point.y());
    return distance > innerRadius && distance < outerRadius;
}

namespace vardix::colorwheel {

QColor ringPick(const QPointF &point, const QColor &current)
{
    const float x = float(point.x());
    const float y = float(point.y());
    const float distance = std::sqrt(x * x + y * y);
    if (!(distance > 0.0f))
        return current;
    const float angle = std::acos(std::clamp(x / distance, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
    // acos covers only 0 to 180 degrees; y above zero lies below the centre, so (0, 10) gives 360
    // - 90 = 270, hue 0.75.
    const float hue = y > 0.0f ? 360.0f - angle : angle;
    return QColor::fromHsvF(hue / 360.0f, current.hsvSaturationF(), current.valueF(), current.alphaF());
}

QColor squarePick(const QPointF &point, const QRectF &square, const QColor &current)
{
    // Guards the divisions by width and height below.
    if (square.isEmpty())
        return current;
    const double x = std::clamp(point.x(), square.left(), square.right());
    // The negated y can be clamped to the square's own bounds because the square is symmetric
    // about zero.
    const double up = std::clamp(-point.y(), square.top(), square.bottom());
    const double saturation = x / square.width() + 0.5;
    const double value = up / square.height() + 0.5;
    return QColor::fromHsvF(current.hsvHueF(), float(saturation), float(value), current.alphaF());
}

QPointF squarePoint(const QColor &color, const QRectF &square)
{
    return {square.width() * (color.hsvSaturationF() - 0.5), -square.height() * (color.valueF() - 0.5)};
}

} // namespace vardix::colorwheel
