// The whole live path per value: update bytes in, through the telemetry client, the
// coalescer, the dispatcher and the event list, the filter, the mux, the throttle and
// the live value list, the real-time channel data and the values model. Updates come
// at 100 per second, each in an event-loop turn of its own (the chain keeping up, so
// none is merged with another), so the throttle ticks every fourth and the status
// scans run every 25th, as their timers would. Run with and without the data logger,
// which takes every update beside the chain; floor_ns_per_value is what reading the same
// updates costs at the least: the envelope and the content parsed, the payload
// inflated and every value read.

#include "livestack.h"
#include "loadedcatalogue.h"
#include "service/datalogger/datalogger.h"
#include "syntheticvehicle.h"
#include "telemetry.pb.h"
#include "telemetryframes.h"

#include <QtCore/QCoreApplication>

#include <lz4.h>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int updateIntervalMs = 10;
constexpr int updatesPerThrottleTick = 40 / updateIntervalMs;
constexpr int updatesPerStatusScan = 250 / updateIntervalMs;
constexpr int recordedUpdates = 256;

// A stretch of the synthetic vehicle's lap as LZ4 updates, so that values change
// from update to update and events come now and then.
QList<QByteArray> recordedLap(int channelCount, qsizetype *values)
{
    SyntheticVehicle vehicle(channelCount);
    vardix::telemetryframes::ChannelSamples samples;
    QList<QByteArray> updates;
    *values = 0;
    for (int i = 0; i < recordedUpdates; ++i) {
        vehicle.advance(updateIntervalMs, samples);
        *values += samples.size();
        updates.append(vardix::telemetryframes::frame(1'700'000'000'000 + quint64(i) * updateIntervalMs, samples,
                                                      vardix::telemetryframes::Compression::Lz4, "car-7"));
    }
    return updates;
}

// Nanoseconds per value for the least any reader of the updates does with them.
double floorNsPerValue(const QList<QByteArray> &updates, qsizetype valuesInLap)
{
    constexpr int rounds = 20;
    api::TelemetryUpdate envelope;
    api::TelemetryContent content;
    std::string inflated;
    double sum = 0.0;
    const auto started = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round) {
        for (const QByteArray &update : updates) {
            envelope.ParseFromArray(update.data(), int(update.size()));
            inflated.resize(envelope.payloadrawsize());
            LZ4_decompress_safe(envelope.payload().data(), inflated.data(), int(envelope.payload().size()),
                                int(inflated.size()));
            content.ParseFromString(inflated);
            for (const api::ChannelUpdate &value : content.channels())
                sum += value.value() + value.channel_id();
        }
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - started;
    benchmark::DoNotOptimize(sum);
    return elapsed.count() / (double(rounds) * double(valuesInLap));
}

void measureLiveChain(benchmark::State &state, bool withDataLogger)
{
    LoadedCatalogue catalogue;
    if (!catalogue.prepared || !catalogue.manager.ready()) {
        state.SkipWithError("the sample catalogue did not load");
        return;
    }
    qsizetype valuesInLap = 0;
    const QList<QByteArray> updates = recordedLap(int(state.range(0)), &valuesInLap);
    LiveStack stack(catalogue.manager);
    DataLogger dataLogger(&catalogue.manager);
    if (withDataLogger)
        QObject::connect(&stack.client, &TelemetryClient::liveValuesReceived, &dataLogger, &DataLogger::logValues);
    // An event-loop turn: everything posted during it is delivered before the next
    // update, to every object, as the program's loop does. Only such a delivery clears
    // Qt's queue: one for a single receiver leaves each event it delivered behind as an
    // empty entry that every later turn scans, so the figure grew with the run.
    const auto receive = [&stack](const QByteArray &update) {
        stack.client.onBinaryMessageReceived(update);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Once round first: new channels cost a one-off (rows sorted in, keys added).
    for (const QByteArray &update : updates)
        receive(update);

    qint64 update = 0;
    const auto started = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point halfway = started;
    const qint64 halfOfRun = qint64(state.max_iterations / 2);
    for (auto _ : state) {
        if (update == halfOfRun)
            halfway = std::chrono::steady_clock::now();
        const qsizetype index = update % recordedUpdates;
        receive(updates.at(index));
        if (update % updatesPerThrottleTick == 0)
            stack.throttle.outputTick();
        if (update % updatesPerStatusScan == 0) {
            stack.valueModel.scanChannelStatus();
            stack.realtimeData.scanChannelStatus();
        }
        ++update;
    }
    const auto ended = std::chrono::steady_clock::now();
    const std::chrono::duration<double, std::nano> elapsed = ended - started;

    if (stack.valueModel.rowCount() < state.range(0))
        state.SkipWithError("not every channel reached the live value list");
    const double valuesPerUpdate = double(valuesInLap) / recordedUpdates;
    const double values = double(state.iterations()) * valuesPerUpdate;
    state.SetItemsProcessed(int64_t(values));
    state.counters["ns_per_value"] = elapsed.count() / values;
    state.counters["values_per_update"] = valuesPerUpdate;
    state.counters["floor_ns_per_value"] = floorNsPerValue(updates, valuesInLap);
    // About 1 when the cost of an update does not depend on how many came before it.
    if (halfOfRun > 0)
        state.counters["second_half_to_first"] = std::chrono::duration<double>(ended - halfway).count()
            / std::chrono::duration<double>(halfway - started).count();
}

void BM_LiveChain(benchmark::State &state)
{
    measureLiveChain(state, false);
}
BENCHMARK(BM_LiveChain)->ArgName("channels")->Arg(50)->Arg(500)->Arg(2000)->Arg(16'000)->Unit(benchmark::kMicrosecond);

void BM_LiveChainWithDataLogger(benchmark::State &state)
{
    measureLiveChain(state, true);
}
// Not at 16 000 channels: the data logger takes gigabytes for that many.
BENCHMARK(BM_LiveChainWithDataLogger)->ArgName("channels")->Arg(50)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
