#pragma once

#include <QtCore/QPoint>

#include <optional>

class QSizeF;
struct SurfaceRenderState;

namespace vardix::surface {

// A cell of the table as the model numbers it.
struct SurfaceCell {
    int column = -1;
    int row = -1;

    friend bool operator==(const SurfaceCell &, const SurfaceCell &) = default;
};

// The cell whose grid point lies nearest to `at` (item pixels) on an item of `size`,
// within `radius` pixels; of points equally near, the one nearer the viewer. None for
// an invalid grid. A table of one row (column) reports row (column) 0.
std::optional<SurfaceCell> pickCell(const SurfaceRenderState &view, const QSizeF &size, QPoint at, float radius);

} // namespace vardix::surface
