/*
 * Builds the vertices of an XY plot from sample spans, in data coordinates. Grid, connected slots
 * and cursor go into one line strip, as pieces parted by transparent copies, while unconnected
 * slots go into the point list. Two helpers search the same interleaved pairs, one for the range
 * of the values and one for the value at a given time.
 */
#include "view/plots/xyplotvertices.h"

#include "view/plots/plotstrip.h"

#include <algorithm>
#include <cmath>

namespace vardix::plot {

namespace {

// The joining strokes between grid lines run this far beyond both ranges, out of sight.
constexpr float xyJoinOverhang = 1000;

// Nine lines dividing one range into tenths, across the other range and beyond;
// each line is a piece of its own, left through a transparent copy of its end.
template<typename Place>
void appendGridLines(AxisRange divided, AxisRange across, quint32 colour, std::vector<PlotVertex> &lines, Place place)
{
    for (int i = 1; i <= 9; ++i) {
        const float at = (divided.high - divided.low) * float(i) / 10 + divided.low;
        const bool forwards = i % 2 == 1;
        const float from = forwards ? across.low - xyJoinOverhang : across.high + xyJoinOverhang;
        const float to = forwards ? across.high + xyJoinOverhang : across.low - xyJoinOverhang;
        StripPiece line(lines, StripPiece::NoLeadingCopy);
        line.add(place(at, from, colour));
        line.add(place(at, to, colour));
        line.finish(StripPiece::TrailingCopy);
    }
}

// The pairs of the horizontal channel's values with a slot's values, by position.
template<typename Visit>
void forEachPair(std::span<const float> horizontal, std::span<const float> values, Visit visit)
{
    // The shorter span decides, and a float without its partner is dropped: 7 and 10 floats give 3
    // pairs. The times are not compared, so both spans must list their samples in the same order.
    const std::size_t pairs = std::min(horizontal.size(), values.size()) / 2;
    for (std::size_t k = 0; k < pairs; ++k) {
        const float x = horizontal[2 * k + 1];
        const float y = values[2 * k + 1];
        if (std::isfinite(x) && std::isfinite(y))
            visit(x, y);
    }
}

} // namespace

void buildXyPlotVertices(const XyPlotScene &scene, XyPlotVertices &vertices)
{
    vertices.lines.clear();
    vertices.points.clear();
    appendGridLines(scene.values, scene.horizontal, scene.gridColour, vertices.lines,
                    [](float at, float along, quint32 colour) { return PlotVertex{along, at, colour}; });
    appendGridLines(scene.horizontal, scene.values, scene.gridColour, vertices.lines,
                    [](float at, float along, quint32 colour) { return PlotVertex{at, along, colour}; });
    for (const TraceSamples &slot : scene.slotTraces) {
        if (scene.connectPoints) {
            // One piece per slot keeps the slots from being joined visibly. A pair left out inside
            // a slot makes no gap: its neighbours are connected directly.
            StripPiece piece(vertices.lines, StripPiece::LeadingCopy);
            forEachPair(scene.horizontalSamples, slot.pairs, [&](float x, float y) { piece.add({x, y, slot.colour}); });
            piece.finish(StripPiece::TrailingCopy);
        } else {
            forEachPair(scene.horizontalSamples, slot.pairs,
                        [&](float x, float y) { vertices.points.push_back({x, y, slot.colour}); });
        }
    }
    // Added last, so that the cursor is drawn over the grid and the connected slots.
    if (scene.cursorX) {
        StripPiece cursor(vertices.lines, StripPiece::LeadingCopy);
        cursor.add({*scene.cursorX, scene.values.high, cursorColourWord});
        cursor.add({*scene.cursorX, scene.values.low, cursorColourWord});
        cursor.finish(StripPiece::TrailingCopy);
    }
}

std::optional<AxisRange> valueSpan(std::span<const float> samples)
{
    std::optional<AxisRange> span;
    // Starts at 1 to visit the values and pass over the times. Values 3, NaN, 1 give {3, 3}, then
    // no change, then {1, 3}; a single finite value gives a range of zero width.
    for (std::size_t k = 1; k < samples.size(); k += 2) {
        const float value = samples[k];
        if (!std::isfinite(value))
            continue;
        span = span ? AxisRange{std::min(span->low, value), std::max(span->high, value)} : AxisRange{value, value};
    }
    return span;
}

std::optional<float> valueNearestTime(std::span<const float> samples, float time)
{
    std::optional<float> nearest;
    float distance = 0;
    for (std::size_t k = 0; k + 1 < samples.size(); k += 2) {
        const float from = std::abs(samples[k] - time);
        // A sample with a non-finite time has a non-finite distance and is passed over. The strict
        // comparison keeps the earlier of two equals: for times -20 and -10 and a wanted -15, the
        // sample at -20 stays.
        if (std::isfinite(from) && (!nearest || from < distance)) {
            nearest = samples[k + 1];
            distance = from;
        }
    }
    return nearest;
}

} // namespace vardix::plot
