#pragma once

#include <QtCore/QMetaType>

// The smallest longitude and latitude range holding every position added; it
// starts inverted (nothing added), so that the first position sets it.
struct GeoBounds
{
    Q_GADGET
    Q_PROPERTY(double minLon MEMBER minLon)
    Q_PROPERTY(double maxLon MEMBER maxLon)
    Q_PROPERTY(double minLat MEMBER minLat)
    Q_PROPERTY(double maxLat MEMBER maxLat)

public:
    double minLon = 180.0;
    double maxLon = -180.0;
    double minLat = 90.0;
    double maxLat = -90.0;

    void include(double lon, double lat)
    {
        minLon = lon < minLon ? lon : minLon;
        maxLon = lon > maxLon ? lon : maxLon;
        minLat = lat < minLat ? lat : minLat;
        maxLat = lat > maxLat ? lat : maxLat;
    }
    void include(const GeoBounds &other)
    {
        if (!other.isEmpty()) {
            include(other.minLon, other.minLat);
            include(other.maxLon, other.maxLat);
        }
    }
    bool isEmpty() const { return minLon > maxLon || minLat > maxLat; }

    bool operator==(const GeoBounds &) const = default;
};

Q_DECLARE_METATYPE(GeoBounds)
