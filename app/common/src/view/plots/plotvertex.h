#pragma once

#include <QtCore/QtGlobal>

class QColor;

namespace vardix::plot {

// The vertex of the GPU plots, 12 bytes: the position in the plot's own units
// and a colour word 0xRRGGBBAA (red in bits 24-31, alpha in 0-7; 0 is transparent).
struct PlotVertex {
    float x = 0;
    float y = 0;
    quint32 colour = 0;

    friend bool operator==(const PlotVertex &, const PlotVertex &) = default;
};
static_assert(sizeof(PlotVertex) == 12, "the vertex layout is three 32-bit words");

// An invalid colour counts as opaque black.
quint32 colourWord(const QColor &colour);

constexpr quint32 cursorColourWord = 0xFFFF00FF;

// The same position, fully transparent: the line strip passes through such copies
// from one piece to the next without drawing the join.
constexpr PlotVertex transparentCopy(const PlotVertex &vertex)
{
    return {vertex.x, vertex.y, 0};
}

} // namespace vardix::plot
