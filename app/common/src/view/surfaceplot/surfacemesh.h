#pragma once

#include "view/surfaceplot/surfacerenderstate.h"

#include <QtGui/QColor>

#include <vector>

namespace vardix::surface {

// Floats per mesh vertex: the normalised x, y and height, then red, green, blue and
// alpha of the height's colour, each 0 .. 1.
inline constexpr int SurfaceVertexFloats = 7;

// The colour of a normalised height (clamped to 0 .. 1, NaN as 0) on the ramp cyan,
// green, yellow, orange, red at 0, 0.25, 0.5, 0.75 and 1; opaque.
QColor surfaceRampColor(float t);

// The grid as one triangle strip: a strip of two vertices per row between each pair
// of neighbouring columns, the strips joined by repeating the last vertex of one and
// the first of the next (triangles without area). Heights are clamped to 0 .. 1, NaN
// cells lie at 0. Empty for an invalid grid. Replaces the content of `vertices`.
void buildSurfaceMesh(const SurfaceGrid &grid, std::vector<float> &vertices);

// The render thread's copy of the shared render state and the mesh made from it.
// The mesh is rebuilt only after the grid changed: a new view alone keeps it.
class SurfaceFrame
{
public:
    // Copies the shared state (the caller holds its lock).
    void take(const SurfaceRenderState &shared);

    const SurfaceRenderState &state() const { return m_state; }
    bool meshDirty() const { return m_meshDirty; }
    // The mesh of the current grid, rebuilt first when the grid changed.
    const std::vector<float> &mesh();

private:
    SurfaceRenderState m_state;
    std::vector<float> m_vertices;
    bool m_meshDirty = true;
};

} // namespace vardix::surface
