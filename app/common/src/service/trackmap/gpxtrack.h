#pragma once

#include "service/trackmap/geobounds.h"
#include "service/trackmap/gpxpoint.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>

// The points of a GPX file in the order the track map draws them, with their
// bounds. QML reads the count and the bounds.
class GpxTrack
{
    Q_GADGET
    Q_PROPERTY(int pointCount READ pointCount CONSTANT)
    Q_PROPERTY(GeoBounds bounds READ bounds CONSTANT)

public:
    GpxTrack() = default;
    // Sorts the points by their distance markers when the first point has a
    // description (see vardix::trackmap::inDrawingOrder).
    explicit GpxTrack(QList<GpxPoint> points);

    const QList<GpxPoint> &points() const { return m_points; }
    int pointCount() const { return int(m_points.size()); }
    GeoBounds bounds() const { return m_bounds; }

    bool operator==(const GpxTrack &) const = default;

private:
    QList<GpxPoint> m_points;
    GeoBounds m_bounds;
};

Q_DECLARE_METATYPE(GpxTrack)
