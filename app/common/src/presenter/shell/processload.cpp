/*
 * Turns raw process samples into the rounded figures for display.
 */
#include "presenter/shell/processload.h"

#include <cmath>

namespace vardix::processload {

std::optional<double> processorLoadPercent(const ProcessTimes &previous, const ProcessTimes &current)
{
    const auto interval = current.steadyTime - previous.steadyTime;
    if (interval.count() <= 0)
        return std::nullopt;
    const auto used = current.processorTime - previous.processorTime;
    // Rounding happens in tenths of a percent: 0.1234 of the interval becomes 123.4, then 123,
    // then 12.3.
    return std::round(double(used.count()) / double(interval.count()) * 1000.0) / 10.0;
}

double wholeMebibytes(qint64 bytes)
{
    // 1572864 bytes are 1.5 mebibytes and give 2.
    return std::round(double(bytes) / 1048576.0);
}

} // namespace vardix::processload
