#include "service/datalogger/recordedtimeline.h"

#include "service/channels/numericcasts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <optional>

namespace vardix::datalogger {
namespace {

using vardix::saturatingAdd;
using vardix::saturatingSub;
using vardix::timeline::isClockStep;
using vardix::timeline::isClockTime;
using vardix::timeline::latestClockTimeMs;
using vardix::timeline::longestGapMs;

// How much a recording's spacing may vary over a stretch of it: a clock that came
// back after a glitch lies within this share of where the usual spacing puts it.
constexpr double spacingVariation = 0.005;
// How many stretches of the clock the recording may leave and still come back to.
constexpr std::size_t stretchesOpenForReturn = 16;
// How many stretches after one that disagrees with the line are looked at for the
// clock coming back to the line: the glitches one after the other that are bridged.
constexpr std::size_t stretchesAheadForReturn = 8;
// How much further than the spacing's own slack a gap may grow while the samples
// bridged over it slide from an even spread to going on at the spacing: the wider,
// the less a spacing measured a little otherwise moves them.
constexpr double gapSlideWidening = 3;
// A sample no stretch keeps.
constexpr std::size_t noStretch = std::size_t(-1);

// How a recording's samples are spaced, as far as its times tell.
struct RecordingSpacing
{
    // The step of the clock: between most times that differ.
    qint64 clockStepMs = 1;
    // Less than how far the recording's last time may lie behind the one before, the
    // clock having stamped it so (see lastTimeWentBack): its step, or where no two steps
    // tell that, the one step the recording shows.
    qint64 lastMayLieBehindMs = 1;
    // Between samples where the recording has no gap; less than the clock's step where
    // a coarse clock or an update in several frames stamps samples with one time; 0
    // where no two times tell it.
    double sampleMs = 0;

    double expectedMs(std::size_t samples) const { return double(samples) * sampleMs; }
    // How far off the measured spacing may be, a sample: each stretch it was measured
    // over begins and ends up to the clock's slack off the real times, which a short
    // recording spreads over few samples.
    double sampleErrorMs = 0;
    double measuredOffMs(std::size_t samples) const { return double(samples) * sampleErrorMs; }
    // How far the clock's steps spread: a coarse clock's time lags the real one by up
    // to its tick, so that its steps are that tick or two.
    qint64 stepSpreadMs = 0;
    // The longest step that still shows the spacing, not a pause: a coarse clock steps
    // two ticks at times; a clock of its own spacing steps that spacing give or take
    // how far its steps spread, so that any pause longer would lengthen the mean of a
    // short recording.
    qint64 longestSpacingStepMs = 0;

    // Whether the clock steps less often than samples come, so that several share each
    // of its times.
    bool isCoarse() const { return double(clockStepMs) > 1.5 * sampleMs; }
    // How far two times may lie from where the spacing puts them: a coarse clock's
    // tick; the frames of an update, which share one time.
    double slackMs() const
    {
        const double sharedMs = isCoarse() ? double(clockStepMs) : std::max(double(clockStepMs) - sampleMs, 0.0);
        return std::max(sharedMs, double(stepSpreadMs)) + 1;
    }
    // The least time `samples` sample spacings take: those of an update's frames, which
    // share one time, may all fall at the ends.
    double leastMs(std::size_t samples) const
    {
        const std::size_t sharing = std::min(samples, samplesOnOneTime - 1);
        return expectedMs(samples - sharing) * (1 - spacingVariation) - slackMs() - measuredOffMs(samples);
    }
    // Whether two times of the clock lie `samples` sample spacings apart: as far apart
    // as the usual spacing puts them, give or take what the spacing varies by, but
    // never as much as a gap the clock would show by a step.
    bool fitsApart(qint64 apartMs, std::size_t samples) const { return liesApart(apartMs, samples, samples, samples); }
    // Whether they may lie so, an update's frames, which share one time, at either end:
    // the time of the first of them to that of the last of others; up to `pauseSpacings`
    // sample spacings further, a pause that short.
    bool mayLieApart(qint64 apartMs, std::size_t samples, std::size_t pauseSpacings = 0) const
    {
        const std::size_t sharing = std::min(samples, samplesOnOneTime - 1);
        return liesApart(apartMs, samples, samples - sharing, samples + sharing + pauseSpacings);
    }
    // Whether `apartMs` lies within what the spacing varies by of `fewest` to `most`
    // sample spacings, `samples` the usual.
    bool liesApart(qint64 apartMs, std::size_t samples, std::size_t fewest, std::size_t most) const
    {
        const double toleranceMs =
            std::min(expectedMs(samples) * spacingVariation, double(clockStepMs)) + slackMs() + measuredOffMs(samples);
        return apartMs >= 0 && double(apartMs) >= expectedMs(fewest) - toleranceMs
               && double(apartMs) <= expectedMs(most) + toleranceMs;
    }
    // Whether the `samples` samples after a time, up to one `apartMs` from it, are no
    // more than the spacing puts between, give or take those the clock stamps with one
    // time and a step of its own it may lag by: more would crowd its instants.
    bool roomFor(qint64 apartMs, std::size_t samples) const
    {
        const double spacedMs = double(std::max<qint64>(apartMs, 0)) * (1 + spacingVariation) + double(clockStepMs);
        // A coarse clock's samples on one time are those of the step it lags by; a finer
        // clock's step holds one sample, and up to as many more as it stamps with one time.
        const double sharing = isCoarse() ? 1.0 : double(samplesOnOneTime - 1);
        return sampleMs <= 0 || double(samples) <= spacedMs / sampleMs + sharing;
    }
    // Whether `apartMs` lies a whole number of the clock's steps, give or take how far
    // each of those steps and the one it may lag by spread, and what the spacing varies
    // by: a clock whose samples share its times several to each steps by whole ticks, or
    // whole updates sent in several frames, as far as its pace tells.
    bool onItsSteps(qint64 apartMs) const { return !paceKnown || onItsStepsAsSeen(apartMs); }
    // The same by the steps seen, before they tell the clock's pace.
    bool onItsStepsAsSeen(qint64 apartMs) const
    {
        if (!isCoarse() || apartMs < 0)
            return true;
        const qint64 steps = (apartMs + clockStepMs / 2) / clockStepMs;
        const qint64 offMs = std::abs(apartMs - steps * clockStepMs);
        return double(offMs) <= double(steps + 1) * double(stepSpreadMs) + double(apartMs) * spacingVariation + 1;
    }
    // Whether a stretch of the clock left may go on `samples` sample spacings after its
    // last sample, `apartMs` on: as far as the spacing puts them, with room for no more
    // samples than it puts between, on the clock's steps.
    bool mayGoOnAfter(qint64 apartMs, std::size_t samples) const
    {
        return mayLieApart(apartMs, samples) && roomFor(apartMs, samples) && onItsSteps(apartMs);
    }
    // Whether a span over `samples` sample spacings holds a gap.
    bool holdsGap(qint64 spanMs, std::size_t samples) const { return double(spanMs) > mostWithoutGapMs(samples); }
    // The longest span over `samples` sample spacings without a gap.
    double mostWithoutGapMs(std::size_t samples) const
    {
        return expectedMs(samples) * (1 + 2 * spacingVariation) + 2 * double(longestStepMs()) + measuredOffMs(samples);
    }
    // The longest step the clock takes from one sample to the next without a gap.
    qint64 longestStepMs() const { return 2 * clockStepMs + qint64(std::ceil(sampleMs)) + 1; }
    // How many samples the clock stamps with one time, as its times usually hold at
    // most: an update's frames, a coarse tick's.
    std::size_t samplesOnOneTime = 1;
    // Whether `samples` samples on one time show a clock that stood still, as the live
    // line counts them.
    bool stoodStill(std::size_t samples) const
    {
        return paceKnown && vardix::timeline::stoodStillForSamples(samples, sampleMs, clockStepMs);
    }
    // The spacing samples are placed at where no time tells theirs: the mean of the steps
    // up to twice the clock's short steps. A clock's steps lie within twice its shortest,
    // whole ticks as its samples fall; a longer one is a pause, which the mean of a
    // recording of few samples far apart would take in.
    double placingMs() const
    {
        if (placingSampleMs > 0)
            return placingSampleMs;
        return sampleMs > 0 ? std::min(sampleMs, 2 * double(shortStepMs)) : 1;
    }
    // The mean step up to twice the clock's short steps; 0 where none was measured.
    double placingSampleMs = 0;
    // Whether samples placed on from a time go on in the clock's steps: it stamps several
    // with one time, and its step is one it takes twice, or a tick they share, no longer
    // than twice as many as it stamps with one take at the placing spacing. The few steps
    // of a short recording may weigh a gap as much as its ticks, and a step that long on,
    // a sample would lie a gap on.
    bool placesInClockSteps() const
    {
        return samplesOnOneTime > 1
               && (clockStepTakenTwice || double(clockStepMs) <= 2 * double(samplesOnOneTime) * placingMs());
    }
    // Whether the recording steps by the clock's step twice: a step it takes, not a gap.
    bool clockStepTakenTwice = false;
    // The step below which a tenth of the clock's steps lie, weighed by their runs.
    qint64 shortStepMs = 1;
    // The tick nine in ten of the clock's usual steps are whole multiples of: 1 where
    // they tell none.
    qint64 tickMs = 1;
    // Whether `apartMs` lies a whole number of the clock's ticks, where they are coarse
    // enough that a time off the clock lands on them by chance no more than once in ten.
    bool onItsTicks(qint64 apartMs) const { return tickMs >= 10 && apartMs % tickMs == 0; }
    // Whether the clock stepped often enough to tell a standstill from its pace.
    bool paceKnown = false;
};

// The value below which `share` of the weight lies, of values and their weights.
qint64 weightedQuantile(std::vector<std::pair<qint64, std::size_t>> weighted, double share)
{
    std::sort(weighted.begin(), weighted.end());
    std::size_t total = 0;
    for (const auto &[value, weight] : weighted)
        total += weight;
    std::size_t below = 0;
    for (const auto &[value, weight] : weighted) {
        below += weight;
        if (double(below) >= share * double(total))
            return value;
    }
    return weighted.empty() ? 0 : weighted.back().first;
}

// How often the clock stepped forward by how much after holding its time for how
// many samples: most samples lie in the runs that end in its usual step, not in the
// single samples a glitch or a gap leaves. Counted, not listed: a clock steps by few
// different amounts, and a recording's samples are many.
using StepsAfterRuns = std::map<std::pair<qint64, std::size_t>, std::size_t>;

// Calls `runEnded(stepMs, run)` for each run of one time among the samples `counts`
// takes, with the step after it, and `broken(run)` with the run before where `counts`
// leaves a sample out; returns the run the samples end with.
template <typename Counts, typename RunEnded, typename Broken>
std::size_t forEachRun(const std::vector<TimestampMs> &timesMs, Counts counts, RunEnded runEnded, Broken broken)
{
    std::size_t run = 1;
    for (std::size_t i = 1; i < timesMs.size(); ++i) {
        if (!counts(i)) {
            broken(run);
            run = 1;
            continue;
        }
        const qint64 stepMs = saturatingSub(timesMs[i], timesMs[i - 1]);
        if (stepMs == 0) {
            ++run;
            continue;
        }
        runEnded(stepMs, run);
        run = 1;
    }
    return run;
}

// The steps after runs over the samples `counts` takes.
template <typename Counts>
StepsAfterRuns stepsAfterRuns(const std::vector<TimestampMs> &timesMs, Counts counts)
{
    StepsAfterRuns steps;
    forEachRun(
        timesMs, counts,
        [&steps](qint64 stepMs, std::size_t run) {
            if (isClockStep(stepMs))
                ++steps[{stepMs, run}];
        },
        [](std::size_t) {});
    return steps;
}

// The longest run most steps end, twice over: runs longer hold a coarse clock's tick,
// or a clock that stood still.
std::size_t usualLongestRun(const StepsAfterRuns &steps)
{
    std::vector<std::pair<qint64, std::size_t>> runs;
    for (const auto &[step, count] : steps)
        runs.emplace_back(qint64(step.second), count);
    return 2 * std::size_t(weightedQuantile(runs, 0.5)) + 1;
}

// Of the steps after runs (see stepsAfterRuns), those after a run longer than
// `usualLongest` between runs that are not: a clock that stood still once, where a
// coarse clock's ticks come one after the other.
template <typename Counts>
StepsAfterRuns stepsAfterLoneLongRuns(const std::vector<TimestampMs> &timesMs, Counts counts, std::size_t usualLongest)
{
    StepsAfterRuns lone;
    // The run before the one that ended last, and that one with the step after it.
    std::size_t runBefore = 0;
    std::optional<std::pair<qint64, std::size_t>> ended;
    const auto judgeEnded = [&](std::size_t nextRun) {
        if (ended && ended->second > usualLongest && runBefore <= usualLongest && nextRun <= usualLongest)
            ++lone[*ended];
    };
    const std::size_t lastRun = forEachRun(
        timesMs, counts,
        [&](qint64 stepMs, std::size_t run) {
            judgeEnded(run);
            runBefore = ended ? ended->second : 0;
            ended = isClockStep(stepMs) ? std::optional(std::pair(stepMs, run)) : std::nullopt;
        },
        [&](std::size_t) {
            judgeEnded(0);
            ended.reset();
            runBefore = 0;
        });
    judgeEnded(lastRun);
    return lone;
}

// The steps no longer than `longestMs`, each weighed by the samples of the runs it ended,
// those after lone long runs (see stepsAfterLoneLongRuns) by no more than `usualLongest`.
std::vector<std::pair<qint64, std::size_t>> weighedSteps(const StepsAfterRuns &steps, const StepsAfterRuns &lone,
                                                         std::size_t usualLongest, qint64 longestMs)
{
    std::vector<std::pair<qint64, std::size_t>> weighed;
    for (const auto &[step, count] : steps) {
        const auto &[stepMs, run] = step;
        if (stepMs > longestMs)
            break;
        if (weighed.empty() || weighed.back().first != stepMs)
            weighed.emplace_back(stepMs, 0);
        const auto loneRuns = lone.find(step);
        const std::size_t loneCount = loneRuns == lone.end() ? 0 : std::min(loneRuns->second, count);
        weighed.back().second += run * (count - loneCount) + std::min(run, usualLongest) * loneCount;
    }
    return weighed;
}

// How many samples the clock holds one time for, and its mean spacing where it has
// no gap, from the steps after runs (see stepsAfterRuns) and the samples `counts` takes.
template <typename Counts>
void measureSamples(RecordingSpacing &spacing, const std::vector<TimestampMs> &timesMs, const StepsAfterRuns &steps,
                    Counts counts)
{
    std::vector<std::pair<qint64, std::size_t>> runs;
    for (const auto &[step, count] : steps) {
        const auto &[stepMs, run] = step;
        if (stepMs <= 3 * spacing.clockStepMs)
            runs.emplace_back(qint64(run), run * count);
    }
    if (runs.empty())
        return;
    // Until the clock stepped often enough to tell a standstill from its pace, runs of
    // several samples that a step back, a sample left out or the recording's end cut
    // short count as ticks too: a coarse clock's few long ticks are often those a
    // glitch or the end follows, and samples placed at fewer a tick would read as a
    // standstill once loaded again.
    if (!spacing.paceKnown) {
        const auto cutShort = [&runs](std::size_t run) {
            if (run > 1)
                runs.emplace_back(qint64(run), run);
        };
        const std::size_t lastRun = forEachRun(
            timesMs, counts,
            [&cutShort](qint64 stepMs, std::size_t run) {
                if (stepMs < 0)
                    cutShort(run);
            },
            cutShort);
        cutShort(lastRun);
    }
    const auto usualRun = std::size_t(weightedQuantile(runs, 0.5));
    // The longest run no further than twice the usual one: a standstill left out.
    spacing.samplesOnOneTime = 1;
    for (const auto &[run, weight] : runs) {
        if (std::size_t(run) <= 2 * usualRun + 1)
            spacing.samplesOnOneTime = std::max(spacing.samplesOnOneTime, std::size_t(run));
    }
    // The mean step, zero steps included but those of runs far longer than most, all
    // of each such run's and the step on from it, which show a clock that stood still,
    // not its spacing: the step alone would count the time it stood for a sample's.
    double totalMs = 0;
    std::size_t counted = 0;
    double placingTotalMs = 0;
    std::size_t placingCounted = 0;
    // The stretches the steps counted run over, one after the other.
    std::size_t stretches = 0;
    bool inStretch = false;
    std::size_t run = 1;
    for (std::size_t i = 1; i < timesMs.size(); ++i) {
        const bool runBegins = timesMs[i] == timesMs[i - 1] && (i == 1 || timesMs[i - 1] != timesMs[i - 2]);
        if (runBegins) {
            std::size_t end = i;
            while (end < timesMs.size() && timesMs[end] == timesMs[i - 1])
                ++end;
            run = end - (i - 1);
        }
        const qint64 stepMs = saturatingSub(timesMs[i], timesMs[i - 1]);
        const bool taken = counts(i);
        const bool inOrEndingRun = stepMs == 0 || (i >= 2 && timesMs[i - 1] == timesMs[i - 2]);
        if (taken && inOrEndingRun && run > 2 * usualRun + 1)
            continue;
        const bool spacingStep = taken && stepMs >= 0 && stepMs <= spacing.longestSpacingStepMs;
        if (spacingStep) {
            totalMs += double(stepMs);
            ++counted;
            stretches += inStretch ? 0 : 1;
            if (stepMs <= 2 * spacing.shortStepMs) {
                placingTotalMs += double(stepMs);
                ++placingCounted;
            }
        }
        inStretch = spacingStep;
    }
    if (totalMs <= 0)
        return;
    spacing.sampleMs = totalMs / double(counted);
    spacing.placingSampleMs = placingTotalMs > 0 ? placingTotalMs / double(placingCounted) : 0;
    spacing.sampleErrorMs = double(stretches) * spacing.slackMs() / double(counted);
}

// Whether the recording steps by `stepMs` from one clock time to the next twice: a step
// the clock takes, not only a glitch's jump.
bool takenTwice(const std::vector<TimestampMs> &timesMs, qint64 stepMs)
{
    std::size_t taken = 0;
    for (std::size_t i = 1; i < timesMs.size() && taken < 2; ++i) {
        const bool clockTimes = isClockTime(timesMs[i]) && isClockTime(timesMs[i - 1]);
        taken += clockTimes && saturatingSub(timesMs[i], timesMs[i - 1]) == stepMs ? 1 : 0;
    }
    return taken > 1;
}

// Per sample whose step forward is one the clock comes back from within a glitch's
// length, to where it stepped from or a little on (a jump to a glitch ahead, not its
// spacing, however few steps a short recording holds besides), the sample it comes
// back on; 0 for the others. Not a step the clock takes elsewhere, undone only by the
// recording's last sample: nothing after that bears out a clock coming back, and it may
// as well have gone back (see lastTimeWentBack).
std::vector<std::size_t> stepsUndone(const std::vector<TimestampMs> &timesMs)
{
    std::vector<std::size_t> backAt(timesMs.size(), 0);
    for (std::size_t i = 1; i < timesMs.size(); ++i) {
        const qint64 stepMs = saturatingSub(timesMs[i], timesMs[i - 1]);
        if (stepMs <= 0 || !isClockTime(timesMs[i]) || !isClockTime(timesMs[i - 1]))
            continue;
        const TimestampMs halfwayMs = saturatingAdd(timesMs[i - 1], stepMs / 2);
        const std::size_t end = std::min(timesMs.size(), i + 1 + vardix::timeline::samplesOfAClock);
        for (std::size_t later = i + 1; later < end && backAt[i] == 0; ++later) {
            if (timesMs[later] >= timesMs[i - 1] && timesMs[later] < halfwayMs
                && (later + 1 < timesMs.size() || !takenTwice(timesMs, stepMs)))
                backAt[i] = later;
        }
    }
    return backAt;
}

// Whether the samples from `first` up to `end` all hold the time of the first: a glitch
// of one wrong time, not a clock running on.
bool holdOneTime(const std::vector<TimestampMs> &timesMs, std::size_t first, std::size_t end)
{
    return std::all_of(timesMs.begin() + std::ptrdiff_t(first), timesMs.begin() + std::ptrdiff_t(end),
                       [&](TimestampMs timeMs) { return timeMs == timesMs[first]; });
}

// Adds to the steps after runs the clock's step over each glitch ahead it came back
// from (see stepsUndone), after the run before the glitch: the glitch hides that step,
// and where it fell on a coarse clock's tick, a short recording may hold too few others
// to outweigh its gaps. Only over a glitch that holds one time: a clock that ran on
// from where it stepped and then stepped back for good took real steps, and the step
// from before them to its return is none of the clock's.
void addStepsOverGlitchesAhead(StepsAfterRuns &steps, const std::vector<TimestampMs> &timesMs,
                               const std::vector<std::size_t> &backAt)
{
    std::size_t run = 1;
    for (std::size_t i = 1; i < timesMs.size(); ++i) {
        const bool oneTime = backAt[i] != 0 && holdOneTime(timesMs, i, backAt[i]);
        const qint64 stepMs = oneTime ? saturatingSub(timesMs[backAt[i]], timesMs[i - 1]) : 0;
        if (isClockStep(stepMs))
            ++steps[{stepMs, run}];
        run = timesMs[i] == timesMs[i - 1] ? run + 1 : 1;
    }
}

// Per sample whose step back begins a glitch behind, the sample whose step forward
// undoes most of it a few samples on, to where the clock stepped back from or a little
// on: the return of a glitch behind, not its spacing, however few steps a short
// recording holds besides; 0 for the others. A step back that undoes a glitch ahead
// (`backAt`, see stepsUndone) begins one too, where the glitch was the clock; but a
// step back taken while waiting for the clock to climb up to that glitch's time again
// begins a glitch behind of its own, whose return would otherwise count as a step of
// the clock.
std::vector<std::size_t> stepsReturning(const std::vector<TimestampMs> &timesMs, const std::vector<std::size_t> &backAt)
{
    std::vector<std::size_t> returnAt(timesMs.size(), 0);
    std::vector<bool> undoesAGlitchAhead(timesMs.size(), false);
    for (const std::size_t back : backAt)
        undoesAGlitchAhead[back] = back != 0;
    // The sample the clock last stepped back to, while it has not come back (0: none).
    std::size_t wentBackAt = 0;
    for (std::size_t i = 1; i < timesMs.size(); ++i) {
        if (!isClockTime(timesMs[i]) || !isClockTime(timesMs[i - 1]))
            continue;
        const qint64 stepMs = saturatingSub(timesMs[i], timesMs[i - 1]);
        if (stepMs < 0 && (wentBackAt == 0 || undoesAGlitchAhead[wentBackAt])) {
            wentBackAt = i;
            continue;
        }
        if (stepMs <= 0 || wentBackAt == 0)
            continue;
        const TimestampMs leftMs = timesMs[wentBackAt - 1];
        const qint64 backMs = saturatingSub(leftMs, timesMs[wentBackAt]);
        const bool withinRun = i - wentBackAt <= vardix::timeline::longestGlitchBehind;
        if (timesMs[i] >= leftMs || !withinRun) {
            // A clock that went on from the step back climbs past it by its own steps: the
            // glitch's last time lies nearer where it stepped back to than from.
            const bool fromGlitch = saturatingSub(leftMs, timesMs[i - 1]) > backMs / 2;
            if (withinRun && fromGlitch && saturatingSub(timesMs[i], leftMs) < backMs / 2)
                returnAt[wentBackAt] = i;
            wentBackAt = 0;
        }
    }
    return returnAt;
}

// The clock's usual step, of its steps weighed by their runs, in order of the steps:
// the middle one, unless fewer than half lie near it, within a factor of three (a
// clock's ticks one or two at once), and more than twice as many near another, or more
// near another that the clock took more often from a time held for several samples
// (`taken`, see stepsAfterRuns): a coarse clock's ticks, not samples a line placed one
// to an instant between them. Then it fell on one of a few real gaps far apart, which
// the ticks of a short recording before them weigh as much as they weigh the clock's
// own steps, and the middle of the steps that lie nearest one another is the clock's.
qint64 usualStepMs(const std::vector<std::pair<qint64, std::size_t>> &steps, const StepsAfterRuns &taken)
{
    std::vector<std::size_t> weightBefore{0};
    for (const auto &[stepMs, weight] : steps)
        weightBefore.push_back(weightBefore.back() + weight);
    // A clock's steps are no longer than the longest real gap, so three of them fit.
    const auto nearestMs = [](qint64 stepMs) { return std::pair(stepMs / 3, 3 * stepMs); };
    const auto nearOf = [&](qint64 stepMs) {
        const auto [fromMs, toMs] = nearestMs(stepMs);
        const auto from = std::lower_bound(steps.begin(), steps.end(), std::pair(fromMs, std::size_t(0)));
        const auto to = std::upper_bound(from, steps.end(), std::pair(toMs, std::numeric_limits<std::size_t>::max()));
        return std::pair(std::size_t(from - steps.begin()), std::size_t(to - steps.begin()));
    };
    const auto weightNear = [&](qint64 stepMs) {
        const auto [from, to] = nearOf(stepMs);
        return weightBefore[to] - weightBefore[from];
    };
    const qint64 middleMs = weightedQuantile(steps, 0.5);
    const std::size_t nearMiddle = weightNear(middleMs);
    if (2 * nearMiddle >= weightBefore.back())
        return middleMs;
    qint64 densestMs = middleMs;
    std::size_t densest = 0;
    for (const auto &[stepMs, weight] : steps) {
        if (const std::size_t near = weightNear(stepMs); near > densest) {
            densest = near;
            densestMs = stepMs;
        }
    }
    const auto takenFromTicksNear = [&](qint64 stepMs) {
        const auto [fromMs, toMs] = nearestMs(stepMs);
        std::size_t count = 0;
        for (const auto &[step, times] : taken) {
            const auto &[takenMs, run] = step;
            count += run > 1 && takenMs >= fromMs && takenMs <= toMs ? times : 0;
        }
        return count;
    };
    const bool takenLessOften = takenFromTicksNear(densestMs) <= takenFromTicksNear(middleMs);
    if (densest <= nearMiddle || (densest <= 2 * nearMiddle && takenLessOften))
        return middleMs;
    const auto [from, to] = nearOf(densestMs);
    return weightedQuantile({steps.begin() + std::ptrdiff_t(from), steps.begin() + std::ptrdiff_t(to)}, 0.5);
}

// The tick that the clock's usual steps (up to three of its step), nine in ten of them,
// are whole multiples of, as the most frequent steps tell: a clock sampled less often
// than it ticks steps by as many ticks as fell between, mostly the same number. 1 where
// they tell no tick.
qint64 finerTickMs(const StepsAfterRuns &steps, qint64 clockStepMs)
{
    std::map<qint64, std::size_t> countOf;
    std::size_t total = 0;
    for (const auto &[step, count] : steps) {
        if (step.first > 3 * clockStepMs)
            break;
        countOf[step.first] += count;
        total += count;
    }
    std::vector<std::pair<std::size_t, qint64>> byCount;
    for (const auto &[stepMs, count] : countOf)
        byCount.emplace_back(count, stepMs);
    std::sort(byCount.begin(), byCount.end(), std::greater<>());
    qint64 tickMs = clockStepMs;
    std::size_t covered = 0;
    for (const auto &[count, stepMs] : byCount) {
        if (10 * covered >= 9 * total)
            break;
        tickMs = std::gcd(tickMs, stepMs);
        covered += count;
    }
    return tickMs;
}

// The times with each glitch of one time (or of none a clock shows), a few samples that the
// clock comes back from to the very time it left, held over at that time: a clock never
// steps back, so it stamped them with that time, and its run there holds them all. Not
// zeros: they are no clock's time, and wrong times alternating with them no glitch in one.
std::vector<TimestampMs> glitchesHeldOver(const std::vector<TimestampMs> &timesMs)
{
    std::vector<TimestampMs> held = timesMs;
    for (std::size_t i = 1; i < held.size(); ++i) {
        const TimestampMs leftMs = held[i - 1];
        if (timesMs[i] == leftMs || leftMs == 0 || !isClockTime(leftMs))
            continue;
        const std::size_t end = std::min(held.size(), i + 1 + vardix::timeline::samplesOfAClock);
        std::size_t back = i + 1;
        while (back < end && timesMs[back] != leftMs
               && (timesMs[back] == timesMs[i] || (!isClockTime(timesMs[back]) && !isClockTime(timesMs[i]))))
            ++back;
        if (back == end || timesMs[back] != leftMs)
            continue;
        std::fill(held.begin() + std::ptrdiff_t(i), held.begin() + std::ptrdiff_t(back), leftMs);
        i = back;
    }
    return held;
}

RecordingSpacing spacingOf(const std::vector<TimestampMs> &recordedMs)
{
    const std::vector<TimestampMs> timesMs = glitchesHeldOver(recordedMs);
    const std::vector<std::size_t> backAt = stepsUndone(timesMs);
    const std::vector<std::size_t> returnAt = stepsReturning(timesMs, backAt);
    std::vector<bool> returning(timesMs.size(), false);
    // A glitch behind of one time (zeros, say) hides the clock's step from the run before
    // it to its return, as the live line learns it: over a few of a coarse clock's ticks,
    // too few steps would be left to know its pace before it stands still. Counted only,
    // not measured: the step may hold a gap the glitch covered. A clock reset that counted
    // on in between is a clock of its own, and its return may lie a gap on.
    std::size_t hiddenSteps = 0;
    for (std::size_t first = 1; first < timesMs.size(); ++first) {
        if (returnAt[first] == 0)
            continue;
        returning[returnAt[first]] = true;
        const bool oneTime = holdOneTime(timesMs, first, returnAt[first]);
        hiddenSteps += oneTime && isClockStep(saturatingSub(timesMs[returnAt[first]], timesMs[first - 1])) ? 1 : 0;
    }
    const auto bothClockTimes = [&timesMs, &backAt, &returning](std::size_t i) {
        return isClockTime(timesMs[i]) && isClockTime(timesMs[i - 1]) && backAt[i] == 0 && !returning[i];
    };
    StepsAfterRuns steps = stepsAfterRuns(timesMs, bothClockTimes);
    addStepsOverGlitchesAhead(steps, timesMs, backAt);
    RecordingSpacing spacing;
    std::size_t stepCount = 0;
    for (const auto &[step, count] : steps)
        stepCount += count;
    // A single step tells no spacing: it may be a gap, or the jump of a glitch.
    if (stepCount < 2) {
        spacing.lastMayLieBehindMs = stepCount == 1 ? steps.begin()->first.first : 1;
        return spacing;
    }
    spacing.paceKnown = stepCount + hiddenSteps >= vardix::timeline::stepsToKnowAPace;
    const std::size_t usualLongest = usualLongestRun(steps);
    const StepsAfterRuns lone = stepsAfterLoneLongRuns(timesMs, bothClockTimes, usualLongest);
    const std::vector<std::pair<qint64, std::size_t>> allSteps = weighedSteps(steps, lone, usualLongest, longestGapMs);
    spacing.clockStepMs = usualStepMs(allSteps, steps);
    spacing.clockStepTakenTwice = takenTwice(timesMs, spacing.clockStepMs);
    spacing.lastMayLieBehindMs = spacing.clockStepMs;
    spacing.shortStepMs = weightedQuantile(allSteps, 0.1);
    const std::vector<std::pair<qint64, std::size_t>> usualSteps =
        weighedSteps(steps, lone, usualLongest, 3 * spacing.clockStepMs);
    spacing.stepSpreadMs = weightedQuantile(usualSteps, 0.9) - weightedQuantile(usualSteps, 0.1);
    // A clock whose steps are all whole ticks lags the real time by up to a tick,
    // however rarely it steps two at once.
    std::size_t usualStepCount = 0;
    std::size_t wholeTicks = 0;
    for (const auto &[step, count] : steps) {
        if (step.first > 3 * spacing.clockStepMs)
            break;
        usualStepCount += count;
        wholeTicks += step.first % spacing.clockStepMs == 0 ? count : 0;
    }
    spacing.longestSpacingStepMs = 3 * spacing.clockStepMs;
    if (10 * wholeTicks >= 9 * usualStepCount) {
        spacing.stepSpreadMs = std::max(spacing.stepSpreadMs, spacing.clockStepMs);
        spacing.tickMs = std::max<qint64>(spacing.clockStepMs, 1);
    } else {
        // So does one sampled less often than it ticks, whose steps are whole ticks more
        // or fewer as its samples fall, however rarely it steps one tick less.
        spacing.tickMs = std::max<qint64>(finerTickMs(steps, spacing.clockStepMs), 1);
        if (spacing.tickMs > 1)
            spacing.stepSpreadMs = std::max(spacing.stepSpreadMs, spacing.tickMs);
        spacing.longestSpacingStepMs = std::min(spacing.longestSpacingStepMs,
                                                spacing.clockStepMs + 2 * spacing.stepSpreadMs + 1);
    }
    measureSamples(spacing, timesMs, steps, bothClockTimes);
    return spacing;
}

// Whether the recording's last time, `sample`, lies behind `fromMs` by less than a step
// of the clock: no clock coming back to a line it left, for nothing after it bears one
// out, and the clock may well have stamped a time that near before it. It went back.
bool lastTimeWentBack(const std::vector<TimestampMs> &timesMs, std::size_t sample, TimestampMs fromMs,
                      const RecordingSpacing &spacing)
{
    return sample + 1 == timesMs.size() && timesMs[sample] < fromMs
           && saturatingSub(fromMs, timesMs[sample]) < spacing.lastMayLieBehindMs;
}

// Whether two steps of the clock are alike: as far give or take a millisecond and a
// hundredth of either.
bool alikeSteps(const std::optional<qint64> &oneMs, const std::optional<qint64> &otherMs)
{
    return oneMs && otherMs && *oneMs > 0 && *otherMs > 0
           && std::abs(*oneMs - *otherMs) <= 1 + std::min(*oneMs, *otherMs) / 100;
}

// Whether the longer of two steps of the clock is two or three of the shorter, give or
// take a millisecond and a hundredth of the shorter: more would be met by chance.
bool fewWholeSteps(qint64 oneMs, qint64 otherMs)
{
    const qint64 shorter = std::min(oneMs, otherMs);
    const qint64 longer = std::max(oneMs, otherMs);
    if (shorter <= 0)
        return false;
    const qint64 times = (longer + shorter / 2) / shorter;
    return times >= 2 && times <= 3 && std::abs(longer - times * shorter) <= 1 + shorter / 100;
}

// Whether the clock's step from the run of one time at `first`, `samples` on, may be a
// tick's: not where it holds a gap and the clock came to the run at its pace, so that the
// run holds its whole tick, for a clock that stood still just after a gap steps on by as
// long as it stood, which may be as long as the gap and a tick. A run the recording
// begins with, or came to across a gap or a fault, may hold only its tick's last samples.
bool mayBeTickStep(const std::vector<TimestampMs> &timesMs, std::size_t first, std::size_t samples, qint64 stepMs,
                   const RecordingSpacing &spacing)
{
    if (!isClockStep(stepMs))
        return false;
    const qint64 cameMs = first > 0 ? saturatingSub(timesMs[first], timesMs[first - 1]) : 0;
    const bool cameAtItsPace = cameMs > 0 && isClockTime(timesMs[first - 1]) && !spacing.holdsGap(cameMs, 1);
    return !cameAtItsPace || !spacing.holdsGap(stepMs, samples);
}

// Ticks of a series long enough to tell a standstill, by the clock's step after each
// and how many samples each holds.
class SeriesTickSteps
{
public:
    // A run of fewer samples is no standstill, however far the clock stepped from it.
    static constexpr std::size_t shortestRun = 3;

    void add(qint64 stepMs, std::size_t run)
    {
        if (run >= shortestRun && isClockStep(stepMs)) {
            m_ticks.emplace_back(stepMs, run);
            m_longestRun = std::max(m_longestRun, run);
        }
    }
    // The most samples a tick of the series holds: 0 where it has none.
    std::size_t longestRun() const { return m_longestRun; }
    void sort() { std::sort(m_ticks.begin(), m_ticks.end()); }
    // Whether a tick of as many samples, give or take half, ended in a step alike
    // `stepMs`. A clock that stood still steps on by as long as it stood: as far as
    // after a tick only where it stood about as long as one.
    bool holdsOneLike(qint64 stepMs, std::size_t run) const
    {
        // The steps alike it, as alikeSteps tells, lie together in the sorted ticks.
        const auto from = std::partition_point(m_ticks.begin(), m_ticks.end(), [stepMs](const auto &tick) {
            return tick.first < stepMs && !alikeSteps(tick.first, stepMs);
        });
        std::size_t looked = 0;
        for (auto tick = from; tick != m_ticks.end() && alikeSteps(tick->first, stepMs) && looked < manyLooked;
             ++tick, ++looked) {
            if (2 * tick->second >= run && tick->second <= 2 * run)
                return true;
        }
        return false;
    }

private:
    // Enough alike ticks to find one of as many samples among, where the clock has any.
    static constexpr std::size_t manyLooked = 64;
    std::vector<std::pair<qint64, std::size_t>> m_ticks;
    std::size_t m_longestRun = 0;
};

// A run of one time, and the clock's step after it where both times are the clock's.
struct TimeRun
{
    std::size_t first = 0;
    std::size_t end = 0;
    std::optional<qint64> stepAfterMs;

    std::size_t members() const { return end - first; }
    bool steppedOn() const { return stepAfterMs && isClockStep(*stepAfterMs); }
};

// Whether `other`, a run the clock stepped from as far as from `run`, over `otherSamples`
// samples, bears out that `run` was a tick: it holds at least half as many samples, or its
// step is no gap over them. A clock that stood still steps on by as long as it stood, and
// a real gap after a tick may happen to be as long.
bool bearsOutAsATick(const TimeRun &run, const TimeRun &other, std::size_t otherSamples,
                     const RecordingSpacing &spacing)
{
    return run.members() <= 2 * other.members() || !spacing.holdsGap(*other.stepAfterMs, otherSamples);
}

// Calls `judge(before, run, after)` for each run of one time among the recording's clock
// times, with the runs on either side where the clock's times go on; three at a time
// as they end, so that a recording of millions of samples is not listed once more.
template <typename Judge>
void forEachRunBetween(const std::vector<TimestampMs> &timesMs, Judge judge)
{
    const auto bothClockTimes = [&timesMs](std::size_t i) {
        return isClockTime(timesMs[i]) && isClockTime(timesMs[i - 1]);
    };
    std::optional<TimeRun> before;
    std::optional<TimeRun> current;
    const auto runEnded = [&](std::size_t run, std::optional<qint64> stepAfterMs) {
        const std::size_t first = current ? current->end : 0;
        const TimeRun ended{first, first + run, stepAfterMs};
        if (current)
            judge(before, *current, std::optional(ended));
        before = current;
        current = ended;
    };
    const std::size_t lastRun = forEachRun(
        timesMs, bothClockTimes, [&](qint64 stepMs, std::size_t run) { runEnded(run, stepMs); },
        [&](std::size_t run) { runEnded(run, std::nullopt); });
    runEnded(lastRun, std::nullopt);
    judge(before, *current, std::nullopt);
}

// Marks with `markTick` the runs of one time long enough for a tick that the clock
// stepped from as far to the next such run as from the one before to it, over samples
// a finer placement put between them one to an instant: a recording saved live holds
// the samples the line placed between a coarse clock's ticks where their own times
// were wrong, and those do not make the ticks standstills when it is loaded again.
// Runs of a few between are the clock's own ticks, and a standstill that began on a
// tick lies as far from the ticks around it as they from one another. The later of two
// stepped from its time as far as the clock stepped to it, and held it for a tick; the
// earlier may have stood still as long as a real gap after the later lasts, unless the
// later bears it out (see bearsOutAsATick).
template <typename MarkTick>
void markTicksAcrossFinerPlacements(const std::vector<TimestampMs> &timesMs, const RecordingSpacing &spacing,
                                    MarkTick markTick, SeriesTickSteps &seriesTicks)
{
    const auto bothClockTimes = [&timesMs](std::size_t i) {
        return isClockTime(timesMs[i]) && isClockTime(timesMs[i - 1]);
    };
    // A run the clock left by a step far longer than the one after it, to a sample of
    // its own, caught up with the time it stood still for: a finer placement spreads the
    // samples after a tick evenly up to the next.
    const auto caughtUpAfter = [&timesMs](std::size_t end) {
        if (end + 1 >= timesMs.size() || !isClockTime(timesMs[end]) || !isClockTime(timesMs[end + 1]))
            return false;
        const qint64 nextMs = saturatingSub(timesMs[end + 1], timesMs[end]);
        return nextMs > 0 && saturatingSub(timesMs[end], timesMs[end - 1]) > 2 * nextMs;
    };
    const auto markSeriesTick = [&](const TimeRun &tick) {
        markTick(tick);
        seriesTicks.add(*tick.stepAfterMs, tick.members());
    };
    // The last two long runs the clock went on over since it last went back or left
    // its times, the first with the step to the second.
    std::optional<TimeRun> before;
    std::optional<TimeRun> last;
    // Whether samples lie between those two, and between the last and the run ending.
    bool placedBefore = false;
    bool placedSince = false;
    std::size_t first = 0;
    const auto runEnded = [&](std::size_t run, bool goesOn) {
        const TimeRun ended{first, first + run, std::nullopt};
        first += run;
        if (run > 1 && run < SeriesTickSteps::shortestRun) {
            before.reset();
            last.reset();
        }
        placedSince = placedSince || run == 1;
        if (run >= SeriesTickSteps::shortestRun && caughtUpAfter(ended.end)) {
            before.reset();
            last.reset();
        } else if (run >= SeriesTickSteps::shortestRun) {
            const qint64 stepMs = last ? saturatingSub(timesMs[ended.first], timesMs[last->first]) : 0;
            if (last && mayBeTickStep(timesMs, last->first, ended.first - last->first, stepMs, spacing)) {
                last->stepAfterMs = stepMs;
                // Placed samples may have taken up whole ticks.
                const bool alike = alikeSteps(before ? before->stepAfterMs : std::nullopt, stepMs)
                                   || ((placedBefore || placedSince) && before
                                       && fewWholeSteps(*before->stepAfterMs, stepMs));
                if (alike) {
                    if (bearsOutAsATick(*before, *last, ended.first - last->first, spacing))
                        markSeriesTick(*before);
                    markSeriesTick(*last);
                }
                before = last;
            } else {
                before.reset();
            }
            last = ended;
            placedBefore = std::exchange(placedSince, false);
        }
        if (!goesOn) {
            before.reset();
            last.reset();
        }
    };
    const std::size_t lastRun = forEachRun(
        timesMs, bothClockTimes, [&](qint64 stepMs, std::size_t run) { runEnded(run, stepMs > 0); },
        [&](std::size_t run) { runEnded(run, false); });
    runEnded(lastRun, false);
}

// Per sample, whether the run of one time it falls in is one of a series of ticks: the
// clock stepped from it as far as from the run before or after it, and that run holds at
// least half as many samples where its step is a gap over them. A clock that stood still
// stepped on by as long as it stood, further than by a tick on either side, unless a real
// gap after the sample next happened to be as long, whole ticks as the standstill was; a
// placement finer than the ticks, between them, does not make them standstills. So is a
// run the clock stepped from as far as from such a tick of as many samples elsewhere,
// and a run the recording ends with, or leaves, no longer than a tick before it, or
// the last run no longer than a tick of the series anywhere: a standstill lasts longer
// than a tick, and nothing after the last tells more.
std::vector<bool> ticksOfASeries(const std::vector<TimestampMs> &timesMs, const RecordingSpacing &spacing)
{
    std::vector<bool> ofASeries(timesMs.size(), false);
    if (timesMs.empty())
        return ofASeries;
    const auto markTick = [&ofASeries](const TimeRun &run) {
        std::fill(ofASeries.begin() + std::ptrdiff_t(run.first), ofASeries.begin() + std::ptrdiff_t(run.end), true);
    };
    const auto tickStepMs = [&](const TimeRun &run) {
        return run.stepAfterMs && mayBeTickStep(timesMs, run.first, run.members(), *run.stepAfterMs, spacing)
                   ? run.stepAfterMs
                   : std::nullopt;
    };
    SeriesTickSteps seriesTicks;
    forEachRunBetween(timesMs, [&](const std::optional<TimeRun> &before, const TimeRun &run,
                                   const std::optional<TimeRun> &after) {
        const auto bearsOut = [&](const TimeRun &other) {
            return bearsOutAsATick(run, other, other.members(), spacing);
        };
        if ((before && alikeSteps(tickStepMs(*before), tickStepMs(run)) && bearsOut(*before))
            || (after && alikeSteps(tickStepMs(run), tickStepMs(*after)) && bearsOut(*after))) {
            markTick(run);
            seriesTicks.add(*run.stepAfterMs, run.members());
        }
    });
    markTicksAcrossFinerPlacements(timesMs, spacing, markTick, seriesTicks);
    seriesTicks.sort();
    forEachRunBetween(timesMs, [&](const std::optional<TimeRun> &before, const TimeRun &run,
                                   const std::optional<TimeRun> &after) {
        if (ofASeries[run.first])
            return;
        const bool likeATick = run.steppedOn()
                                   ? seriesTicks.holdsOneLike(*run.stepAfterMs, run.members())
                                   : (before && ofASeries[before->first] && run.members() <= before->members())
                                         || (!after && run.members() <= seriesTicks.longestRun());
        if (likeATick)
            markTick(run);
    });
    return ofASeries;
}

// Samples of the recording that one clock stamped: their times run on from one to
// the next without going back or leaving a gap beyond what the clock steps.
struct ClockStretch
{
    std::size_t first;
    std::size_t last;
    TimestampMs firstMs;
    TimestampMs lastMs;
    std::size_t members;
    // It began behind the stretch the recording was on.
    bool wentBack;
    // The recording came back to a stretch before it: its samples were a glitch.
    bool dropped = false;
    // Added to its recorded times on the line.
    qint64 offsetMs = 0;
    // It went on at the usual spacing from a clock reset to count from 0 again.
    bool countsFromReset = false;

    bool runsOn() const { return lastMs > firstMs; }
    TimestampMs placedLastMs() const { return saturatingAdd(lastMs, offsetMs); }
};

// Looks over stretches one after the other for a clock of its own among them: one that
// runs on, or goes on from the stretch before it (not back, a real gap on at most), for as
// many samples as a glitch never holds, together with those it went on from.
class ClockGoingOnTogether
{
public:
    void add(const ClockStretch &stretch, const ClockStretch *before)
    {
        const bool wentOnFromBefore =
            before && !stretch.wentBack && saturatingSub(stretch.firstMs, before->lastMs) <= longestGapMs;
        m_together = wentOnFromBefore ? m_together + stretch.members : stretch.members;
        m_found = m_found
                  || ((stretch.runsOn() || wentOnFromBefore) && m_together >= vardix::timeline::samplesOfAClock);
    }
    bool found() const { return m_found; }

private:
    std::size_t m_together = 0;
    bool m_found = false;
};

// Sorts a recording's samples into the stretches of its clock, one after the other,
// watching for the clock to come back to a stretch it left.
class StretchSorter
{
public:
    StretchSorter(const std::vector<TimestampMs> &timesMs, const RecordingSpacing &spacing)
        : m_timesMs(timesMs)
        , m_spacing(spacing)
    {
    }

    // Sorts afresh, by the spacing as measured by now.
    void sort()
    {
        m_stretches.clear();
        m_stretchOf.assign(m_timesMs.size(), noStretch);
        m_open.clear();
        m_return.reset();
        measureRunsOn();
        for (std::size_t sample = 0; sample < m_timesMs.size(); ++sample) {
            if (isClockTime(m_timesMs[sample]))
                place(sample);
        }
    }

    std::vector<ClockStretch> &stretches() { return m_stretches; }
    const std::vector<ClockStretch> &stretches() const { return m_stretches; }
    const std::vector<std::size_t> &stretchOf() const { return m_stretchOf; }

private:
    void place(std::size_t sample)
    {
        if (m_open.empty()) {
            begin(sample, false);
            return;
        }
        if (reopened(sample))
            return;
        const ClockStretch &current = m_stretches[m_open.back()];
        const qint64 stepMs = saturatingSub(m_timesMs[sample], current.lastMs);
        if (stepMs >= 0 && stepMs <= m_spacing.longestStepMs()) {
            // A stretch that went back may still be a glitch: each of its samples may
            // be where the clock it left would be by then.
            if (!current.wentBack || !cameBack(sample))
                join(m_open.back(), sample);
            return;
        }
        if (cameBack(sample))
            return;
        begin(sample, stepMs < 0);
    }

    // Whether the sample lies where an open stretch before the current one would be by
    // then, the usual spacing after its last sample: the stretches since were a glitch.
    // Coming back forward, the current stretch went back from that one; a stretch
    // ahead of the clock's pace that the clock catches up with was no glitch.
    bool cameBack(std::size_t sample)
    {
        const bool forward = m_timesMs[sample] >= m_stretches[m_open.back()].lastMs;
        if (lastTimeWentBack(m_timesMs, sample, m_stretches[m_open.back()].lastMs, m_spacing))
            return false;
        // A coarse clock keeps to its ticks and steps: a sample on those of the current
        // stretch goes on with it, not back to one whose ticks or steps it lies off.
        const qint64 onFromCurrentMs = saturatingSub(m_timesMs[sample], m_stretches[m_open.back()].lastMs);
        const bool onCurrentTicks = forward && m_spacing.onItsTicks(onFromCurrentMs);
        const bool onCurrentSteps = forward && m_spacing.isCoarse() && m_spacing.onItsStepsAsSeen(onFromCurrentMs);
        for (std::size_t open = m_open.size() - 1; open-- > 0;) {
            const ClockStretch &left = m_stretches[m_open[open]];
            if (forward && left.lastMs <= m_stretches[m_open.back()].lastMs)
                continue;
            const qint64 apartMs = saturatingSub(m_timesMs[sample], left.lastMs);
            const bool offItsTicksOrSteps = (onCurrentTicks && !m_spacing.onItsTicks(apartMs))
                                            || (onCurrentSteps && !m_spacing.onItsStepsAsSeen(apartMs));
            if (!m_spacing.mayGoOnAfter(apartMs, sample - left.last) || offItsTicksOrSteps)
                continue;
            // As many samples as a clock of its own shows, a step of the clock behind the
            // stretch they left, are no glitch to be left behind: that stretch began with
            // a wrong time. Nor is a clock of its own behind a stretch that was none,
            // however far, though it paused between its stretches: the line weighs the two.
            std::size_t nearBehind = 0;
            ClockGoingOnTogether clock;
            std::size_t droppedMembers = 0;
            for (std::size_t glitch = open + 1; glitch < m_open.size(); ++glitch) {
                const ClockStretch &stretch = m_stretches[m_open[glitch]];
                droppedMembers += stretch.members;
                if (saturatingSub(left.lastMs, stretch.firstMs) <= m_spacing.longestStepMs())
                    nearBehind += stretch.members;
                clock.add(stretch, glitch > open + 1 ? &m_stretches[m_open[glitch - 1]] : nullptr);
            }
            const bool aClockOfItsOwn = clock.found();
            // Nor where that clock holds more than the stretch it left and the samples
            // running on from this one, which met it by chance after a gap.
            if (nearBehind >= vardix::timeline::samplesOfAClock
                || (aClockOfItsOwn
                    && (left.members < vardix::timeline::samplesOfAClock
                        || droppedMembers > left.members + m_runningOn[sample])))
                return false;
            for (std::size_t glitch = open + 1; glitch < m_open.size(); ++glitch)
                m_stretches[m_open[glitch]].dropped = true;
            m_return = Return{m_open, m_open[open], m_stretches[m_open[open]], droppedMembers, sample};
            m_open.resize(open + 1);
            join(m_open.back(), sample);
            return true;
        }
        return false;
    }

    // Whether the sample, which does not run on from the stretch the clock came back to
    // last, lies where the stretch it came back from, a clock running on, would be by then,
    // after fewer came back than that held and the samples running on from this one: those
    // were the glitch, a time behind that happened to lie where the stretch before would
    // be, and the stretch is open again. A wrong time held is no clock, and meeting it
    // again tells nothing; but a tick (zeros are none) that the sample steps on from by
    // whole ticks of a coarse clock, as far on as the spacing puts it, was the clock's.
    bool reopened(std::size_t sample)
    {
        if (!m_return || m_open.back() != m_return->leftIndex)
            return false;
        ClockStretch &left = m_stretches[m_return->leftIndex];
        const std::size_t cameBack = left.members - m_return->left.members;
        if (cameBack >= m_return->droppedMembers + vardix::timeline::samplesOfAClock) {
            m_return.reset();
            return false;
        }
        const ClockStretch &droppedLast = m_stretches[m_return->open.back()];
        const qint64 stepMs = saturatingSub(m_timesMs[sample], left.lastMs);
        const qint64 apartMs = saturatingSub(m_timesMs[sample], droppedLast.lastMs);
        const std::size_t spacings = sample - droppedLast.last;
        const bool onTicksAsSpaced = m_spacing.fitsApart(apartMs, spacings) && m_spacing.onItsTicks(apartMs);
        const bool goesOnFromATick = droppedLast.firstMs != 0 && apartMs > 0 && onTicksAsSpaced
                                     && droppedLast.members == droppedLast.last - droppedLast.first + 1
                                     && droppedLast.members <= m_spacing.samplesOnOneTime;
        if ((!droppedLast.runsOn() && !goesOnFromATick) || (stepMs >= 0 && stepMs <= m_spacing.longestStepMs())
            || apartMs < 0 || !m_spacing.mayGoOnAfter(apartMs, spacings))
            return false;
        // Those running on count only where it lies as far on as the spacing puts it, on
        // the clock's ticks: a pause after the clock came back may end anywhere within a
        // coarse tick's slack, but only the clock it left goes on in its ticks.
        const std::size_t goingOn = onTicksAsSpaced ? std::min(m_runningOn[sample], vardix::timeline::samplesOfAClock) : 0;
        if (cameBack >= m_return->droppedMembers + goingOn)
            return false;
        const std::size_t firstBack = m_return->firstBack;
        ClockStretch glitch{firstBack, left.last, m_timesMs[firstBack], left.lastMs, cameBack, true, true};
        for (std::size_t back = glitch.first; back <= glitch.last; ++back) {
            if (m_stretchOf[back] == m_return->leftIndex)
                m_stretchOf[back] = m_stretches.size();
        }
        left = m_return->left;
        m_open = m_return->open;
        for (std::size_t open : m_open)
            m_stretches[open].dropped = false;
        m_return.reset();
        m_stretches.push_back(glitch);
        join(m_open.back(), sample);
        return true;
    }

    // How many samples run on from each in the clock's steps, without a gap, itself counted.
    void measureRunsOn()
    {
        m_runningOn.assign(m_timesMs.size(), 1);
        for (std::size_t sample = m_timesMs.size(); sample-- > 1;) {
            const qint64 stepMs = saturatingSub(m_timesMs[sample], m_timesMs[sample - 1]);
            if (isClockTime(m_timesMs[sample]) && isClockTime(m_timesMs[sample - 1]) && stepMs >= 0
                && stepMs <= m_spacing.longestStepMs())
                m_runningOn[sample - 1] = m_runningOn[sample] + 1;
        }
    }

    void begin(std::size_t sample, bool wentBack)
    {
        m_return.reset();
        m_stretches.push_back(ClockStretch{sample, sample, m_timesMs[sample], m_timesMs[sample], 1, wentBack});
        m_stretchOf[sample] = m_stretches.size() - 1;
        m_open.push_back(m_stretches.size() - 1);
        if (m_open.size() > stretchesOpenForReturn)
            m_open.erase(m_open.begin());
    }

    void join(std::size_t stretch, std::size_t sample)
    {
        ClockStretch &joined = m_stretches[stretch];
        joined.last = sample;
        joined.lastMs = m_timesMs[sample];
        ++joined.members;
        m_stretchOf[sample] = stretch;
    }

    const std::vector<TimestampMs> &m_timesMs;
    const RecordingSpacing &m_spacing;
    std::vector<ClockStretch> m_stretches;
    // Per sample, its stretch.
    std::vector<std::size_t> m_stretchOf;
    // Per sample, how many run on from it (see measureRunsOn).
    std::vector<std::size_t> m_runningOn;
    // The stretches the clock may come back to, the current one last.
    std::vector<std::size_t> m_open;
    // The clock's last return to a stretch it left: the stretches open before it, the one
    // it came back to as it stood then, how many samples those it left held, and the first
    // that came back.
    struct Return
    {
        std::vector<std::size_t> open;
        std::size_t leftIndex;
        ClockStretch left;
        std::size_t droppedMembers;
        std::size_t firstBack;
    };
    std::optional<Return> m_return;
};

// Puts the stretches on the line. A stretch keeps its recorded times where they
// follow on from the line so far; one that disagrees is a glitch when a stretch soon
// after follows on from the line again; else it lasts: a clock that went back goes on
// at the usual spacing, one further off than any real gap was set right, and the line
// so far is moved to lead up to it. The samples no stretch keeps are placed between
// the kept ones.
// Times of 0 that a recording begins with, before a clock time further from it than
// any real gap, show a clock not set yet, not 1970: they carry no time, and lead up to
// the samples after them. Where that clock time lies near 0, it may be their start;
// where it lies near the end of time, it is no likelier a clock's than 0. Later zeros
// go back from the clock, and are told by that.
void setAsideUnsetStart(std::vector<TimestampMs> &timesMs)
{
    const auto isSetClockTime = [](TimestampMs timeMs) { return timeMs != 0 && isClockTime(timeMs); };
    const auto first = std::find_if(timesMs.begin(), timesMs.end(), isSetClockTime);
    if (first == timesMs.end() || std::abs(*first) <= longestGapMs || std::abs(*first) > latestClockTimeMs - longestGapMs)
        return;
    std::replace(timesMs.begin(), first, TimestampMs(0), latestClockTimeMs + 1);
}

class RecordedTimeLine
{
public:
    explicit RecordedTimeLine(std::vector<TimestampMs> &timesMs)
        : m_timesMs(timesMs)
        , m_spacing(spacingOf(timesMs))
        , m_sorter(timesMs, m_spacing)
        , m_kept(timesMs.size(), false)
        , m_tickOfASeries(ticksOfASeries(timesMs, m_spacing))
    {
    }

    TimeLineMends place()
    {
        m_sorter.sort();
        const double firstMs = m_spacing.sampleMs;
        refineSpacing();
        // The first measure takes in a gap of a few coarse ticks as the clock's steps, and
        // sorted by a spacing that long, samples after a real gap pass for the clock
        // going on from before it. Sorted again by the spacing its stretches tell, they
        // no longer do.
        if (std::abs(m_spacing.sampleMs - firstMs) > firstMs * spacingVariation) {
            m_sorter.sort();
            refineSpacing();
        }
        placeStretches();
        markKept();
        spaceAsTheKeptWhereNothingMeasured();
        const std::vector<bool> spread = spreadStandstills();
        fillTheRest(spread);
        return m_mends;
    }

private:
    std::vector<ClockStretch> &stretches() { return m_sorter.stretches(); }
    const std::vector<ClockStretch> &stretches() const { return m_sorter.stretches(); }

    // The usual spacing again, from the steps within the stretches that were no
    // glitch and ran on: a run of samples at one wrong time no longer shortens it.
    void refineSpacing()
    {
        const std::vector<std::size_t> &stretchOf = m_sorter.stretchOf();
        const auto withinStretches = [&](std::size_t i) {
            const std::size_t stretch = stretchOf[i];
            return stretch != noStretch && stretch == stretchOf[i - 1] && !stretches()[stretch].dropped
                   && stretches()[stretch].runsOn();
        };
        const StepsAfterRuns steps = stepsAfterRuns(m_timesMs, withinStretches);
        if (!steps.empty())
            measureSamples(m_spacing, m_timesMs, steps, withinStretches);
    }

    // A recording of so few real times that no two steps measured a spacing still
    // shows one, between the first and the last it keeps: samples with no time of
    // their own placed a millisecond apart after two real ones seconds apart would
    // shrink it to nothing. A single step may have been a gap, but nothing in the
    // recording tells a gap from its spacing.
    void spaceAsTheKeptWhereNothingMeasured()
    {
        if (m_spacing.sampleMs > 0)
            return;
        const auto first = std::find(m_kept.begin(), m_kept.end(), true);
        const auto last = std::find(m_kept.rbegin(), m_kept.rend(), true);
        if (first == m_kept.end())
            return;
        const auto firstKept = std::size_t(first - m_kept.begin());
        const auto lastKept = m_kept.size() - 1 - std::size_t(last - m_kept.rbegin());
        const qint64 spanMs = saturatingSub(placedKept(lastKept), placedKept(firstKept));
        if (lastKept > firstKept && spanMs > 0) {
            m_spacing.sampleMs = double(spanMs) / double(lastKept - firstKept);
            m_spacing.shortStepMs = std::max<qint64>(m_spacing.shortStepMs, qint64(std::ceil(m_spacing.sampleMs)));
        }
    }

    // Rounded up: a sample placed beyond the kept ones at either end never joins one on its
    // instant, which may hold as many as the clock stamps with one already.
    qint64 spacedMs(std::size_t samples) const { return qint64(std::ceil(double(samples) * m_spacing.placingMs())); }

    // How much further than its samples between take `after`, at its recorded times
    // moved by `offsetMs`, lies past `before` as placed: the gap it leaves.
    double gapAfter(const ClockStretch &before, const ClockStretch &after, qint64 offsetMs) const
    {
        return double(saturatingSub(saturatingAdd(after.firstMs, offsetMs), before.placedLastMs()))
               - m_spacing.leastMs(after.first - before.last);
    }

    // Whether `after`, at its recorded times moved by `offsetMs`, follows on from
    // `before` as placed: not before it, with room for the samples between, and no
    // further off than a real gap; up to `placedWithinMs` nearer where `before` was
    // placed by an estimate that close.
    bool followsOn(const ClockStretch &before, const ClockStretch &after, qint64 offsetMs = 0,
                   double placedWithinMs = 0) const
    {
        const qint64 apartMs = saturatingSub(saturatingAdd(after.firstMs, offsetMs), before.placedLastMs());
        return apartMs >= 0 && double(apartMs) >= m_spacing.leastMs(after.first - before.last) - placedWithinMs
               && apartMs <= longestGapMs;
    }
    // The offset that `after` follows on from `before` with: none, or that of `before`
    // where that was moved and `after` goes on on its clock (after a gap). After a clock
    // reset to count from 0, own times that follow on are the clock that was reset
    // coming back (a gap while it counted hid where it would be); at the reset clock's
    // offset they would lie as far ahead as it went back.
    std::optional<qint64> followingOffset(const ClockStretch &before, const ClockStretch &after) const
    {
        // The reset clock was placed at the usual spacing after the line, within the slack
        // of the clock's ticks.
        if (before.countsFromReset && followsOn(before, after, 0, m_spacing.slackMs()))
            return 0;
        // Unless at its own times it lies just where the line is by then: the clock came
        // back to the line, and the moved samples were a glitch behind it.
        if (before.offsetMs != 0 && followsOn(before, after, before.offsetMs))
            return liesOnFrom(before, after) ? 0 : before.offsetMs;
        if (followsOn(before, after))
            return 0;
        return std::nullopt;
    }

    // Whether `after` follows on at its own times from `before` as moved, but for less
    // than the clock's slack: where a moved stretch ends is only as near as the usual
    // spacing and its ticks put it, and the clock that comes back tells the time. The
    // moved samples it overtakes are placed between.
    bool returnsWithinEstimate(const ClockStretch &before, const ClockStretch &after) const
    {
        const qint64 apartMs = saturatingSub(after.firstMs, before.placedLastMs());
        return before.offsetMs != 0 && apartMs < 0 && double(apartMs) >= -m_spacing.slackMs();
    }

    // Whether `next` lies just where the clock of `from`, as placed, would be by then: as
    // far on as the spacing puts the samples between, an update's frames at either end.
    bool liesOnFrom(const ClockStretch &from, const ClockStretch &next) const
    {
        return m_spacing.mayLieApart(saturatingSub(next.firstMs, from.placedLastMs()), next.first - from.last);
    }

    // Whether `next` lies so (see liesOnFrom) but for a pause shorter than a sample's spacing.
    bool liesOnAfterAPause(const ClockStretch &from, const ClockStretch &next) const
    {
        return m_spacing.mayLieApart(saturatingSub(next.firstMs, from.placedLastMs()), next.first - from.last, 1);
    }

    // The first of the few stretches after `candidate`, not let go, that `matches`.
    template <typename Matches>
    std::optional<std::size_t> laterWhere(const std::vector<std::size_t> &candidates, std::size_t candidate,
                                          Matches matches) const
    {
        const std::size_t end = std::min(candidates.size(), candidate + 1 + stretchesAheadForReturn);
        for (std::size_t later = candidate + 1; later < end; ++later) {
            const ClockStretch &next = stretches()[candidates[later]];
            if (!next.dropped && matches(next))
                return later;
        }
        return std::nullopt;
    }

    // The first of the few stretches after `candidate` that follows on from `before`.
    std::optional<std::size_t> laterFollowingOn(const ClockStretch &before, const std::vector<std::size_t> &candidates,
                                                std::size_t candidate) const
    {
        return laterWhere(candidates, candidate, [&](const ClockStretch &next) { return followsOn(before, next); });
    }

    // Whether `stretch` holds one time as a tick of the clock does: on samples one after
    // the other, no more than the clock stamps with one. A time met among samples of
    // others, or of none, is a wrong time a device sends again and again, not a tick.
    bool isATick(const ClockStretch &stretch) const
    {
        return holdsOneTimeInARow(stretch) && stretch.members <= m_spacing.samplesOnOneTime;
    }

    // Whether `stretch` holds one time on samples one after the other, however many.
    bool holdsOneTimeInARow(const ClockStretch &stretch) const
    {
        return !stretch.runsOn() && stretch.members == stretch.last - stretch.first + 1;
    }

    // Whether `stretch` shows a clock of its own: it runs on for as many samples as a
    // glitch never holds, or holds that many on one tick.
    bool isAClockOfItsOwn(const ClockStretch &stretch) const
    {
        return stretch.members >= vardix::timeline::samplesOfAClock && (stretch.runsOn() || isATick(stretch));
    }

    // Whether the line, `before` and the stretch at `back` that follows on from it,
    // holds more samples than the stretches from `candidate` up to that one, which
    // disagree with it: those were a glitch. A clock of its own among them may have
    // paused between its stretches, as the sorter counts it.
    bool outweighs(const ClockStretch &before, const std::vector<std::size_t> &candidates, std::size_t candidate,
                   std::size_t back) const
    {
        std::size_t disagreeing = 0;
        bool aTickOfItsOwn = false;
        ClockGoingOnTogether clock;
        const ClockStretch *previous = nullptr;
        for (std::size_t glitch = candidate; glitch < back; ++glitch) {
            const ClockStretch &stretch = stretches()[candidates[glitch]];
            if (stretch.dropped)
                continue;
            disagreeing += stretch.members;
            aTickOfItsOwn = aTickOfItsOwn || isAClockOfItsOwn(stretch);
            clock.add(stretch, previous);
            previous = &stretch;
        }
        const bool aClockOfItsOwn = aTickOfItsOwn || clock.found();
        // A clock that ran on for as long as a clock of its own is let go only for a line
        // that was a clock of its own before it, and where the line comes back just where
        // it would be by then: a few samples before it tell no clock to come back to.
        const ClockStretch &returned = stretches()[candidates[back]];
        if (aClockOfItsOwn
            && (before.members < vardix::timeline::samplesOfAClock
                || returned.members < vardix::timeline::samplesOfAClock
                || !m_spacing.fitsApart(saturatingSub(returned.firstMs, before.placedLastMs()),
                                        returned.first - before.last)))
            return false;
        // As many on either side: the line wins where it comes back just where its clock
        // would be by then, an update's frames at either end.
        const std::size_t line = before.members + returned.members;
        return line > disagreeing
               || (line == disagreeing && liesOnFrom(before, returned));
    }

    // The first of the few stretches after `candidate` that lies where `before` would
    // be by then, and does not follow on from `stretch`, the candidate as placed; or
    // that lies so but for a pause shorter than a sample's spacing, running on as a clock
    // of its own: the clock came back to the line then, and a later one lying just where
    // it would be goes on from that one.
    std::optional<std::size_t> laterFollowingOnlyOn(const ClockStretch &before, const ClockStretch &stretch,
                                                    const std::vector<std::size_t> &candidates,
                                                    std::size_t candidate) const
    {
        const std::size_t end = std::min(candidates.size(), candidate + 1 + stretchesAheadForReturn);
        for (std::size_t later = candidate + 1; later < end; ++later) {
            const ClockStretch &next = stretches()[candidates[later]];
            if (next.dropped)
                continue;
            if (followingOffset(stretch, next) || lastTimeWentBack(m_timesMs, next.first, stretch.lastMs, m_spacing))
                return std::nullopt;
            if (liesOnFrom(before, next) || (isAClockOfItsOwn(next) && next.runsOn() && liesOnAfterAPause(before, next)))
                return later;
        }
        return std::nullopt;
    }

    // Whether one of the few stretches after `candidate` goes on from the very time
    // `stretch` ends on, with room on it for the samples between: the clock held that
    // time through a glitch. A wrong time is not met again to the millisecond.
    bool goesOnFromItsTime(const ClockStretch &stretch, const std::vector<std::size_t> &candidates,
                           std::size_t candidate) const
    {
        return laterWhere(candidates, candidate, [&](const ClockStretch &next) {
                   return next.runsOn() && next.firstMs == stretch.lastMs
                          && m_spacing.roomFor(0, next.first - stretch.last);
               })
            .has_value();
    }

    // Whether a first stretch of one time stands: a later one bears it out, and the one
    // right after it does not bear out that later one as well, unless it holds fewer
    // samples of one time: a clock running on, or more samples, outweigh a single time.
    bool isBorneOut(const ClockStretch &stretch, const std::vector<std::size_t> &candidates, std::size_t candidate) const
    {
        if (goesOnFromItsTime(stretch, candidates, candidate))
            return true;
        const std::optional<std::size_t> later = laterFollowingOn(stretch, candidates, candidate);
        if (!later)
            return false;
        const ClockStretch &next = stretches()[candidates[candidate + 1]];
        const ClockStretch &bearer = stretches()[candidates[*later]];
        // One time held otherwise than on a tick is no clock to go by, nor zeros held,
        // which a clock reset to 0 shows only by counting on from them;
        // nor one the later stretch lies a gap from, where it lies just where the first's
        // clock puts it (an update's frames, which share one time, at either end), or a
        // pause shorter than a sample's spacing later; nor one whose ticks the later
        // stretch keeps across a gap, where the one right after lies off them.
        const bool nextIsAClock = next.runsOn() || (isATick(next) && next.firstMs != 0);
        const auto spacedFrom = [&](const ClockStretch &from) {
            return m_spacing.mayLieApart(saturatingSub(bearer.firstMs, from.lastMs), bearer.first - from.last, 1);
        };
        const auto onTicksOf = [&](const ClockStretch &from) {
            return m_spacing.onItsTicks(saturatingSub(bearer.firstMs, from.lastMs));
        };
        const bool spacedFromStretch =
            (spacedFrom(stretch) && !spacedFrom(next)) || (onTicksOf(stretch) && !onTicksOf(next));
        const bool nextBearsItOut =
            nextIsAClock && *later != candidate + 1 && !spacedFromStretch && followsOn(next, bearer);
        return !nextBearsItOut || (!next.runsOn() && next.members < stretch.members);
    }

    void placeStretches()
    {
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < stretches().size(); ++i) {
            if (!stretches()[i].dropped)
                candidates.push_back(i);
        }
        std::vector<std::size_t> kept;
        // What the stretches kept before are moved by, as one after them, years off, has
        // the line lead up to it: by kept stretch.
        std::vector<qint64> ledUpMs;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            ClockStretch &stretch = stretches()[candidates[c]];
            if (stretch.dropped)
                continue;
            // One time held so long that the clock stood still: a clock that stood
            // still and then went on from it, or samples a wrong clock stamped so.
            if (!stretch.runsOn() && stoodStill(stretch.first, stretch.members)
                && !laterFollowingOn(stretch, candidates, c)) {
                stretch.dropped = true;
                continue;
            }
            if (kept.empty()) {
                const bool stands = stretch.runsOn() || isBorneOut(stretch, candidates, c);
                stretch.dropped = !stands;
                if (stands) {
                    kept.push_back(candidates[c]);
                    ledUpMs.push_back(0);
                }
                continue;
            }
            const ClockStretch &before = stretches()[kept.back()];
            const std::optional<qint64> followingMs =
                returnsWithinEstimate(before, stretch) ? std::optional<qint64>(0) : followingOffset(before, stretch);
            if (followingMs) {
                stretch.offsetMs = *followingMs;
                stretch.countsFromReset = before.countsFromReset && *followingMs != 0;
                // A stretch that runs on as long as a clock of its own after a gap is the
                // clock, whatever lies later where the line would be (a step back as far);
                // one holding a time that long is weighed against the line.
                const std::optional<std::size_t> back = laterFollowingOnlyOn(before, stretch, candidates, c);
                if (back
                    && (stretch.members < vardix::timeline::samplesOfAClock
                        || (!stretch.runsOn() && outweighs(before, candidates, c, *back)))) {
                    // A glitch ahead, as far as a gap: the clock came back to the line.
                    for (std::size_t glitch = c; glitch < *back; ++glitch)
                        stretches()[candidates[glitch]].dropped = true;
                    c = *back - 1;
                    continue;
                }
                ledUpMs.push_back(0);
            } else {
                if (const std::optional<qint64> offsetMs =
                        followsOnBeforeGlitch(kept, ledUpMs, stretch, candidates, c)) {
                    stretch.offsetMs = *offsetMs;
                    ledUpMs.push_back(0);
                    kept.push_back(candidates[c]);
                    continue;
                }
                const std::optional<std::size_t> back = laterFollowingOn(before, candidates, c);
                if (back && outweighs(before, candidates, c, *back)) {
                    // A glitch: the clock came back to the line.
                    for (std::size_t glitch = c; glitch < *back; ++glitch)
                        stretches()[candidates[glitch]].dropped = true;
                    c = *back - 1;
                    continue;
                }
                // One time alone is no clock to go by, unless it is a tick that a later
                // stretch goes on from (a coarse clock's before a gap), not merely repeats.
                // One the clock stepped forward to may hold up to twice the samples its
                // ticks were measured to: those the recording came to across gaps, which
                // hold only their last samples, may be most of its ticks. One it went
                // back to is held to the measure, as zeros are, unless the stretch going on
                // from it steps on by whole ticks of a coarse clock: a wrong time lands
                // there by chance no more than a clock time elsewhere; nor where the stretch
                // going on from it lies behind the one it went back from, which was then
                // off the line, not the tick.
                const std::optional<std::size_t> goingOn = laterFollowingOn(stretch, candidates, c);
                const qint64 goneOnMs =
                    goingOn ? saturatingSub(stretches()[candidates[*goingOn]].firstMs, stretch.lastMs) : 0;
                const bool steppedOnInTicks = stretch.firstMs != 0 && m_spacing.onItsTicks(goneOnMs);
                const bool wentBackFromOffLine =
                    stretch.firstMs != 0 && goingOn && stretches()[candidates[*goingOn]].firstMs < before.lastMs;
                const std::size_t mostOnATick = stretch.wentBack && !steppedOnInTicks && !wentBackFromOffLine
                                                    ? m_spacing.samplesOnOneTime
                                                    : 2 * m_spacing.samplesOnOneTime + 1;
                const bool aTickGoneOnFrom =
                    goneOnMs > 0 && holdsOneTimeInARow(stretch) && stretch.members <= mostOnATick;
                if (!stretch.runsOn() && !aTickGoneOnFrom) {
                    stretch.dropped = true;
                    continue;
                }
                if (beganWrong(kept, stretch, candidates, c)) {
                    // The line starts from this stretch; the first samples lead up to it.
                    stretches()[kept.front()].dropped = true;
                    kept.clear();
                    ledUpMs.clear();
                }
                ledUpMs.push_back(kept.empty() ? 0 : joinLasting(before, stretch));
            }
            kept.push_back(candidates[c]);
        }
        if (kept.empty() && !candidates.empty()) {
            // Nothing in the recording bears any time out: the line starts at its first.
            stretches()[candidates.front()].dropped = false;
            return;
        }
        qint64 shiftMs = 0;
        for (std::size_t k = kept.size(); k-- > 0;) {
            stretches()[kept[k]].offsetMs = saturatingAdd(stretches()[kept[k]].offsetMs, shiftMs);
            shiftMs = saturatingAdd(shiftMs, ledUpMs[k]);
        }
    }

    // Whether one of the few stretches after `candidate` lies just where `line` would be
    // by then, but for a pause shorter than a sample's spacing, and not where `stretch`
    // would: the clock came back to the line, and `stretch` went back from it as a glitch.
    bool comesBackPast(const ClockStretch &line, const ClockStretch &stretch, const std::vector<std::size_t> &candidates,
                       std::size_t candidate) const
    {
        // `stretch` is not placed yet: at its own times.
        return laterWhere(candidates, candidate, [&](const ClockStretch &next) {
                   return liesOnAfterAPause(line, next) && !liesOnAfterAPause(stretch, next);
               })
            .has_value();
    }

    // The offset `stretch` follows on with from a stretch kept a few before the last,
    // when those kept since hold fewer samples than a clock of its own and than it, or
    // leapt further from that stretch than it lies past it: they were a glitch ahead
    // (as far as a gap), not the clock it went back from. They are let go, unless the
    // clock comes back on them past `stretch`, the candidate at `candidate`, or the leap
    // to them is a step the clock takes elsewhere.
    std::optional<qint64> followsOnBeforeGlitch(std::vector<std::size_t> &kept, std::vector<qint64> &ledUpMs,
                                                const ClockStretch &stretch, const std::vector<std::size_t> &candidates,
                                                std::size_t candidate)
    {
        if (comesBackPast(stretches()[kept.back()], stretch, candidates, candidate)
            || lastTimeWentBack(m_timesMs, stretch.first, stretches()[kept.back()].lastMs, m_spacing))
            return std::nullopt;
        std::size_t since = 0;
        for (std::size_t k = kept.size() - 1; k > 0 && kept.size() - k <= stretchesAheadForReturn; --k) {
            since += stretches()[kept[k]].members;
            if (since >= vardix::timeline::samplesOfAClock)
                return std::nullopt;
            const ClockStretch &line = stretches()[kept[k - 1]];
            const std::optional<qint64> offsetMs = followingOffset(line, stretch);
            if (!offsetMs || steppedAsTheClock(line, stretches()[kept[k]])
                || (since >= stretch.members
                    && gapAfter(line, stretches()[kept[k]], stretches()[kept[k]].offsetMs)
                           <= gapAfter(line, stretch, *offsetMs)))
                continue;
            for (std::size_t glitch = k; glitch < kept.size(); ++glitch)
                stretches()[kept[glitch]].dropped = true;
            kept.resize(k);
            ledUpMs.resize(k);
            return offsetMs;
        }
        return std::nullopt;
    }

    // Whether the recording steps from `line` to the stretch kept after it as it does
    // elsewhere: no glitch's leap ahead.
    bool steppedAsTheClock(const ClockStretch &line, const ClockStretch &after) const
    {
        return after.first == line.last + 1 && takenTwice(m_timesMs, saturatingSub(after.firstMs, line.lastMs));
    }

    // Whether the line, kept so far on its first stretch only, began with a time the
    // clock went back from for good: a single sample, and `stretch` behind it (running
    // on, or a tick the clock went on from) and the stretches going on from it hold as
    // many as a clock of its own shows. Two samples running on may show the clock, which
    // then stepped back.
    bool beganWrong(const std::vector<std::size_t> &kept, const ClockStretch &stretch,
                    const std::vector<std::size_t> &candidates, std::size_t candidate) const
    {
        const ClockStretch &first = stretches()[kept.front()];
        return kept.size() == 1 && first.members == 1 && stretch.firstMs < first.lastMs
               && heldGoingOn(first, candidates, candidate) >= vardix::timeline::samplesOfAClock;
    }

    // How many samples the stretch at `candidate` and the few after it hold, each going
    // on from the one before (a gap apart, as a clock pauses), up to one that lies just
    // where `line` would be by then: the clock came back to the line there.
    std::size_t heldGoingOn(const ClockStretch &line, const std::vector<std::size_t> &candidates,
                            std::size_t candidate) const
    {
        const ClockStretch *goneOnFrom = &stretches()[candidates[candidate]];
        std::size_t held = goneOnFrom->members;
        const std::size_t end = std::min(candidates.size(), candidate + 1 + stretchesAheadForReturn);
        for (std::size_t later = candidate + 1; later < end && held < vardix::timeline::samplesOfAClock; ++later) {
            const ClockStretch &next = stretches()[candidates[later]];
            if (next.dropped)
                continue;
            if (!followsOn(*goneOnFrom, next) || liesOnFrom(line, next))
                break;
            held += next.members;
            goneOnFrom = &next;
        }
        return held;
    }

    // Places a stretch that disagrees with the line for good: on from it at the usual
    // spacing when it went back, at its own times when years off, the line before
    // moved by what is returned to lead up to it.
    qint64 joinLasting(const ClockStretch &before, ClockStretch &after) const
    {
        const qint64 placedBeforeMs = before.placedLastMs();
        const qint64 spacingMs = std::max<qint64>(goneOnMs(before, after.first - before.last), 1);
        if (saturatingSub(after.firstMs, placedBeforeMs) > longestGapMs)
            return saturatingSub(saturatingSub(after.firstMs, spacingMs), placedBeforeMs);
        after.offsetMs = saturatingSub(saturatingAdd(placedBeforeMs, spacingMs), after.firstMs);
        after.countsFromReset = after.firstMs >= 0 && after.firstMs <= m_spacing.longestStepMs();
        return 0;
    }

    // How far the clock goes on over `after` samples from the last of `before`: in its
    // steps where it stamps several with one time (see placesInClockSteps), those of
    // `before` on its last time counted.
    qint64 goneOnMs(const ClockStretch &before, std::size_t after) const
    {
        if (!m_spacing.placesInClockSteps())
            return spacedMs(after);
        const std::size_t stretch = m_sorter.stretchOf()[before.last];
        const std::size_t onLast = onTimeOf(before.last, [&](std::size_t on) {
            return m_sorter.stretchOf()[on] == stretch && m_timesMs[on] == before.lastMs;
        });
        return saturatingSub(onInClockSteps(before.lastMs, onLast, after), before.lastMs);
    }

    // Marks the samples of the stretches kept, but those of a moved stretch that a
    // later one at its own times overtakes (see returnsWithinEstimate), and any that
    // would take the line back.
    void markKept()
    {
        std::optional<TimestampMs> ownTimeAheadMs;
        for (std::size_t sample = m_timesMs.size(); sample-- > 0;) {
            const std::size_t stretch = m_sorter.stretchOf()[sample];
            m_kept[sample] = stretch != noStretch && !stretches()[stretch].dropped;
            if (!m_kept[sample])
                continue;
            if (stretches()[stretch].offsetMs == 0)
                ownTimeAheadMs = m_timesMs[sample];
            else if (ownTimeAheadMs && placedKept(sample) > *ownTimeAheadMs)
                m_kept[sample] = false;
        }
        makeRoomBeforeReturns();
        // Whatever times a recording holds, the line never goes back: a kept sample
        // behind one kept before it (stretches a hostile file interleaves) is placed
        // between instead.
        std::optional<TimestampMs> keptBeforeMs;
        for (std::size_t sample = 0; sample < m_timesMs.size(); ++sample) {
            if (!m_kept[sample])
                continue;
            if (keptBeforeMs && placedKept(sample) < *keptBeforeMs)
                m_kept[sample] = false;
            else
                keptBeforeMs = placedKept(sample);
        }
        giveWayOnSharedInstants();
    }

    // The samples between two kept ones go on the instants from the one to the other.
    // Where they and the kept ones on those two instants crowd them beyond what the clock
    // stamps with one time, and those between ran on behind the later one as a clock
    // does, the later ones went on from them: the clock went back and met those instants
    // again, for the clock put no more on them than it stamps with one. They give way, and
    // are placed between as well. A clock that stood still there is spread as such instead.
    void giveWayOnSharedInstants()
    {
        const std::size_t onOneTime = m_spacing.samplesOnOneTime;
        std::optional<std::size_t> before;
        for (std::size_t sample = 0; sample < m_timesMs.size(); ++sample) {
            if (!m_kept[sample])
                continue;
            const std::optional<std::size_t> keptBefore = std::exchange(before, sample);
            if (!keptBefore || *keptBefore + 1 == sample)
                continue;
            const qint64 apartMs = saturatingSub(placedKept(sample), placedKept(*keptBefore));
            const std::size_t between = sample - *keptBefore - 1;
            // The instants strictly between hold them all: nothing to count.
            if (apartMs < 0 || double(between) <= double(apartMs - 1) * double(onOneTime))
                continue;
            const std::size_t atBefore = keptOnItsInstant(*keptBefore, -1, onOneTime + 1);
            const std::size_t atAfter = keptOnItsInstant(sample, 1, onOneTime + 1);
            const std::size_t room = (std::size_t(apartMs) + 1) * onOneTime;
            if (atBefore > onOneTime || atAfter > onOneTime || atBefore + atAfter + between <= room
                || !ranOnBehindInto(*keptBefore, sample))
                continue;
            std::fill_n(m_kept.begin() + std::ptrdiff_t(sample), atAfter, false);
            before = keptBefore;
        }
    }

    // Whether the samples between `keptBefore` and `sample` ran on at their recorded
    // times behind that of `sample`, and it went on from the last of them by one of the
    // clock's short steps: a glitch further behind leaves no clock that meets the
    // line's instant again, and the spacing of a short recording may be too rough to
    // tell.
    bool ranOnBehindInto(std::size_t keptBefore, std::size_t sample) const
    {
        for (std::size_t between = keptBefore + 1; between < sample; ++between) {
            const TimestampMs timeMs = m_timesMs[between];
            if (!isClockTime(timeMs) || timeMs >= m_timesMs[sample]
                || (between > keptBefore + 1 && timeMs < m_timesMs[between - 1]))
                return false;
        }
        return saturatingSub(m_timesMs[sample], m_timesMs[sample - 1]) <= 2 * m_spacing.shortStepMs;
    }

    // Whether the `members` samples on the time of `first` show a clock that stood still.
    bool stoodStill(std::size_t first, std::size_t members) const
    {
        return m_spacing.stoodStill(members) && !m_tickOfASeries[first];
    }

    // Of each run of one time that shows a clock that stood still, keeps as many
    // samples as the clock stamps with one time and marks the rest to be spread.
    // Returns them.
    std::vector<bool> spreadStandstills()
    {
        std::vector<bool> spread(m_timesMs.size(), false);
        std::size_t runStart = noStretch;
        std::size_t runMembers = 0;
        const auto endRun = [&](std::size_t end) {
            if (runStart == noStretch || !stoodStill(runStart, runMembers))
                return;
            std::size_t members = 0;
            for (std::size_t sample = runStart; sample < end; ++sample) {
                if (m_kept[sample] && ++members > m_spacing.samplesOnOneTime) {
                    m_kept[sample] = false;
                    spread[sample] = true;
                }
            }
        };
        for (std::size_t sample = 0; sample < m_timesMs.size(); ++sample) {
            if (!m_kept[sample])
                continue;
            const bool continuesRun = runStart != noStretch && m_timesMs[sample] == m_timesMs[runStart]
                                      && m_sorter.stretchOf()[sample] == m_sorter.stretchOf()[runStart];
            if (continuesRun) {
                ++runMembers;
                continue;
            }
            endRun(sample);
            runStart = sample;
            runMembers = 1;
        }
        endRun(m_timesMs.size());
        return spread;
    }

    // Where a clock comes back at its own times just after a moved stretch, whose place
    // was only estimated, the samples between need room at as many an instant as the
    // clock stamps with one time: the moved stretch's last instants give way for them.
    void makeRoomBeforeReturns()
    {
        const std::size_t onOneTime = m_spacing.samplesOnOneTime;
        const auto moved = [&](std::size_t sample) {
            return stretches()[m_sorter.stretchOf()[sample]].offsetMs != 0;
        };
        std::optional<std::size_t> lastKept;
        for (std::size_t sample = 0; sample < m_timesMs.size(); ++sample) {
            if (!m_kept[sample])
                continue;
            const std::optional<std::size_t> before = std::exchange(lastKept, sample);
            if (!before || moved(sample) || !moved(*before))
                continue;
            const TimestampMs returnMs = placedKept(sample);
            const std::size_t atReturn = keptOnItsInstant(sample, 1);
            if (movedBackBefore(*before, sample, returnMs, atReturn))
                continue;
            std::size_t keptBefore = *before;
            while (moved(keptBefore)) {
                const std::size_t between = sample - keptBefore - 1;
                const TimestampMs fromMs = placedKept(keptBefore);
                std::size_t first = keptBefore;
                while (first > 0 && m_kept[first - 1] && placedKept(first - 1) == fromMs)
                    --first;
                const std::size_t atFrom = std::min(keptBefore - first + 1, onOneTime);
                if (fromMs < returnMs && double(between) <= roomBetween(fromMs, atFrom, returnMs, atReturn))
                    break;
                std::size_t earlier = first;
                while (earlier > 0 && !m_kept[earlier - 1])
                    --earlier;
                if (earlier == 0)
                    break;
                for (std::size_t giving = first; giving <= keptBefore; ++giving)
                    m_kept[giving] = false;
                keptBefore = earlier - 1;
            }
        }
    }

    // Whether the moved stretches kept up to `lastMoved`, just before the clock's return
    // at `returnMs` on which `atReturn` samples lie, went back by up to the clock's slack
    // to leave the samples between room before it: their place was only estimated, one
    // sample's spacing after the line, and rounding it may put them a millisecond too
    // late, where a clock that stamps every instant has no instant to give way. They
    // move as one, and only where the line before them leaves room.
    bool movedBackBefore(std::size_t lastMoved, std::size_t returning, TimestampMs returnMs, std::size_t atReturn)
    {
        std::vector<std::size_t> movedStretches;
        std::size_t firstMoved = lastMoved;
        std::optional<std::size_t> line;
        for (std::size_t sample = lastMoved + 1; sample-- > 0;) {
            if (!m_kept[sample])
                continue;
            const std::size_t stretch = m_sorter.stretchOf()[sample];
            if (stretches()[stretch].offsetMs == 0) {
                line = sample;
                break;
            }
            firstMoved = sample;
            movedStretches.push_back(stretch);
        }
        std::sort(movedStretches.begin(), movedStretches.end());
        movedStretches.erase(std::unique(movedStretches.begin(), movedStretches.end()), movedStretches.end());
        for (std::size_t stretch : movedStretches) {
            if (stretches()[stretch].first < firstMoved || stretches()[stretch].last >= returning)
                return false;
        }
        const std::size_t atLastMoved = keptOnItsInstant(lastMoved, -1);
        const qint64 backMs = std::max<qint64>(
            1, saturatingSub(leastApartMs(returning - lastMoved - 1, atLastMoved, atReturn),
                             saturatingSub(returnMs, placedKept(lastMoved))));
        if (double(backMs) > std::ceil(m_spacing.slackMs()))
            return false;
        if (line) {
            const qint64 apartMs = saturatingSub(saturatingSub(placedKept(firstMoved), backMs), placedKept(*line));
            if (apartMs < leastApartMs(firstMoved - *line - 1, keptOnItsInstant(*line, -1),
                                       keptOnItsInstant(firstMoved, 1)))
                return false;
        }
        for (std::size_t stretch : movedStretches)
            stretches()[stretch].offsetMs = saturatingSub(stretches()[stretch].offsetMs, backMs);
        return true;
    }

    // How many kept samples lie on the instant of `sample`, counted from it on in the
    // `direction` given, no more than the clock stamps with one time, or `most`.
    std::size_t keptOnItsInstant(std::size_t sample, int direction) const
    {
        return keptOnItsInstant(sample, direction, m_spacing.samplesOnOneTime);
    }
    std::size_t keptOnItsInstant(std::size_t sample, int direction, std::size_t most) const
    {
        std::size_t on = 1;
        for (auto at = std::ptrdiff_t(sample) + direction;
             at >= 0 && std::size_t(at) < m_timesMs.size() && m_kept[std::size_t(at)]
             && placedKept(std::size_t(at)) == placedKept(sample) && on < most;
             at += direction)
            ++on;
        return on;
    }

    // How far apart `atFrom` samples on one instant and `atTo` on the same or a later one
    // must lie for `between` samples to fit between (see roomBetween): not at all where
    // one instant holds them all, as the clock stamps several with one time. A reset
    // placed just past the line may move back onto the instant the clock left it on.
    qint64 leastApartMs(std::size_t between, std::size_t atFrom, std::size_t atTo) const
    {
        const std::size_t onOneTime = m_spacing.samplesOnOneTime;
        if (atFrom + between + atTo <= onOneTime)
            return 0;
        const std::size_t onTheEnds = 2 * onOneTime - atFrom - atTo;
        const std::size_t onInstantsBetween = between > onTheEnds ? between - onTheEnds : 0;
        return qint64((onInstantsBetween + onOneTime - 1) / onOneTime) + 1;
    }

    // How many samples fit between `atFrom` samples on `fromMs` and `atTo` on `toMs`.
    double roomBetween(TimestampMs fromMs, std::size_t atFrom, TimestampMs toMs, std::size_t atTo) const
    {
        const std::size_t onOneTime = m_spacing.samplesOnOneTime;
        const double instantsBetween = std::max<double>(double(saturatingSub(toMs, fromMs)) - 1, 0);
        return instantsBetween * double(onOneTime) + double(onOneTime - atFrom) + double(onOneTime - atTo);
    }

    TimestampMs placedKept(std::size_t sample) const
    {
        return saturatingAdd(m_timesMs[sample], stretches()[m_sorter.stretchOf()[sample]].offsetMs);
    }

    // Places the kept samples at their recorded times as moved, and the others between
    // them: evenly, or on from the kept one before where a gap lies between; after the
    // last, on from it; before the first, once the rest are placed, leading up to it.
    void fillTheRest(const std::vector<bool> &spread)
    {
        std::vector<TimestampMs> placed(m_timesMs.size());
        std::optional<std::size_t> before;
        std::size_t following = 0;
        std::vector<std::size_t> groups;
        std::optional<qint64> ownStepsOffsetMs;
        const auto firstKept = std::size_t(std::find(m_kept.begin(), m_kept.end(), true) - m_kept.begin());
        for (std::size_t sample = firstKept == m_timesMs.size() ? 0 : firstKept; sample < m_timesMs.size(); ++sample) {
            if (m_kept[sample]) {
                placed[sample] = placedKept(sample);
                before = sample;
                continue;
            }
            if (sample >= following) {
                following = sample;
                while (following < m_timesMs.size() && !m_kept[following])
                    ++following;
                groups = groupsFrom(sample, following);
                ownStepsOffsetMs = before && following < m_timesMs.size()
                                       ? offsetOnOwnSteps(placed[*before], sample, following)
                                       : std::nullopt;
            }
            if (ownStepsOffsetMs) {
                placed[sample] = saturatingAdd(m_timesMs[sample], *ownStepsOffsetMs);
                continue;
            }
            if (before && following < m_timesMs.size()
                && saturatingSub(placedKept(following), placed[*before]) < qint64(following - *before)) {
                fillDensely(placed, *before, following);
                sample = following - 1;
                continue;
            }
            placed[sample] = between(placed, before, following, sample, groups);
        }
        leadUpTo(placed, firstKept);
        bool wentBack = false;
        for (std::size_t sample = 0; sample < m_timesMs.size(); ++sample) {
            wentBack = wentBack
                       || (sample > 0 && isClockTime(m_timesMs[sample]) && isClockTime(m_timesMs[sample - 1])
                           && m_timesMs[sample] < m_timesMs[sample - 1]);
            if (placed[sample] == m_timesMs[sample])
                continue;
            if (spread[sample])
                m_mends.spreadStandstill = true;
            else
                m_mends.placedByArrival = true;
        }
        m_mends.wentBack = wentBack && m_mends.any();
        m_timesMs = std::move(placed);
    }

    // Where the samples from `first` up to the kept `following` ran on at times of their
    // own (a clock set anew, or counting on from a reset) whose steps, and the spacing on
    // either side, span those from `fromMs`, where the one before was placed, to it: how
    // far to move their times. A gap among them then lies where their clock shows it,
    // not spread over all of them, as where they are kept in a longer recording.
    std::optional<qint64> offsetOnOwnSteps(TimestampMs fromMs, std::size_t first, std::size_t following) const
    {
        if (m_spacing.samplesOnOneTime != 1 || following < first + 2)
            return std::nullopt;
        for (std::size_t sample = first; sample < following; ++sample) {
            if (!isClockTime(m_timesMs[sample]) || (sample > first && m_timesMs[sample] <= m_timesMs[sample - 1]))
                return std::nullopt;
        }
        const qint64 innerMs = saturatingSub(m_timesMs[following - 1], m_timesMs[first]);
        const qint64 endsMs = saturatingSub(saturatingSub(placedKept(following), fromMs), innerMs);
        const qint64 spacingMs = spacedMs(1);
        if (std::llabs(saturatingSub(endsMs, 2 * spacingMs)) > spacingMs / 2)
            return std::nullopt;
        return saturatingSub(saturatingAdd(fromMs, endsMs / 2), m_timesMs[first]);
    }

    // Places the samples between the kept `before` and `following`, which lie closer
    // than a millisecond a sample, as the clock shares its times: spread evenly over
    // the instants between, as many on each as it stamps with one time at most, those
    // kept there counted; where they hold too few, as many on each from the first on.
    void fillDensely(std::vector<TimestampMs> &placed, std::size_t before, std::size_t following) const
    {
        const TimestampMs fromMs = placed[before];
        const TimestampMs toMs = placedKept(following);
        const std::size_t onOneTime = m_spacing.samplesOnOneTime;
        std::size_t atFrom = 0;
        for (std::size_t sample = before + 1; sample-- > 0 && placed[sample] == fromMs && atFrom < onOneTime;)
            ++atFrom;
        const std::size_t atTo = keptOnItsInstant(following, 1);
        const std::size_t count = following - before - 1;
        const double room = roomBetween(fromMs, atFrom, toMs, atTo);
        if (fromMs < toMs && double(count) <= room) {
            // The places on the instants between, those on `fromMs` first.
            const std::size_t onFrom = onOneTime - atFrom;
            for (std::size_t k = 0; k < count; ++k) {
                const auto place = std::size_t(double(k) * room / double(count));
                placed[before + 1 + k] =
                    place < onFrom ? fromMs : std::min(saturatingAdd(fromMs, qint64(1 + (place - onFrom) / onOneTime)), toMs);
            }
            return;
        }
        TimestampMs atMs = fromMs;
        std::size_t taken = atFrom;
        for (std::size_t sample = before + 1; sample < following; ++sample) {
            while (atMs < toMs && taken >= onOneTime) {
                ++atMs;
                taken = atMs == toMs ? atTo : 0;
            }
            placed[sample] = atMs;
            ++taken;
        }
    }

    // For each of the samples from `first` up to `end`, the group it falls in, the number
    // of groups last (see sharedTimeGroups and sharesAsTheClock).
    std::vector<std::size_t> groupsFrom(std::size_t first, std::size_t end) const
    {
        const TimestampMs beforeMs = first > 0 ? m_timesMs[first - 1] : -latestClockTimeMs;
        const TimestampMs followingMs = end < m_timesMs.size() ? m_timesMs[end] : latestClockTimeMs;
        const auto clockTime = [&](std::size_t sample) {
            return isClockTime(m_timesMs[sample]) ? std::optional(m_timesMs[sample]) : std::nullopt;
        };
        return vardix::timeline::sharedTimeGroups(end - first, m_spacing.samplesOnOneTime, [&](std::size_t i) {
            return vardix::timeline::sharesAsTheClock(clockTime(first + i - 1), clockTime(first + i), beforeMs,
                                                      followingMs);
        });
    }

    // `groups` as groupsFrom() tells them for the samples not kept from the one after
    // `before` up to `following`.
    TimestampMs between(const std::vector<TimestampMs> &placed, std::optional<std::size_t> before,
                        std::size_t following, std::size_t sample, const std::vector<std::size_t> &groups) const
    {
        if (!before) {
            const auto first = std::find_if(m_timesMs.begin(), m_timesMs.end(), isClockTime);
            return saturatingAdd(first == m_timesMs.end() ? 0 : *first, spacedMs(sample));
        }
        const TimestampMs fromMs = placed[*before];
        // On from the one before at the spacing; where the clock stamps several with one
        // time, in its steps (see placesInClockSteps). Only a gap or the end asks for it: it
        // looks back over the samples on that one's time.
        const auto goingOnMs = [&] {
            if (!m_spacing.placesInClockSteps())
                return saturatingAdd(fromMs, spacedMs(sample - *before));
            const std::size_t onBefore = onTimeOf(*before, [&](std::size_t on) { return placed[on] == fromMs; });
            return onInClockSteps(fromMs, onBefore, sample - *before);
        };
        if (following == m_timesMs.size())
            return goingOnMs();
        const qint64 spanMs = saturatingSub(placedKept(following), fromMs);
        const long double share =
            (long double)groups[sample - *before - 1] / (long double)(groups.back() + 1);
        const auto evenMs = TimestampMs((long double)fromMs + (long double)spanMs * share);
        // Over a gap, on from the one before at the spacing, the gap left at the end. A span
        // just long enough to hold one slides them on towards an even spread, fully so
        // where it holds none: a spacing measured a little otherwise, as a recording
        // cut shorter shows, moves them a little, not by the gap (see gapSlideWidening).
        const std::size_t spacings = following - *before;
        const double mostWithoutGapMs = m_spacing.mostWithoutGapMs(spacings);
        const double beyondMs = double(spanMs) - mostWithoutGapMs;
        if (beyondMs <= 0)
            return evenMs;
        const double slackMs = mostWithoutGapMs - m_spacing.expectedMs(spacings) + double(m_spacing.clockStepMs);
        const auto slideMs = qint64(std::max(0.0, slackMs - beyondMs / gapSlideWidening));
        return std::min(saturatingAdd(goingOnMs(), slideMs), evenMs);
    }

    // Places the samples before the kept `first`, the others all placed, at the spacing
    // back from it, but for the last of them where its instant holds fewer than the clock
    // stamps with one time: they join it there. A tick the recording begins on short
    // was shared by samples whose time was lost, and spaced back they would stretch the
    // recording by as many spacings. Only up to as many as the line holds on one of its
    // instants: a tick a gap cut short looks alike, and the line shows how many the
    // clock really stamps, where what it is measured to stamp may be more. Never more
    // on an instant than the clock stamps with one time: a spacing measured over ticks
    // that a stretch's ends cut short is a little finer than the clock's.
    void leadUpTo(std::vector<TimestampMs> &placed, std::size_t first) const
    {
        if (first >= placed.size())
            return;
        const TimestampMs firstMs = placed[first];
        std::size_t onFirst = 0;
        std::size_t mostOnOne = 0;
        for (std::size_t sample = first, run = 0; sample < placed.size(); ++sample) {
            run = sample > first && placed[sample] == placed[sample - 1] ? run + 1 : 1;
            onFirst = placed[sample] == firstMs ? run : onFirst;
            mostOnOne = std::max(mostOnOne, run);
        }
        const std::size_t fits = std::min(mostOnOne, m_spacing.samplesOnOneTime);
        const std::size_t joining = std::min(first, fits > onFirst ? fits - onFirst : 0);
        const auto backMs = [&](std::size_t spacings) {
            const std::size_t instantsBack = (onFirst + joining - 1 + spacings) / m_spacing.samplesOnOneTime;
            return spacings == 0 ? 0 : std::max(spacedMs(spacings), qint64(instantsBack));
        };
        for (std::size_t sample = 0; sample < first; ++sample) {
            const std::size_t spacings = first - joining > sample ? first - joining - sample : 0;
            placed[sample] = saturatingSub(firstMs, backMs(spacings));
        }
    }

    // The time of the sample `after` samples on from one at `lastMs`, which `onLast`
    // samples share, where the clock stamps several with one time: as many on each of
    // its steps, and never behind where the spacing puts it: a clock that only now and
    // then stamps two with one time steps on for most samples.
    TimestampMs onInClockSteps(TimestampMs lastMs, std::size_t onLast, std::size_t after) const
    {
        // Counted from the first sample on the last time.
        const std::size_t along = onLast - 1 + after;
        const auto pacedSteps = (long double)along * (long double)m_spacing.placingMs()
                                / (long double)std::max<qint64>(m_spacing.clockStepMs, 1);
        const long double steps =
            std::max<long double>((long double)(along / m_spacing.samplesOnOneTime), std::floor(pacedSteps));
        const long double aheadMs = steps * (long double)m_spacing.clockStepMs;
        return saturatingAdd(lastMs, aheadMs < (long double)latestClockTimeMs ? qint64(aheadMs) : latestClockTimeMs);
    }

    // How many samples up to `last` lie on its time, as `onItsTime` tells of each, no
    // more than the clock stamps with one.
    template <typename OnItsTime>
    std::size_t onTimeOf(std::size_t last, OnItsTime onItsTime) const
    {
        std::size_t on = 1;
        while (on < last + 1 && on < m_spacing.samplesOnOneTime && onItsTime(last - on))
            ++on;
        return on;
    }

    std::vector<TimestampMs> &m_timesMs;
    RecordingSpacing m_spacing;
    StretchSorter m_sorter;
    std::vector<bool> m_kept;
    const std::vector<bool> m_tickOfASeries;
    TimeLineMends m_mends;
};

} // namespace

TimeLineMends continueTimeLine(std::vector<TimestampMs> &timesMs)
{
    setAsideUnsetStart(timesMs);
    return RecordedTimeLine(timesMs).place();
}

} // namespace vardix::datalogger
