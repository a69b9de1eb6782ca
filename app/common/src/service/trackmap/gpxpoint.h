#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

// One point of a GPX file as the track map draws it. QML reads its fields from
// the QVariant that holds it.
struct GpxPoint
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double lat MEMBER lat)
    Q_PROPERTY(double lon MEMBER lon)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString description MEMBER description)

public:
    QString name;
    double lat = 0.0;
    double lon = 0.0;
    QString type; // one of the kinds below
    QString description;

    static inline const QString Waypoint = QStringLiteral("waypoint");
    static inline const QString RoutePoint = QStringLiteral("routepoint");
    static inline const QString TrackPoint = QStringLiteral("trackpoint");

    bool operator==(const GpxPoint &) const = default;
};

Q_DECLARE_METATYPE(GpxPoint)
