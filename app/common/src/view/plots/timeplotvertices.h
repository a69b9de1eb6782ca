#pragma once

#include "view/plots/plotranges.h"
#include "view/plots/plotvertex.h"

#include <QtCore/QSize>

#include <optional>
#include <span>
#include <vector>

namespace vardix::plot {

// The samples of one trace as the data source lends them: interleaved pairs of
// time (ms relative to the window end) and value (display units), in the source's
// order (oldest or newest first).
struct TraceSamples {
    quint32 colour = 0;
    std::span<const float> pairs;
};

// What one frame of a time plot shows. The time axis runs from -windowMs to 0.
struct TimePlotScene {
    float windowMs = 1;
    double timePerDivisionMs = 0;
    AxisRange values{0, 1};
    quint32 gridColour = 0x000000FF;
    // Relative to the window end; none while the plot follows new data.
    std::optional<float> cursorX;
    // The filled slots, in slot order.
    std::vector<TraceSamples> traces;
};

// Whether the samples of one pixel column collapse to the few that decide its
// pixels. None draws every sample, to show that the picture is the same.
enum class Decimation { PerPixelColumn, None };

// The frame's line strip for a render target of pixelSize, replacing `vertices`
// (whose capacity is kept): the value grid, the time grid, each trace and the
// cursor, joined through transparent copies of their end vertices.
void buildTimePlotVertices(const TimePlotScene &scene, QSize pixelSize, Decimation decimation,
                           std::vector<PlotVertex> &vertices);

} // namespace vardix::plot
