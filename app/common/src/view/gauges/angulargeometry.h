#pragma once

#include "view/gauges/gaugeenums.h"

#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtGui/QPainterPath>
#include <QtGui/QTransform>

// Where the pictures of angular gauges go for an angle from ValueToAngleCurve.
namespace vardix::gauge {

// Maps the dial's picture (drawn at its own size, centred in the gauge) into gauge
// coordinates, turned by `angle` degrees about `pivot` (gauge coordinates); positive
// angles turn clockwise on the screen. A non-finite angle turns nothing.
QTransform dialPictureTransform(QSizeF gaugeSize, QSizeF pictureSize, QPointF pivot,
                                double angle);

// The visible sector of a cropped circular picture. Angles are in degrees, clockwise
// positive, measured from straight up.
struct CircularSector {
    QPointF centre;
    double radius = 0.0;
    double startAngle = 0.0;
    double spanAngle = 0.0;

    QPainterPath path() const;
};

// Centred in the gauge with half its larger side as radius. The start lies `startAngle`
// from straight up in the gauge's direction; `sweep` is the curve's angle, which already
// carries that direction's sign. Non-finite angles count as 0, negative sizes as 0.
CircularSector circularSector(QSizeF gaugeSize, double startAngle, double sweep,
                              AngularDirection direction);

} // namespace vardix::gauge
