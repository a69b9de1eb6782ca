#pragma once

#include "service/trackmap/geojsonmap.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

namespace vardix::trackmap {

struct GeoJsonReadResult
{
    std::optional<GeoJsonMap> map; // empty on failure
    QString error;                 // why, or empty when the file could not be read at all
};

// Reads a feature collection: a JSON object with a "features" array, each
// feature with a "geometry" ("coordinates" in longitude, latitude order, or
// "geometries" for a collection) and optional "properties", whose "Name", else
// "name", names it; the document's own "name" is the map's title.
// A position that is not two finite numbers within ±180 and ±90 is left out. A
// feature whose geometry is null, or not shaped as its type requires, is
// skipped. Types are matched case-sensitively; others draw and bound nothing.
// `source` names the document in the "Too many points" error.
GeoJsonReadResult readGeoJson(const QByteArray &json, const QString &source);

// Reads the file at a "file:" URL or local path whole, then as above; a file
// that cannot be read gives no map and no error.
GeoJsonReadResult readGeoJsonFile(const QString &fileUrl);

} // namespace vardix::trackmap
