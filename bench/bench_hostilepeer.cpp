// A hostile telemetry peer against the program's live path: the local peer, on a
// thread of its own, serves a telemetry client wired into the live-data chain, its
// models and the data logger, all on this (the GUI) thread.
//
// BM_HostileFrames: after a short ordinary stream, one update naming 16 384 channels
// (then the same update a few times more), then LZ4 bombs (small frames announcing a
// content of about 63 MiB); then the peer leaves and the user starts a new recording.
//  - peak_rss_mib: the process's peak resident memory from the first hostile frame on;
//  - rss_after_mib against baseline_rss_mib (the same moment after the ordinary stream);
//  - block_16384_ids_ms, block_lz4_bomb_ms: the longest the GUI thread was kept from
//    its events in each phase;
//  - logger_held_mib: what the data logger's own accounting holds before the clear.
//
// BM_SustainedFlood/<channels>/<updates a second>/<seconds>: the peer streams that many
// values an update for that long (--flood_seconds=N shortens each to at most N).
// Every event the GUI thread handles is timed, the whole flood through:
//  - worst_block_ms: the longest the GUI thread was kept from its events: the longest
//    single event handled (an update is handled in one) or the worst lateness of a
//    1 ms timer;
//  - seconds_over_100ms: in how many seconds of the flood it was kept over 100 ms;
//  - worst_display_lag_ms: the most the values shown were behind the peer's clock;
//  - peak_rss_mib, logger_held_mib as above, at the flood's end.

#include "benchmarkcommandline.h"
#include "benchruntime.h"
#include "dataloggerstack.h"
#include "floods.h"
#include "guithreadblocks.h"
#include "loadedcatalogue.h"
#include "peerthread.h"
#include "platform/processmemory.h"
#include "telemetrylogin.h"

#include <QtCore/QDateTime>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStandardPaths>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

namespace frames = vardix::telemetryframes;
using vardix::benchpeer::logIn;
using vardix::benchruntime::peakResidentMiB;
using vardix::benchruntime::resetPeakResident;
using vardix::benchruntime::runEventLoopFor;

constexpr int ordinaryRateHz = 250;
constexpr int ordinaryChannels = 500;
constexpr int hostileChannelCount = vardix::floods::manyChannels;
constexpr int manyChannelRepeats = 5;
constexpr int bombs = 5;
constexpr qsizetype bombContentBytes = 63 * 1024 * 1024;
constexpr int pauseBetweenFramesMs = 200;
constexpr int warmUpMs = 2000;
constexpr int settleMs = 1000;
constexpr double bytesPerMiB = 1024.0 * 1024.0;

int s_floodSeconds = std::numeric_limits<int>::max();

// One update naming `count` channels the catalogue does not know.
QByteArray manyChannelsFrame(quint64 timestampMs, int count)
{
    frames::ChannelSamples samples;
    samples.reserve(count);
    for (int channel = 0; channel < count; ++channel)
        samples.append({quint32(0x02000000 + channel), double(channel)});
    return frames::frame(timestampMs, samples, frames::Compression::Lz4, "car-7");
}

// A small LZ4 frame whose content inflates to about `contentBytes` of one channel's
// value, repeated.
QByteArray bombFrame(quint64 timestampMs, qsizetype contentBytes)
{
    const QByteArray oneValue = frames::serialisedContent(0, {{0x02000001, 1.5}});
    QByteArray content = frames::serialisedContent(timestampMs, {});
    content += oneValue.repeated(contentBytes / oneValue.size());
    return frames::envelope(frames::lz4BlockPayload, frames::lz4Block(content), quint32(content.size()), "car-7");
}

double residentMiB()
{
    return double(vardix::residentMemoryBytes()) / bytesPerMiB;
}

// The peer streaming `channels` values `rateHz` times a second, and the live path logged
// in to it; `error` says why not when it could not be set up.
struct LiveSession
{
    LiveSession(ChannelManager &catalogue, int rateHz, int channels)
        : settings(vardix::benchpeer::settings(rateHz, channels))
        , peer(std::make_unique<PeerThread>(settings))
        , stack(catalogue)
    {
        if (!peer->isListening()) {
            error = "the telemetry peer cannot listen";
            return;
        }
        TelemetryClient &client = stack.live.client;
        client.set_host(QStringLiteral("127.0.0.1:%1").arg(peer->port()));
        client.set_username(settings.username);
        client.set_password(settings.password);
        if (!logIn(client))
            error = "the telemetry client did not connect";
    }

    const TelemetryPeerSettings settings;
    std::unique_ptr<PeerThread> peer;
    DataLoggerStack stack;
    const char *error = nullptr;
};

// Sends `frame` `times` times, `pauseBetweenFramesMs` apart, serving events meanwhile.
void sendRepeatedly(PeerThread &peer, const QByteArray &frame, int times)
{
    for (int sent = 0; sent < times; ++sent) {
        peer.sendToClients(frame);
        runEventLoopFor(pauseBetweenFramesMs);
    }
}

// Runs `phase` and gives the longest block of the GUI thread while it ran.
template <typename Phase>
double longestBlockMsOf(Phase phase)
{
    const BlockWatch watch;
    phase();
    return watch.record().longestMs();
}

void BM_HostileFrames(benchmark::State &state)
{
    LoadedCatalogue catalogue;
    if (!catalogue.prepared || !catalogue.manager.ready()) {
        state.SkipWithError("the sample catalogue did not load");
        return;
    }
    const QByteArray manyChannelsUpdate = manyChannelsFrame(1'700'000'000'000, hostileChannelCount);
    const QByteArray bomb = bombFrame(1'700'000'000'000, bombContentBytes);

    for (auto _ : state) {
        LiveSession session(catalogue.manager, ordinaryRateHz, ordinaryChannels);
        if (session.error) {
            state.SkipWithError(session.error);
            return;
        }
        session.peer->startStreaming();
        runEventLoopFor(warmUpMs);
        session.peer->stopStreaming();
        session.stack.dataLogger.clear();
        runEventLoopFor(settleMs);
        const double baseline = residentMiB();
        resetPeakResident();

        const double manyChannelsBlockMs
            = longestBlockMsOf([&] { sendRepeatedly(*session.peer, manyChannelsUpdate, 1 + manyChannelRepeats); });
        const double bombBlockMs = longestBlockMsOf([&] { sendRepeatedly(*session.peer, bomb, bombs); });
        const double loggerHeldMiB = double(session.stack.dataLogger.memoryHeldBytes()) / bytesPerMiB;

        session.peer.reset();
        session.stack.dataLogger.clear();
        runEventLoopFor(settleMs);

        state.counters["baseline_rss_mib"] = baseline;
        state.counters["peak_rss_mib"] = peakResidentMiB();
        state.counters["rss_after_mib"] = residentMiB();
        state.counters["logger_held_mib"] = loggerHeldMiB;
        state.counters["block_16384_ids_ms"] = manyChannelsBlockMs;
        state.counters["block_lz4_bomb_ms"] = bombBlockMs;
        state.counters["channels_listed"] = double(session.stack.live.valueModel.rowCount());
    }
}
BENCHMARK(BM_HostileFrames)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SustainedFlood(benchmark::State &state)
{
    const auto channels = int(state.range(0));
    const auto rateHz = int(state.range(1));
    const int seconds = std::min(int(state.range(2)), s_floodSeconds);
    LoadedCatalogue catalogue;
    if (!catalogue.prepared || !catalogue.manager.ready()) {
        state.SkipWithError("the sample catalogue did not load");
        return;
    }

    for (auto _ : state) {
        LiveSession session(catalogue.manager, rateHz, channels);
        if (session.error) {
            state.SkipWithError(session.error);
            return;
        }
        // The peer stamps each update with its own clock when it sends it.
        qint64 worstLagMs = 0;
        QObject::connect(&session.stack.live.throttle, &LiveDataThrottle::outputValues,
                         [&worstLagMs](qulonglong timestampMs, const LiveValues &) {
                             worstLagMs = std::max(worstLagMs, QDateTime::currentMSecsSinceEpoch() - qint64(timestampMs));
                         });
        resetPeakResident();

        const BlockWatch watch;
        session.peer->startStreaming();
        runEventLoopFor(seconds * 1000);
        session.peer->stopStreaming();

        state.counters["worst_block_ms"] = watch.record().longestMs();
        state.counters["seconds_over_100ms"] = watch.record().noticedSeconds();
        state.counters["worst_display_lag_ms"] = double(worstLagMs);
        state.counters["peak_rss_mib"] = peakResidentMiB();
        state.counters["logger_held_mib"] = double(session.stack.dataLogger.memoryHeldBytes()) / bytesPerMiB;
        state.counters["updates_sent"] = double(seconds) * rateHz;
    }
}
BENCHMARK(BM_SustainedFlood)
    ->Apply(vardix::floods::addFloods);

} // namespace

int main(int argc, char **argv)
{
    if (!vardix::floods::takeFloodSeconds(&argc, argv, &s_floodSeconds))
        return 1;
    QStandardPaths::setTestModeEnabled(true);
    TimedApplication<QCoreApplication> application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    return vardix::benchoptions::runBenchmarks(&argc, argv);
}
