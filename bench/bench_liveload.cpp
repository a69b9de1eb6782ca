// The full window under live load: the local telemetry peer, on a thread of this process,
// streams 25 updates a second of 500 channels (LZ4) to the program (quillarc_liveload_probe,
// the program's own composition root) on an X display with OpenGL, its live value panel
// shown, with one window and with four. The probe measures for 60 s after 5 s of settling:
// the median and 99th percentile of the frame time (polishing to swap), of the GUI thread's
// share of a frame (polish and sync) and of the GUI thread's busy time per update, and its
// resident memory at the start and the end. Run it under a display, e.g.
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/release/bench/bench_liveload
//
// --live_seconds=N measures for N seconds instead of 60.

#include "benchmarkcommandline.h"
#include "peerthread.h"
#include "probeprocess.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int updatesPerSecond = 25;
constexpr int channelsPerUpdate = 500;
// A start, the connection and the settling, beyond the measured time.
constexpr int startAndSettleMs = 60000;

int s_liveSeconds = 60;

void liveLoad(benchmark::State &state, int windowCount)
{
    using vardix::probe::Display;
    if (!vardix::probe::displayUsable(state, Display::X11))
        return;
    PeerThread peer(vardix::benchpeer::settings(updatesPerSecond, channelsPerUpdate));
    if (!peer.isListening()) {
        state.SkipWithError("the telemetry peer cannot listen");
        return;
    }
    peer.startStreaming();

    vardix::probe::Run last;
    for (auto _ : state) {
        const vardix::probe::Sandbox sandbox;
        sandbox.storeSettings({{QStringLiteral("settings/host"), QStringLiteral("127.0.0.1:%1").arg(peer.port())},
                               {QStringLiteral("settings/username"), QString(vardix::benchpeer::username)},
                               {QStringLiteral("settings/password"), QString(vardix::benchpeer::password)},
                               {QStringLiteral("settings/windowCount"), windowCount}});
        const std::optional<vardix::probe::Run> run = vardix::probe::run(
            QStringLiteral(QUILLARC_LIVELOAD_PROBE), sandbox, Display::X11,
            {QStringLiteral("--seconds"), QString::number(s_liveSeconds)}, QStringLiteral("live-load "),
            s_liveSeconds * 1000 + startAndSettleMs);
        if (!run) {
            state.SkipWithError("the program told no measurements");
            return;
        }
        state.SetIterationTime(run->values.value(QStringLiteral("seconds")));
        last = *run;
    }
    peer.stopStreaming();

    const double seconds = last.values.value(QStringLiteral("seconds"));
    if (last.values.value(QStringLiteral("panels_shown")) < windowCount)
        state.SkipWithError("a window showed no live value panel");
    if (last.values.value(QStringLiteral("periods")) == 0)
        state.SkipWithError("the GUI thread's event loop could not be watched");
    if (last.values.value(QStringLiteral("rows")) < channelsPerUpdate)
        state.SkipWithError("not every channel reached the live value list");
    for (const char *name : {"frame_ms_p50", "frame_ms_p99", "polish_sync_ms_p50", "polish_sync_ms_p99",
                             "gui_ms_p50", "gui_ms_p99", "threaded"})
        state.counters[name] = last.values.value(QString::fromLatin1(name));
    state.counters["updates_per_s"] = last.values.value(QStringLiteral("updates")) / seconds;
    state.counters["frames_per_s"] = last.values.value(QStringLiteral("frames")) / seconds;
    state.counters["rss_start_MiB"] = last.values.value(QStringLiteral("rss_start_kib")) / 1024.0;
    state.counters["rss_end_MiB"] = last.values.value(QStringLiteral("rss_end_kib")) / 1024.0;
}

} // namespace

BENCHMARK_CAPTURE(liveLoad, one_window, 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(liveLoad, four_windows, 4)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    if (!vardix::benchoptions::takeSeconds(&argc, argv, "--live_seconds=", &s_liveSeconds)) {
        std::fprintf(stderr, "--live_seconds takes a positive number of seconds\n");
        return 1;
    }
    QCoreApplication application(argc, argv);
    return vardix::benchoptions::runBenchmarks(&argc, argv);
}
