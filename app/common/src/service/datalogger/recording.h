#pragma once

#include "service/channels/livevalues.h"

#include <memory>
#include <span>
#include <vector>

// One channel of a recording read from a file: a value for every sample time.
struct RecordedChannel
{
    VardixId id;
    std::span<const float> values;
};

// A recording as read from a file or decoded from a device log, checked and
// whole: every channel holds exactly as many values as there are times. The
// values stay where the reader found them (a file's message is not copied
// again), in the storage the recording holds.
struct Recording
{
    std::vector<TimestampMs> timesMs;
    std::vector<RecordedChannel> channels;
    std::vector<std::shared_ptr<const void>> valueStorage;

    // Values of a channel to be kept with the recording.
    std::span<const float> keep(std::vector<float> values)
    {
        auto kept = std::make_shared<const std::vector<float>>(std::move(values));
        const std::span<const float> span(*kept);
        valueStorage.push_back(std::move(kept));
        return span;
    }
};

namespace vardix::recording {

// The most values a device log may bring in all its channels together. Each
// value takes eight bytes once loaded (as received and filtered), so such a
// recording stays within the data logger's default memory budget.
constexpr quint64 maxValues = 104'857'600;

// The most channels a loaded recording may have. The live ring holds 480 KB per
// channel, so a real recording stays far below; the cap bounds the bookkeeping a
// forged file could make the logger set up for channels with hardly any data.
constexpr quint64 maxChannels = 65'536;

} // namespace vardix::recording
