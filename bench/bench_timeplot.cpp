// The time plot's frame on the CPU: building the line strip of 8 traces of 60000
// samples each inside the window (the decimated build that runs on the render
// thread every requested frame), and the bytes a frame uploads, against the bound
// of 12 B x (4 (W + 2) + 2) per trace plus grid and cursor. Then the whole of a
// frame's CPU work over the real logger and presenter with a full ring: reading
// the plot and its 8 traces (the synchronisation the GUI thread waits for) and
// building the strip, while live after each new batch (ms_per_frame) and for a
// stored view of the whole ring.

#include "loadedcatalogue.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "service/datalogger/datalogger.h"
#include "view/plots/gputimeplot.h"
#include "view/plots/plotgpu.h"
#include "view/plots/timeplotscenereader.h"
#include "view/plots/timeplotvertices.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace vardix::plot;

constexpr int traceCount = 8;
constexpr int samplesPerTrace = 60000;
constexpr float windowMs = 10000;
constexpr int height = 400;

// Noise around a slow wave, every sample inside the window.
std::vector<std::vector<float>> recordedTraces(bool newestFirst, float shift)
{
    std::mt19937 random(11);
    std::normal_distribution<float> noise(0, 0.1f);
    std::vector<std::vector<float>> traces(traceCount);
    for (int trace = 0; trace < traceCount; ++trace) {
        std::vector<float> &pairs = traces[trace];
        pairs.reserve(2 * samplesPerTrace);
        for (int i = 0; i < samplesPerTrace; ++i) {
            const int sample = newestFirst ? samplesPerTrace - 1 - i : i;
            const float time = -windowMs + windowMs * (float(sample) + 0.5f) / samplesPerTrace;
            pairs.push_back(time);
            pairs.push_back(std::sin(float(trace) + time / 700 + shift) + noise(random));
        }
    }
    return traces;
}

TimePlotScene sceneOf(const std::vector<std::vector<float>> &traces)
{
    TimePlotScene scene;
    scene.windowMs = windowMs;
    scene.timePerDivisionMs = 1000;
    scene.values = {-2, 2};
    scene.cursorX = -2500;
    for (const std::vector<float> &pairs : traces)
        scene.traces.push_back({0x00FF00FF, pairs});
    return scene;
}

// The grid and cursor of the scene: what it draws without traces.
std::size_t gridAndCursorVertices(TimePlotScene scene, int width)
{
    scene.traces.clear();
    std::vector<PlotVertex> vertices;
    buildTimePlotVertices(scene, QSize(width, height), Decimation::PerPixelColumn, vertices);
    return vertices.size();
}

void BM_VertexBuild(benchmark::State &state)
{
    const int width = int(state.range(0));
    const bool newestFirst = state.range(1) != 0;
    const std::vector<std::vector<float>> traces = recordedTraces(newestFirst, 0);
    const TimePlotScene scene = sceneOf(traces);
    std::vector<PlotVertex> vertices;
    for (auto _ : state) {
        buildTimePlotVertices(scene, QSize(width, height), Decimation::PerPixelColumn, vertices);
        benchmark::DoNotOptimize(vertices.data());
    }
    state.counters["vertices"] = double(vertices.size());
    state.counters["samples_per_second"] =
        benchmark::Counter(double(traceCount) * samplesPerTrace, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_VertexBuild)
    ->ArgNames({"W", "newest_first"})
    ->ArgsProduct({{1000, 2000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A frame whose data moved (changed: 1) uploads its whole strip; a frame asked for
// without a change (changed: 0) uploads nothing.
void BM_UploadBytes(benchmark::State &state)
{
    const int width = int(state.range(0));
    const bool changing = state.range(1) != 0;
    const std::vector<std::vector<float>> traces[] = {recordedTraces(false, 0), recordedTraces(false, 0.01f)};
    const TimePlotScene scenes[] = {sceneOf(traces[0]), sceneOf(traces[1])};
    std::vector<PlotVertex> vertices;
    UploadedContent<std::vector<PlotVertex>> held;
    buildTimePlotVertices(scenes[0], QSize(width, height), Decimation::PerPixelColumn, vertices);
    held.replace(vertices);
    std::size_t frame = 0;
    std::size_t uploaded = 0;
    for (auto _ : state) {
        ++frame;
        buildTimePlotVertices(scenes[changing ? frame % 2 : 0], QSize(width, height), Decimation::PerPixelColumn,
                              vertices);
        uploaded += held.replace(vertices) ? vertices.size() * sizeof(PlotVertex) : 0;
    }
    const std::size_t bound =
        (std::size_t(traceCount) * (4 * (width + 2) + 2) + gridAndCursorVertices(scenes[0], width)) * sizeof(PlotVertex);
    state.counters["upload_bytes"] = double(uploaded) / double(frame);
    state.counters["bound_bytes"] = double(bound);
}
BENCHMARK(BM_UploadBytes)
    ->ArgNames({"W", "changed"})
    ->ArgsProduct({{500, 1000, 2000}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

constexpr VardixId::Raw firstChannel = 0x0100F000; // beyond the catalogue: plain numbers
constexpr int frameWidth = 1000;

using Clock = std::chrono::steady_clock;

LoadedCatalogue &catalogue()
{
    static LoadedCatalogue loaded;
    return loaded;
}

// A logger whose ring of 60000 samples is full of 8 channels logged at rateHz, its
// presenter following the newest 10 s, and a time plot of the 8 channels.
struct LivePlot
{
    explicit LivePlot(int rateHz)
        : logger(&catalogue().manager, nullptr, [] { return qint64(0); })
        , presenter(&logger, &catalogue().manager)
        , intervalMs(qulonglong(1000 / rateHz))
    {
        presenter.set_defaultRealTimeWindowMs(10000);
        while (step < LoggedSamples::recordingCapacity + 2)
            logNext();
        plot.set_presenter(&presenter);
        IdList ids;
        for (int trace = 0; trace < traceCount; ++trace)
            ids.append(firstChannel + VardixId::Raw(trace));
        plot.set_plottedIds(ids);
        plot.set_plottedColors(ColorList(traceCount, QColor(Qt::green)));
    }

    void logNext()
    {
        LiveValues batch;
        for (int trace = 0; trace < traceCount; ++trace)
            batch.append({VardixId(firstChannel + VardixId::Raw(trace)), std::sin(double(step + trace) * 0.01)});
        logger.logValues(qulonglong(step) * intervalMs, batch);
        if (++step % 1000 == 0)
            QCoreApplication::processEvents();
    }

    // The synchronisation and the strip of one frame, in milliseconds, each added
    // to its total.
    double frame(TimePlotSceneReader &reader, std::vector<PlotVertex> &vertices)
    {
        const auto started = Clock::now();
        reader.read(plot);
        const auto read = Clock::now();
        buildTimePlotVertices(*reader.scene(), QSize(frameWidth, height), Decimation::PerPixelColumn, vertices);
        const auto built = Clock::now();
        readMs += std::chrono::duration<double, std::milli>(read - started).count();
        buildMs += std::chrono::duration<double, std::milli>(built - read).count();
        return std::chrono::duration<double, std::milli>(built - started).count();
    }

    DataLogger logger;
    DataLoggerPresenter presenter;
    GpuTimePlot plot;
    qulonglong intervalMs;
    qint64 step = 0;
    double readMs = 0;
    double buildMs = 0;
};

void reportFrames(benchmark::State &state, double milliseconds, const LivePlot &live,
                  const TimePlotSceneReader &reader)
{
    const double frames = double(state.iterations());
    state.counters["ms_per_frame"] = milliseconds / frames;
    state.counters["ms_synchronize"] = live.readMs / frames;
    state.counters["ms_build"] = live.buildMs / frames;
    state.counters["samples_per_trace"] = double(reader.scene()->traces.front().pairs.size() / 2);
}

// After each batch the presenter moves the window, and the plot draws a frame.
void BM_LiveFrame(benchmark::State &state)
{
    const auto live = std::make_unique<LivePlot>(int(state.range(0)));
    TimePlotSceneReader reader;
    std::vector<PlotVertex> vertices;
    double milliseconds = 0;
    for (auto _ : state) {
        live->logNext();
        QCoreApplication::processEvents(); // the notice of the batch moves the window
        const double frame = live->frame(reader, vertices);
        state.SetIterationTime(frame / 1000);
        milliseconds += frame;
    }
    reportFrames(state, milliseconds, *live, reader);
}
BENCHMARK(BM_LiveFrame)->ArgName("rate_hz")->Arg(25)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Paused over the whole ring.
void BM_StoredViewFrame(benchmark::State &state)
{
    const auto live = std::make_unique<LivePlot>(int(state.range(0)));
    live->presenter.set_paused(true);
    live->presenter.setWindow(live->logger.oldestRecordedData(), live->logger.newestRecordedData());
    TimePlotSceneReader reader;
    std::vector<PlotVertex> vertices;
    double milliseconds = 0;
    for (auto _ : state) {
        const double frame = live->frame(reader, vertices);
        state.SetIterationTime(frame / 1000);
        milliseconds += frame;
    }
    reportFrames(state, milliseconds, *live, reader);
}
BENCHMARK(BM_StoredViewFrame)->ArgName("rate_hz")->Arg(25)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
