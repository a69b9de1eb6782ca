// The PC data logger's costs on a full ring that keeps wrapping, from 50 to
// 16 000 channels:
//  - ns_per_value: batches into channels it already knows, either of 500 values
//    cycling through the channels or of every channel; bytes_per_sample: the
//    memory the logger holds per value in the ring;
//  - ms_per_cursor_move: the values of all channels at a cursor time;
//  - ms_per_8_queries: the series of eight channels for a 10 s window, read
//    following the newest data or in a stored view, at 50, 200 and 1000 samples a second.

#include "loadedcatalogue.h"
#include "service/datalogger/datalogger.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr VardixId::Raw firstChannel = 0x0100F000; // beyond the catalogue: plain numbers
constexpr int batchSize = 500;
constexpr qsizetype ringSamples = LoggedSamples::recordingCapacity;

using Clock = std::chrono::steady_clock;

// Batches that between them carry every channel, with values that change from
// round to round; made beforehand, so that only the logging is measured.
class Batches
{
public:
    static constexpr int rounds = 16;

    Batches(int channels, int perBatch)
    {
        for (int round = 0; round < rounds; ++round) {
            for (int start = 0; start < channels; start += perBatch) {
                LiveValues batch;
                for (int channel = start; channel < std::min(channels, start + perBatch); ++channel)
                    batch.append({VardixId(firstChannel + VardixId::Raw(channel)),
                                  std::sin(double(round * channels + channel) * 0.01) * 100.0});
                m_batches.append(batch);
            }
        }
    }

    const LiveValues &at(qint64 step) const { return m_batches[qsizetype(step % m_batches.size())]; }

private:
    QList<LiveValues> m_batches;
};

// A catalogue and a logger whose ring is full: the catalogue a process-wide one,
// since it owns the default database connection.
struct FullRing
{
    FullRing(int channels, int perBatch, qulonglong intervalMs,
             qint64 memoryBudgetBytes = LoggedSamples::defaultMemoryBudgetBytes)
        : logger(&catalogue().manager, nullptr, vardix::livedata::monotonicClock(), memoryBudgetBytes)
        , batches(channels, perBatch)
        , intervalMs(intervalMs)
        , recordedPerBatch(std::min<qsizetype>(perBatch, LoggedSamples::channelsWithin(memoryBudgetBytes, ringSamples)))
    {
        while (step < ringSamples + 2)
            logNext();
    }

    static LoadedCatalogue &catalogue()
    {
        static LoadedCatalogue loaded;
        return loaded;
    }

    void logNext()
    {
        logger.logValues(qulonglong(step) * intervalMs, batches.at(step));
        if (++step % 1000 == 0)
            QCoreApplication::processEvents(); // the queued notices of new values
    }

    DataLogger logger;
    Batches batches;
    qulonglong intervalMs;
    qsizetype recordedPerBatch; // the batch's channels within the budget
    qint64 step = 0;
};

// The full ring of `channels` channels in batches of 500 values (`everyChannel`:
// of all of them). One at a time, since the largest take GiBs. Batches of 500
// have a budget that records every channel, as their memory stays far below
// it; batches of every channel the default budget, which at 16 000 channels
// records the first channels only.
FullRing &wideRing(int channels, bool everyChannel)
{
    static std::unique_ptr<FullRing> ring;
    static std::pair<int, bool> shape;
    if (!ring || shape != std::pair(channels, everyChannel)) {
        ring.reset();
        const int perBatch = everyChannel ? channels : std::min(channels, batchSize);
        const qint64 budget = everyChannel ? LoggedSamples::defaultMemoryBudgetBytes
                                           : std::max(LoggedSamples::defaultMemoryBudgetBytes,
                                                      LoggedSamples::bytesFor(ringSamples, channels));
        ring = std::make_unique<FullRing>(channels, perBatch, 10, budget);
        shape = {channels, everyChannel};
    }
    return *ring;
}

const std::vector<int64_t> channelCounts{50, 2000, 4000, 16000};

void BM_LogValues(benchmark::State &state)
{
    const auto channels = int(state.range(0));
    const bool everyChannel = state.range(1) != 0;
    FullRing &ring = wideRing(channels, everyChannel);
    const int perBatch = everyChannel ? channels : std::min(channels, batchSize);
    const auto started = Clock::now();
    for (auto _ : state)
        ring.logNext();
    const std::chrono::duration<double, std::nano> elapsed = Clock::now() - started;
    const double values = double(state.iterations()) * perBatch;
    state.SetItemsProcessed(int64_t(values));
    state.counters["ns_per_value"] = elapsed.count() / values;
    state.counters["bytes_per_sample"] =
        double(ring.logger.memoryHeldBytes()) / double(ringSamples * ring.recordedPerBatch);
}
BENCHMARK(BM_LogValues)
    ->ArgNames({"channels", "every_channel"})
    ->ArgsProduct({channelCounts, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void BM_CursorMove(benchmark::State &state)
{
    FullRing &ring = wideRing(int(state.range(0)), false);
    const TimestampMs oldest = ring.logger.oldestRecordedData();
    const TimestampMs span = ring.logger.newestRecordedData() - oldest;
    qint64 move = 0;
    const auto started = Clock::now();
    for (auto _ : state)
        ring.logger.emitHistoricValues(oldest + (++move * 7919) % span);
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
    state.counters["ms_per_cursor_move"] = elapsed.count() / double(state.iterations());
}
BENCHMARK(BM_CursorMove)->ArgName("channels")->ArgsProduct({channelCounts})->Unit(benchmark::kMicrosecond);

void BM_SeriesQueries(benchmark::State &state)
{
    const auto rateHz = int(state.range(0));
    const bool following = state.range(1) != 0;
    constexpr int traces = 8;
    constexpr TimestampMs windowMs = 10'000;
    constexpr TimestampMs marginMs = 1000;
    const auto ring = std::make_unique<FullRing>(traces, traces, qulonglong(1000 / rateHz));
    const TimestampMs newest = ring->logger.newestRecordedData();
    const TimestampMs viewStart = (ring->logger.oldestRecordedData() + newest) / 2;
    std::vector<std::vector<float>> series(traces);

    const auto started = Clock::now();
    for (auto _ : state) {
        for (int trace = 0; trace < traces; ++trace) {
            const VardixId id(firstChannel + VardixId::Raw(trace));
            if (following)
                ring->logger.getLatestSeries(id, newest, windowMs + marginMs, series[std::size_t(trace)], true);
            else
                ring->logger.getSeriesInWindow(id, viewStart, viewStart + windowMs, marginMs,
                                               series[std::size_t(trace)], true);
        }
        benchmark::DoNotOptimize(series.data());
    }
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
    state.counters["ms_per_8_queries"] = elapsed.count() / double(state.iterations());
    state.counters["samples_per_series"] = double(series.front().size() / 2);
}
BENCHMARK(BM_SeriesQueries)
    ->ArgNames({"rate_hz", "following"})
    ->ArgsProduct({{50, 200, 1000}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
