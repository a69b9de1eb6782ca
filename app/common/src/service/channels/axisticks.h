#pragma once

#include <limits>

// Placement of the ticks of one plot axis: ticks at firstTick, firstTick + step,
// ... up to the axis maximum, at pixel offsets firstTickOffset,
// firstTickOffset + stepLength, ... from the axis minimum.
struct AxisTicks
{
    double firstTick = std::numeric_limits<double>::quiet_NaN();
    double firstTickOffset = std::numeric_limits<double>::quiet_NaN();
    double step = std::numeric_limits<double>::quiet_NaN();
    double stepLength = std::numeric_limits<double>::quiet_NaN();
    // Decimal exponent of the label's last digit: -1 tenths, 0 units, 1 tens.
    int precision = -1;
};

// Chooses a round tick step (1, 2, 2.5 or 5 times a power of ten) giving at
// most maxDivisions divisions. An axis without a usable range (empty,
// reversed, NaN or infinite), a pixel scale that is not a positive number,
// or a division count outside 1..100 gives no ticks: all four values 0 and
// precision -1.
AxisTicks computeAxisTicks(double minimum, double maximum, double pixelsPerUnit, int maxDivisions);
