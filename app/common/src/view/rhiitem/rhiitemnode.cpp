/*
 * Keeps an offscreen colour texture with a depth-stencil buffer, lets the renderer draw into it
 * and shows it as a textured rectangle. A requested frame takes two steps: synchronize() sizes the
 * target, publishes the texture and sets m_renderPending, then preprocess() clears that flag and
 * records the renderer's pass. A window frame without a preceding synchronize() finds the flag
 * unset and shows the texture as it is.
 */
#include "view/rhiitem/rhiitemnode.h"

#include "view/rhiitem/rhiitemrenderer.h"
#include "view/rhiitem/rhiitem.h"

#include <QtQuick/private/qsgdefaultrendercontext_p.h>
#include <QtQuick/private/qsgplaintexture_p.h>

RhiItemNode::RhiItemNode(QSGDefaultRenderContext *renderContext, std::unique_ptr<RhiItemRenderer> renderer)
    : m_renderContext(renderContext)
    , m_rhi(renderContext->rhi())
    , m_renderer(std::move(renderer))
{
    // Without this flag the scene graph would not call preprocess(), and the renderer would never
    // draw.
    setFlag(UsePreprocess);
    setFiltering(QSGTexture::Nearest);
    // The texture's first row is the picture's bottom row where framebuffers count
    // from the bottom.
    setTextureCoordinatesTransform(m_rhi->isYUpInFramebuffer() ? MirrorVertically : NoTransform);
}

RhiItemNode::~RhiItemNode() = default;

void RhiItemNode::synchronize(RhiItem *item, const QSize &pixelSize)
{
    if (fitRenderTarget(pixelSize))
        m_renderer->initialize(m_renderContext->currentFrameCommandBuffer());
    publishTexture(item->alphaBlending());
    setRect(0, 0, item->width(), item->height());
    m_renderer->synchronize(item);
    m_renderPending = true;
}

bool RhiItemNode::fitRenderTarget(const QSize &pixelSize)
{
    if (m_renderTarget && m_colorTexture->pixelSize() == pixelSize)
        return false;
    if (!m_renderTarget) {
        m_colorTexture.reset(m_rhi->newTexture(QRhiTexture::RGBA8, pixelSize, 1, QRhiTexture::RenderTarget));
        m_depthStencilBuffer.reset(m_rhi->newRenderBuffer(QRhiRenderBuffer::DepthStencil, pixelSize));
        m_renderTarget.reset(m_rhi->newTextureRenderTarget({{m_colorTexture.get()}, m_depthStencilBuffer.get()}));
        m_renderPassDescriptor.reset(m_renderTarget->newCompatibleRenderPassDescriptor());
        m_renderTarget->setRenderPassDescriptor(m_renderPassDescriptor.get());
    } else {
        // The new size goes into the existing objects, and the create() calls below rebuild their
        // GPU resources: the attachments first, then the target that refers to them.
        m_colorTexture->setPixelSize(pixelSize);
        m_depthStencilBuffer->setPixelSize(pixelSize);
    }
    m_colorTexture->create();
    m_depthStencilBuffer->create();
    m_renderTarget->create();
    m_renderer->m_rhi = m_rhi;
    m_renderer->m_renderTarget = m_renderTarget.get();
    m_renderer->m_colorTexture = m_colorTexture.get();
    m_renderer->m_depthStencilBuffer = m_depthStencilBuffer.get();
    return true;
}

void RhiItemNode::publishTexture(bool alphaBlending)
{
    if (!m_texture) {
        m_texture = std::make_unique<QSGPlainTexture>();
        // m_colorTexture owns the QRhiTexture; a wrapper that owned it too would delete it a
        // second time.
        m_texture->setOwnsTexture(false);
    }
    m_texture->setTexture(m_colorTexture.get());
    m_texture->setTextureSize(m_colorTexture->pixelSize());
    m_texture->setHasAlphaChannel(alphaBlending);
    setTexture(m_texture.get());
    markDirty(DirtyMaterial);
}

void RhiItemNode::preprocess()
{
    if (!m_renderPending)
        return;
    m_renderPending = false;
    m_renderer->render(m_renderContext->currentFrameCommandBuffer());
}
