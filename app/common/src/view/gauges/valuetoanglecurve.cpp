/*
 * Holds a value-to-angle curve as a sorted list of points and reads angles off it by linear
 * interpolation. The two factories only choose the end points; the constructor filters and sorts,
 * and angleAt() depends on that order for its binary search. The direction becomes a sign applied
 * to the result, so the stored angles stay as given.
 */
#include "view/gauges/valuetoanglecurve.h"

#include "view/gauges/valueposition.h"

#include <algorithm>
#include <cmath>

namespace vardix::gauge {

namespace {

bool isPlaceable(const CurvePoint &point)
{
    return std::isfinite(point.value) && std::isfinite(point.angle);
}

} // namespace

ValueToAngleCurve::ValueToAngleCurve(CurvePoint lowEnd, CurvePoint highEnd, Mapping mapping,
                                     const QList<CurvePoint> &extraPoints,
                                     AngularDirection direction)
    : m_sign(direction == AngularDirection::AntiClockwise ? -1.0 : 1.0)
{
    if (mapping == Mapping::NonLinear)
        std::copy_if(extraPoints.begin(), extraPoints.end(), std::back_inserter(m_points),
                     isPlaceable);
    for (const CurvePoint &end : {lowEnd, highEnd}) {
        if (isPlaceable(end))
            m_points.append(end);
    }
    // Stable, so points sharing a value form a jump in a fixed order: with an extra point (100,
    // 80) and the end (100, 90), angles approach 80 just below 100 and become 90 at 100.
    std::stable_sort(m_points.begin(), m_points.end(),
                     [](const CurvePoint &a, const CurvePoint &b) { return a.value < b.value; });
}

ValueToAngleCurve ValueToAngleCurve::forDial(double minValue, double minAngle, double maxValue,
                                             double maxAngle, Mapping mapping,
                                             const QList<CurvePoint> &map,
                                             AngularDirection direction)
{
    return {{minValue, minAngle}, {maxValue, maxAngle}, mapping, map, direction};
}

ValueToAngleCurve ValueToAngleCurve::forSector(double minValue, double maxValue,
                                               double sweepAngle, Mapping mapping,
                                               const QList<CurvePoint> &map,
                                               AngularDirection direction)
{
    return {{minValue, 0.0}, {maxValue, sweepAngle}, mapping, map, direction};
}

double ValueToAngleCurve::angleAt(double value) const
{
    // NaN fails both end comparisons below and would make the search return end(), which must not
    // be dereferenced.
    if (std::isnan(value) || m_points.isEmpty())
        return 0.0;
    if (value <= m_points.constFirst().value)
        return m_sign * m_points.constFirst().angle;
    if (value >= m_points.constLast().value)
        return m_sign * m_points.constLast().angle;
    // Strictly inside: the point before `above` is at or below the value, so the two
    // points have different values.
    const auto above = std::upper_bound(
        m_points.begin(), m_points.end(), value,
        [](double v, const CurvePoint &point) { return v < point.value; });
    const CurvePoint &high = *above;
    // A predecessor exists because the value is above the first point's.
    const CurvePoint &low = *std::prev(above);
    const double t = positionBetween(value, low.value, high.value).value_or(0.0);
    // Between (0, 0) and (100, 180) the value 25 gives t = 0.25 and 45 degrees, or -45 for
    // AntiClockwise.
    return m_sign * (low.angle * (1.0 - t) + high.angle * t);
}

} // namespace vardix::gauge
