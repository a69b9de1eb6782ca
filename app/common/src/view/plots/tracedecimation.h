#pragma once

#include "view/plots/plotvertex.h"
#include "view/plots/timeplotvertices.h"

#include <vector>

namespace vardix::plot {

class PixelAxis;

// One trace as a piece of the line strip, its vertices settled in their pixels
// (PixelAxis). Pairs with a non-finite time or value are left out; a trace without
// a finite pair adds nothing.
//
// Decimated, each run of consecutive samples in one pixel column collapses to its
// first, lowest, highest and last sample, in sample order; the samples beyond
// either edge form one run each. The run's vertices form one vertical stroke, which
// lights every row between the lowest and highest, and the strokes into and out of
// the column stay as they were, so the pixels are those of the whole run. A trace's
// last run has no stroke out of it: there the samples that trail in the last one's
// row keep their first and last, after the collapsed rest.
void appendTrace(const TraceSamples &trace, const PixelAxis &columns, const PixelAxis &rows,
                 Decimation decimation, std::vector<PlotVertex> &vertices);

} // namespace vardix::plot
