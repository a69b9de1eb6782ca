#pragma once

#include "view/plots/gpuplotitem.h"
#include "view/plots/plotranges.h"
#include "view/plots/timeplotvertices.h"

#include <vector>

namespace vardix::plot {

// The samples of a plot's filled slots, read from its presenter in slot order
// into buffers that keep their capacity from frame to frame.
class SlotSeries
{
public:
    // Each slot whose identifier is not 0, in the slot's colour, or opaque
    // white when the colour list is shorter than the slot list.
    void read(const PlotDataSource &source, const IdList &ids, const ColorList &colours);

    const std::vector<TraceSamples> &traces() const { return m_traces; }

private:
    std::vector<PlotTrace> m_buffers;
    std::vector<TraceSamples> m_traces;
};

// The series of one channel, read into `trace` (emptied first).
void readSeries(const PlotDataSource &source, VardixId::Raw id, PlotTrace &trace);

// The value range a plot is drawn with: the range of the autoscale slot's
// channel when the index names a slot (even an empty one), else min..max; a
// range that cannot be drawn gives way as drawnRange() says.
AxisRange plottedValueRange(const PlotDataSource &source, const IdList &ids, int autoscaleIndex, double min,
                            double max);

} // namespace vardix::plot
