/*
 * Passes each step of the item's frame on: synchronize() fills the reader, and render() draws the
 * scene it holds or, without one, clears to the background.
 */
#include "view/plots/xyplotrenderer.h"

#include "view/plots/gpuxyplot.h"

void XYPlotRenderer::initialize(QRhiCommandBuffer *)
{
    m_drawing.initialize(rhi(), renderTarget());
}

void XYPlotRenderer::synchronize(RhiItem *item)
{
    m_reader.read(*static_cast<GpuXyPlot *>(item));
}

void XYPlotRenderer::render(QRhiCommandBuffer *commandBuffer)
{
    if (const vardix::plot::XyPlotScene *scene = m_reader.scene())
        m_drawing.render(commandBuffer, renderTarget(), m_reader.background(), *scene);
    else
        m_drawing.clear(commandBuffer, renderTarget(), m_reader.background());
}
