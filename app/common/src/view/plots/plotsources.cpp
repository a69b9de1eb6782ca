/*
 * Reads what a plot shows from its presenter: the samples of each filled slot with a colour, and
 * the value range to draw.
 */
#include "view/plots/plotsources.h"

#include "view/plots/plotvertex.h"

namespace vardix::plot {

namespace {

constexpr auto realtimeWindow = PlotDataSource::INDEX_REALTIME_FIXED_WINDOW;
constexpr quint32 opaqueWhite = 0xFFFFFFFF;

} // namespace

void readSeries(const PlotDataSource &source, VardixId::Raw id, PlotTrace &trace)
{
    trace.y.clear();
    source.getSeries(realtimeWindow, id, trace);
}

void SlotSeries::read(const PlotDataSource &source, const IdList &ids, const ColorList &colours)
{
    // Sized before the loop, because the traces refer to samples inside these buffers and a later
    // resize could move them.
    m_buffers.resize(std::size_t(ids.size()));
    m_traces.clear();
    for (qsizetype slot = 0; slot < ids.size(); ++slot) {
        PlotTrace &buffer = m_buffers[std::size_t(slot)];
        if (ids[slot] == 0) {
            buffer.y.clear();
            continue;
        }
        readSeries(source, ids[slot], buffer);
        // Colours go by slot, not by trace: ids {7, 0, 9} give two traces, the second in
        // colours[2].
        m_traces.push_back({slot < colours.size() ? colourWord(colours[slot]) : opaqueWhite, buffer.y});
    }
}

AxisRange plottedValueRange(const PlotDataSource &source, const IdList &ids, int autoscaleIndex, double min,
                            double max)
{
    const AxisRange fixed{float(min), float(max)};
    // Without an autoscale slot the fixed range is its own fallback, so non-finite limits end at
    // 0..1.
    if (autoscaleIndex < 0 || autoscaleIndex >= ids.size())
        return drawnRange(fixed, fixed);
    const auto [low, high] = source.getValueRange(realtimeWindow, ids[autoscaleIndex]);
    return drawnRange({float(low), float(high)}, fixed);
}

} // namespace vardix::plot
