#pragma once

#include "view/rhiitem/rhiitem.h"
#include "view/rhiitem/rhiitemrenderer.h"

#include <QtCore/QThread>
#include <QtGui/QColor>

#include <atomic>
#include <memory>

// What the renderers of one CornerItem did, counted across renderers (a renderer
// dies with the scene graph and a new one takes over).
struct RendererLog {
    std::atomic<int> created = 0;
    std::atomic<int> destroyed = 0;
    std::atomic<int> initialized = 0;
    std::atomic<int> synchronized = 0;
    std::atomic<int> rendered = 0;
    // Destructions on the thread that rendered.
    std::atomic<int> destroyedOnRenderThread = 0;
    // The render target's pixel size at the last initialize().
    std::atomic<int> targetWidth = 0;
    std::atomic<int> targetHeight = 0;
};

// A small picture with an up and a down: the target cleared to the item's colour
// (written as is, alpha included) and its top left quarter painted opaque yellow.
class CornerRenderer : public RhiItemRenderer
{
public:
    explicit CornerRenderer(std::shared_ptr<RendererLog> log);
    ~CornerRenderer() override;

    void initialize(QRhiCommandBuffer *commandBuffer) override;
    void synchronize(RhiItem *item) override;
    void render(QRhiCommandBuffer *commandBuffer) override;

private:
    const std::shared_ptr<RendererLog> m_log;
    QThread *m_renderThread = nullptr;
    QColor m_colour;
    std::unique_ptr<QRhiBuffer> m_vertices;
    std::unique_ptr<QRhiShaderResourceBindings> m_bindings;
    std::unique_ptr<QRhiGraphicsPipeline> m_pipeline;
    bool m_verticesUploaded = false;
};

class CornerItem : public RhiItem
{
    Q_OBJECT

public:
    using RhiItem::RhiItem;

    // Opaque black unless set.
    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour)
    {
        m_colour = colour;
        update();
    }

    // Shared with the renderers, which may outlive the item on the render thread.
    std::shared_ptr<RendererLog> log() const { return m_log; }

    RhiItemRenderer *createRenderer() override { return new CornerRenderer(m_log); }

private:
    QColor m_colour = Qt::black;
    const std::shared_ptr<RendererLog> m_log = std::make_shared<RendererLog>();
};
