// The time plot's frame on the CPU: building the line strip of 8 traces of 60000
// samples each inside the window (the decimated build that runs on the render
// thread every requested frame), and the bytes a frame uploads, against the bound
// of 12 B x (4 (W + 2) + 2) per trace plus grid and cursor.

#include "view/plots/plotgpu.h"
#include "view/plots/timeplotvertices.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
