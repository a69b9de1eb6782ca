#pragma once

#include "view/rhiitem/rhi.h"

class RhiItem;

// Draws the content of one RhiItem into an offscreen colour texture on the render
// thread. Made by RhiItem::createRenderer() and destroyed on the render thread
// before the QRhi it works with.
class RhiItemRenderer
{
public:
    RhiItemRenderer() = default;
    RhiItemRenderer(const RhiItemRenderer &) = delete;
    RhiItemRenderer &operator=(const RhiItemRenderer &) = delete;
    virtual ~RhiItemRenderer() = default;

    // Called before the first frame and whenever the render target was made anew
    // (new size, pixel ratio or QRhi). The render pass descriptor of the target
    // survives resizes, so pipelines made against it stay valid.
    virtual void initialize(QRhiCommandBuffer *commandBuffer) = 0;

    // Copies what the next frame needs from the item; the GUI thread waits meanwhile.
    virtual void synchronize(RhiItem *item) = 0;

    // Records the frame into renderTarget(); runs before the window's own pass.
    virtual void render(QRhiCommandBuffer *commandBuffer) = 0;

protected:
    QRhi *rhi() const { return m_rhi; }
    QRhiTextureRenderTarget *renderTarget() const { return m_renderTarget; }
    QRhiTexture *colorTexture() const { return m_colorTexture; }
    QRhiRenderBuffer *depthStencilBuffer() const { return m_depthStencilBuffer; }

private:
    friend class RhiItemNode;

    QRhi *m_rhi = nullptr;
    QRhiTextureRenderTarget *m_renderTarget = nullptr;
    QRhiTexture *m_colorTexture = nullptr;
    QRhiRenderBuffer *m_depthStencilBuffer = nullptr;
};
