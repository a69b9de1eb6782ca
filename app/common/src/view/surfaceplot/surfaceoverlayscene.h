#pragma once

#include "view/surfaceplot/surfacerenderstate.h"

#include <QtCore/QLineF>
#include <QtCore/QPointF>
#include <QtGui/QPolygonF>

#include <optional>
#include <vector>

class QFontMetrics;
class QSizeF;

namespace vardix::surface {

// What the overlay over the surface shows, in item pixels, before it is painted.
// Points that project to no finite position are left out (lines through them too).
struct SurfaceOverlayScene {
    struct Label {
        QString text;
        // Where the text's baseline starts.
        QPointF origin;
    };
    struct Marker {
        // The operating point on the surface and below it on the floor.
        QPointF surface;
        QPointF floor;
        // A downward arrow whose tip touches `surface`.
        QPolygonF arrow;
        // Runs of the two cross-sections through the point, along x then along y.
        std::vector<QPolygonF> crossSections;
    };

    QPolygonF floor;
    std::vector<QLineF> wireframe;
    std::vector<QLineF> selectionLines;
    std::vector<QPointF> selectedPoints;
    std::optional<Marker> marker;
    std::vector<Label> tickLabels;
    std::vector<Label> captions;
};

// The overlay's content for `marks` on the surface `view` on an item of `size`. The
// metrics are those of the tick label and caption fonts. Empty for an invalid grid.
SurfaceOverlayScene buildOverlayScene(const SurfaceRenderState &view, const SurfaceMarks &marks, const QSizeF &size,
                                      const QFontMetrics &tickMetrics, const QFontMetrics &captionMetrics);

} // namespace vardix::surface
