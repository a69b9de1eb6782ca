#pragma once

#include "view/plots/xyplotdrawing.h"
#include "view/plots/xyplotscenereader.h"
#include "view/rhiitem/rhiitemrenderer.h"

// Draws a GpuXyPlot on the render thread: reads the item and its presenter while
// the GUI thread waits, then draws lines and points, uploading only what changed.
class XYPlotRenderer : public RhiItemRenderer
{
public:
    void initialize(QRhiCommandBuffer *commandBuffer) override;
    void synchronize(RhiItem *item) override;
    void render(QRhiCommandBuffer *commandBuffer) override;

private:
    vardix::plot::XyPlotSceneReader m_reader;
    vardix::plot::XyPlotDrawing m_drawing;
};
