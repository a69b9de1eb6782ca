/*
 * Turns a grid into a coloured triangle strip and caches it. SurfaceFrame::take() stores the
 * shared state and marks the mesh stale when the grid differs; mesh() rebuilds it when next asked,
 * so several changes in between cost one rebuild. The normalised height of a vertex alone decides
 * its colour.
 */
#include "view/surfaceplot/surfacemesh.h"

#include <array>

namespace vardix::surface {
namespace {

struct RampStop {
    float position;
    int red;
    int green;
    int blue;
};

constexpr std::array<RampStop, 5> rampStops{{
    {0.0f, 0, 255, 255},
    {0.25f, 0, 255, 0},
    {0.5f, 255, 255, 0},
    {0.75f, 255, 165, 0},
    {1.0f, 255, 0, 0},
}};

// Truncated towards zero, as the colour's bytes are.
int blend(int from, int to, float f)
{
    return int(float(to - from) * f + float(from));
}

// Lists compare by their contents' bits: the same cells read anew, NaN among them,
// would only give the same mesh again.
bool sameGrid(const SurfaceGrid &a, const SurfaceGrid &b)
{
    return a.xValues == b.xValues && a.yValues == b.yValues && a.zValues == b.zValues && a.zMin == b.zMin
           && a.zMax == b.zMax && a.valid == b.valid;
}

} // namespace

QColor surfaceRampColor(float t)
{
    t = clampUnit(t);
    std::size_t segment = 0;
    // Stops at the last segment, so that segment + 1 is still a stop. For t = 0.625 the loop ends
    // at segment 2 with f = 0.5, which gives (255, 210, 0).
    while (segment < rampStops.size() - 2 && t > rampStops[segment + 1].position)
        ++segment;
    const RampStop &from = rampStops[segment];
    const RampStop &to = rampStops[segment + 1];
    const float f = to.position > from.position ? (t - from.position) / (to.position - from.position) : 0.0f;
    return QColor(blend(from.red, to.red, f), blend(from.green, to.green, f), blend(from.blue, to.blue, f));
}

void buildSurfaceMesh(const SurfaceGrid &source, std::vector<float> &vertices)
{
    vertices.clear();
    if (!source.valid)
        return;
    const SurfaceGrid grid = spreadSingleRowOrColumn(source);
    const int columns = int(grid.xValues.size());
    const int rows = int(grid.yValues.size());
    if (columns < 2 || rows < 2)
        return;
    const GridPlacement place(grid);
    const auto append = [&](int column, int row) {
        const float height = place.clampedHeight(grid.zValues.at(column).at(row));
        const QColor colour = surfaceRampColor(height);
        vertices.insert(vertices.end(), {place.column(column), place.row(row), height, float(colour.redF()),
                                         float(colour.greenF()), float(colour.blueF()), float(colour.alphaF())});
    };
    // Each of the columns - 1 strips takes 2 * rows vertices and each of the columns - 2 joins
    // takes 2: 3 columns by 4 rows need 16 + 2 = 18.
    vertices.reserve(std::size_t(SurfaceVertexFloats) * std::size_t(2 * rows * (columns - 1) + 2 * (columns - 2)));
    for (int strip = 0; strip + 1 < columns; ++strip) {
        for (int row = 0; row < rows; ++row) {
            append(strip, row);
            append(strip + 1, row);
        }
        if (strip + 2 < columns) {
            append(strip + 1, rows - 1);
            append(strip + 1, 0);
        }
    }
}

void SurfaceFrame::take(const SurfaceRenderState &shared)
{
    // Compared before the copy below, which would make both sides equal. The flag is only set
    // here, so a change not yet meshed survives a later call with the same grid.
    if (!sameGrid(shared.grid, m_state.grid))
        m_meshDirty = true;
    m_state = shared;
}

const std::vector<float> &SurfaceFrame::mesh()
{
    if (m_meshDirty) {
        buildSurfaceMesh(m_state.grid, m_vertices);
        // An invalid grid leaves the mesh empty and still dirty, so meshDirty() stays true until a
        // valid grid was built.
        m_meshDirty = !m_state.grid.valid;
    }
    return m_vertices;
}

} // namespace vardix::surface
