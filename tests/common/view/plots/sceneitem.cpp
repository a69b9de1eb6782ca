/*
 * Draws a scene held by an item through the time plot's own drawing. The item's content is copied
 * whole in synchronize, and render works from that copy without touching the item. After each
 * drawing the number of uploaded bytes goes into an atomic counter that item and renderer own
 * together.
 */
#include "sceneitem.h"

namespace {

class SceneRenderer : public RhiItemRenderer
{
public:
    explicit SceneRenderer(std::shared_ptr<std::atomic<quint32>> lastUploadBytes)
        : m_lastUploadBytes(std::move(lastUploadBytes))
    {
    }

    void initialize(QRhiCommandBuffer *) override
    {
        m_drawing.initialize(rhi(), renderTarget()->renderPassDescriptor());
    }

    void synchronize(RhiItem *item) override
    {
        m_content = static_cast<SceneItem *>(item)->content();
        m_scene.windowMs = m_content.windowMs;
        m_scene.timePerDivisionMs = m_content.timePerDivisionMs;
        m_scene.values = m_content.values;
        m_scene.gridColour = m_content.gridColour;
        m_scene.cursorX = m_content.cursorX;
        // The scene is kept from one synchronisation to the next, so without this the old traces
        // would pile up.
        m_scene.traces.clear();
        for (const SceneContent::Trace &trace : m_content.traces)
            m_scene.traces.push_back({trace.colour, trace.pairs});
    }

    void render(QRhiCommandBuffer *commandBuffer) override
    {
        m_drawing.render(commandBuffer, renderTarget(), m_content.background, m_scene, m_content.decimation);
        *m_lastUploadBytes = m_drawing.lastUploadBytes();
    }

private:
    const std::shared_ptr<std::atomic<quint32>> m_lastUploadBytes;
    SceneContent m_content;
    vardix::plot::TimePlotScene m_scene;
    vardix::plot::TimePlotDrawing m_drawing;
};

} // namespace

RhiItemRenderer *SceneItem::createRenderer()
{
    return new SceneRenderer(m_lastUploadBytes);
}
