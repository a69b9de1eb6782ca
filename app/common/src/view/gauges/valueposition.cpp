#include "view/gauges/valueposition.h"

#include <algorithm>
#include <cmath>

namespace vardix::gauge {

std::optional<double> positionBetween(double value, double from, double to)
{
    if (from == to)
        return std::nullopt;
    // Halving is exact, and keeps the differences finite for ends near the largest doubles.
    const double position = (value / 2 - from / 2) / (to / 2 - from / 2);
    if (std::isnan(position))
        return std::nullopt;
    return std::clamp(position, 0.0, 1.0);
}

} // namespace vardix::gauge
