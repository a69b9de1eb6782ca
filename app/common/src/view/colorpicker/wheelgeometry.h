#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QPolygonF>

// The shapes of the colour wheel, around its centre: a hue ring and, inside it, a
// saturation/value square. Positions are relative to the centre, y growing downwards.
struct WheelGeometry
{
    double outerRadius = 0.0;
    double innerRadius = 0.0;
    // The dot that marks the current colour in the square.
    double dotRadius = 0.0;
    QRectF square;
    // The hue pointer: its base on the inner circle, its tip pointing outwards along +x.
    QPolygonF marker{{QPointF(), QPointF(), QPointF()}};

    static WheelGeometry forSize(double width, double height);

    // Strictly between the two circles.
    bool onRing(const QPointF &point) const;
};

namespace vardix::colorwheel {

// The colour with the hue of the point's direction (red to the right, growing
// counter-clockwise on screen) and the rest of `current`; `current` at the centre,
// which has no direction.
QColor ringPick(const QPointF &point, const QColor &current);

// The colour with the saturation (left to right) and value (bottom to top) of the point,
// clamped into the square, and the hue and alpha of `current`. A colour without hue
// (white, grey or black held as RGB) stays without one: the pick gives a grey.
QColor squarePick(const QPointF &point, const QRectF &square, const QColor &current);

// Where the square shows a colour.
QPointF squarePoint(const QColor &color, const QRectF &square);

} // namespace vardix::colorwheel
