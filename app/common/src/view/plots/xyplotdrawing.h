#pragma once

#include "view/plots/plotlayer.h"
#include "view/plots/xyplotvertices.h"
#include "view/rhiitem/rhi.h"

#include <QtGui/QColor>

#include <array>

namespace vardix::plot {

// The XY plot's GPU objects and its frame: a line strip (grid, connected slots,
// cursor) and a list of round points, one draw call each. The two layers' objects
// are made in turn, step by step, stopping at the first failure; what is missing
// is tried again from the start at the next initialisation or frame, and until
// then a frame only clears.
class XyPlotDrawing
{
public:
    XyPlotDrawing();

    void initialize(QRhi *rhi, QRhiRenderTarget *target);

    // Clears target to background (an invalid colour clears to opaque black) and
    // draws the scene; uploads only what changed.
    void render(QRhiCommandBuffer *commandBuffer, QRhiRenderTarget *target, const QColor &background,
                const XyPlotScene &scene);

    // A frame of the background alone.
    void clear(QRhiCommandBuffer *commandBuffer, QRhiRenderTarget *target, const QColor &background);

private:
    void create(QRhiRenderPassDescriptor *renderPass);
    bool ready() const { return m_layers[0].ready() && m_layers[1].ready(); }

    QRhi *m_rhi = nullptr;
    std::array<PlotLayer, 2> m_layers; // lines, points
    XyPlotVertices m_vertices;
};

} // namespace vardix::plot
