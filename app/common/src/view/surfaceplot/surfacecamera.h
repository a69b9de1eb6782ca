#pragma once

#include <QtGui/QMatrix4x4>

class QSizeF;

namespace vardix::surface {

// The one camera of the surface plot, shared by drawing, picking and the overlay:
// takes normalised grid coordinates (x, y, height, each 0 .. 1 for the table's box)
// to clip space. Row 0 lies at the top of the picture (the far edge when tilted) and
// column 0 at the left while `rotation` (degrees about the height axis) is 0; `tilt`
// 0 looks straight down, -90 edge-on; `zoom` scales the box.
QMatrix4x4 surfaceCameraMatrix(double zoom, double tilt, double rotation, float aspect);

// Width over height, 1 for an empty height.
float surfaceAspect(const QSizeF &size);

// A point of the grid box on the item: pixels from the item's top left, and the
// normalised device depth (smaller is nearer).
struct ScreenPoint {
    float x = 0;
    float y = 0;
    float depth = 0;
};

ScreenPoint projectToScreen(const QMatrix4x4 &mvp, float x, float y, float z, float width, float height);

} // namespace vardix::surface
