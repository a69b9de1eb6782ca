#pragma once

#include "view/plots/timeplotdrawing.h"
#include "view/plots/timeplotscenereader.h"
#include "view/rhiitem/rhiitemrenderer.h"

// Draws a GpuTimePlot on the render thread: reads the item and its presenter
// while the GUI thread waits, then draws the frame, uploading only what changed.
class PlotRenderer : public RhiItemRenderer
{
public:
    void initialize(QRhiCommandBuffer *commandBuffer) override;
    void synchronize(RhiItem *item) override;
    void render(QRhiCommandBuffer *commandBuffer) override;

protected:
    // Bytes the last frame uploaded (vertices and uniforms).
    quint32 lastUploadBytes() const { return m_drawing.lastUploadBytes(); }

private:
    vardix::plot::TimePlotSceneReader m_reader;
    vardix::plot::TimePlotDrawing m_drawing;
};
