// The telemetry floods of bench_hostilepeer through the program's real window: the local
// telemetry peer, on a thread of this process, streams to the program
// (quillarc_flood_probe, the program's own composition root with Main.qml) drawn on an X
// display with OpenGL, which logs in as File > Connect does and takes the flood with its
// live value panel shown. Run it under a display, pinned to the cores it may have, e.g.
//   taskset -c 2,3 xvfb-run -a -s "-screen 0 1600x1200x24" build/release/bench/bench_windowflood
//       --benchmark_repetitions=3
// (one line).
//
// BM_WindowFlood/<channels>/<updates a second>/<seconds> (--flood_seconds=N shortens each
// to at most N), measured from the login to the flood's end:
//  - worst_block_ms: the longest the GUI thread was kept from its events: the longest
//    single event handled or the worst lateness of a 1 ms timer;
//  - seconds_over_100ms: in how many seconds of the flood it was kept over 100 ms;
//  - worst_display_lag_ms: the most the values the live value list showed on screen were
//    behind the peer's clock when their frame was swapped;
//  - end_display_lag_ms: the same over the flood's last quarter: near worst_display_lag_ms
//    and growing with the flood's length when the window falls further and further behind;
//  - frames_shown, updates_received, rows: what the window drew and took;
//  - peak_rss_mib: the program's peak resident memory during the flood.
//
// BM_WindowFloodSaving/<channels>/<updates a second>/<seconds>/<largest>: the same while
// the recording is saved beside the flood, as a person saves it while logging goes on:
// logging paused, the recording saved, logging resumed at once. With largest 0 it saves
// what the flood recorded, two thirds into the flood; with largest 1 it saves the largest
// recording the memory budget admits (4340 channels of 60000 samples, loaded before the
// login) as the flood begins, which then records anew beside the save. The measures run
// until the save has ended; save_ms is how long it took.
//
// BM_ResumeAfterLargest and BM_ClearAfterLargest: the largest recording loaded while
// logging is paused, without telemetry, then logging resumed, or the recording cleared
// (Logger > Clear Logged Data); either lets go of the recording's samples. Measured from
// that click until the memory the samples held has gone back to the system, and a second
// beyond:
//  - window_held_ms: the longest the GUI thread was kept from its events, as worst_block_ms;
//  - seconds_over_100ms: as above;
//  - let_go_ms: how long after the click the memory went;
//  - resident_mib_before, resident_mib_after: the program's resident memory at the click
//    and at the end.

#include "floods.h"
#include "peerthread.h"
#include "probeprocess.h"
#include "recordings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

namespace {

// A start, the login and the shutdown, beyond the flood.
constexpr int startAndEndMs = 60000;

int s_floodSeconds = std::numeric_limits<int>::max();

// The largest recording the memory budget admits, written once for the process.
class LargestRecording
{
public:
    LargestRecording()
        : m_path(m_folder.filePath(QStringLiteral("largest.dlf")))
    {
        constexpr qsizetype samples = LoggedSamples::recordingCapacity;
        const qsizetype channels = LoggedSamples::channelsWithin(LoggedSamples::defaultMemoryBudgetBytes, samples);
        QString error;
        if (!vardix::testrecordings::writeGeneratedRecording(m_path, samples, channels, 0x02000000, &error)) {
            std::fprintf(stderr, "the largest recording was not written: %s\n", qPrintable(error));
            m_path.clear();
        }
    }

    // Empty when it could not be written.
    const QString &path() const { return m_path; }

private:
    QTemporaryDir m_folder;
    QString m_path;
};

const QString &largestRecording()
{
    static const LargestRecording largest;
    return largest.path();
}

// The flood of `state`'s first three arguments through the window, with the probe's
// further arguments; the counters its line told.
void measureFlood(benchmark::State &state, const QStringList &arguments, const std::vector<const char *> &told)
{
    using vardix::probe::Display;
    if (!vardix::probe::displayUsable(state, Display::X11))
        return;
    const auto channels = int(state.range(0));
    const auto rateHz = int(state.range(1));
    const int seconds = std::min(int(state.range(2)), s_floodSeconds);
    PeerThread peer(vardix::benchpeer::settings(rateHz, channels));
    if (!peer.isListening()) {
        state.SkipWithError("the telemetry peer cannot listen");
        return;
    }

    vardix::probe::Run last;
    for (auto _ : state) {
        const vardix::probe::Sandbox sandbox;
        sandbox.storeSettings({{QStringLiteral("settings/host"), QStringLiteral("127.0.0.1:%1").arg(peer.port())},
                               {QStringLiteral("settings/username"), QString(vardix::benchpeer::username)},
                               {QStringLiteral("settings/password"), QString(vardix::benchpeer::password)}});
        peer.startStreaming();
        const std::optional<vardix::probe::Run> run = vardix::probe::run(
            QStringLiteral(QUILLARC_FLOOD_PROBE), sandbox, Display::X11,
            QStringList{QStringLiteral("--seconds"), QString::number(seconds)} + arguments,
            QStringLiteral("window-flood "), seconds * 1000 + startAndEndMs);
        peer.stopStreaming();
        if (!run) {
            state.SkipWithError("the program told no measurements");
            return;
        }
        last = *run;
    }

    if (last.values.value(QStringLiteral("panels_shown")) < 1)
        state.SkipWithError("the window showed no live value panel");
    if (last.values.value(QStringLiteral("rows")) < 1 || last.values.value(QStringLiteral("frames_shown")) < 1)
        state.SkipWithError("the window showed no live values");
    for (const char *name : {"worst_block_ms", "seconds_over_100ms", "worst_display_lag_ms", "end_display_lag_ms",
                             "frames_shown", "rows", "peak_rss_mib", "threaded"})
        state.counters[name] = last.values.value(QString::fromLatin1(name));
    for (const char *name : told)
        state.counters[name] = last.values.value(QString::fromLatin1(name));
    state.counters["updates_received"] = last.values.value(QStringLiteral("updates"));
    state.counters["updates_sent"] = double(seconds) * rateHz;
}

void BM_WindowFlood(benchmark::State &state)
{
    measureFlood(state, {}, {});
}

void BM_WindowFloodSaving(benchmark::State &state)
{
    QStringList arguments{QStringLiteral("--save-after")};
    if (state.range(3) != 0) {
        if (largestRecording().isEmpty()) {
            state.SkipWithError("the largest recording was not written");
            return;
        }
        arguments << QStringLiteral("0") << QStringLiteral("--load") << largestRecording();
    } else {
        arguments << QString::number(std::min(int(state.range(2)), s_floodSeconds) * 2 / 3);
    }
    measureFlood(state, arguments, {"save_ms"});
    if (state.counters["save_ms"] < 0)
        state.SkipWithError("the recording was not saved");
}

// The largest recording loaded, then `click` (resume or clear) that lets go of it.
void measureLetGo(benchmark::State &state, const QString &click)
{
    using vardix::probe::Display;
    if (!vardix::probe::displayUsable(state, Display::X11))
        return;
    if (largestRecording().isEmpty()) {
        state.SkipWithError("the largest recording was not written");
        return;
    }
    vardix::probe::Run last;
    for (auto _ : state) {
        const vardix::probe::Sandbox sandbox;
        const std::optional<vardix::probe::Run> run = vardix::probe::run(
            QStringLiteral(QUILLARC_FLOOD_PROBE), sandbox, Display::X11,
            {QStringLiteral("--load"), largestRecording(), QStringLiteral("--after-load"), click},
            QStringLiteral("after-load "), startAndEndMs);
        if (!run) {
            state.SkipWithError("the program told no measurements");
            return;
        }
        last = *run;
    }
    for (const char *name :
         {"window_held_ms", "seconds_over_100ms", "let_go_ms", "resident_mib_before", "resident_mib_after"})
        state.counters[name] = last.values.value(QString::fromLatin1(name));
}

void BM_ResumeAfterLargest(benchmark::State &state)
{
    measureLetGo(state, QStringLiteral("resume"));
}

void BM_ClearAfterLargest(benchmark::State &state)
{
    measureLetGo(state, QStringLiteral("clear"));
}

double smallest(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::min_element(values.cbegin(), values.cend());
}

double largest(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::max_element(values.cbegin(), values.cend());
}

BENCHMARK(BM_WindowFlood)
    ->Apply(vardix::floods::addFloods)
    ->ComputeStatistics("min", smallest)
    ->ComputeStatistics("max", largest);

BENCHMARK(BM_WindowFloodSaving)
    ->ArgNames({"channels", "hz", "s", "largest"})
    ->Args({4400, 200, 60, 0})
    ->Args({4400, 200, 60, 1})
    ->Args({500, 250, 60, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", smallest)
    ->ComputeStatistics("max", largest);

// Each run starts the program, loads the largest recording and lets go of it once.
void letGoRuns(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", smallest)
        ->ComputeStatistics("max", largest);
}

BENCHMARK(BM_ResumeAfterLargest)->Apply(letGoRuns);
BENCHMARK(BM_ClearAfterLargest)->Apply(letGoRuns);

} // namespace

int main(int argc, char **argv)
{
    if (!vardix::floods::takeFloodSeconds(&argc, argv, &s_floodSeconds))
        return 1;
    QCoreApplication application(argc, argv);
    return vardix::benchoptions::runBenchmarks(&argc, argv);
}
