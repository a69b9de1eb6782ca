#pragma once

#include <QtCore/QtGlobal>

#include <algorithm>

namespace vardix::plot {

// The pixels of a render target along one axis, which maps start to the first and
// end to the far edge of `pixels` pixels.
//
// Where the vertices of a line strip sit inside their pixels decides which pixels a
// rasteriser lights, down to ties at pixel centres and edges. The plots therefore
// draw each vertex at a settled spot of its pixel: horizontally at the centre of its
// column, so that a column's vertices form one vertical stroke, and vertically a
// quarter pixel into its row, away from both the row's centre line and its edges.
// Every vertex stays in its own pixel; what decides the pixels is then which pixel
// each vertex is in and their order, so a column's samples can collapse to a few
// without changing a pixel.
class PixelAxis
{
public:
    PixelAxis(double start, double end, int pixels);

    int count() const { return m_pixels; }

    // The position in pixels from the start.
    double pixel(double position) const { return (position - m_start) * m_scale; }

    // The column of a position: beforeStart or afterEnd beyond the edges.
    static constexpr int beforeStart = -1;
    int afterEnd() const { return m_pixels; }
    int column(double position) const
    {
        const double at = pixel(position);
        if (!(at >= 0))
            return beforeStart;
        return at < m_pixels ? int(at) : m_pixels;
    }
    bool isVisible(int column) const { return column >= 0 && column < m_pixels; }

    float centre(int column) const { return float(m_start + (column + 0.5) * m_pixelSize); }
    double columnStart(int column) const { return m_start + column * m_pixelSize; }
    // Where a position is drawn horizontally: the centre of its column, or the
    // position itself beyond the edges.
    float place(double position) const
    {
        const int at = column(position);
        return isVisible(at) ? centre(at) : float(position);
    }

    // The row of a position, also beyond the edges, where rows further than a
    // billion pixels count as a billion pixels away: a stroke towards them crosses
    // the picture straight up or down either way, and their positions stay well
    // inside the float range.
    double row(double position) const
    {
        constexpr double farthest = 1e9;
        const double at = std::clamp(pixel(position), -farthest, farthest);
        const double truncated = double(qint64(at));
        return truncated > at ? truncated - 1 : truncated;
    }
    // Where a position in the given row is drawn vertically.
    float settle(double row) const { return float(m_start + (row + 0.25) * m_pixelSize); }

private:
    double m_start;
    double m_scale;
    double m_pixelSize;
    int m_pixels;
};

} // namespace vardix::plot
