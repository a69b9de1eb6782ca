/*
 * Computes the transform that centres and turns a dial picture, and the pie slice that crops a
 * circular one. circularSector prepares the slice's centre, radius and angles, and path() converts
 * those angles to Qt's convention.
 */
#include "view/gauges/angulargeometry.h"

#include <QtCore/QRectF>

#include <algorithm>
#include <cmath>

namespace vardix::gauge {

namespace {

double finiteOrZero(double angle)
{
    return std::isfinite(angle) ? angle : 0.0;
}

} // namespace

QTransform dialPictureTransform(QSizeF gaugeSize, QSizeF pictureSize, QPointF pivot,
                                double angle)
{
    const QTransform centring = QTransform::fromTranslate(
        (gaugeSize.width() - pictureSize.width()) / 2,
        (gaugeSize.height() - pictureSize.height()) / 2);
    QTransform turn;
    // Each call acts before the earlier ones on a point: it is moved by -pivot, turned, then moved
    // back.
    turn.translate(pivot.x(), pivot.y());
    turn.rotate(finiteOrZero(angle));
    turn.translate(-pivot.x(), -pivot.y());
    // The left factor applies first, so the picture is centred before it turns; the pivot can then
    // be in gauge coordinates.
    return centring * turn;
}

QPainterPath CircularSector::path() const
{
    // Starting at the centre makes arcTo add the first straight edge. A startAngle of 90 becomes
    // 0, which is three o'clock.
    QPainterPath sector(centre);
    const QRectF bounds(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // QPainterPath counts from three o'clock, anticlockwise positive.
    sector.arcTo(bounds, 90.0 - startAngle, -spanAngle);
    sector.closeSubpath();
    return sector;
}

CircularSector circularSector(QSizeF gaugeSize, double startAngle, double sweep,
                              AngularDirection direction)
{
    const double width = std::max(0.0, gaugeSize.width());
    const double height = std::max(0.0, gaugeSize.height());
    const double startSign = direction == AngularDirection::AntiClockwise ? -1.0 : 1.0;
    return {QPointF(width / 2, height / 2), std::max(width, height) / 2,
            startSign * finiteOrZero(startAngle), finiteOrZero(sweep)};
}

} // namespace vardix::gauge
