/*
 * The renderer behind XySceneItem copies the item's content into a plot scene and has
 * XyPlotDrawing draw it. synchronize() must run before render(), which uses only the renderer's
 * own copies and never touches the item.
 */
#include "xysceneitem.h"

#include "view/rhiitem/rhiitemrenderer.h"

namespace {

class XySceneRenderer : public RhiItemRenderer
{
public:
    void initialize(QRhiCommandBuffer *) override { m_drawing.initialize(rhi(), renderTarget()); }

    void synchronize(RhiItem *item) override
    {
        m_content = static_cast<XySceneItem *>(item)->content();
        m_scene.horizontal = m_content.horizontal;
        m_scene.values = m_content.values;
        m_scene.gridColour = m_content.gridColour;
        m_scene.connectPoints = m_content.connectPoints;
        m_scene.horizontalSamples = m_content.horizontalSamples;
        m_scene.cursorX = m_content.cursorX;
        // The scene is kept from one synchronize() to the next, so without clearing, old traces
        // would pile up.
        m_scene.slotTraces.clear();
        for (const XySceneContent::Slot &slot : m_content.slotTraces)
            m_scene.slotTraces.push_back({slot.colour, slot.samples});
    }

    void render(QRhiCommandBuffer *commandBuffer) override
    {
        // The background is no part of the scene and is handed over separately.
        m_drawing.render(commandBuffer, renderTarget(), m_content.background, m_scene);
    }

private:
    XySceneContent m_content;
    vardix::plot::XyPlotScene m_scene;
    vardix::plot::XyPlotDrawing m_drawing;
};

} // namespace

RhiItemRenderer *XySceneItem::createRenderer()
{
    return new XySceneRenderer;
}
