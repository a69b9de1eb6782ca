/*
 * Computes how the track map looks: projection, fit, point order, joining and colours, plus the
 * dot of a g-g plot. fitToView() derives a scale and centre from projected bounds, and toView()
 * applies them to projected points. The functions keep no state, so results depend on the
 * arguments alone.
 */
#include "service/trackmap/maprules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double degreesToRadians = std::numbers::pi / 180.0;
// Leaves a tenth of the tighter direction free, half of it on either side.
constexpr double fitMargin = 0.9;
constexpr double ggFullScale = 3.0;

} // namespace

namespace vardix::trackmap {

QPointF project(double lon, double lat)
{
    // Near the poles the formula runs off towards infinity, so latitudes are held within the
    // Mercator limit.
    const double clamped = std::clamp(lat, -MaxMercatorLatitude, MaxMercatorLatitude);
    return {lon * degreesToRadians, std::log(std::tan(std::numbers::pi / 4.0 + clamped * degreesToRadians / 2.0))};
}

std::optional<MapFit> fitToView(const GeoBounds &bounds, QSizeF view)
{
    // Written as negations so that NaN is refused too.
    if (!(view.width() > 0.0) || !(view.height() > 0.0))
        return std::nullopt;
    // x depends on the longitude alone and y on the latitude alone, so the other argument can be
    // 0.
    const double minX = project(bounds.minLon, 0.0).x();
    const double maxX = project(bounds.maxLon, 0.0).x();
    const double minY = project(0.0, bounds.minLat).y();
    const double maxY = project(0.0, bounds.maxLat).y();
    const double extentX = maxX - minX;
    const double extentY = maxY - minY;
    // Bounds with nothing in them are inverted: they have no extent either.
    if (!(extentX > 0.0) || !(extentY > 0.0) || !std::isfinite(extentX) || !std::isfinite(extentY))
        return std::nullopt;
    // The smaller ratio makes both directions fit: extents of 0.01 each in a 1000 by 500 view give
    // 0.9 * 50,000 = 45,000, so 450 each way.
    return MapFit{fitMargin * std::min(view.width() / extentX, view.height() / extentY),
                  QPointF((minX + maxX) / 2.0, (minY + maxY) / 2.0)};
}

QPointF toView(QPointF projected, const MapFit &fit, QSizeF view)
{
    // y is negated because latitude grows upwards and view coordinates grow downwards.
    return {(projected.x() - fit.center.x()) * fit.scale + view.width() / 2.0,
            -(projected.y() - fit.center.y()) * fit.scale + view.height() / 2.0};
}

double distanceMarker(const QString &description)
{
    const QString text = description.trimmed();
    // Only a sign and leading whole digits count: "-12.5 km" gives -12, while "km 5" gives 0.
    const qsizetype digitsStart = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    qsizetype end = digitsStart;
    while (end < text.size() && text.at(end) >= u'0' && text.at(end) <= u'9')
        ++end;
    if (end == digitsStart)
        return 0.0;
    return QStringView(text).left(end).toDouble();
}

QList<GpxPoint> inDrawingOrder(QList<GpxPoint> points)
{
    // The first point alone decides whether to sort; later points without a description then get
    // marker 0.
    if (points.isEmpty() || points.constFirst().description.isEmpty())
        return points;
    QList<std::pair<double, qsizetype>> keys;
    keys.reserve(points.size());
    for (qsizetype i = 0; i < points.size(); ++i)
        keys.append({distanceMarker(points.at(i).description), i});
    // Stable, so equal markers keep document order. Markers 200, 0, 100 draw the second point,
    // then the third, then the first.
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<GpxPoint> sorted;
    sorted.reserve(points.size());
    // Each index occurs once in the keys, so no point is moved from twice.
    for (const auto &key : std::as_const(keys))
        sorted.append(std::move(points[key.second]));
    return sorted;
}

bool joinsGpxPoints(const QList<GpxPoint> &points, bool connectWaypoints)
{
    const auto any = [&points](const QString &kind) {
        return std::any_of(points.cbegin(), points.cend(), [&kind](const GpxPoint &point) { return point.type == kind; });
    };
    // Waypoints take precedence over track points; route points alone are not joined.
    if (any(GpxPoint::Waypoint))
        return connectWaypoints;
    return any(GpxPoint::TrackPoint);
}

QColor waypointColour(const QString &name)
{
    // Matched case-sensitively, and a name holding both words takes the first colour.
    if (name.contains(u"DANGER"))
        return QColor(0xFF, 0x44, 0x44);
    if (name.contains(u"CAUTION"))
        return QColor(0xFF, 0xD7, 0x00);
    return QColor(0x00, 0xCC, 0x00);
}

FeatureColour featureColour(const QString &name)
{
    // The order decides between matches: "Start straight" is Primary, not BorderAlt.
    const QString lower = name.toLower();
    if (lower.contains(u"start"))
        return FeatureColour::Primary;
    if (lower.contains(u"sector"))
        return FeatureColour::Good;
    if (lower.contains(u"corner") || lower.contains(u"straight"))
        return FeatureColour::BorderAlt;
    return FeatureColour::Foreground;
}

QPointF ggDot(double lateralG, double longitudinalG, QSizeF canvas)
{
    const double halfWidth = canvas.width() / 2.0;
    const double halfHeight = canvas.height() / 2.0;
    // On a 200 by 200 canvas, 1.5 lateral and 3 longitudinal give (150, 0). Larger values are not
    // clamped and fall outside the canvas.
    return {lateralG / ggFullScale * halfWidth + halfWidth, -longitudinalG / ggFullScale * halfHeight + halfHeight};
}

} // namespace vardix::trackmap
