#pragma once

#include "view/plots/plotvertex.h"
#include "view/rhiitem/rhi.h"

#include <memory>
#include <vector>

namespace vardix::plot {

// What the GPU plots share on the GPU: the vertex layout, the blending and how
// their shaders and growing vertex buffers are made.

// Binding 0, stride 12: the position at location 0, the colour word's bytes at location 1.
QRhiVertexInputLayout plotVertexLayout();

// Colour over what is there by the source's alpha; the alpha written is the source's.
QRhiGraphicsPipeline::TargetBlend plotBlend();

// Begins a plot's pass on target, clearing it to background (an invalid colour
// clears to opaque black), with the frame's uploads.
void beginPlotPass(QRhiCommandBuffer *commandBuffer, QRhiRenderTarget *target, const QColor &background,
                   QRhiResourceUpdateBatch *updates);

// The shader package in a resource; an invalid shader, reported as critical, when
// the resource is missing or holds no package.
QShader loadPlotShader(const QString &path);

// What a GPU buffer holds, so that a frame uploads only what changed.
template<typename Content>
class UploadedContent
{
public:
    // True when next differs from what the buffer holds; it is then taken as held.
    bool replace(const Content &next)
    {
        if (m_known && m_content == next)
            return false;
        m_content = next;
        m_known = true;
        return true;
    }
    // The buffer was made anew: its content is unknown.
    void forget() { m_known = false; }

private:
    Content m_content{};
    bool m_known = false;
};

// A dynamic vertex buffer that grows to exactly what a frame needs, never shrinks,
// and is written only when the frame's vertices differ from what it holds.
class PlotVertexBuffer
{
public:
    // The first buffer, of initialBytes; false, reported as createFailure, when it
    // cannot be made.
    bool create(QRhi *rhi, quint32 initialBytes, const char *createFailure);
    void release();

    // Makes the buffer hold `vertices`, recording the upload into `updates`. False,
    // reported as recreateFailure, when the grown buffer cannot be made; the next
    // frame tries again.
    bool hold(const std::vector<PlotVertex> &vertices, QRhiResourceUpdateBatch *updates, const char *recreateFailure);

    QRhiBuffer *buffer() const { return m_buffer.get(); }
    // Bytes written by the last hold().
    quint32 lastUploadBytes() const { return m_lastUploadBytes; }

private:
    std::unique_ptr<QRhiBuffer> m_buffer;
    bool m_valid = false;
    UploadedContent<std::vector<PlotVertex>> m_held;
    quint32 m_lastUploadBytes = 0;
};

} // namespace vardix::plot
