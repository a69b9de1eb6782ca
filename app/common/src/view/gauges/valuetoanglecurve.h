#pragma once

#include "view/gauges/gaugeenums.h"

#include <QtCore/QList>

// The angle an angular gauge (dial, cropped circular picture) shows for a value.
namespace vardix::gauge {

struct CurvePoint {
    double value = 0.0;
    double angle = 0.0;
};

class ValueToAngleCurve
{
public:
    // The curve runs through `lowEnd` and `highEnd`; with NonLinear the `extraPoints` are
    // added (any other mapping ignores them). Points with a non-finite value or angle
    // cannot be placed and are left out. Points that share a value keep their given
    // order, extra points before the end points.
    ValueToAngleCurve(CurvePoint lowEnd, CurvePoint highEnd, Mapping mapping,
                      const QList<CurvePoint> &extraPoints, AngularDirection direction);

    // A dial runs from (minValue, minAngle) to (maxValue, maxAngle).
    static ValueToAngleCurve forDial(double minValue, double minAngle, double maxValue,
                                     double maxAngle, Mapping mapping,
                                     const QList<CurvePoint> &map, AngularDirection direction);

    // A circular sector opens from 0 at minValue to sweepAngle at maxValue.
    static ValueToAngleCurve forSector(double minValue, double maxValue, double sweepAngle,
                                       Mapping mapping, const QList<CurvePoint> &map,
                                       AngularDirection direction);

    // The first point's angle at or below its value, the last point's at or above its
    // value, linear between neighbours in between; negated for AntiClockwise. A NaN
    // value, or a curve left without points, gives 0.
    double angleAt(double value) const;

private:
    QList<CurvePoint> m_points; // by value, ascending
    double m_sign = 1.0;
};

} // namespace vardix::gauge
