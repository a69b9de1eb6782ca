#pragma once

#include "view/plots/plotranges.h"
#include "view/plots/plotvertex.h"
#include "view/plots/timeplotvertices.h"

#include <optional>
#include <span>
#include <vector>

namespace vardix::plot {

// What one frame of an XY plot shows: the values of the slots' channels against
// the values of the horizontal channel, paired by position.
struct XyPlotScene {
    AxisRange horizontal{0, 1};
    AxisRange values{0, 1};
    quint32 gridColour = 0x000000FF;
    bool connectPoints = false;
    // The horizontal channel's samples, interleaved (time, value) pairs.
    std::span<const float> horizontalSamples;
    // The filled slots, in slot order, their samples as interleaved pairs too.
    std::vector<TraceSamples> slotTraces;
    // The horizontal value at the cursor; none while following new data.
    std::optional<float> cursorX;
};

// The frame's two vertex lists: one line strip (grid, connected slots, cursor) and
// the points of unconnected slots.
struct XyPlotVertices {
    std::vector<PlotVertex> lines;
    std::vector<PlotVertex> points;
};

// Replaces `vertices` (keeping their capacity). Pairs in which either value is not
// finite are left out.
void buildXyPlotVertices(const XyPlotScene &scene, XyPlotVertices &vertices);

// The lowest and highest finite value of interleaved (time, value) pairs; none
// when there is no finite value.
std::optional<AxisRange> valueSpan(std::span<const float> samples);

// The value of the sample whose time lies nearest `time` (the first of equally
// near ones), among interleaved (time, value) pairs with finite times; none when
// there is no such sample.
std::optional<float> valueNearestTime(std::span<const float> samples, float time);

} // namespace vardix::plot
