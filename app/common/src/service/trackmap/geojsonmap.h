#pragma once

#include "service/trackmap/geobounds.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QPointF>
#include <QtCore/QString>

// A path of positions, x the longitude and y the latitude in degrees.
using GeoPath = QList<QPointF>;

// What the track map draws of a geometry: an open line, or a polygon whose
// rings are filled together and each closed.
struct MapShape
{
    enum class Kind { Line, Polygon };

    Kind kind = Kind::Line;
    QList<GeoPath> paths; // one for a line; the rings of a polygon

    bool operator==(const MapShape &) const = default;
};

// A map feature that draws something, with the name its colour follows.
struct MapFeature
{
    QString name;
    QList<MapShape> shapes;

    bool operator==(const MapFeature &) const = default;
};

// A track map read from a GeoJSON document: its title, the features that draw
// something, in document order, and the bounds of every position read (those
// of features that draw nothing, such as points, included). QML reads the
// title and the bounds.
class GeoJsonMap
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(GeoBounds bounds READ bounds CONSTANT)

public:
    GeoJsonMap() = default;
    GeoJsonMap(QString name, QList<MapFeature> features, GeoBounds bounds)
        : m_name(std::move(name))
        , m_features(std::move(features))
        , m_bounds(bounds)
    {
    }

    QString name() const { return m_name; }
    const QList<MapFeature> &features() const { return m_features; }
    GeoBounds bounds() const { return m_bounds; }

    bool operator==(const GeoJsonMap &) const = default;

private:
    QString m_name;
    QList<MapFeature> m_features;
    GeoBounds m_bounds;
};

Q_DECLARE_METATYPE(GeoJsonMap)
