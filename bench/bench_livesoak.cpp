// A soak of the whole live path: the local telemetry peer, on a thread of its own,
// streams 100 updates a second of 500 channels (LZ4) for 30 s to a telemetry client
// wired into the live-data chain and its models, all on this (the GUI) thread, with
// their own timers running. Reports how late a 10 ms probe timer on the GUI thread
// came at worst, the data rate the client measured against the rate the peer sent,
// and the process's resident memory at the start and the end of the run.
//
// --soak_seconds=N runs for N seconds instead of 30.

#include "benchmarkcommandline.h"
#include "benchruntime.h"
#include "livestack.h"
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

using vardix::benchpeer::logIn;
using vardix::benchruntime::runEventLoopFor;

constexpr int updatesPerSecond = 100;
constexpr int channelsPerUpdate = 500;
constexpr int probeIntervalMs = 10;
constexpr double bytesPerMiB = 1024.0 * 1024.0;

int s_soakSeconds = 30;

// How late a timer due every 10 ms is served by the GUI thread's event loop, and
// what the client measured as its data rate, sampled at the same moments from its
// first measurement on.
class LatenessProbe : public QObject
{
public:
    explicit LatenessProbe(const TelemetryClient &client)
        : m_client(client)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &LatenessProbe::probe);
        m_armed.start();
        m_timer.start(probeIntervalMs);
    }

    double worstLatenessMs() const { return m_worstLatenessNs / 1e6; }
    double meanMeasuredBitPerSecond() const { return m_samples ? m_measuredSum / double(m_samples) : 0.0; }

private:
    void probe()
    {
        const qint64 latenessNs = m_armed.nsecsElapsed() - qint64(probeIntervalMs) * 1'000'000;
        m_worstLatenessNs = std::max(m_worstLatenessNs, latenessNs);
        // The client reports a rate every 500 ms: its first one after the start
        // marks when the measuring began.
        const int measured = m_client.dataRateBitPerSecond();
        if (m_samples > 0 || measured > 0) {
            m_measuredSum += measured;
            ++m_samples;
        }
        m_armed.start();
        m_timer.start(probeIntervalMs);
    }

    const TelemetryClient &m_client;
    QTimer m_timer;
    QElapsedTimer m_armed;
    qint64 m_worstLatenessNs = 0;
    double m_measuredSum = 0.0;
    qint64 m_samples = 0;
};

void BM_LiveSoak(benchmark::State &state)
{
    LoadedCatalogue catalogue;
    if (!catalogue.prepared || !catalogue.manager.ready()) {
        state.SkipWithError("the sample catalogue did not load");
        return;
    }
    const TelemetryPeerSettings settings = vardix::benchpeer::settings(updatesPerSecond, channelsPerUpdate);
    PeerThread peer(settings);
    if (!peer.isListening()) {
        state.SkipWithError("the telemetry peer cannot listen");
        return;
    }

    LiveStack stack(catalogue.manager);
    stack.client.set_host(QStringLiteral("127.0.0.1:%1").arg(peer.port()));
    stack.client.set_username(settings.username);
    stack.client.set_password(settings.password);
    if (!logIn(stack.client)) {
        state.SkipWithError("the telemetry client did not connect");
        return;
    }
    qint64 updates = 0;
    qint64 listUpdates = 0;
    QObject::connect(&stack.client, &TelemetryClient::liveValuesReceived, [&updates] { ++updates; });
    QObject::connect(&stack.throttle, &LiveDataThrottle::outputValues, [&listUpdates] { ++listUpdates; });

    const qint64 residentAtStart = vardix::residentMemoryBytes();
    const qint64 bytesSentBefore = peer.bytesSent();
    QElapsedTimer elapsed;
    double seconds = 0.0;
    double worstLatenessMs = 0.0;
    double measuredBitPerSecond = 0.0;
    for (auto _ : state) {
        const LatenessProbe probe(stack.client);
        elapsed.start();
        peer.startStreaming();
        runEventLoopFor(s_soakSeconds * 1000);
        peer.stopStreaming();
        seconds = elapsed.nsecsElapsed() / 1e9;
        worstLatenessMs = probe.worstLatenessMs();
        measuredBitPerSecond = probe.meanMeasuredBitPerSecond();
    }
    const double sentBitPerSecond = 8.0 * double(peer.bytesSent() - bytesSentBefore) / seconds;
    const qint64 residentAtEnd = vardix::residentMemoryBytes();

    if (stack.valueModel.rowCount() < channelsPerUpdate)
        state.SkipWithError("not every channel reached the live value list");
    state.counters["worst_lateness_ms"] = worstLatenessMs;
    state.counters["measured_kbit_s"] = measuredBitPerSecond / 1000.0;
    state.counters["sent_kbit_s"] = sentBitPerSecond / 1000.0;
    state.counters["measured_pct_of_sent"] = sentBitPerSecond > 0 ? 100.0 * measuredBitPerSecond / sentBitPerSecond : 0;
    state.counters["updates_per_s"] = double(updates) / seconds;
    state.counters["list_updates_per_s"] = double(listUpdates) / seconds;
    state.counters["rss_start_MiB"] = double(residentAtStart) / bytesPerMiB;
    state.counters["rss_end_MiB"] = double(residentAtEnd) / bytesPerMiB;
}
BENCHMARK(BM_LiveSoak)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!vardix::benchoptions::takeSeconds(&argc, argv, "--soak_seconds=", &s_soakSeconds)) {
        std::fprintf(stderr, "--soak_seconds takes a positive number of seconds\n");
        return 1;
    }
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    return vardix::benchoptions::runBenchmarks(&argc, argv);
}
