/*
 * Connects the ProcessSampler interface to the platform's own process functions; system() hands
 * the caller sole ownership of such a sampler.
 */
#include "presenter/shell/processsampler.h"

namespace {

class SystemProcessSampler final : public ProcessSampler
{
public:
    vardix::ProcessTimes times() override { return vardix::processTimes(); }
    std::optional<vardix::ProcessMemory> memory() override { return vardix::processMemory(); }
};

} // namespace

std::unique_ptr<ProcessSampler> ProcessSampler::system()
{
    return std::make_unique<SystemProcessSampler>();
}
