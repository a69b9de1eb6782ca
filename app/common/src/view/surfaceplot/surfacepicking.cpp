/*
 * Finds the table cell under a pixel by projecting the grid points through the camera and keeping
 * the nearest one within reach. The depth from the same projection settles ties, so where the
 * surface folds over itself the point in front wins.
 */
#include "view/surfaceplot/surfacepicking.h"

#include "view/surfaceplot/surfacecamera.h"
#include "view/surfaceplot/surfacerenderstate.h"

#include <QtCore/QSizeF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vardix::surface {
namespace {

// Distances that agree to five digits count as a tie (the + 1 keeps 0 comparable).
bool sameDistance(float a, float b)
{
    // Relative test: squared distances 100 and 100.001 tie, as 0.001 * 100000 = 100 is below 101,
    // while 100 and 100.002 do not.
    return std::abs((a + 1.0f) - (b + 1.0f)) * 100000.0f <= std::min(std::abs(a + 1.0f), std::abs(b + 1.0f));
}

} // namespace

std::optional<SurfaceCell> pickCell(const SurfaceRenderState &view, const QSizeF &size, QPoint at, float radius)
{
    if (!view.grid.valid)
        return std::nullopt;
    // Taken from the original grid, because the spread copy searched below may hold more columns
    // or rows than the table; a hit there must map back to index 0.
    const bool singleColumn = view.grid.xValues.size() == 1;
    const bool singleRow = view.grid.yValues.size() == 1;
    const SurfaceGrid grid = spreadSingleRowOrColumn(view.grid);
    const GridPlacement place(grid);
    const QMatrix4x4 mvp = surfaceCameraMatrix(view.zoom, view.tilt, view.rotation, surfaceAspect(size));
    const float width = float(size.width());
    const float height = float(size.height());
    const float reach = std::max(radius, 0.0f);

    float bestDistance = std::numeric_limits<float>::max();
    float bestDepth = std::numeric_limits<float>::max();
    std::optional<SurfaceCell> best;
    for (int column = 0; column < grid.xValues.size(); ++column) {
        for (int row = 0; row < grid.yValues.size(); ++row) {
            const ScreenPoint point =
                projectToScreen(mvp, place.column(column), place.row(row), place.cellHeight(column, row), width, height);
            const float dx = point.x - float(at.x());
            const float dy = point.y - float(at.y());
            const float distance = dx * dx + dy * dy;
            // Written negated so that a NaN distance is skipped too. A radius of 0 still accepts
            // an exact hit.
            if (!(distance <= reach * reach))
                continue;
            if (distance < bestDistance || (sameDistance(distance, bestDistance) && point.depth < bestDepth)) {
                bestDistance = distance;
                bestDepth = point.depth;
                best = SurfaceCell{singleColumn ? 0 : column, singleRow ? 0 : row};
            }
        }
    }
    return best;
}

} // namespace vardix::surface
