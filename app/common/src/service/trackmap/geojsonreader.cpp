/*
 * Turns GeoJSON bytes into drawable lines and polygons with their bounds. readGeoJsonFile() loads
 * a file and passes its bytes to readGeoJson(), which parses them and gives the document to a
 * FeatureWalker. For each feature addGeometry() acts by geometry type, calling itself for
 * collections, while path() and paths() unpack the coordinate arrays. Positions all end in
 * addPosition(), which checks, counts and bounds them. The position count runs on from feature to
 * feature, so a walker serves one document.
 */
#include "service/trackmap/geojsonreader.h"

#include "service/localfiles/localfile.h"
#include "service/trackmap/trackfile.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QStringList>

#include <cmath>
#include <optional>

namespace {

// A JSON value as text, the way a script engine turns it into a string.
QString scriptText(const QJsonValue &value)
{
    // Null and undefined become empty text and arrays are joined recursively: [1.5, null, "a"]
    // gives "1.5,,a".
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array: {
        QStringList items;
        for (const QJsonValue item : value.toArray())
            items.append(scriptText(item));
        return items.join(u',');
    }
    case QJsonValue::Object:
        return QStringLiteral("[object Object]");
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

// The "Name" property, else the "name" property, trimmed; empty when neither is set.
QString featureName(const QJsonValue &properties)
{
    // Properties that are null or no object convert to an empty object, which ends in an empty
    // name.
    const QJsonObject object = properties.toObject();
    for (const QLatin1StringView key : {QLatin1StringView("Name"), QLatin1StringView("name")}) {
        const QJsonValue name = object.value(key);
        // Only a missing or null "Name" falls through to "name"; an empty string counts as set and
        // leaves the feature unnamed.
        if (!name.isUndefined() && !name.isNull())
            return scriptText(name).trimmed();
    }
    return {};
}

// Walks the features of one document, collecting what draws and the bounds.
class FeatureWalker
{
public:
    explicit FeatureWalker(const QString &source)
        : m_source(source)
    {
    }

    vardix::trackmap::GeoJsonReadResult read(const QJsonObject &document);

private:
    // Adds the geometry's positions to the feature being read; false when it is
    // not shaped as its type requires.
    bool addGeometry(const QJsonValue &geometry, QList<MapShape> &shapes);
    // The usable positions of an array of positions; none when it is no array.
    std::optional<GeoPath> path(const QJsonValue &positions);
    // An array of arrays of positions; none when either level is no array.
    std::optional<QList<GeoPath>> paths(const QJsonValue &arrays);
    void addPosition(const QJsonValue &position, GeoPath *path);

    QString m_source;
    // Bounds of the current feature alone, merged into the document's bounds once its geometry
    // proves well shaped.
    GeoBounds m_featureBounds;
    // Usable positions met in the whole document, those of features later skipped included; never
    // reset.
    qsizetype m_positions = 0;
};

vardix::trackmap::GeoJsonReadResult FeatureWalker::read(const QJsonObject &document)
{
    const QJsonValue features = document.value(QLatin1StringView("features"));
    if (!features.isArray())
        return {std::nullopt, QStringLiteral("The document has no \"features\" array")};
    QList<MapFeature> drawn;
    GeoBounds bounds;
    for (const QJsonValue feature : features.toArray()) {
        const QJsonObject object = feature.toObject();
        QList<MapShape> shapes;
        // Starts afresh so that a malformed feature, whose first positions may already be
        // included, leaves no trace in the document's bounds.
        m_featureBounds = GeoBounds();
        const bool wellShaped = addGeometry(object.value(QLatin1StringView("geometry")), shapes);
        // Tested before the shape, because past the limit the paths are cut short, and a skipped
        // feature can cross the limit too.
        if (m_positions > vardix::trackmap::MaxTrackPoints)
            return {std::nullopt, QStringLiteral("Too many points: %1").arg(m_source)};
        if (!wellShaped)
            continue;
        // Done even when there are no shapes, so a lone point still widens the map's bounds.
        bounds.include(m_featureBounds);
        if (!shapes.isEmpty())
            drawn.append({featureName(object.value(QLatin1StringView("properties"))), std::move(shapes)});
    }
    // A document without a "name" gets an empty title. Unlike a feature's name, the title is not
    // trimmed.
    return {GeoJsonMap(scriptText(document.value(QLatin1StringView("name"))), std::move(drawn), bounds), {}};
}

bool FeatureWalker::addGeometry(const QJsonValue &geometry, QList<MapShape> &shapes)
{
    if (!geometry.isObject())
        return false;
    const QJsonObject object = geometry.toObject();
    const QString type = object.value(QLatin1StringView("type")).toString();
    const QJsonValue coordinates = object.value(QLatin1StringView("coordinates"));
    if (type == u"Point") {
        // No path is passed, so the point only widens the bounds. An unusable position is ignored
        // and the feature still counts as well shaped.
        addPosition(coordinates, nullptr);
    } else if (type == u"MultiPoint") {
        // The path itself is thrown away; reading it has already put the positions into the
        // bounds.
        return path(coordinates).has_value();
    } else if (type == u"LineString") {
        auto line = path(coordinates);
        if (!line)
            return false;
        // Appended whatever its length: when every position was left out, the line has an empty
        // path.
        shapes.append({MapShape::Kind::Line, {std::move(*line)}});
    } else if (type == u"MultiLineString") {
        auto lines = paths(coordinates);
        if (!lines)
            return false;
        // Each line becomes a shape of its own, whereas the rings of a polygon stay together in
        // one shape to be filled as one.
        for (GeoPath &line : *lines)
            shapes.append({MapShape::Kind::Line, {std::move(line)}});
    } else if (type == u"Polygon") {
        auto rings = paths(coordinates);
        if (!rings)
            return false;
        shapes.append({MapShape::Kind::Polygon, std::move(*rings)});
    } else if (type == u"MultiPolygon") {
        if (!coordinates.isArray())
            return false;
        for (const QJsonValue polygon : coordinates.toArray()) {
            auto rings = paths(polygon);
            // Polygons appended earlier stay in `shapes`; that does no harm, as read() drops the
            // whole list when the result is false.
            if (!rings)
                return false;
            shapes.append({MapShape::Kind::Polygon, std::move(*rings)});
        }
    } else if (type == u"GeometryCollection") {
        const QJsonValue members = object.value(QLatin1StringView("geometries"));
        if (!members.isArray())
            return false;
        for (const QJsonValue member : members.toArray()) {
            // A member may itself be a collection. One malformed member rejects the whole feature,
            // however deep it lies.
            if (!addGeometry(member, shapes))
                return false;
        }
    }
    // A missing or unknown type also arrives here: well shaped, but with no shapes and no bounds.
    return true;
}

std::optional<GeoPath> FeatureWalker::path(const QJsonValue &positions)
{
    if (!positions.isArray())
        return std::nullopt;
    GeoPath result;
    // An unusable position is left out without failing the path, so its neighbours become
    // adjacent.
    for (const QJsonValue position : positions.toArray())
        addPosition(position, &result);
    return result;
}

std::optional<QList<GeoPath>> FeatureWalker::paths(const QJsonValue &arrays)
{
    if (!arrays.isArray())
        return std::nullopt;
    QList<GeoPath> result;
    for (const QJsonValue member : arrays.toArray()) {
        auto memberPath = path(member);
        // One member that is no array fails them all, though positions of earlier members remain
        // counted in m_positions.
        if (!memberPath)
            return std::nullopt;
        result.append(std::move(*memberPath));
    }
    return result;
}

void FeatureWalker::addPosition(const QJsonValue &position, GeoPath *path)
{
    // Anything but an array converts to an empty one and fails the size test. Numbers after the
    // first two, such as an altitude, are ignored.
    const QJsonArray numbers = position.toArray();
    if (numbers.size() < 2 || !numbers.at(0).isDouble() || !numbers.at(1).isDouble())
        return;
    const double lon = numbers.at(0).toDouble();
    const double lat = numbers.at(1).toDouble();
    // The limits themselves pass: 180 is a longitude, 180.1 is not. Positions rejected here do not
    // count towards the limit.
    if (!std::isfinite(lon) || !std::isfinite(lat) || std::abs(lon) > 180.0 || std::abs(lat) > 90.0)
        return;
    // Past the limit positions are only counted, so that memory stays bounded
    // until the reading stops at the end of the feature.
    if (++m_positions > vardix::trackmap::MaxTrackPoints)
        return;
    m_featureBounds.include(lon, lat);
    if (path)
        path->append(QPointF(lon, lat));
}

} // namespace

namespace vardix::trackmap {

GeoJsonReadResult readGeoJson(const QByteArray &json, const QString &source)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return {std::nullopt, QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset)};
    // A top-level array parses without error but gives an empty object here, so it ends in the
    // error about the missing "features" array.
    return FeatureWalker(source).read(document.object());
}

GeoJsonReadResult readGeoJsonFile(const QString &fileUrl)
{
    const localfiles::FileBytes file = localfiles::readRegularFile(localFilePath(fileUrl), MaxTrackFileBytes);
    switch (file.status) {
    case localfiles::FileBytes::Status::Unreadable:
        return {};
    case localfiles::FileBytes::Status::TooLarge:
        return {std::nullopt, QStringLiteral("File too large: %1").arg(fileUrl)};
    case localfiles::FileBytes::Status::Read:
        break;
    }
    // The URL as the caller gave it, not the converted local path, names the document in errors.
    return readGeoJson(file.bytes, fileUrl);
}

} // namespace vardix::trackmap
