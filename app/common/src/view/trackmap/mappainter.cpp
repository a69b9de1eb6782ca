/*
 * Draws one map picture in a single pass through a short-lived painter object. Each position goes
 * from longitude and latitude through the projection and the picture's fit to view pixels, so line
 * widths, markers and labels keep their pixel size at every map scale. Features are painted in
 * list order, then the GPX line, then the markers, and later items cover earlier ones. The
 * caller's painter keeps the pen, brush, font and render hints that were set last.
 */
#include "view/trackmap/mappainter.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>

#include <algorithm>

namespace {

using namespace vardix::trackmap;

const QColor polygonFill(Qt::blue);
const QColor gpxLineColour(0xAA, 0xAA, 0xAA);
const QColor labelBackground(0, 0, 0, 128);
constexpr double featureLineWidth = 3.0;
constexpr double gpxLineWidth = 2.0;
constexpr qsizetype lineRunPoints = 256;
constexpr double markerRadius = 6.0;
constexpr double markerOutlineWidth = 2.0;
constexpr int labelFontPixels = 12;
constexpr double labelHeight = 14.0;

// Lines as a drawing canvas strokes them by default: flat ends, mitred corners.
QPen linePen(const QColor &colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QColor colourOf(FeatureColour colour, const MapColours &colours)
{
    switch (colour) {
    case FeatureColour::Primary:
        return colours.primary;
    case FeatureColour::Good:
        return colours.good;
    case FeatureColour::BorderAlt:
        return colours.borderAlt;
    case FeatureColour::Foreground:
        // Foreground shares the return below the switch, which also serves a value outside the
        // enumeration.
        break;
    }
    return colours.foreground;
}

// Keeps references to the painter and the picture, so both must outlive it; paintMap uses it as a
// temporary within one call.
class MapPainter
{
public:
    MapPainter(QPainter &painter, const MapPicture &picture, QSizeF size)
        : m_painter(painter)
        , m_picture(picture)
        , m_size(size)
    {
    }

    void paint()
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
        for (const MapFeature &feature : m_picture.geoJson.features())
            paintFeature(feature);
        paintGpx();
    }

private:
    QPointF place(double lon, double lat) const { return toView(project(lon, lat), m_picture.fit, m_size); }

    QPolygonF placed(const GeoPath &path) const
    {
        QPolygonF polygon;
        polygon.reserve(path.size());
        for (const QPointF &position : path)
            polygon.append(place(position.x(), position.y()));
        return polygon;
    }

    // Stroked in short runs, which fills far faster than one long outline; runs
    // share a segment, so that every corner is joined within one of them.
    void strokeLine(const QPolygonF &line, const QPen &pen)
    {
        m_painter.setPen(pen);
        m_painter.setBrush(Qt::NoBrush);
        // The step is two points less than a run, so neighbouring runs have two points in common.
        // With 300 points the first run covers 0 to 255 and the second 254 to 299: corner 254 is
        // joined in the first, corner 255 in the second. A line with fewer than two points draws
        // nothing.
        for (qsizetype start = 0; start + 1 < line.size(); start += lineRunPoints - 2)
            m_painter.drawPolyline(line.constData() + start, int(std::min(lineRunPoints, line.size() - start)));
    }

    void paintFeature(const MapFeature &feature)
    {
        const QPen pen = linePen(colourOf(featureColour(feature.name), m_picture.colours), featureLineWidth);
        for (const MapShape &shape : feature.shapes) {
            if (shape.kind == MapShape::Kind::Line) {
                for (const GeoPath &line : shape.paths)
                    strokeLine(placed(line), pen);
                continue;
            }
            QPainterPath polygon;
            // Rings run opposite ways round their holes: only the non-zero rule leaves holes open.
            polygon.setFillRule(Qt::WindingFill);
            for (const GeoPath &ring : shape.paths) {
                polygon.addPolygon(placed(ring));
                // Closing gives the outline a mitred corner where the ring starts and ends,
                // instead of two flat ends, and keeps the next ring separate.
                polygon.closeSubpath();
            }
            m_painter.fillPath(polygon, polygonFill);
            m_painter.strokePath(polygon, pen);
        }
    }

    void paintGpx()
    {
        const QList<GpxPoint> &points = m_picture.gpx.points();
        // The line runs through points of every type in list order, waypoints included; only the
        // markers below leave track points out.
        if (joinsGpxPoints(points, m_picture.connectWaypoints)) {
            QPolygonF line;
            line.reserve(points.size());
            for (const GpxPoint &point : points)
                line.append(place(point.lon, point.lat));
            strokeLine(line, linePen(gpxLineColour, gpxLineWidth));
        }
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(labelFontPixels);
        m_painter.setFont(font);
        // Measured from the very font set on the painter, so that the label background fits the
        // text drawn on it.
        const QFontMetricsF metrics(font);
        for (const GpxPoint &point : points) {
            if (point.type != GpxPoint::TrackPoint)
                paintMarker(point, metrics);
        }
    }

    void paintMarker(const GpxPoint &point, const QFontMetricsF &metrics)
    {
        const QPointF at = place(point.lon, point.lat);
        m_painter.setPen(linePen(Qt::white, markerOutlineWidth));
        m_painter.setBrush(waypointColour(point.name));
        // The outline straddles the circle's edge, so the marker reaches 6 + 1 = 7 px from its
        // centre, 3 px short of the label background.
        m_painter.drawEllipse(at, markerRadius, markerRadius);
        // Leaves 2 px beside the text on both sides: a name 30 px wide gets a box from x + 10 to x
        // + 44, with its text from x + 12 to x + 42.
        m_painter.fillRect(QRectF(at.x() + 10, at.y() - 8, metrics.horizontalAdvance(point.name) + 4, labelHeight),
                           labelBackground);
        m_painter.setPen(m_picture.colours.foreground);
        // Only the top left corner places the text; the view-sized rectangle just gives it room.
        m_painter.drawText(QRectF(at.x() + 12, at.y() - 6, m_size.width(), m_size.height()), Qt::AlignLeft | Qt::AlignTop,
                           point.name);
    }

    QPainter &m_painter;
    const MapPicture &m_picture;
    const QSizeF m_size;
};

} // namespace

namespace vardix::trackmap {

void paintMap(QPainter &painter, const MapPicture &picture, QSizeF size)
{
    MapPainter(painter, picture, size).paint();
}

} // namespace vardix::trackmap
