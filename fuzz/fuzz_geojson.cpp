#include "service/trackmap/geojsonreader.h"
#include "service/trackmap/maprules.h"
#include "service/trackmap/trackfile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

// A GeoJSON map comes from anywhere: whatever its bytes, reading it must end and
// give either a map or a reason. A map holds only finite positions on the globe,
// no more than the limit, each within the map's bounds, and its fit to a view
// is either none or a finite, positive scale.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const vardix::trackmap::GeoJsonReadResult result = vardix::trackmap::readGeoJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), QStringLiteral("fuzz.geojson"));
    if (!result.map) {
        if (result.error.isEmpty())
            __builtin_trap();
        return 0;
    }
    const GeoBounds bounds = result.map->bounds();
    qsizetype positions = 0;
    for (const MapFeature &feature : result.map->features()) {
        if (feature.shapes.isEmpty())
            __builtin_trap();
        for (const MapShape &shape : feature.shapes) {
            for (const GeoPath &path : shape.paths) {
                positions += path.size();
                for (const QPointF &position : path) {
                    if (!std::isfinite(position.x()) || !std::isfinite(position.y()) || position.x() < bounds.minLon
                        || position.x() > bounds.maxLon || position.y() < bounds.minLat || position.y() > bounds.maxLat
                        || std::abs(position.x()) > 180.0 || std::abs(position.y()) > 90.0)
                        __builtin_trap();
                }
            }
        }
    }
    if (positions > vardix::trackmap::MaxTrackPoints)
        __builtin_trap();
    const auto fit = vardix::trackmap::fitToView(bounds, QSizeF(800, 600));
    if (fit && (!std::isfinite(fit->scale) || !(fit->scale > 0.0)))
        __builtin_trap();
    return 0;
}
