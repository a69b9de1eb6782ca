#pragma once

#include "view/plots/plotlayer.h"
#include "view/plots/plotvertex.h"
#include "view/plots/timeplotvertices.h"
#include "view/rhiitem/rhi.h"

#include <QtGui/QColor>

#include <vector>

namespace vardix::plot {

// The time plot's GPU objects and its frame: one line strip in one draw call,
// whose uniform block is the time axis from -window to 0 and the value range.
// GPU objects are made once per QRhi; what failed to be made is tried again on
// the next frame, and until then a frame only clears.
class TimePlotDrawing
{
public:
    TimePlotDrawing();

    // Makes the GPU objects for rhi, dropping those of an earlier QRhi.
    void initialize(QRhi *rhi, QRhiRenderPassDescriptor *renderPass);

    // Clears target to background (an invalid colour clears to opaque black) and
    // draws the scene. Vertices and uniforms are uploaded only when they differ
    // from what the buffers hold.
    void render(QRhiCommandBuffer *commandBuffer, QRhiRenderTarget *target, const QColor &background,
                const TimePlotScene &scene, Decimation decimation = Decimation::PerPixelColumn);

    // A frame of the background alone.
    void clear(QRhiCommandBuffer *commandBuffer, QRhiRenderTarget *target, const QColor &background);

    // Bytes uploaded by the last frame (vertices and uniforms).
    quint32 lastUploadBytes() const { return m_lastUploadBytes; }

private:
    void create(QRhiRenderPassDescriptor *renderPass);

    QRhi *m_rhi = nullptr;
    PlotLayer m_strip;
    std::vector<PlotVertex> m_vertices;
    quint32 m_lastUploadBytes = 0;
};

} // namespace vardix::plot
