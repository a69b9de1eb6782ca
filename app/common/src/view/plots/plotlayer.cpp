/*
 * Builds and draws one layer from a vertex buffer, a uniform buffer, its bindings and a pipeline.
 * The uniform buffer must exist before the bindings that refer to it, and the bindings before the
 * pipeline. For a frame, prepare() records the uploads before the pass begins, and draw() then
 * runs inside the pass with the count of the same vertices.
 */
#include "view/plots/plotlayer.h"

namespace vardix::plot {

// The texts are kept by reference and must outlive the layer; the shape is copied, though its
// shader paths remain pointers.
PlotLayer::PlotLayer(const PlotLayerTexts &texts, const Shape &shape)
    : m_texts(texts)
    , m_shape(shape)
{
}

bool PlotLayer::createVertexBuffer(QRhi *rhi, quint32 initialBytes)
{
    return m_vertexBuffer.create(rhi, initialBytes, m_texts.vertexBuffer);
}

bool PlotLayer::createUniformBuffer(QRhi *rhi)
{
    m_uploadedUniforms.forget();
    m_uniformBuffer.reset(
        rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, int(m_shape.uniformFloats * sizeof(float))));
    if (m_uniformBuffer->create())
        return true;
    qCritical("%s", m_texts.uniformBuffer);
    return false;
}

bool PlotLayer::createBindings(QRhi *rhi)
{
    m_bindings.reset(rhi->newShaderResourceBindings());
    m_bindings->setBindings(
        {QRhiShaderResourceBinding::uniformBuffer(0, m_shape.uniformStages, m_uniformBuffer.get())});
    if (m_bindings->create())
        return true;
    qCritical("%s", m_texts.bindings);
    return false;
}

bool PlotLayer::createPipeline(QRhi *rhi, QRhiRenderPassDescriptor *renderPass)
{
    // Held locally until create() succeeds, because ready() looks only at m_pipeline.
    auto pipeline = std::unique_ptr<QRhiGraphicsPipeline>(rhi->newGraphicsPipeline());
    pipeline->setShaderStages({{QRhiShaderStage::Vertex, loadPlotShader(QString::fromLatin1(m_shape.vertexShader))},
                               {QRhiShaderStage::Fragment, loadPlotShader(QString::fromLatin1(m_shape.fragmentShader))}});
    pipeline->setVertexInputLayout(plotVertexLayout());
    pipeline->setShaderResourceBindings(m_bindings.get());
    pipeline->setRenderPassDescriptor(renderPass);
    pipeline->setTopology(m_shape.topology);
    pipeline->setTargetBlends({plotBlend()});
    if (!pipeline->create()) {
        qCritical("%s", m_texts.pipeline);
        return false;
    }
    m_pipeline = std::move(pipeline);
    return true;
}

void PlotLayer::release()
{
    m_pipeline.reset();
    m_bindings.reset();
    m_uniformBuffer.reset();
    m_vertexBuffer.release();
}

bool PlotLayer::prepare(QRhiResourceUpdateBatch *updates, std::span<const float> uniforms,
                        const std::vector<PlotVertex> &vertices)
{
    m_lastUploadBytes = 0;
    // Vertices go first: if they fail, the uniforms stay unrecorded and the byte count stays 0.
    if (!m_vertexBuffer.hold(vertices, updates, m_texts.grownVertexBuffer))
        return false;
    m_lastUploadBytes = m_vertexBuffer.lastUploadBytes();
    m_uniforms.assign(uniforms.begin(), uniforms.end());
    // The uniforms must not exceed m_shape.uniformFloats, the size the buffer was made with; four
    // floats, for example, are 16 bytes.
    if (m_uploadedUniforms.replace(m_uniforms)) {
        const quint32 bytes = quint32(m_uniforms.size() * sizeof(float));
        updates->updateDynamicBuffer(m_uniformBuffer.get(), 0, int(bytes), m_uniforms.data());
        m_lastUploadBytes += bytes;
    }
    return true;
}

void PlotLayer::draw(QRhiCommandBuffer *commandBuffer, QSize viewport, quint32 vertexCount) const
{
    commandBuffer->setGraphicsPipeline(m_pipeline.get());
    commandBuffer->setViewport({0, 0, float(viewport.width()), float(viewport.height())});
    // Without an argument this binds the resources the pipeline was made with, so the pipeline has
    // to be set first.
    commandBuffer->setShaderResources();
    const QRhiCommandBuffer::VertexInput input(m_vertexBuffer.buffer(), 0);
    commandBuffer->setVertexInput(0, 1, &input);
    commandBuffer->draw(vertexCount);
}

} // namespace vardix::plot
