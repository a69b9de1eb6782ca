/*
 * Turns the vehicle's circuit, given in metres around its centre, into GPX and GeoJSON text. Both
 * formats draw the same thinned, closed line; GeoJSON adds short lines across the track, placed on
 * the full set of points. Points become longitude (x) and latitude (y) only after the geometry in
 * metres is done, since lengths and right angles hold there.
 */
#include "lapmaps.h"

#include "syntheticvehicle.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLineF>

namespace {

// Every so many points of the vehicle's circuit are enough to draw it.
constexpr qsizetype pointStep = 4;
constexpr double markHalfWidthM = 15.0;

QString degrees(double value)
{
    // Fixed notation with seven decimals is about a centimetre on the ground, and never an
    // exponent.
    return QString::number(value, 'f', 7);
}

// The circuit's centre line on the globe, closed at the start line.
QList<QPointF> lap(const SyntheticVehicle &vehicle)
{
    const QList<QPointF> metres = vehicle.circuitMetres();
    QList<QPointF> positions;
    for (qsizetype i = 0; i < metres.size(); i += pointStep)
        positions.append(SyntheticVehicle::geoPosition(metres.at(i)));
    // Thinning 2048 points by four leaves 512, and this repeated first point makes 513. The list
    // must not be empty here.
    positions.append(positions.constFirst());
    return positions;
}

QJsonArray position(QPointF geo)
{
    // The trip through text rounds the numbers to seven decimals. Longitude comes first, as
    // GeoJSON demands.
    return {degrees(geo.x()).toDouble(), degrees(geo.y()).toDouble()};
}

QJsonObject lineFeature(const QString &name, const QList<QPointF> &positions)
{
    QJsonArray coordinates;
    for (const QPointF &geo : positions)
        coordinates.append(position(geo));
    return {{"type", "Feature"},
            {"properties", QJsonObject{{"name", name}}},
            {"geometry", QJsonObject{{"type", "LineString"}, {"coordinates", coordinates}}}};
}

// A line across the track where the lap has run the given share of its points.
QJsonObject markFeature(const QString &name, const QList<QPointF> &metres, double share)
{
    // The share must stay below 1, or the index would run past the end. With 2048 points a third
    // gives index 682 and two thirds 1365.
    const qsizetype at = qsizetype(share * double(metres.size()));
    const QLineF along(metres.at(at), metres.at((at + 1) % metres.size()));
    // The normal starts at the same point as the track piece, and at unit length it can be scaled
    // to metres: 15 to either side, 30 in all.
    QLineF across = along.normalVector().unitVector();
    const QPointF offset = (across.p2() - across.p1()) * markHalfWidthM;
    return lineFeature(name, {SyntheticVehicle::geoPosition(metres.at(at) - offset),
                              SyntheticVehicle::geoPosition(metres.at(at) + offset)});
}

} // namespace

namespace vardix::lapmaps {

QByteArray gpx(const SyntheticVehicle &vehicle)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<gpx version=\"1.1\" creator=\"quillarc-lap-maps\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                      "  <metadata><name>"
                      + QByteArray(circuitName) + "</name></metadata>\n  <trk>\n    <name>" + circuitName
                      + "</name>\n    <trkseg>\n";
    // GPX names its coordinates, so latitude is taken from y and longitude from x.
    for (const QPointF &geo : lap(vehicle))
        text += "      <trkpt lat=\"" + degrees(geo.y()).toLatin1() + "\" lon=\"" + degrees(geo.x()).toLatin1() + "\"/>\n";
    return text + "    </trkseg>\n  </trk>\n</gpx>\n";
}

QByteArray geoJson(const SyntheticVehicle &vehicle)
{
    const QList<QPointF> metres = vehicle.circuitMetres();
    const QJsonArray features{
        lineFeature(QStringLiteral("Circuit"), lap(vehicle)),
        markFeature(QStringLiteral("Start/Finish"), metres, 0.0),
        markFeature(QStringLiteral("Sector 2"), metres, 1.0 / 3.0),
        markFeature(QStringLiteral("Sector 3"), metres, 2.0 / 3.0),
    };
    const QJsonObject collection{{"type", "FeatureCollection"}, {"name", circuitName}, {"features", features}};
    return QJsonDocument(collection).toJson(QJsonDocument::Compact);
}

} // namespace vardix::lapmaps
