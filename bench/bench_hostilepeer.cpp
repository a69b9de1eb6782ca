// A hostile telemetry peer against the program's live path: the local peer, on a
// thread of its own, serves a telemetry client wired into the live-data chain, its
// models and the data logger, all on this (the GUI) thread. After a short ordinary
// stream it sends, one phase after the other:
//  - one update naming 16 384 channels, then the same update a few times more;
//  - LZ4 bombs: small frames announcing a content of about 63 MiB;
//  - a flood of 500 channels at 250 updates a second (--flood_seconds=N, 60 by default).
// Then the peer leaves and the user starts a new recording (the logger is cleared).
//
// Counters:
//  - peak_rss_mib: the process's peak resident memory from the first phase on;
//  - rss_after_mib against baseline_rss_mib (the same moment after the ordinary stream);
//  - worst_gui_block_ms: the longest the GUI thread was kept from its events: the worse
//    of the longest single event handled (an update is handled in one) and the worst
//    lateness of a 1 ms timer; also per phase;
//  - logger_held_mib: what the data logger's own accounting holds before the clear.

#include "benchmarkcommandline.h"
#include "benchruntime.h"
#include "dataloggerstack.h"
#include "loadedcatalogue.h"
#include "peerthread.h"
#include "platform/processmemory.h"
#include "telemetrylogin.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

namespace frames = vardix::telemetryframes;
using vardix::benchpeer::logIn;
using vardix::benchruntime::peakResidentMiB;
using vardix::benchruntime::resetPeakResident;
using vardix::benchruntime::runEventLoopFor;

constexpr int floodRateHz = 250;
constexpr int floodChannels = 500;
constexpr int hostileChannelCount = 16'384;
constexpr int manyChannelRepeats = 5;
constexpr int bombs = 5;
constexpr qsizetype bombContentBytes = 63 * 1024 * 1024;
constexpr int pauseBetweenFramesMs = 200;
constexpr int warmUpMs = 2000;
constexpr int settleMs = 1000;
constexpr double bytesPerMiB = 1024.0 * 1024.0;

int s_floodSeconds = 60;

// Times every event the GUI thread handles; an event handled inside another counts
// with the outer one.
class TimedApplication : public QCoreApplication
{
public:
    using QCoreApplication::QCoreApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0)
            return QCoreApplication::notify(receiver, event);
        ++m_depth;
        QElapsedTimer handling;
        handling.start();
        const bool handled = QCoreApplication::notify(receiver, event);
        m_longestEventNs = std::max(m_longestEventNs, handling.nsecsElapsed());
        --m_depth;
        return handled;
    }

    // The longest event since the last call.
    double takeLongestEventMs()
    {
        const double longest = double(m_longestEventNs) / 1e6;
        m_longestEventNs = 0;
        return longest;
    }

private:
    int m_depth = 0;
    qint64 m_longestEventNs = 0;
};

// How late a timer due every millisecond is served by the GUI thread's event loop.
class LatenessProbe : public QObject
{
public:
    LatenessProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &LatenessProbe::probe);
        m_armed.start();
        m_timer.start(intervalMs);
    }

    // The worst lateness since the last call.
    double takeWorstLatenessMs()
    {
        const double worst = double(m_worstLatenessNs) / 1e6;
        m_worstLatenessNs = 0;
        return worst;
    }

private:
    static constexpr int intervalMs = 1;

    void probe()
    {
        m_worstLatenessNs = std::max(m_worstLatenessNs, m_armed.nsecsElapsed() - qint64(intervalMs) * 1'000'000);
        m_armed.start();
        m_timer.start(intervalMs);
    }

    QTimer m_timer;
    QElapsedTimer m_armed;
    qint64 m_worstLatenessNs = 0;
};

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

// Sends `frame` `times` times, `pauseBetweenFramesMs` apart, serving events meanwhile.
void sendRepeatedly(PeerThread &peer, const QByteArray &frame, int times)
{
    for (int sent = 0; sent < times; ++sent) {
        peer.sendToClients(frame);
        runEventLoopFor(pauseBetweenFramesMs);
    }
}

void BM_HostilePeer(benchmark::State &state)
{
    auto &application = static_cast<TimedApplication &>(*QCoreApplication::instance());
    LoadedCatalogue catalogue;
    if (!catalogue.prepared || !catalogue.manager.ready()) {
        state.SkipWithError("the sample catalogue did not load");
        return;
    }
    const QByteArray manyChannelsUpdate = manyChannelsFrame(1'700'000'000'000, hostileChannelCount);
    const QByteArray bomb = bombFrame(1'700'000'000'000, bombContentBytes);

    for (auto _ : state) {
        const TelemetryPeerSettings settings = vardix::benchpeer::settings(floodRateHz, floodChannels);
        auto peer = std::make_unique<PeerThread>(settings);
        if (!peer->isListening()) {
            state.SkipWithError("the telemetry peer cannot listen");
            return;
        }
        DataLoggerStack stack(catalogue.manager);
        TelemetryClient &client = stack.live.client;
        client.set_host(QStringLiteral("127.0.0.1:%1").arg(peer->port()));
        client.set_username(settings.username);
        client.set_password(settings.password);
        if (!logIn(client)) {
            state.SkipWithError("the telemetry client did not connect");
            return;
        }

        peer->startStreaming();
        runEventLoopFor(warmUpMs);
        peer->stopStreaming();
        stack.dataLogger.clear();
        runEventLoopFor(settleMs);
        const double baseline = residentMiB();
        resetPeakResident();

        LatenessProbe probe;
        const auto worstBlockMs = [&] {
            return std::max(application.takeLongestEventMs(), probe.takeWorstLatenessMs());
        };
        worstBlockMs();
        sendRepeatedly(*peer, manyChannelsUpdate, 1 + manyChannelRepeats);
        const double manyChannelsBlockMs = worstBlockMs();
        sendRepeatedly(*peer, bomb, bombs);
        const double bombBlockMs = worstBlockMs();
        peer->startStreaming();
        runEventLoopFor(s_floodSeconds * 1000);
        peer->stopStreaming();
        const double floodBlockMs = worstBlockMs();
        const double loggerHeldMiB = double(stack.dataLogger.memoryHeldBytes()) / bytesPerMiB;

        peer.reset();
        stack.dataLogger.clear();
        runEventLoopFor(settleMs);

        state.counters["baseline_rss_mib"] = baseline;
        state.counters["peak_rss_mib"] = peakResidentMiB();
        state.counters["rss_after_mib"] = residentMiB();
        state.counters["logger_held_mib"] = loggerHeldMiB;
        state.counters["worst_gui_block_ms"] = std::max({manyChannelsBlockMs, bombBlockMs, floodBlockMs});
        state.counters["block_16384_ids_ms"] = manyChannelsBlockMs;
        state.counters["block_lz4_bomb_ms"] = bombBlockMs;
        state.counters["block_flood_ms"] = floodBlockMs;
        state.counters["channels_listed"] = double(stack.live.valueModel.rowCount());
    }
}
BENCHMARK(BM_HostilePeer)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!vardix::benchoptions::takeSeconds(&argc, argv, "--flood_seconds=", &s_floodSeconds)) {
        std::fprintf(stderr, "--flood_seconds takes a positive number of seconds\n");
        return 1;
    }
    QStandardPaths::setTestModeEnabled(true);
    TimedApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    return vardix::benchoptions::runBenchmarks(&argc, argv);
}
