#pragma once

#include "view/plots/plotgpu.h"
#include "view/plots/plotvertex.h"
#include "view/rhiitem/rhi.h"

#include <memory>
#include <span>
#include <vector>

namespace vardix::plot {

// The critical messages of one layer's creation failures.
struct PlotLayerTexts {
    const char *vertexBuffer;
    const char *uniformBuffer;
    const char *bindings;
    const char *pipeline;
    const char *grownVertexBuffer;
};

// What a plot draws with one draw call: the 12-byte vertices of one topology, a
// uniform block of floats visible to the given stages, the two shaders and the
// blending of the plots. Made step by step (the plots make their layers' objects in
// an order of their own), each step reporting its failure; a frame draws only when
// every object exists.
class PlotLayer
{
public:
    struct Shape {
        QRhiGraphicsPipeline::Topology topology;
        quint32 uniformFloats;
        QRhiShaderResourceBinding::StageFlags uniformStages;
        const char *vertexShader;
        const char *fragmentShader;
    };

    PlotLayer(const PlotLayerTexts &texts, const Shape &shape);

    bool createVertexBuffer(QRhi *rhi, quint32 initialBytes);
    bool createUniformBuffer(QRhi *rhi);
    bool createBindings(QRhi *rhi);
    bool createPipeline(QRhi *rhi, QRhiRenderPassDescriptor *renderPass);
    void release();
    bool ready() const { return m_pipeline != nullptr; }

    // Records the frame's uploads of what changed; false when the vertex buffer
    // could not grow to hold `vertices`.
    bool prepare(QRhiResourceUpdateBatch *updates, std::span<const float> uniforms,
                 const std::vector<PlotVertex> &vertices);
    void draw(QRhiCommandBuffer *commandBuffer, QSize viewport, quint32 vertexCount) const;

    // Bytes that the last prepare() uploaded.
    quint32 lastUploadBytes() const { return m_lastUploadBytes; }

private:
    const PlotLayerTexts &m_texts;
    const Shape m_shape;
    PlotVertexBuffer m_vertexBuffer;
    std::unique_ptr<QRhiBuffer> m_uniformBuffer;
    std::unique_ptr<QRhiShaderResourceBindings> m_bindings;
    std::unique_ptr<QRhiGraphicsPipeline> m_pipeline;
    UploadedContent<std::vector<float>> m_uploadedUniforms;
    std::vector<float> m_uniforms;
    quint32 m_lastUploadBytes = 0;
};

} // namespace vardix::plot
