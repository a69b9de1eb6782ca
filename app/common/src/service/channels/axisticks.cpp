/*
 * Picks a tick step by finding a decade fine enough for the range and widening it until at most
 * maxDivisions steps fit, then aligns the first tick to that step and scales the result to pixels.
 * The calculation keeps no state, and input it cannot handle ends in noTicks().
 */
#include "service/channels/axisticks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int MostDivisions = 100;

AxisTicks noTicks()
{
    return {0.0, 0.0, 0.0, 0.0, -1};
}

// The step multipliers tried after 1, and whether each is a power of ten.
struct Multiplier
{
    double factor;
    bool powerOfTen;
};

// Must stay in ascending order: the search takes the first factor that fits, which is then the
// finest step allowed.
constexpr std::array<Multiplier, 10> WiderMultipliers{{{2, false},
                                                       {2.5, false},
                                                       {5, false},
                                                       {10, true},
                                                       {20, false},
                                                       {25, false},
                                                       {50, false},
                                                       {100, true},
                                                       {200, false},
                                                       {500, false}}};

} // namespace

AxisTicks computeAxisTicks(double minimum, double maximum, double pixelsPerUnit, int maxDivisions)
{
    const double range = maximum - minimum;
    // The maximum needs no test of its own, since a finite minimum and a finite range imply it. A
    // range that overflows to infinity is rejected here too.
    if (!std::isfinite(range) || !std::isfinite(minimum) || !std::isfinite(pixelsPerUnit) || range <= 0
        || pixelsPerUnit <= 0 || maxDivisions < 1 || maxDivisions > MostDivisions) {
        return noTicks();
    }

    int exponent = int(std::floor(std::log10(range)));
    // Afterwards the range holds at least maxDivisions steps of 10^exponent, so the multiplier
    // only ever has to widen the step. For 3..47 with 10 divisions the exponent drops from 1 to 0,
    // giving 44 steps; 2 and 2.5 leave too many, 5 leaves 8.8, so the step is 5.
    while (range / std::pow(10.0, exponent) < maxDivisions)
        --exponent;

    const double divisions = range / std::pow(10.0, exponent);
    Multiplier multiplier{1, true};
    if (divisions > maxDivisions) {
        const auto fitting = std::find_if(WiderMultipliers.cbegin(), WiderMultipliers.cend(),
                                          [&](const Multiplier &m) { return divisions / m.factor <= maxDivisions; });
        if (fitting == WiderMultipliers.cend())
            return noTicks();
        multiplier = *fitting;
    }

    AxisTicks ticks;
    ticks.step = multiplier.factor * std::pow(10.0, exponent);
    ticks.stepLength = ticks.step * pixelsPerUnit;

    // Ticks sit on multiples of the step counted from the minimum rounded down
    // to the next coarser decade, so labels stay round whatever the minimum.
    const double toDecades = std::pow(10.0, -(exponent + 1));
    const double base = std::floor(minimum * toDecades) / toDecades;
    // With minimum 3 and step 5 the base is 0 and the first tick is 5, two units into the axis.
    ticks.firstTick = std::ceil((minimum - base) / ticks.step) * ticks.step + base;
    ticks.firstTickOffset = (ticks.firstTick - minimum) * pixelsPerUnit;
    // Steps that are not powers of ten get one digit more, which 2.5 and 25 need: step 25 gives 0
    // (units), step 10 gives 1 (tens).
    ticks.precision = int(std::floor(std::log10(ticks.step))) - (multiplier.powerOfTen ? 0 : 1);

    // Ranges near the ends of the double range overflow the decade arithmetic.
    if (!std::isfinite(ticks.firstTick) || !std::isfinite(ticks.firstTickOffset) || !std::isfinite(ticks.stepLength)
        || ticks.step <= 0) {
        return noTicks();
    }
    return ticks;
}
