#pragma once

#include "service/trackmap/geojsonmap.h"
#include "service/trackmap/gpxtrack.h"
#include "service/trackmap/maprules.h"

#include <QtCore/QSizeF>
#include <QtGui/QColor>

class QPainter;

namespace vardix::trackmap {

// The look's colours a map feature can take (see featureColour) and the
// colour of waypoint labels (the foreground).
struct MapColours
{
    QColor foreground;
    QColor primary;
    QColor good;
    QColor borderAlt;
};

// Everything one picture of the map shows.
struct MapPicture
{
    GeoJsonMap geoJson;
    GpxTrack gpx;
    bool connectWaypoints = true;
    MapFit fit;
    MapColours colours;
};

// Paints the GeoJSON features (polygons filled blue, every shape stroked 3 px
// in its name's colour), then the GPX line (2 px grey, see joinsGpxPoints) and
// a marker with a label at every waypoint and route point. Leaves what lies
// under the map as it is.
void paintMap(QPainter &painter, const MapPicture &picture, QSizeF size);

} // namespace vardix::trackmap
