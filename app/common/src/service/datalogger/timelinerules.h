#pragma once

#include "service/channels/livevalues.h"
#include "service/channels/numericcasts.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

// What a time line did to times it could not keep, for the user to be told.
struct TimeLineMends
{
    // Some time went back.
    bool wentBack = false;
    // Some samples were placed by their arrival, or a recording's usual spacing, instead of their own time.
    bool placedByArrival = false;
    // A clock stood still longer than its step explains: those samples were spread.
    bool spreadStandstill = false;

    bool any() const { return wentBack || placedByArrival || spreadStandstill; }
};

// What the live time line and the one a recording is loaded onto agree on: which
// times a clock can show, how far apart two stretches of one clock can lie, and when
// samples on one instant show a clock that stood still.
namespace vardix::timeline {

// How far a batch time may lie from where its arrival puts it and still agree:
// network delays vary from batch to batch.
inline constexpr qint64 greatestDisagreementMs = 1000;

// No device clock shows a time in the year 10000 or later (in milliseconds since 1970,
// its first instant here); such a time is a fault, and taking it would leave the line no
// room to run on.
inline constexpr TimestampMs latestClockTimeMs = 253'402'300'800'000;

// A glitch of a clock holds fewer samples than this: as many on another clock tell
// that the clock was set anew, or set right.
inline constexpr std::size_t samplesOfAClock = 16;

// A glitch behind holds no more samples than this: runs of a wrong time last longer
// than a glitch of the clock's own times.
inline constexpr std::size_t longestGlitchBehind = 4 * samplesOfAClock;

// How many steps of a clock tell its pace: fewer may all be gaps or glitches, and no
// run of one time is judged against them.
inline constexpr std::size_t stepsToKnowAPace = 8;

// The longest real gap between two samples of one recording: a vehicle parked for
// months. A clock further off than that was not set (it counted from 1970 or from
// the device's start) or was set wrong.
inline constexpr qint64 longestGapMs = 366LL * 24 * 3600 * 1000;

constexpr bool isClockTime(TimestampMs timeMs)
{
    return timeMs < latestClockTimeMs && timeMs > -latestClockTimeMs;
}

// Whether samples on one instant covering `coveredMs` show a clock that stood still:
// a clock stepping every `clockStepMs` stamps one time for as long as that, and its
// updates are that far apart, and arrivals blur it by the disagreement they may show.
constexpr bool stoodStill(double coveredMs, qint64 clockStepMs)
{
    return coveredMs > double(2 * clockStepMs + greatestDisagreementMs);
}

// Whether `samples` samples on one time, `sampleMs` apart as the clock's samples
// usually are, show a clock that stood still; two are allowed for, so that the same
// samples counted on a live line and in its recording agree.
constexpr bool stoodStillForSamples(std::size_t samples, double sampleMs, qint64 clockStepMs)
{
    return samples > 2 && stoodStill(double(samples - 2) * sampleMs, clockStepMs);
}

// Whether a clock may step so far between two of its times: on, and no further than a
// real gap.
constexpr bool isClockStep(qint64 stepMs)
{
    return stepMs > 0 && stepMs <= longestGapMs;
}

// Whether two samples one after the other, sent with `earlierMs` and `laterMs` (none where
// no clock time) and placed between two the line kept at `fromMs` and `toMs`, share a time
// as the clock shares its own: sent with one time; or both sent off the span between,
// without stepping on as a clock does. Those wrong times tell nothing of how the clock
// shared its times, and spread one to an instant, a coarse clock's would read as a finer
// clock that its ticks then seem to break; a clock counting on off the span (one reset,
// say) shows its pattern by its own times.
inline bool sharesAsTheClock(std::optional<TimestampMs> earlierMs, std::optional<TimestampMs> laterMs,
                             TimestampMs fromMs, TimestampMs toMs)
{
    if (earlierMs == laterMs)
        return true;
    const auto offTheSpan = [&](const std::optional<TimestampMs> &timeMs) {
        return !timeMs || *timeMs < std::min(fromMs, toMs) || *timeMs > std::max(fromMs, toMs);
    };
    const bool steppedOn = earlierMs && laterMs && isClockStep(saturatingSub(*laterMs, *earlierMs));
    return offTheSpan(earlierMs) && offTheSpan(laterMs) && !steppedOn;
}

// The groups `samples` samples placed between two kept ones fall in, numbered from 1,
// the number of groups last: a sample the clock stamped with the time of the one before
// (`sameTimeAsBefore(i)` for i > 0) shares its group, as many as `onOneTime` a group, so
// that samples spread between two keep the clock's pattern.
template <typename SameTimeAsBefore>
std::vector<std::size_t> sharedTimeGroups(std::size_t samples, std::size_t onOneTime, SameTimeAsBefore sameTimeAsBefore)
{
    std::vector<std::size_t> groups;
    groups.reserve(samples + 1);
    std::size_t inGroup = 0;
    std::size_t group = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        const bool shares = i > 0 && inGroup < onOneTime && sameTimeAsBefore(i);
        inGroup = shares ? inGroup + 1 : 1;
        group += shares ? 0 : 1;
        groups.push_back(group);
    }
    groups.push_back(group);
    return groups;
}

} // namespace vardix::timeline
