#pragma once

#include "benchmarkcommandline.h"

#include <benchmark/benchmark.h>

#include <cstdio>

// The sustained telemetry floods the program takes without holding its window, for the
// benchmarks that stream them at the live path and at the whole window.
namespace vardix::floods {

// More distinct channels than a run keeps.
inline constexpr int manyChannels = 16'384;

// Registers the floods, as <channels>/<updates a second>/<seconds>, each streamed once and
// timed on the wall clock.
inline void addFloods(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"channels", "hz", "s"})
        ->Args({manyChannels, 25, 120})
        ->Args({500, 250, 180})
        ->Args({4400, 200, 60})
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

// Takes --flood_seconds=N (each flood lasts at most N seconds) out of the arguments into
// `seconds`; false, having said why, when N is not a positive number.
inline bool takeFloodSeconds(int *argc, char **argv, int *seconds)
{
    if (vardix::benchoptions::takeSeconds(argc, argv, "--flood_seconds=", seconds))
        return true;
    std::fprintf(stderr, "--flood_seconds takes a positive number of seconds\n");
    return false;
}

} // namespace vardix::floods
