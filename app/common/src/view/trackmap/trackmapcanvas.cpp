/*
 * Holds the inputs of the map as properties and, on each paint, gathers them into one picture that
 * it hands to paintMap with the item's size. The setters pass their new value to updateProperty
 * with the matching change signal and return its result; none of them requests a repaint here, so
 * a changed value shows only at the next paint.
 */
#include "view/trackmap/trackmapcanvas.h"

#include "service/channels/propertysetter.h"
#include "view/trackmap/mappainter.h"

using namespace vardix::trackmap;

TrackMapCanvas::TrackMapCanvas(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void TrackMapCanvas::paint(QPainter *painter)
{
    ++m_paintCount;
    // A variant that holds nothing, or a type that cannot be converted, yields a
    // default-constructed map or track. The values are matched to the fields by position: the
    // order must follow MapPicture and MapColours, and two swapped colours would still compile.
    const MapPicture picture{m_geoJson.value<GeoJsonMap>(),
                             m_gpxTrack.value<GpxTrack>(),
                             m_connectGpxWaypoints,
                             MapFit{m_mapScale, QPointF(m_centerProjX, m_centerProjY)},
                             {m_foregroundColor, m_primaryColor, m_goodColor, m_borderAltColor}};
    paintMap(*painter, picture, size());
}

bool TrackMapCanvas::set_geoJson(const QVariant &geoJson)
{
    return updateProperty(m_geoJson, geoJson, this, &TrackMapCanvas::geoJsonChanged);
}

bool TrackMapCanvas::set_gpxTrack(const QVariant &gpxTrack)
{
    return updateProperty(m_gpxTrack, gpxTrack, this, &TrackMapCanvas::gpxTrackChanged);
}

bool TrackMapCanvas::set_connectGpxWaypoints(bool connectGpxWaypoints)
{
    return updateProperty(m_connectGpxWaypoints, connectGpxWaypoints, this, &TrackMapCanvas::connectGpxWaypointsChanged);
}

bool TrackMapCanvas::set_mapScale(double mapScale)
{
    return updateProperty(m_mapScale, mapScale, this, &TrackMapCanvas::mapScaleChanged);
}

bool TrackMapCanvas::set_centerProjX(double centerProjX)
{
    return updateProperty(m_centerProjX, centerProjX, this, &TrackMapCanvas::centerProjXChanged);
}

bool TrackMapCanvas::set_centerProjY(double centerProjY)
{
    return updateProperty(m_centerProjY, centerProjY, this, &TrackMapCanvas::centerProjYChanged);
}

bool TrackMapCanvas::set_foregroundColor(const QColor &foregroundColor)
{
    return updateProperty(m_foregroundColor, foregroundColor, this, &TrackMapCanvas::foregroundColorChanged);
}

bool TrackMapCanvas::set_primaryColor(const QColor &primaryColor)
{
    return updateProperty(m_primaryColor, primaryColor, this, &TrackMapCanvas::primaryColorChanged);
}

bool TrackMapCanvas::set_goodColor(const QColor &goodColor)
{
    return updateProperty(m_goodColor, goodColor, this, &TrackMapCanvas::goodColorChanged);
}

bool TrackMapCanvas::set_borderAltColor(const QColor &borderAltColor)
{
    return updateProperty(m_borderAltColor, borderAltColor, this, &TrackMapCanvas::borderAltColorChanged);
}
