/*
 * Turns requested axis limits into ones a plot can divide by, using finite checks and fixed
 * substitutes.
 */
#include "view/plots/plotranges.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace vardix::plot {

namespace {

bool isFinite(AxisRange range)
{
    return std::isfinite(range.low) && std::isfinite(range.high);
}

} // namespace

AxisRange drawnRange(AxisRange wanted, AxisRange fallback)
{
    AxisRange range = isFinite(wanted) ? wanted : isFinite(fallback) ? fallback : AxisRange{0, 1};
    if (range.low == range.high) {
        // 5..5 becomes 4..6. At 1e9 floats lie 64 apart, so one unit would vanish; the widening
        // there is about 119.
        const float widening = std::max(1.0f, std::abs(range.low) * FLT_EPSILON);
        range = {range.low - widening, range.high + widening};
        if (!isFinite(range))
            range = {0, 1};
    }
    return range;
}

float drawnWindowMs(double windowTotalMs)
{
    // Narrowed before the check, so 1e-60 becomes 0 and then counts as 1.
    const float length = float(windowTotalMs);
    return std::isfinite(length) && length != 0 ? length : 1.0f;
}

} // namespace vardix::plot
