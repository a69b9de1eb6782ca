#pragma once

#include <QtCore/QByteArray>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

namespace vardix::benchoptions {

// Takes `option` (say "--soak_seconds=") and its value out of the arguments, before
// Google Benchmark reads them, into `seconds`; false when the value is not a positive
// number. An absent option leaves `seconds` as it was.
inline bool takeSeconds(int *argc, char **argv, const char *option, int *seconds)
{
    const auto optionLength = std::strlen(option);
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp(argv[i], option, optionLength) != 0)
            continue;
        bool ok = false;
        *seconds = QByteArray(argv[i] + optionLength).toInt(&ok);
        std::copy(argv + i + 1, argv + *argc, argv + i);
        --*argc;
        return ok && *seconds > 0;
    }
    return true;
}

// Runs the registered benchmarks once Google Benchmark has taken its own options; any
// other option ends the program with 1.
inline int runBenchmarks(int *argc, char **argv)
{
    benchmark::Initialize(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(*argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vardix::benchoptions
