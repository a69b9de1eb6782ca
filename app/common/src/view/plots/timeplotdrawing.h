#pragma once

#include "view/plots/plotgpu.h"
#include "view/plots/timeplotvertices.h"
#include "view/plots/plotvertex.h"
#include "view/rhiitem/rhi.h"

#include <QtGui/QColor>

#include <array>
#include <memory>
#include <vector>

namespace vardix::plot {

// The uniform block of the time plot's shaders: the time axis from timeStart to
// timeEnd, the value axis from valueLow to valueHigh.
using TimePlotUniforms = std::array<float, 4>;

// The time plot's GPU objects and its frame: one line strip in one draw call.
// GPU objects are made once per QRhi; what failed to be made is tried again on
// the next frame, and until then a frame only clears.
class TimePlotDrawing
{
public:
    // Makes the GPU objects for rhi, dropping those of an earlier QRhi.
    void initialize(QRhi *rhi, QRhiRenderPassDescriptor *renderPass);

    // Clears target to background (an invalid colour clears to opaque black) and
    // draws the scene. Vertices and uniforms are uploaded only when they differ
    // from what the buffers hold.
    void render(QRhiCommandBuffer *commandBuffer, QRhiRenderTarget *target, const QColor &background,
                const TimePlotScene &scene, Decimation decimation = Decimation::PerPixelColumn);

    // Bytes uploaded by the last frame (vertices and uniforms).
    quint32 lastUploadBytes() const { return m_lastUploadBytes; }

private:
    bool ready() const { return m_pipeline != nullptr; }
    void create(QRhiRenderPassDescriptor *renderPass);
    void release();

    QRhi *m_rhi = nullptr;
    PlotVertexBuffer m_vertexBuffer;
    std::unique_ptr<QRhiBuffer> m_uniformBuffer;
    std::unique_ptr<QRhiShaderResourceBindings> m_bindings;
    std::unique_ptr<QRhiGraphicsPipeline> m_pipeline;
    UploadedContent<TimePlotUniforms> m_uploadedUniforms;
    std::vector<PlotVertex> m_vertices;
    quint32 m_lastUploadBytes = 0;
};

} // namespace vardix::plot
