/*
 * Collects a frame's scene from the item and its presenter; the identifier list is read once, so
 * the value range and the traces agree on the slots.
 */
#include "view/plots/timeplotscenereader.h"

#include "view/plots/gputimeplot.h"

namespace vardix::plot {

void TimePlotSceneReader::read(const GpuTimePlot &plot)
{
    m_background = plot.backgroundColor();
    const DataLoggerPresenter *presenter = plot.presenter();
    m_hasPresenter = presenter != nullptr;
    if (!presenter)
        return;
    const IdList ids = plot.plottedIds();
    m_scene.values = plottedValueRange(*presenter, ids, plot.autoscaleIndex(), plot.valueMin(), plot.valueMax());
    m_scene.windowMs = drawnWindowMs(presenter->windowTotalTimeMs());
    m_scene.timePerDivisionMs = presenter->timePerDivisionMs();
    m_scene.gridColour = colourWord(plot.gridlineColor());
    m_slots.read(*presenter, ids, plot.plottedColors());
    m_scene.traces = m_slots.traces();
    // The scene is reused from read to read, so an earlier cursor must go first.
    m_scene.cursorX.reset();
    // Time relative to the window's end: end 5000 and cursor 4200 give -800.
    if (!presenter->followNewData())
        m_scene.cursorX = float(-(presenter->windowEndTimeMs() - presenter->cursorTimeMs()));
}

} // namespace vardix::plot
