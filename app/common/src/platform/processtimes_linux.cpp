/*
 * Reads the kernel's clocks and usage counters and brings them to nanoseconds through the two
 * duration overloads, one for each time structure; a reading that fails is left at zero.
 */
#include "platform/processtimes.h"

#include <ctime>

#include <sys/resource.h>

namespace vardix {
namespace {

std::chrono::nanoseconds duration(const timeval &value)
{
    // 2 s and 500000 µs become 2500000000 ns; both conversions are to a finer unit, so nothing is
    // rounded.
    return std::chrono::seconds(value.tv_sec) + std::chrono::microseconds(value.tv_usec);
}

std::chrono::nanoseconds duration(const timespec &value)
{
    return std::chrono::seconds(value.tv_sec) + std::chrono::nanoseconds(value.tv_nsec);
}

} // namespace

ProcessTimes processTimes()
{
    ProcessTimes times;
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC, &now) == 0)
        times.steadyTime = duration(now);
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        times.processorTime = duration(usage.ru_utime) + duration(usage.ru_stime);
    return times;
}

std::chrono::nanoseconds threadProcessorTime()
{
    timespec used{};
    return clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used) == 0 ? duration(used) : std::chrono::nanoseconds(0);
}

} // namespace vardix
