/*
 * Draws a time plot as one line strip. initialize() ties the strip's GPU objects to a QRhi;
 * render() builds the vertices on the CPU, records what changed and draws within one pass. Both go
 * through create() when the strip is not ready, so a failed creation is repeated by the next
 * render().
 */
#include "view/plots/timeplotdrawing.h"

namespace vardix::plot {

namespace {

constexpr quint32 initialVertexBytes = 40000;

constexpr PlotLayerTexts stripTexts{"Failed to create vertex buffer", "Failed to create vertex uniform buffer",
                                    "Failed to create shader resource bindings", "Failed to create pipeline",
                                    "Failed to recreate vertex buffer"};

} // namespace

TimePlotDrawing::TimePlotDrawing()
    : m_strip(stripTexts, {QRhiGraphicsPipeline::LineStrip, 4, QRhiShaderResourceBinding::VertexStage,
                           ":/shaders/timeplot.vert.qsb", ":/shaders/timeplot.frag.qsb"})
{
}

void TimePlotDrawing::initialize(QRhi *rhi, QRhiRenderPassDescriptor *renderPass)
{
    // The existing objects belong to the earlier QRhi, so they are released before the pointer
    // changes.
    if (rhi != m_rhi) {
        m_strip.release();
        m_rhi = rhi;
    }
    if (!m_strip.ready())
        create(renderPass);
}

void TimePlotDrawing::create(QRhiRenderPassDescriptor *renderPass)
{
    m_strip.release();
    // Stops at the first failure; the pipeline comes last, so ready() tells whether all the steps
    // succeeded.
    m_strip.createVertexBuffer(m_rhi, initialVertexBytes) && m_strip.createUniformBuffer(m_rhi)
        && m_strip.createBindings(m_rhi) && m_strip.createPipeline(m_rhi, renderPass);
}

void TimePlotDrawing::render(QRhiCommandBuffer *commandBuffer, QRhiRenderTarget *target, const QColor &background,
                             const TimePlotScene &scene, Decimation decimation)
{
    m_lastUploadBytes = 0;
    if (!m_strip.ready())
        create(target->renderPassDescriptor());
    buildTimePlotVertices(scene, target->pixelSize(), decimation, m_vertices);
    // Left and right end of the time axis, then the low and high value: a 5000 ms window showing
    // 0..10 gives -5000, 0, 0, 10.
    const float uniforms[] = {-scene.windowMs, 0, scene.values.low, scene.values.high};
    QRhiResourceUpdateBatch *updates = m_strip.ready() ? m_rhi->nextResourceUpdateBatch() : nullptr;
    const bool drawable = updates && !m_vertices.empty() && m_strip.prepare(updates, uniforms, m_vertices);
    if (drawable)
        m_lastUploadBytes = m_strip.lastUploadBytes();
    // The batch is passed on even if nothing is drawn, which returns it to the QRhi; it is null
    // when the strip is not ready.
    beginPlotPass(commandBuffer, target, background, updates);
    if (drawable)
        m_strip.draw(commandBuffer, target->pixelSize(), quint32(m_vertices.size()));
    commandBuffer->endPass();
}

void TimePlotDrawing::clear(QRhiCommandBuffer *commandBuffer, QRhiRenderTarget *target, const QColor &background)
{
    m_lastUploadBytes = 0;
    beginPlotPass(commandBuffer, target, background, nullptr);
    commandBuffer->endPass();
}

} // namespace vardix::plot
