#pragma once

#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtQuick/QQuickPaintedItem>

// The map under the track map view: a GeoJSON map (a GeoJsonMap, or nothing)
// and a GPX track (a GpxTrack, or nothing), placed by the fit the view holds.
// It paints only when its update() is called, never because a property
// changed, so that the view decides when the map is worth repainting.
class TrackMapCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QVariant geoJson READ geoJson WRITE set_geoJson NOTIFY geoJsonChanged)
    Q_PROPERTY(QVariant gpxTrack READ gpxTrack WRITE set_gpxTrack NOTIFY gpxTrackChanged)
    Q_PROPERTY(bool connectGpxWaypoints READ connectGpxWaypoints WRITE set_connectGpxWaypoints NOTIFY connectGpxWaypointsChanged)
    Q_PROPERTY(double mapScale READ mapScale WRITE set_mapScale NOTIFY mapScaleChanged)
    Q_PROPERTY(double centerProjX READ centerProjX WRITE set_centerProjX NOTIFY centerProjXChanged)
    Q_PROPERTY(double centerProjY READ centerProjY WRITE set_centerProjY NOTIFY centerProjYChanged)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE set_foregroundColor NOTIFY foregroundColorChanged)
    Q_PROPERTY(QColor primaryColor READ primaryColor WRITE set_primaryColor NOTIFY primaryColorChanged)
    Q_PROPERTY(QColor goodColor READ goodColor WRITE set_goodColor NOTIFY goodColorChanged)
    Q_PROPERTY(QColor borderAltColor READ borderAltColor WRITE set_borderAltColor NOTIFY borderAltColorChanged)
    // How many times the map has been painted: what a view costs while only
    // the vehicle moves.
    Q_PROPERTY(int paintCount READ paintCount)

public:
    explicit TrackMapCanvas(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

    QVariant geoJson() const { return m_geoJson; }
    QVariant gpxTrack() const { return m_gpxTrack; }
    bool connectGpxWaypoints() const { return m_connectGpxWaypoints; }
    double mapScale() const { return m_mapScale; }
    double centerProjX() const { return m_centerProjX; }
    double centerProjY() const { return m_centerProjY; }
    QColor foregroundColor() const { return m_foregroundColor; }
    QColor primaryColor() const { return m_primaryColor; }
    QColor goodColor() const { return m_goodColor; }
    QColor borderAltColor() const { return m_borderAltColor; }
    int paintCount() const { return m_paintCount; }

public slots:
    bool set_geoJson(const QVariant &geoJson);
    bool set_gpxTrack(const QVariant &gpxTrack);
    bool set_connectGpxWaypoints(bool connectGpxWaypoints);
    bool set_mapScale(double mapScale);
    bool set_centerProjX(double centerProjX);
    bool set_centerProjY(double centerProjY);
    bool set_foregroundColor(const QColor &foregroundColor);
    bool set_primaryColor(const QColor &primaryColor);
    bool set_goodColor(const QColor &goodColor);
    bool set_borderAltColor(const QColor &borderAltColor);

signals:
    void geoJsonChanged(const QVariant &geoJson);
    void gpxTrackChanged(const QVariant &gpxTrack);
    void connectGpxWaypointsChanged(bool connectGpxWaypoints);
    void mapScaleChanged(double mapScale);
    void centerProjXChanged(double centerProjX);
    void centerProjYChanged(double centerProjY);
    void foregroundColorChanged(const QColor &foregroundColor);
    void primaryColorChanged(const QColor &primaryColor);
    void goodColorChanged(const QColor &goodColor);
    void borderAltColorChanged(const QColor &borderAltColor);

private:
    QVariant m_geoJson;
    QVariant m_gpxTrack;
    bool m_connectGpxWaypoints = true;
    double m_mapScale = 1.0;
    double m_centerProjX = 0.0;
    double m_centerProjY = 0.0;
    QColor m_foregroundColor;
    QColor m_primaryColor;
    QColor m_goodColor;
    QColor m_borderAltColor;
    // Counted while the scene graph paints, with the GUI thread waiting.
    int m_paintCount = 0;
};
