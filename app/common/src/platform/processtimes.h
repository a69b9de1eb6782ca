#pragma once

#include <chrono>

namespace vardix {

struct ProcessTimes
{
    // A steady clock's reading, for intervals only: it never steps back.
    std::chrono::nanoseconds steadyTime{0};
    // Processor time the process has used so far, in user and kernel mode together.
    std::chrono::nanoseconds processorTime{0};
};

ProcessTimes processTimes();

// Processor time the calling thread has used so far, in user and kernel mode together.
std::chrono::nanoseconds threadProcessorTime();

} // namespace vardix
