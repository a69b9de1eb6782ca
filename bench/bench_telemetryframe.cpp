/*
 * Times TelemetryFrame::unpack on one prebuilt frame, at several channel counts, with and without
 * LZ4. frame() builds the bytes once before the loop, and a single TelemetryFrame takes each
 * unpack, so the samples it holds after the last iteration show whether the frame was read.
 */
#include "service/telemetry/telemetryframe.h"
#include "telemetryframes.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// One sample set as the device sends it: channel identifiers in a block, values that
// change from channel to channel.
QByteArray frame(int channelCount, bool compressed)
{
    vardix::telemetryframes::ChannelSamples samples;
    for (int i = 0; i < channelCount; ++i)
        samples.append({0x00010000u + static_cast<quint32>(i), 100.0 * std::sin(i * 0.1)});
    using vardix::telemetryframes::Compression;
    return vardix::telemetryframes::frame(1'700'000'000'000, samples, compressed ? Compression::Lz4 : Compression::None,
                                          "car-7");
}

void unpackFrame(benchmark::State &state)
{
    const int channelCount = static_cast<int>(state.range(0));
    const QByteArray bytes = frame(channelCount, state.range(1) != 0);
    TelemetryFrame telemetryFrame;
    for (auto _ : state) {
        const TelemetryFrame::Status status = telemetryFrame.unpack(bytes);
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(telemetryFrame.samples().size());
    }
    // Compared once after the loop, outside the timing; without it a failed unpack would still
    // report a rate.
    if (telemetryFrame.samples().size() != channelCount)
        state.SkipWithError("frame did not unpack");
    state.SetItemsProcessed(state.iterations() * channelCount);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

} // namespace

// Six runs: three channel counts, each plain (0) and compressed (1).
BENCHMARK(unpackFrame)->ArgNames({"channels", "lz4"})->ArgsProduct({{50, 500, 2000}, {0, 1}});

BENCHMARK_MAIN();
