// Start-up speed: from starting the program (quillarc_startup_probe, the program's own
// composition root) to window0's first frame, on a fresh first start and on later starts,
// offscreen and on an X display with OpenGL; and opening windows 1 to 3 in a running
// program. Run the X display variants under a display, e.g.
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/release/bench/bench_startup
// Without a display they are skipped.

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

enum class Display { Offscreen, X11 };
enum class Start { First, Later };

// A home, settings, data and cache folder of the program's own.
class Sandbox
{
public:
    Sandbox() { QDir(m_root.path()).mkpath(QStringLiteral("runtime")); }

    QProcessEnvironment environment(Display display) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QDir root(m_root.path());
        environment.insert(QStringLiteral("HOME"), root.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           display == Display::Offscreen ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        return environment;
    }

private:
    QTemporaryDir m_root;
};

struct ProbeRun
{
    double toLineSeconds = 0.0;
    QMap<QString, double> values;
};

// Starts the probe and waits for the line beginning with `lineStart`; the time is from
// asking for the process to reading that line.
std::optional<ProbeRun> runProbe(const Sandbox &sandbox, Display display, const QStringList &arguments,
                                 const QString &lineStart)
{
    QProcess probe;
    probe.setProcessEnvironment(sandbox.environment(display));
    probe.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    probe.start(QStringLiteral(QUILLARC_STARTUP_PROBE), arguments);
    QByteArray output;
    std::optional<ProbeRun> run;
    while (!run && probe.waitForReadyRead(30000)) {
        output += probe.readAllStandardOutput();
        for (const QByteArray &line : output.split('\n')) {
            if (!line.startsWith(lineStart.toLatin1()) || !output.contains(line + '\n'))
                continue;
            run.emplace();
            run->toLineSeconds = double(clock.nsecsElapsed()) / 1e9;
            static const QRegularExpression field(QStringLiteral("(\\w+)=(\\d+)"));
            for (const QRegularExpressionMatch &match : field.globalMatch(QString::fromLatin1(line)))
                run->values.insert(match.captured(1), match.captured(2).toDouble());
        }
    }
    if (!probe.waitForFinished(10000))
        probe.kill();
    return run;
}

bool displayUsable(benchmark::State &state, Display display)
{
    if (display == Display::X11 && qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X display: run under xvfb-run");
        return false;
    }
    return true;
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
    ProbeRun last;
    for (auto _ : state) {
        if (start == Start::First)
            sandbox.emplace();
        const std::optional<ProbeRun> run = runProbe(*sandbox, display, {}, QStringLiteral("first-frame"));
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
    ProbeRun last;
    for (auto _ : state) {
        const std::optional<ProbeRun> run =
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

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
