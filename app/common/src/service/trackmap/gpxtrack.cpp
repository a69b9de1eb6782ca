/*
 * Puts the points into drawing order first, then widens the bounds by each of them.
 */
#include "service/trackmap/gpxtrack.h"

#include "service/trackmap/maprules.h"

GpxTrack::GpxTrack(QList<GpxPoint> points)
    : m_points(vardix::trackmap::inDrawingOrder(std::move(points)))
{
    for (const GpxPoint &point : std::as_const(m_points))
        m_bounds.include(point.lon, point.lat);
}
