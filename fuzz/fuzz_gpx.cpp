#include "service/trackmap/gpxreader.h"
#include "service/trackmap/gpxtrack.h"
#include "service/trackmap/trackfile.h"

#include <QtCore/QLoggingCategory>

#include <cmath>
#include <cstddef>
#include <cstdint>

// A GPX file comes from anywhere: whatever its bytes, reading it must end, give
// either points or one of the known errors, and only points with a kind, a name
// and finite coordinates on the globe, which the drawing order keeps, all of
// them within the track's bounds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));
        return true;
    }();
    Q_UNUSED(quiet);
    const vardix::trackmap::GpxReadResult result = vardix::trackmap::readGpx(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), QStringLiteral("fuzz.gpx"));
    if (!result.error.isEmpty()) {
        const bool known = result.error == u"Root element is not 'gpx'" || result.error.startsWith(u"XML parsing error: ")
                           || result.error == u"Too many points: fuzz.gpx";
        if (!known || !result.points.isEmpty())
            __builtin_trap();
        return 0;
    }
    if (result.points.size() > vardix::trackmap::MaxTrackPoints)
        __builtin_trap();
    for (const GpxPoint &point : result.points) {
        const bool kindKnown = point.type == GpxPoint::Waypoint || point.type == GpxPoint::RoutePoint
                               || point.type == GpxPoint::TrackPoint;
        if (!kindKnown || point.name.isEmpty() || !std::isfinite(point.lat) || !std::isfinite(point.lon)
            || std::abs(point.lat) > 90.0 || std::abs(point.lon) > 180.0)
            __builtin_trap();
    }
    const GpxTrack track(result.points);
    if (track.pointCount() != result.points.size() || (track.pointCount() > 0 && track.bounds().isEmpty()))
        __builtin_trap();
    const GeoBounds bounds = track.bounds();
    for (const GpxPoint &point : track.points()) {
        if (point.lon < bounds.minLon || point.lon > bounds.maxLon || point.lat < bounds.minLat || point.lat > bounds.maxLat)
            __builtin_trap();
    }
    return 0;
}
