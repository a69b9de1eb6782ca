#pragma once

#include "service/trackmap/geobounds.h"
#include "service/trackmap/gpxpoint.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtGui/QColor>

#include <optional>

// How the track map places, orders and colours what it draws.
namespace vardix::trackmap {

// Beyond this latitude the Mercator projection runs off towards infinity.
inline constexpr double MaxMercatorLatitude = 85.0511;

// Spherical Mercator, north up: x the longitude in radians, y ln(tan(π/4 + φ/2))
// of the latitude φ, clamped to ±MaxMercatorLatitude.
QPointF project(double lon, double lat);

// Pixels per projected unit and the projected point at the centre of the view.
struct MapFit
{
    double scale = 1.0;
    QPointF center;

    bool operator==(const MapFit &) const = default;
};

// The fit that shows the bounds at 90 % of the view's tighter side, centred;
// none for a view without area or bounds without extent on either axis.
std::optional<MapFit> fitToView(const GeoBounds &bounds, QSizeF view);

// A projected point's place in the view.
QPointF toView(QPointF projected, const MapFit &fit, QSizeF view);

// The leading decimal integer of a waypoint description (optional blanks and
// sign before the digits), 0 when it does not start with one: rally routes
// carry distance markers there.
double distanceMarker(const QString &description);

// The points sorted by distance marker, ties in file order, when the first
// point has a description; otherwise as they are.
QList<GpxPoint> inDrawingOrder(QList<GpxPoint> points);

// Whether one line joins the points: waypoints only when asked to, track
// points always, route points never.
bool joinsGpxPoints(const QList<GpxPoint> &points, bool connectWaypoints);

// The marker of a waypoint or route point: red for a name with "DANGER",
// yellow with "CAUTION", else green (upper case only).
QColor waypointColour(const QString &name);

// The stroke of a map feature, picked by words in its name in any case.
enum class FeatureColour { Foreground, Primary, Good, BorderAlt };
FeatureColour featureColour(const QString &name);

// The acceleration dot on a G-G canvas: ±3 g spans the canvas, forward
// acceleration (positive longitudinal) upwards.
QPointF ggDot(double lateralG, double longitudinalG, QSizeF canvas);

} // namespace vardix::trackmap
