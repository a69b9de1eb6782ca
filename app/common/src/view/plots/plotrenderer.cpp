/*
 * Takes a frame through two steps: synchronize() has the reader take in the item's state, then
 * render() draws the scene it left, or only the background when there is none.
 */
#include "view/plots/plotrenderer.h"

#include "view/plots/gputimeplot.h"

void PlotRenderer::initialize(QRhiCommandBuffer *)
{
    m_drawing.initialize(rhi(), renderTarget()->renderPassDescriptor());
}

void PlotRenderer::synchronize(RhiItem *item)
{
    m_reader.read(*static_cast<GpuTimePlot *>(item));
}

void PlotRenderer::render(QRhiCommandBuffer *commandBuffer)
{
    if (const vardix::plot::TimePlotScene *scene = m_reader.scene())
        m_drawing.render(commandBuffer, renderTarget(), m_reader.background(), *scene);
    else
        m_drawing.clear(commandBuffer, renderTarget(), m_reader.background());
}
