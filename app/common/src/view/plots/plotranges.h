#pragma once

namespace vardix::plot {

// A span of one axis as the shader maps it: low to the bottom (left), high to the top (right).
struct AxisRange {
    float low = 0;
    float high = 0;

    friend bool operator==(const AxisRange &, const AxisRange &) = default;
};

// The range an axis is drawn with, never empty nor infinite, so the mapping never
// divides by zero: a range with a non-finite bound gives way to the fallback, and
// that to 0..1; an empty range is widened by one unit on each side (by more where
// one unit is lost in the float's precision), so a flat trace runs mid-height.
AxisRange drawnRange(AxisRange wanted, AxisRange fallback);

// The window length the time axis is drawn with: a zero-length or non-finite window
// counts as 1 ms. A negative length (a window whose start passed its end) stays,
// drawn mirrored as the mapping says.
float drawnWindowMs(double windowTotalMs);

} // namespace vardix::plot
