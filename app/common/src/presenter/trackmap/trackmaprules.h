#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QVariant>

// The track map's placing rules (vardix::trackmap) for its QML view.
class TrackMapRules : public QObject
{
    Q_OBJECT

public:
    explicit TrackMapRules(QObject *parent = nullptr);

    // The fit of the bounds to a view as {scale, centerX, centerY}; undefined
    // when the bounds or the view have no extent, so the fit before stays.
    Q_INVOKABLE QVariant fit(double minLon, double maxLon, double minLat, double maxLat, double width,
                             double height) const;
    // Where a position lies in a view fitted so; not finite for a position that is not.
    Q_INVOKABLE QPointF toView(double lon, double lat, double scale, double centerX, double centerY, double width,
                               double height) const;
    // The acceleration dot on a G-G canvas of the given size.
    Q_INVOKABLE QPointF ggDot(double lateralG, double longitudinalG, double width, double height) const;
    // The GpxPoints read from a GPX file as a GpxTrack, in drawing order.
    Q_INVOKABLE QVariant gpxTrack(const QVariantList &points) const;
};
