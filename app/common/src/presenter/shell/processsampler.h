#pragma once

#include "platform/processmemory.h"
#include "platform/processtimes.h"

#include <memory>
#include <optional>

// Where the process-load presenter takes its measurements from: the system by default,
// a scripted sequence in tests.
class ProcessSampler
{
public:
    virtual ~ProcessSampler() = default;

    virtual vardix::ProcessTimes times() = 0;
    // Nothing when the system does not tell.
    virtual std::optional<vardix::ProcessMemory> memory() = 0;

    // The operating system's figures for this process.
    static std::unique_ptr<ProcessSampler> system();
};
