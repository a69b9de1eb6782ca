/*
 * Makes the GPU state that the plots share and keeps a growing vertex buffer. The layout, blend
 * and shader functions keep no state. For the buffer, create() comes first, then hold() enlarges
 * it when needed and records an upload only for changed vertices; m_held remembers what was last
 * recorded and is forgotten whenever the buffer is made anew.
 */
#include "view/plots/plotgpu.h"

#include <QtCore/QFile>
#include <QtGui/QColor>

namespace vardix::plot {

QRhiVertexInputLayout plotVertexLayout()
{
    QRhiVertexInputLayout layout;
    layout.setBindings({{sizeof(PlotVertex)}});
    // On a little-endian machine the word 0xRRGGBBAA lies in memory as alpha, blue, green, red, so
    // the attribute's first component is the alpha.
    layout.setAttributes({{0, 0, QRhiVertexInputAttribute::Float2, offsetof(PlotVertex, x)},
                          {0, 1, QRhiVertexInputAttribute::UNormByte4, offsetof(PlotVertex, colour)}});
    return layout;
}

QRhiGraphicsPipeline::TargetBlend plotBlend()
{
    QRhiGraphicsPipeline::TargetBlend blend;
    blend.enable = true;
    blend.srcColor = QRhiGraphicsPipeline::SrcAlpha;
    blend.dstColor = QRhiGraphicsPipeline::OneMinusSrcAlpha;
    blend.srcAlpha = QRhiGraphicsPipeline::One;
    blend.dstAlpha = QRhiGraphicsPipeline::Zero;
    return blend;
}

void beginPlotPass(QRhiCommandBuffer *commandBuffer, QRhiRenderTarget *target, const QColor &background,
                   QRhiResourceUpdateBatch *updates)
{
    commandBuffer->beginPass(target, background.isValid() ? background : QColor(Qt::black), {1.0f, 0}, updates);
}

QShader loadPlotShader(const QString &path)
{
    QFile file(path);
    const QShader shader = file.open(QIODevice::ReadOnly) ? QShader::fromSerialized(file.readAll()) : QShader();
    if (!shader.isValid())
        qCritical().noquote() << "Failed to load shader" << path;
    return shader;
}

bool PlotVertexBuffer::create(QRhi *rhi, quint32 initialBytes, const char *createFailure)
{
    // Without this, vertices equal to the old buffer's would be skipped and the new one left
    // unwritten.
    m_held.forget();
    m_buffer.reset(rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::VertexBuffer, initialBytes));
    m_valid = m_buffer->create();
    if (!m_valid)
        qCritical("%s", createFailure);
    return m_valid;
}

void PlotVertexBuffer::release()
{
    m_buffer.reset();
    m_valid = false;
}

bool PlotVertexBuffer::hold(const std::vector<PlotVertex> &vertices, QRhiResourceUpdateBatch *updates,
                            const char *recreateFailure)
{
    m_lastUploadBytes = 0;
    const quint32 bytes = quint32(vertices.size() * sizeof(PlotVertex));
    // Also entered after a failed growth, even when the vertices would fit. For example, 3334
    // vertices need 40008 bytes, so a 40000-byte buffer is remade at 40008.
    if (!m_valid || quint32(m_buffer->size()) < bytes) {
        m_held.forget();
        m_buffer->destroy();
        m_buffer->setSize(std::max(bytes, quint32(m_buffer->size())));
        m_valid = m_buffer->create();
        if (!m_valid) {
            qCritical("%s", recreateFailure);
            return false;
        }
    }
    if (m_held.replace(vertices)) {
        updates->updateDynamicBuffer(m_buffer.get(), 0, bytes, vertices.data());
        m_lastUploadBytes = bytes;
    }
    return true;
}

} // namespace vardix::plot
