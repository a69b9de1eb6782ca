#include "service/telemetry/telemetryframe.h"

#include <benchmark/benchmark.h>
#include <lz4.h>

#include <cmath>
#include <string>

namespace {

// One sample set as the device sends it: channel identifiers in a block, values that
// change from channel to channel.
std::string serialisedContent(int channelCount)
{
    api::TelemetryContent content;
    content.set_timestampms(1'700'000'000'000);
    for (int i = 0; i < channelCount; ++i) {
        api::ChannelUpdate *update = content.add_channels();
        update->set_channel_id(0x00010000u + static_cast<quint32>(i));
        update->set_value(100.0 * std::sin(i * 0.1));
    }
    return content.SerializeAsString();
}

std::string lz4Block(const std::string &raw)
{
    std::string block(static_cast<size_t>(LZ4_compressBound(static_cast<int>(raw.size()))), '\0');
    const int size = LZ4_compress_default(raw.data(), block.data(), static_cast<int>(raw.size()),
                                          static_cast<int>(block.size()));
    block.resize(static_cast<size_t>(size));
    return block;
}

std::string frame(int channelCount, bool compressed)
{
    const std::string content = serialisedContent(channelCount);
    api::TelemetryUpdate update;
    update.set_vehicle_id("car-7");
    if (compressed) {
        update.set_payloadtype(1);
        update.set_payload(lz4Block(content));
        update.set_payloadrawsize(static_cast<quint32>(content.size()));
    } else {
        update.set_payload(content);
    }
    return update.SerializeAsString();
}

void unpackFrame(benchmark::State &state)
{
    const int channelCount = static_cast<int>(state.range(0));
    const std::string bytes = frame(channelCount, state.range(1) != 0);
    TelemetryFrame telemetryFrame;
    for (auto _ : state) {
        const TelemetryFrame::Status status = telemetryFrame.unpack(bytes);
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(telemetryFrame.content().channels_size());
    }
    if (telemetryFrame.content().channels_size() != channelCount)
        state.SkipWithError("frame did not unpack");
    state.SetItemsProcessed(state.iterations() * channelCount);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

} // namespace

BENCHMARK(unpackFrame)->ArgNames({"channels", "lz4"})->ArgsProduct({{50, 500, 2000}, {0, 1}});

BENCHMARK_MAIN();
