// Cost of one re-filtering pass of the typed-text filter over a channel list of
// the catalogue's size, for a few typed texts.
#include "presenter/channels/bossmodelfilter.h"

#include <QCoreApplication>
#include <QStringListModel>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// The word lists give 12 * 8 * 5 = 480 combinations, so 6000 names take 12.5 rounds through them
// and the trailing numbers run from 1 to 13.
constexpr int channelCount = 6000;

// Channel names built from the vocabulary of a vehicle catalogue, all distinct.
QStringList syntheticChannelNames()
{
    static const std::array<const char *, 12> subjects{"Engine", "Oil",  "Coolant", "Fuel",    "Tyre",   "Brake",
                                                        "Gearbox", "Turbo", "Intake",  "Exhaust", "Damper", "Wheel"};
    static const std::array<const char *, 8> quantities{"Pressure", "Temperature", "Speed",    "Position",
                                                        "Voltage",  "Flow",        "Duty Cycle", "Angle"};
    static const std::array<const char *, 5> places{"", "Front Left ", "Front Right ", "Rear Left ", "Rear Right "};
    QStringList names;
    names.reserve(channelCount);
    // The index is split like a number with mixed bases: the subject changes fastest, then the
    // quantity, the place and the number. For i = 100 that gives 100 % 12 = 4, 8 % 8 = 0, 100 / 96
    // = 1 and 100 / 480 = 0, hence "Front Left Tyre Pressure 1".
    for (int i = 0; names.size() < channelCount; ++i) {
        const int subject = i % int(subjects.size());
        const int quantity = (i / int(subjects.size())) % int(quantities.size());
        const int place = (i / int(subjects.size() * quantities.size())) % int(places.size());
        const int number = i / int(subjects.size() * quantities.size() * places.size());
        // The place words bring their own trailing blank, which is why the format has none between
        // %1 and %2.
        names << QStringLiteral("%1%2 %3 %4").arg(QLatin1String(places[size_t(place)]),
                                                   QLatin1String(subjects[size_t(subject)]),
                                                   QLatin1String(quantities[size_t(quantity)]))
                     .arg(number + 1);
    }
    return names;
}

// The list and the filter are built before the loop, so their cost stays out of the measured time.
void filterPass(benchmark::State &state, const QString &pattern)
{
    QStringListModel channels(syntheticChannelNames());
    BossModelFilter filter;
    filter.setSourceModel(&channels);
    filter.set_pattern(pattern);

    for (auto _ : state) {
        filter.invalidate(); // what the typing pause sets off
        // Asking for the row count carries each pass through to a result, and DoNotOptimize keeps
        // the compiler from dropping it.
        benchmark::DoNotOptimize(filter.rowCount());
    }
    state.counters["rowsShown"] = filter.rowCount();
    state.counters["rows"] = channels.rowCount();
}

} // namespace

BENCHMARK_CAPTURE(filterPass, empty, QString())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(filterPass, e, QStringLiteral("e"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(filterPass, oil, QStringLiteral("oil"))->Unit(benchmark::kMicrosecond);
// Two shortened words: 63 of the names, every 96th, pair Engine with Pressure.
BENCHMARK_CAPTURE(filterPass, eng_pres, QStringLiteral("eng pres"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(filterPass, front_left_tyre_temp, QStringLiteral("front left tyre temp"))
    ->Unit(benchmark::kMicrosecond);
// No word in the lists contains a z, so no name contains this text.
BENCHMARK_CAPTURE(filterPass, no_match, QStringLiteral("xyz"))->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Qt takes its own options out of argv first, then the benchmark library takes its own.
    // Whatever is left is reported as unrecognized and ends the run with status 1.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
