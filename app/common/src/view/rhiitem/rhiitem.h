#pragma once

#include <QtQuick/QQuickItem>

class RhiItemRenderer;

// A Qt Quick item whose content a RhiItemRenderer draws with the window's QRhi into
// a texture of the item's size in device pixels; the texture is shown 1:1 in the
// item. Each update() asks for one frame of the renderer: synchronize() with the
// GUI thread blocked, then render() before the window draws. Frames the item did
// not ask for reuse the last picture. Needs a QRhi-based scene graph: with the
// software one the item shows nothing.
class RhiItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit RhiItem(QQuickItem *parent = nullptr);

    // Off (the default): the renderer's picture is drawn opaque, whatever alpha it
    // wrote. On: it is blended over what lies beneath, as premultiplied colour.
    bool alphaBlending() const { return m_alphaBlending; }
    void setAlphaBlending(bool enabled);

    // Called on the render thread whenever the item needs a renderer: before its
    // first frame and after the scene graph was invalidated. Qt Quick owns the result.
    virtual RhiItemRenderer *createRenderer() = 0;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    bool m_alphaBlending = false;
    bool m_warnedNoRhi = false;
};
