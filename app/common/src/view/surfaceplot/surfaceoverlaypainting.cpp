/*
 * Draws a finished overlay scene, whose points are already in pixels, through QPainter. Later
 * layers cover earlier ones, so the order of the calls is part of the look. Lines and shapes set
 * pen, brush and antialiasing before they are drawn, because the painter still holds those of the
 * element before.
 */
#include "view/surfaceplot/surfaceoverlaypainting.h"

#include "view/surfaceplot/surfaceoverlayscene.h"

#include <QtGui/QPainter>

namespace vardix::surface {
namespace {

QPen pen(const QColor &colour, qreal width, Qt::PenStyle style = Qt::SolidLine, Qt::PenCapStyle cap = Qt::SquareCap)
{
    return QPen(QBrush(colour), width, style, cap, Qt::BevelJoin);
}

// One element's look: antialiasing, then a pen or a brush (the other left out).
void setStyle(QPainter &painter, bool antialiased, const QPen &strokes, const QBrush &fill = Qt::NoBrush)
{
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setPen(strokes);
    painter.setBrush(fill);
}

void setFill(QPainter &painter, const QColor &colour)
{
    setStyle(painter, true, Qt::NoPen, QBrush(colour));
}

const QColor markerColour(255, 28, 140);

// The order counts where the parts overlap: the arrow covers the drop line, its outline lies over
// its fill, and the dot covers the arrow's tip, which is the same point.
void paintMarker(QPainter &painter, const SurfaceOverlayScene::Marker &marker)
{
    setStyle(painter, false, pen(QColor(255, 28, 140, 210), 1.8, Qt::DashLine));
    painter.drawLine(marker.floor, marker.surface);
    setFill(painter, QColor(255, 28, 140, 220));
    painter.drawPolygon(marker.arrow);
    // The fill argument is left out, which resets the brush: this pass adds the outline and keeps
    // the colour painted before.
    setStyle(painter, true, pen(QColor(255, 255, 255, 180), 1));
    painter.drawPolygon(marker.arrow);
    setFill(painter, markerColour);
    painter.drawEllipse(marker.surface, 3.5, 3.5);
    setStyle(painter, true, pen(QColor(255, 28, 140, 200), 1.5, Qt::DashLine));
    for (const QPolygonF &run : marker.crossSections)
        painter.drawPolyline(run);
}

// An origin is the left end of the text's baseline, as drawText() takes it. It was worked out from
// font metrics, so labels sit right only when `font` is the one measured.
void paintLabels(QPainter &painter, const std::vector<SurfaceOverlayScene::Label> &labels, const QFont &font,
                 const QColor &colour)
{
    painter.setFont(font);
    painter.setPen(colour);
    for (const SurfaceOverlayScene::Label &label : labels)
        painter.drawText(label.origin, label.text);
}

} // namespace

OverlayFonts overlayFonts(const QFont &base)
{
    OverlayFonts fonts{base, base};
    fonts.caption.setPixelSize(11);
    fonts.caption.setWeight(QFont::Normal);
    // Copied after the weight was set, so ticks are of normal weight even when the base font is
    // bold.
    fonts.tick = fonts.caption;
    fonts.tick.setPixelSize(9);
    return fonts;
}

void paintOverlayScene(QPainter &painter, const SurfaceOverlayScene &scene, const OverlayFonts &fonts)
{
    painter.save();
    // The floor is empty when one of its corners had no finite position.
    if (!scene.floor.isEmpty()) {
        setStyle(painter, false, pen(QColor(60, 60, 60), 1));
        painter.drawPolygon(scene.floor, Qt::OddEvenFill);
    }
    setStyle(painter, true, pen(QColor(0, 0, 0, 210), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(scene.wireframe.data(), int(scene.wireframe.size()));

    setStyle(painter, true, pen(QColor(0, 128, 255, 200), 1.5));
    painter.drawLines(scene.selectionLines.data(), int(scene.selectionLines.size()));
    for (const QPointF &point : scene.selectedPoints) {
        // Set again for each point, because the dot of the previous one leaves a brush and no pen
        // behind.
        setStyle(painter, true, pen(QColor(0, 128, 255, 240), 2));
        painter.drawEllipse(point, 6, 6);
        setFill(painter, QColor(80, 180, 255, 230));
        painter.drawEllipse(point, 3, 3);
    }
    if (scene.marker)
        paintMarker(painter, *scene.marker);

    painter.setRenderHint(QPainter::Antialiasing, false);
    paintLabels(painter, scene.tickLabels, fonts.tick, QColor(150, 150, 150));
    paintLabels(painter, scene.captions, fonts.caption, QColor(200, 200, 200));
    painter.restore();
}

} // namespace vardix::surface
