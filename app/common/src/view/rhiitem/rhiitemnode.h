#pragma once

#include "view/rhiitem/rhi.h"

#include <QtQuick/QSGSimpleTextureNode>

#include <memory>

class QSGDefaultRenderContext;
class QSGPlainTexture;
class RhiItem;
class RhiItemRenderer;

// The scene graph side of one RhiItem, living on the render thread: owns the
// renderer and its render target, and runs the renderer's frame in preprocess(),
// which the scene graph calls before it records the window's main pass.
class RhiItemNode : public QSGSimpleTextureNode
{
public:
    RhiItemNode(QSGDefaultRenderContext *renderContext, std::unique_ptr<RhiItemRenderer> renderer);
    ~RhiItemNode() override;

    // The sync step of one requested frame (GUI thread blocked): fits the render
    // target to pixelSize (not empty), initialises the renderer when the target was
    // made anew, and synchronises it with the item.
    void synchronize(RhiItem *item, const QSize &pixelSize);

    void preprocess() override;

private:
    bool fitRenderTarget(const QSize &pixelSize);
    void publishTexture(bool alphaBlending);

    QSGDefaultRenderContext *const m_renderContext;
    QRhi *const m_rhi;
    std::unique_ptr<QRhiTexture> m_colorTexture;
    std::unique_ptr<QRhiRenderBuffer> m_depthStencilBuffer;
    std::unique_ptr<QRhiRenderPassDescriptor> m_renderPassDescriptor;
    std::unique_ptr<QRhiTextureRenderTarget> m_renderTarget;
    std::unique_ptr<QSGPlainTexture> m_texture;
    // Declared last so that it is destroyed first, before the target it draws into.
    std::unique_ptr<RhiItemRenderer> m_renderer;
    bool m_renderPending = false;
};
