#pragma once

#include "view/surfaceplot/surfacegrid.h"

#include <QtCore/QMutex>
#include <QtCore/QString>

#include <limits>

// Everything the surface's renderer draws from: the table and the view on it.
struct SurfaceRenderState {
    SurfaceGrid grid;
    // Turn about the height axis, degrees.
    double rotation = 0;
    // Turn about the horizontal screen axis, degrees, -90 (edge-on) .. 0 (from above).
    double tilt = -30;
    // 0.5 .. 3.
    double zoom = 1.0;
};

// What the overlay marks on the surface besides its wireframe.
struct SurfaceMarks {
    // Selection corners in cells; the second pair is one past the last selected
    // column and row. Negative: no selection.
    int selX1 = -1;
    int selY1 = -1;
    int selX2 = -1;
    int selY2 = -1;
    // The operating point in header units; NaN in either hides it.
    double activeX = std::numeric_limits<double>::quiet_NaN();
    double activeY = std::numeric_limits<double>::quiet_NaN();
    QString captionX;
    QString captionY;
};

// What one table surface plot shares between its item (GUI thread), its renderer
// and its overlay (render thread). Every field is read and written under `mutex`;
// readers copy what they need and compute outside it.
struct SurfacePlotSharedData {
    QMutex mutex;
    SurfaceRenderState state;
    SurfaceMarks marks;
};
