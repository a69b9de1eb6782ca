/*
 * Connects a Qt Quick item to the node that holds its offscreen picture. Changes of blending, size
 * or pixel ratio only call update(); the scene graph then calls updatePaintNode() on the render
 * thread while the GUI thread waits, and that creates, synchronises or deletes the node.
 */
#include "view/rhiitem/rhiitem.h"

#include "view/rhiitem/rhiitemnode.h"
#include "view/rhiitem/rhiitemrenderer.h"

#include <QtQuick/QQuickWindow>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qsgdefaultrendercontext_p.h>

#include <cmath>

namespace {

// Rounds instead of truncating: 100.5 units at a ratio of 1.5 are 150.75, which gives 151 pixels.
QSize devicePixelSize(const QSizeF &size, qreal pixelRatio)
{
    return QSize(int(std::lround(size.width() * pixelRatio)), int(std::lround(size.height() * pixelRatio)));
}

} // namespace

RhiItem::RhiItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void RhiItem::setAlphaBlending(bool enabled)
{
    if (m_alphaBlending == enabled)
        return;
    m_alphaBlending = enabled;
    update();
}

QSGNode *RhiItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<RhiItemNode *>(oldNode);
    auto *renderContext = qobject_cast<QSGDefaultRenderContext *>(QQuickItemPrivate::get(this)->sceneGraphRenderContext());
    if (!renderContext || !renderContext->rhi()) {
        if (!m_warnedNoRhi)
            qWarning("RhiItem: the scene graph does not render with QRhi; nothing is drawn");
        m_warnedNoRhi = true;
        // Qt Quick leaves deleting the old node to the item when null is returned.
        delete node;
        return nullptr;
    }
    const QSize pixelSize = devicePixelSize(size(), window()->effectiveDevicePixelRatio());
    // A side of less than half a device pixel rounds to 0, and no texture can be made for that.
    if (pixelSize.isEmpty()) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new RhiItemNode(renderContext, std::unique_ptr<RhiItemRenderer>(createRenderer()));
    node->synchronize(this, pixelSize);
    return node;
}

void RhiItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void RhiItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}
