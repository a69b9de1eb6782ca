#pragma once

#include "view/plots/plotvertex.h"

#include <vector>

namespace vardix::plot {

// One piece (a grid, a trace, the cursor) of a plot's single line strip. The
// strip reaches a piece through a transparent copy of its first vertex and leaves
// it through one of its last, so the strokes between pieces stay invisible.
class StripPiece
{
public:
    enum Lead { NoLeadingCopy, LeadingCopy };
    enum Trail { NoTrailingCopy, TrailingCopy };

    StripPiece(std::vector<PlotVertex> &vertices, Lead lead)
        : m_vertices(vertices)
        , m_start(vertices.size())
        , m_leadingCopy(lead == LeadingCopy)
    {
    }

    // Takes back every vertex added so far.
    void restart()
    {
        m_vertices.resize(m_start);
        m_empty = true;
    }

    void add(const PlotVertex &vertex)
    {
        if (m_empty && m_leadingCopy)
            m_vertices.push_back(transparentCopy(vertex));
        m_empty = false;
        m_vertices.push_back(vertex);
    }

    // A piece that got no vertex leaves no copy either.
    void finish(Trail trail)
    {
        if (!m_empty && trail == TrailingCopy)
            m_vertices.push_back(transparentCopy(m_vertices.back()));
    }

private:
    std::vector<PlotVertex> &m_vertices;
    const std::size_t m_start;
    const bool m_leadingCopy;
    bool m_empty = true;
};

} // namespace vardix::plot
