// The PC data logger's costs on a full ring that keeps wrapping:
//  - ns_per_value: batches of 500 values into 1000 channels it already knows;
//  - ms_per_cursor_move: the values of all 1000 channels at a cursor time;
//  - ms_per_8_queries: the series of eight channels for a 10 s window, read
//    following the newest data or in a stored view, at 50, 200 and 1000 samples a second.

#include "loadedcatalogue.h"
#include "service/datalogger/datalogger.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace {

constexpr VardixId::Raw firstChannel = 0x0100F000; // beyond the catalogue: plain numbers
constexpr int batchSize = 500;
constexpr int wideChannels = 1000;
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

// A catalogue and a logger whose ring is full: each a process-wide one, since a
// catalogue owns the default database connection.
struct FullRing
{
    FullRing(int channels, int perBatch, qulonglong intervalMs)
        : logger(&catalogue().manager)
        , batches(channels, perBatch)
        , intervalMs(intervalMs)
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
    qint64 step = 0;
};

FullRing &wideRing()
{
    static FullRing ring(wideChannels, batchSize, 10);
    return ring;
}

void BM_LogValues(benchmark::State &state)
{
    FullRing &ring = wideRing();
    const auto started = Clock::now();
    for (auto _ : state)
        ring.logNext();
    const std::chrono::duration<double, std::nano> elapsed = Clock::now() - started;
    const double values = double(state.iterations()) * batchSize;
    state.SetItemsProcessed(int64_t(values));
    state.counters["ns_per_value"] = elapsed.count() / values;
}
BENCHMARK(BM_LogValues)->Unit(benchmark::kMicrosecond);

void BM_CursorMove(benchmark::State &state)
{
    FullRing &ring = wideRing();
    const TimestampMs oldest = ring.logger.oldestRecordedData();
    const TimestampMs span = ring.logger.newestRecordedData() - oldest;
    qint64 move = 0;
    const auto started = Clock::now();
    for (auto _ : state)
        ring.logger.emitHistoricValues(oldest + (++move * 7919) % span);
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
    state.counters["ms_per_cursor_move"] = elapsed.count() / double(state.iterations());
}
BENCHMARK(BM_CursorMove)->Unit(benchmark::kMicrosecond);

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
