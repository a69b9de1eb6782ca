/*
 * Turns an XY plot scene into one render pass with up to two draw calls, lines first and points
 * over them. Each frame rebuilds the vertex lists, lets each layer with vertices record its
 * uploads in one shared batch, and begins the pass with that batch before drawing. The layers are
 * built from the target's render pass descriptor, at initialisation or at the start of a frame
 * that finds them incomplete.
 */
#include "view/plots/xyplotdrawing.h"

namespace vardix::plot {

namespace {

constexpr quint32 initialXyVertexBytes = 120000;

constexpr PlotLayerTexts lineTexts{"Failed to create line vertex buffer", "Failed to create line uniform buffer",
                                   "Failed to create line SRB", "Failed to create line pipeline",
                                   "Failed to recreate line vertex buffer"};
constexpr PlotLayerTexts pointTexts{"Failed to create point vertex buffer", "Failed to create point uniform buffer",
                                    "Failed to create point SRB", "Failed to create point pipeline",
                                    "Failed to recreate point vertex buffer"};

constexpr auto uniformStages = QRhiShaderResourceBinding::VertexStage | QRhiShaderResourceBinding::FragmentStage;
constexpr const char *vertexShader = ":/shaders/xyplot.vert.qsb";
constexpr const char *fragmentShader = ":/shaders/xyplot.frag.qsb";

} // namespace

// The order matters: create() and render() unpack the array as lines, then points.
XyPlotDrawing::XyPlotDrawing()
    : m_layers{PlotLayer(lineTexts, {QRhiGraphicsPipeline::LineStrip, 5, uniformStages, vertexShader, fragmentShader}),
               PlotLayer(pointTexts, {QRhiGraphicsPipeline::Points, 5, uniformStages, vertexShader, fragmentShader})}
{
}

void XyPlotDrawing::initialize(QRhi *rhi, QRhiRenderTarget *target)
{
    if (!target) {
        qWarning("Render target unavailable in initialize; skipping pipeline creation.");
        return;
    }
    // GPU objects belong to the QRhi that made them, so both layers let go of theirs before the
    // new pointer is stored, even when that pointer is null.
    if (rhi != m_rhi) {
        for (PlotLayer &layer : m_layers)
            layer.release();
        m_rhi = rhi;
        if (!m_rhi) {
            qWarning("RHI is null; cannot initialize.");
            return;
        }
    }
    if (!ready())
        create(target->renderPassDescriptor());
}

void XyPlotDrawing::create(QRhiRenderPassDescriptor *renderPass)
{
    // Both layers are emptied first, so that a retry after a partial failure starts from nothing.
    auto &[lines, points] = m_layers;
    lines.release();
    points.release();
    // The result of the chain is dropped, as ready() tells later whether both layers are complete.
    // Uniform buffers come before the bindings that refer to them, and bindings before the
    // pipelines that need their layout.
    lines.createVertexBuffer(m_rhi, initialXyVertexBytes) && points.createVertexBuffer(m_rhi, initialXyVertexBytes)
        && lines.createUniformBuffer(m_rhi) && points.createUniformBuffer(m_rhi) && lines.createBindings(m_rhi)
        && points.createBindings(m_rhi) && lines.createPipeline(m_rhi, renderPass)
        && points.createPipeline(m_rhi, renderPass);
}

void XyPlotDrawing::render(QRhiCommandBuffer *commandBuffer, QRhiRenderTarget *target, const QColor &background,
                           const XyPlotScene &scene)
{
    if (!target) {
        qWarning("Render target is null; skipping render.");
        return;
    }
    if (m_rhi && !ready())
        create(target->renderPassDescriptor());
    buildXyPlotVertices(scene, m_vertices);
    auto &[lines, points] = m_layers;
    // Both layers use the same shaders, so the last float tells them apart: 0 for lines, 1 for
    // points.
    const auto uniforms = [&scene](float mode) {
        return std::array<float, 5>{scene.horizontal.low, scene.horizontal.high, scene.values.low, scene.values.high,
                                    mode};
    };
    // Without a batch both draws below stay off, and the pass only clears.
    QRhiResourceUpdateBatch *updates = m_rhi && ready() ? m_rhi->nextResourceUpdateBatch() : nullptr;
    // Uploads have to be recorded before the pass begins, since the batch is handed over there. An
    // empty list skips prepare() and its draw.
    const bool drawLines = updates && !m_vertices.lines.empty() && lines.prepare(updates, uniforms(0), m_vertices.lines);
    const bool drawPoints =
        updates && !m_vertices.points.empty() && points.prepare(updates, uniforms(1), m_vertices.points);
    beginPlotPass(commandBuffer, target, background, updates);
    if (drawLines)
        lines.draw(commandBuffer, target->pixelSize(), quint32(m_vertices.lines.size()));
    if (drawPoints)
        points.draw(commandBuffer, target->pixelSize(), quint32(m_vertices.points.size()));
    commandBuffer->endPass();
}

void XyPlotDrawing::clear(QRhiCommandBuffer *commandBuffer, QRhiRenderTarget *target, const QColor &background)
{
    beginPlotPass(commandBuffer, target, background, nullptr);
    commandBuffer->endPass();
}

} // namespace vardix::plot
