/*
 * Draws a small picture through QRhi and counts every renderer call in a log shared with the item.
 * initialize() builds the vertex buffer, bindings and pipeline, synchronize() copies the item's
 * colour, and render() uploads the vertices once and records one pass. The counters are atomic
 * because a test reads them while the renderer may run on another thread.
 */
#include "corneritem.h"

#include <QtCore/QFile>

namespace {

// The top left quarter in normalised device coordinates (y up), as a strip.
constexpr float quarter[] = {-1.0f, 0.0f, 0.0f, 0.0f, -1.0f, 1.0f, 0.0f, 1.0f};

QShader shader(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QShader::fromSerialized(file.readAll()) : QShader();
}

} // namespace

CornerRenderer::CornerRenderer(std::shared_ptr<RendererLog> log)
    : m_log(std::move(log))
{
    ++m_log->created;
}

CornerRenderer::~CornerRenderer()
{
    ++m_log->destroyed;
    // m_renderThread stays null until the first render(), so a renderer that was destroyed without
    // drawing is not counted here.
    if (QThread::currentThread() == m_renderThread)
        ++m_log->destroyedOnRenderThread;
}

void CornerRenderer::initialize(QRhiCommandBuffer *)
{
    ++m_log->initialized;
    m_log->targetWidth = renderTarget()->pixelSize().width();
    m_log->targetHeight = renderTarget()->pixelSize().height();
    // A further call, as after a resize, only records the new target size. The pipeline holds no
    // size, since render() sets the viewport from the current target.
    if (m_pipeline)
        return;
    m_vertices.reset(rhi()->newBuffer(QRhiBuffer::Immutable, QRhiBuffer::VertexBuffer, sizeof(quarter)));
    m_vertices->create();
    m_bindings.reset(rhi()->newShaderResourceBindings());
    m_bindings->create();
    m_pipeline.reset(rhi()->newGraphicsPipeline());
    m_pipeline->setTopology(QRhiGraphicsPipeline::TriangleStrip);
    m_pipeline->setShaderStages({{QRhiShaderStage::Vertex, shader(QStringLiteral(":/test/shaders/corner.vert.qsb"))},
                                 {QRhiShaderStage::Fragment, shader(QStringLiteral(":/test/shaders/corner.frag.qsb"))}});
    QRhiVertexInputLayout layout;
    // Two floats per vertex make a stride of 8 bytes, so the 8 floats of quarter are the 4
    // vertices drawn.
    layout.setBindings({{2 * sizeof(float)}});
    layout.setAttributes({{0, 0, QRhiVertexInputAttribute::Float2, 0}});
    m_pipeline->setVertexInputLayout(layout);
    m_pipeline->setShaderResourceBindings(m_bindings.get());
    m_pipeline->setRenderPassDescriptor(renderTarget()->renderPassDescriptor());
    m_pipeline->create();
}

void CornerRenderer::synchronize(RhiItem *item)
{
    ++m_log->synchronized;
    m_colour = static_cast<CornerItem *>(item)->colour();
}

void CornerRenderer::render(QRhiCommandBuffer *commandBuffer)
{
    ++m_log->rendered;
    m_renderThread = QThread::currentThread();
    QRhiResourceUpdateBatch *updates = nullptr;
    // The buffer's content does not change, so later frames pass a null batch to beginPass().
    if (!m_verticesUploaded) {
        updates = rhi()->nextResourceUpdateBatch();
        updates->uploadStaticBuffer(m_vertices.get(), quarter);
        m_verticesUploaded = true;
    }
    const QSize size = renderTarget()->pixelSize();
    commandBuffer->beginPass(renderTarget(), m_colour, {1.0f, 0}, updates);
    commandBuffer->setGraphicsPipeline(m_pipeline.get());
    commandBuffer->setViewport({0, 0, float(size.width()), float(size.height())});
    commandBuffer->setShaderResources();
    const QRhiCommandBuffer::VertexInput input(m_vertices.get(), 0);
    commandBuffer->setVertexInput(0, 1, &input);
    commandBuffer->draw(4);
    commandBuffer->endPass();
}
