/*
 * Gathers a frame's scene from the item and its presenter. The horizontal samples are read first,
 * because the x range and the cursor's place are both worked out from them.
 */
#include "view/plots/xyplotscenereader.h"

#include "view/plots/gpuxyplot.h"

namespace vardix::plot {

void XyPlotSceneReader::read(const GpuXyPlot &plot)
{
    m_background = plot.backgroundColor();
    const DataLoggerPresenter *presenter = plot.presenter();
    m_hasPresenter = presenter != nullptr;
    if (!presenter)
        return;
    const VardixId::Raw xChannel = plot.xChannelId();
    // Cleared before the id is tested, so that id 0 leaves no samples: no pairs, no cursor, and
    // the fixed range in place of a span.
    m_horizontal.y.clear();
    if (xChannel != 0)
        readSeries(*presenter, xChannel, m_horizontal);
    m_scene.horizontalSamples = m_horizontal.y;

    const AxisRange fixedX{float(plot.xValueMin()), float(plot.xValueMax())};
    const std::optional<AxisRange> spanX = plot.autoScaleX() ? valueSpan(m_horizontal.y) : std::nullopt;
    m_scene.horizontal = drawnRange(spanX.value_or(fixedX), fixedX);

    const IdList ids = plot.plottedIds();
    m_scene.values = plottedValueRange(*presenter, ids, plot.autoscaleIndex(), plot.valueMin(), plot.valueMax());
    m_scene.gridColour = colourWord(plot.gridlineColor());
    m_scene.connectPoints = plot.connectPoints();
    m_slots.read(*presenter, ids, plot.plottedColors());
    m_scene.slotTraces = m_slots.traces();

    m_scene.cursorX.reset();
    // The cursor is taken relative to the window end, as the sample times are: 9000 with an end of
    // 10000 looks for -1000.
    if (!presenter->followNewData())
        m_scene.cursorX =
            valueNearestTime(m_horizontal.y, float(presenter->cursorTimeMs() - presenter->windowEndTimeMs()));
}

} // namespace vardix::plot
