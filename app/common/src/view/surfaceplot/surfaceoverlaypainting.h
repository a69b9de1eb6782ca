#pragma once

#include <QtGui/QFont>

class QPainter;

namespace vardix::surface {

struct SurfaceOverlayScene;

// The overlay's two fonts, made from the painter's: captions at 11 pixels in normal
// weight, tick labels the same at 9 pixels.
struct OverlayFonts {
    QFont caption;
    QFont tick;
};

OverlayFonts overlayFonts(const QFont &base);

// Paints the scene in the overlay's styles, in order: floor, wireframe, selection,
// marker, tick labels, captions. Leaves the painter's state as it found it.
void paintOverlayScene(QPainter &painter, const SurfaceOverlayScene &scene, const OverlayFonts &fonts);

} // namespace vardix::surface
