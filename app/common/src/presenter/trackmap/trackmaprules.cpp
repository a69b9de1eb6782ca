/*
 * Bridges QML to the track map functions: plain numbers and lists are packed into the value types
 * those functions take, and the answers into types QML can read. Nothing is kept between calls, so
 * the view itself hands the scale and centre it got from fit to each toView call.
 */
#include "presenter/trackmap/trackmaprules.h"

#include "service/trackmap/gpxtrack.h"
#include "service/trackmap/maprules.h"

#include <QtCore/QVariantMap>

using namespace vardix::trackmap;

TrackMapRules::TrackMapRules(QObject *parent)
    : QObject(parent)
{
}

QVariant TrackMapRules::fit(double minLon, double maxLon, double minLat, double maxLat, double width,
                            double height) const
{
    const std::optional<MapFit> fit = fitToView(GeoBounds{minLon, maxLon, minLat, maxLat}, QSizeF(width, height));
    if (!fit)
        return {};
    return QVariantMap{{QStringLiteral("scale"), fit->scale},
                       {QStringLiteral("centerX"), fit->center.x()},
                       {QStringLiteral("centerY"), fit->center.y()}};
}

QPointF TrackMapRules::toView(double lon, double lat, double scale, double centerX, double centerY, double width,
                              double height) const
{
    // The full qualification is needed: inside the class, toView alone finds the member, which
    // hides the namespace's function despite the using directive.
    return vardix::trackmap::toView(project(lon, lat), MapFit{scale, QPointF(centerX, centerY)}, QSizeF(width, height));
}

QPointF TrackMapRules::ggDot(double lateralG, double longitudinalG, double width, double height) const
{
    return vardix::trackmap::ggDot(lateralG, longitudinalG, QSizeF(width, height));
}

QVariant TrackMapRules::gpxTrack(const QVariantList &points) const
{
    QList<GpxPoint> gpxPoints;
    gpxPoints.reserve(points.size());
    for (const QVariant &point : points) {
        // Elements of another type are skipped, so five entries with two foreign ones give a track
        // of three points. Without the check, a value that does not convert would become a
        // default-constructed point in the track.
        if (point.metaType() == QMetaType::fromType<GpxPoint>())
            gpxPoints.append(point.value<GpxPoint>());
    }
    return QVariant::fromValue(GpxTrack(std::move(gpxPoints)));
}
