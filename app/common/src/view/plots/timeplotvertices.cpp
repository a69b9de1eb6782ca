#include "view/plots/timeplotvertices.h"

#include "view/plots/pixelaxis.h"
#include "view/plots/plotstrip.h"
#include "view/plots/tracedecimation.h"

#include <cmath>

namespace vardix::plot {

namespace {

// The joining strokes between grid lines run this far beyond the value range and
// beyond the window, out of sight.
constexpr float joinOverhang = 1000;

void appendValueGrid(const TimePlotScene &scene, std::vector<PlotVertex> &vertices)
{
    const AxisRange range = scene.values;
    const float left = float(-double(scene.windowMs) - joinOverhang);
    const float right = joinOverhang;
    StripPiece piece(vertices, StripPiece::NoLeadingCopy);
    for (int g = 1; g <= 9; ++g) {
        const float value = float(g) * (range.high - range.low) / 10 + range.low;
        const bool rightwards = g % 2 == 1;
        piece.add({rightwards ? left : right, value, scene.gridColour});
        piece.add({rightwards ? right : left, value, scene.gridColour});
    }
    piece.finish(StripPiece::TrailingCopy);
}

// The first division line after line k that lies left of line k's column: the
// lines between share that column.
double firstLineLeftOf(int column, double k, double division, const PixelAxis &columns)
{
    if (!columns.isVisible(column))
        return k + 1;
    double next = std::max(k + 1, std::floor(-columns.columnStart(column) / division) + 1);
    while (columns.column(-next * division) >= column)
        ++next;
    return next;
}

// One vertical line for every division of the window, climbing one line and
// descending the next. Decimated, a pixel column gets one line at most, so a
// window of a million divisions costs what the columns cost.
void appendTimeGrid(const TimePlotScene &scene, const PixelAxis &columns, Decimation decimation,
                    std::vector<PlotVertex> &vertices)
{
    if (!(scene.timePerDivisionMs >= 1) || !std::isfinite(scene.timePerDivisionMs))
        return;
    const double division = std::trunc(scene.timePerDivisionMs);
    const double lines = std::floor(std::trunc(double(scene.windowMs)) / division);
    const AxisRange range = scene.values;
    StripPiece piece(vertices, StripPiece::LeadingCopy);
    int lastColumn = columns.afterEnd();
    bool upwards = true;
    for (double k = 1; k < lines;) {
        const double position = -k * division;
        const int column = columns.column(position);
        if (decimation == Decimation::None || column != lastColumn) {
            const float x = columns.place(position);
            piece.add({x, upwards ? range.low - joinOverhang : range.high + joinOverhang, scene.gridColour});
            piece.add({x, upwards ? range.high + joinOverhang : range.low - joinOverhang, scene.gridColour});
            upwards = !upwards;
            lastColumn = column;
        }
        k = decimation == Decimation::None ? k + 1 : firstLineLeftOf(column, k, division, columns);
    }
    piece.finish(StripPiece::TrailingCopy);
}

} // namespace

void buildTimePlotVertices(const TimePlotScene &scene, QSize pixelSize, Decimation decimation,
                           std::vector<PlotVertex> &vertices)
{
    vertices.clear();
    const PixelAxis columns(-double(scene.windowMs), 0, pixelSize.width());
    const PixelAxis rows(scene.values.low, scene.values.high, pixelSize.height());
    appendValueGrid(scene, vertices);
    appendTimeGrid(scene, columns, decimation, vertices);
    for (const TraceSamples &trace : scene.traces)
        appendTrace(trace, columns, rows, decimation, vertices);
    if (scene.cursorX) {
        const float x = columns.place(*scene.cursorX);
        StripPiece piece(vertices, StripPiece::LeadingCopy);
        piece.add({x, scene.values.high, cursorColourWord});
        piece.add({x, scene.values.low, cursorColourWord});
    }
}

} // namespace vardix::plot
