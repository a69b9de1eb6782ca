#include "view/plots/timeplotdrawing.h"

namespace vardix::plot {

namespace {

constexpr quint32 initialVertexBytes = 40000;

} // namespace

void TimePlotDrawing::initialize(QRhi *rhi, QRhiRenderPassDescriptor *renderPass)
{
    if (rhi != m_rhi) {
        release();
        m_rhi = rhi;
    }
    if (!ready())
        create(renderPass);
}

void TimePlotDrawing::release()
{
    m_pipeline.reset();
    m_bindings.reset();
    m_uniformBuffer.reset();
    m_vertexBuffer.release();
}

void TimePlotDrawing::create(QRhiRenderPassDescriptor *renderPass)
{
    release();
    m_uploadedUniforms.forget();
    if (!m_vertexBuffer.create(m_rhi, initialVertexBytes, "Failed to create vertex buffer"))
        return;
    m_uniformBuffer.reset(m_rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, sizeof(TimePlotUniforms)));
    if (!m_uniformBuffer->create()) {
        qCritical("Failed to create vertex uniform buffer");
        return;
    }
    m_bindings.reset(m_rhi->newShaderResourceBindings());
    m_bindings->setBindings({QRhiShaderResourceBinding::uniformBuffer(0, QRhiShaderResourceBinding::VertexStage,
                                                                      m_uniformBuffer.get())});
    if (!m_bindings->create()) {
        qCritical("Failed to create shader resource bindings");
        return;
    }
    auto pipeline = std::unique_ptr<QRhiGraphicsPipeline>(m_rhi->newGraphicsPipeline());
    pipeline->setShaderStages({{QRhiShaderStage::Vertex, loadPlotShader(QStringLiteral(":/shaders/timeplot.vert.qsb"))},
                               {QRhiShaderStage::Fragment, loadPlotShader(QStringLiteral(":/shaders/timeplot.frag.qsb"))}});
    pipeline->setVertexInputLayout(plotVertexLayout());
    pipeline->setShaderResourceBindings(m_bindings.get());
    pipeline->setRenderPassDescriptor(renderPass);
    pipeline->setTopology(QRhiGraphicsPipeline::LineStrip);
    pipeline->setTargetBlends({plotBlend()});
    if (!pipeline->create()) {
        qCritical("Failed to create pipeline");
        return;
    }
    m_pipeline = std::move(pipeline);
}

void TimePlotDrawing::render(QRhiCommandBuffer *commandBuffer, QRhiRenderTarget *target, const QColor &background,
                             const TimePlotScene &scene, Decimation decimation)
{
    m_lastUploadBytes = 0;
    buildTimePlotVertices(scene, target->pixelSize(), decimation, m_vertices);
    const std::vector<PlotVertex> &vertices = m_vertices;
    const TimePlotUniforms uniforms{-scene.windowMs, 0, scene.values.low, scene.values.high};
    if (!ready())
        create(target->renderPassDescriptor());
    QRhiResourceUpdateBatch *updates = ready() ? m_rhi->nextResourceUpdateBatch() : nullptr;
    const bool drawable = updates && !vertices.empty()
                          && m_vertexBuffer.hold(vertices, updates, "Failed to recreate vertex buffer");
    if (drawable) {
        m_lastUploadBytes = m_vertexBuffer.lastUploadBytes();
        if (m_uploadedUniforms.replace(uniforms)) {
            updates->updateDynamicBuffer(m_uniformBuffer.get(), 0, sizeof(TimePlotUniforms), uniforms.data());
            m_lastUploadBytes += sizeof(TimePlotUniforms);
        }
    }
    const QColor clear = background.isValid() ? background : QColor(Qt::black);
    commandBuffer->beginPass(target, clear, {1.0f, 0}, updates);
    if (drawable) {
        const QSize size = target->pixelSize();
        commandBuffer->setGraphicsPipeline(m_pipeline.get());
        commandBuffer->setViewport({0, 0, float(size.width()), float(size.height())});
        commandBuffer->setShaderResources();
        const QRhiCommandBuffer::VertexInput input(m_vertexBuffer.buffer(), 0);
        commandBuffer->setVertexInput(0, 1, &input);
        commandBuffer->draw(quint32(vertices.size()));
    }
    commandBuffer->endPass();
}

} // namespace vardix::plot
