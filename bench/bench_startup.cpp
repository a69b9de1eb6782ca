// Start-up speed: from starting the program (quillarc_startup_probe, the program's own
// composition root) to window0's first frame, on a fresh first start and on later starts,
// offscreen and on an X display with OpenGL; and opening windows 1 to 3 in a running
// program. Run the X display variants under a display, e.g.
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/release/bench/bench_startup
// Without a display they are skipped.

#include "probeprocess.h"


#include <benchmark/benchmark.h>

#include <optional>

namespace {

using vardix::probe::Display;
using vardix::probe::Sandbox;
using vardix::probe::displayUsable;

enum class Start { First, Later };

std::optional<vardix::probe::Run> runProbe(const Sandbox &sandbox, Display display, const QStringList &arguments,
                                           const QString &lineStart)
{
    return vardix::probe::run(QStringLiteral(QUILLARC_STARTUP_PROBE), sandbox, display, arguments, lineStart);
}

void startupToFirstFrame(benchmark::State &state, Display display, Start start)
{
    if (!displayUsable(state, display))
        return;
    std::optional<Sandbox> sandbox;
    if (start == Start::Later) {
        sandbox.emplace();
        // The first start made the folders, the catalogue copy and the QML cache.
        runProbe(*sandbox, display, {}, QStringLiteral("first-frame"));
    }
    vardix::probe::Run last;
    for (auto _ : state) {
        if (start == Start::First)
            sandbox.emplace();
        const std::optional<vardix::probe::Run> run = runProbe(*sandbox, display, {}, QStringLiteral("first-frame"));
        if (!run) {
            state.SkipWithError("the program showed no first frame");
            return;
        }
        state.SetIterationTime(run->toLineSeconds);
        last = *run;
    }
    state.counters["services_ms"] = last.values.value(QStringLiteral("services_ms"));
    state.counters["catalogue_ms"] = last.values.value(QStringLiteral("catalogue_ms"));
    state.counters["window_shown_ms"] = last.values.value(QStringLiteral("shown_ms"));
    state.counters["first_frame_ms"] = last.values.value(QStringLiteral("frame_ms"));
    state.counters["resident_MiB"] = last.values.value(QStringLiteral("resident_kib")) / 1024.0;
}

void windowCountOneToFour(benchmark::State &state, Display display)
{
    if (!displayUsable(state, display))
        return;
    Sandbox sandbox;
    runProbe(sandbox, display, {}, QStringLiteral("first-frame"));
    vardix::probe::Run last;
    for (auto _ : state) {
        const std::optional<vardix::probe::Run> run =
            runProbe(sandbox, display, {QStringLiteral("--grow-to"), QStringLiteral("4")}, QStringLiteral("grown"));
        if (!run) {
            state.SkipWithError("the new windows showed no first frame");
            return;
        }
        state.SetIterationTime(run->values.value(QStringLiteral("ms")) / 1000.0);
        last = *run;
    }
    state.counters["last_window_frame_ms"] = last.values.value(QStringLiteral("ms"));
    state.counters["MiB_per_added_window"] = (last.values.value(QStringLiteral("resident_kib_after"))
                                              - last.values.value(QStringLiteral("resident_kib_before")))
                                             / 3.0 / 1024.0;
}

} // namespace

BENCHMARK_CAPTURE(startupToFirstFrame, offscreen_first_start, Display::Offscreen, Start::First)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(startupToFirstFrame, offscreen_later_start, Display::Offscreen, Start::Later)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(startupToFirstFrame, xcb_opengl_first_start, Display::X11, Start::First)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(startupToFirstFrame, xcb_opengl_later_start, Display::X11, Start::Later)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(windowCountOneToFour, offscreen, Display::Offscreen)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(windowCountOneToFour, xcb_opengl, Display::X11)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
