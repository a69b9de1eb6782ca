#include "platform/processtimes.h"

#include <ctime>

#include <sys/resource.h>

namespace vardix {
namespace {

std::chrono::nanoseconds duration(const timeval &value)
{
    return std::chrono::seconds(value.tv_sec) + std::chrono::microseconds(value.tv_usec);
}

} // namespace

ProcessTimes processTimes()
{
    ProcessTimes times;
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC, &now) == 0)
        times.steadyTime = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        times.processorTime = duration(usage.ru_utime) + duration(usage.ru_stime);
    return times;
}

} // namespace vardix
