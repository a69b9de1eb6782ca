#pragma once

#include <optional>

namespace vardix::gauge {

// Where value lies on the way from `from` to `to`, as a fraction clamped into [0, 1]
// (0 at `from`, 1 at `to`; the ends may come in either order). Empty when the two ends
// are equal or no position exists (a NaN operand, or infinity over infinity).
std::optional<double> positionBetween(double value, double from, double to);

} // namespace vardix::gauge
