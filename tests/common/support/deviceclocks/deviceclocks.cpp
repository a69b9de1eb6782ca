#include "deviceclocks.h"

#include "service/datalogger/timelinerules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>

namespace vardix::deviceclocks {
namespace {

constexpr qint64 secondMs = 1000;
constexpr qint64 dayMs = 24 * 3600 * secondMs;
constexpr qint64 yearMs = 365 * dayMs;
// The latest time a clock shows (the year 10000) and times beyond any clock.
constexpr TimestampMs latestClockMs = 253'402'300'800'000;
constexpr TimestampMs largestMs = std::numeric_limits<TimestampMs>::max();
// How far off a wrong time lies at the least when going back would not show it:
// further than any real gap.
constexpr qint64 farOffMs = 2 * yearMs;
using vardix::timeline::samplesOfAClock;
// Honest samples between two faults, so that each is told apart on its own: closer,
// the samples of one and of the other form a stretch no longer than a glitch, which
// nothing tells from a clock of its own.
constexpr std::size_t samplesBetweenFaults = samplesOfAClock;

// splitmix64: the same numbers from the same seed everywhere.
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // In [lowest, highest].
    qint64 between(qint64 lowest, qint64 highest)
    {
        if (highest <= lowest)
            return lowest;
        const std::uint64_t span = std::uint64_t(highest) - std::uint64_t(lowest);
        const std::uint64_t offset = span == std::numeric_limits<std::uint64_t>::max() ? next() : next() % (span + 1);
        return qint64(std::uint64_t(lowest) + offset);
    }
    std::size_t index(std::size_t count) { return count == 0 ? 0 : std::size_t(next() % count); }
    double unit() { return double(next() >> 11) * 0x1.0p-53; }
    bool chance(double probability) { return unit() < probability; }
    // Spread evenly over the orders of magnitude from `lowest` to `highest` (both above 0).
    double logBetween(double lowest, double highest)
    {
        if (highest <= lowest)
            return lowest;
        return lowest * std::pow(highest / lowest, unit());
    }
    qint64 logBetweenMs(qint64 lowest, qint64 highest)
    {
        return std::clamp(qint64(std::llround(logBetween(double(std::max<qint64>(lowest, 1)), double(highest)))),
                          lowest, std::max(lowest, highest));
    }
    template <typename T, std::size_t N>
    T pick(const std::array<T, N> &choices)
    {
        return choices[index(N)];
    }

private:
    std::uint64_t m_state;
};

qint64 saturatingAdd(qint64 left, qint64 right)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(left, right, &sum))
        return right > 0 ? largestMs : std::numeric_limits<qint64>::min();
    return sum;
}

// The honest clock of a session and how its samples arrive.
struct HonestClock
{
    double spacingMs = 20;    // between updates, in real time
    std::size_t frames = 1;   // frames of one update, each a sample of one time
    qint64 tickMs = 1;        // the clock's resolution
    double drift = 0;         // how much faster than real time the clock runs
    TimestampMs startMs = 0;
    qint64 jitterMs = 0;      // how much later than sent an update may arrive
    std::vector<std::pair<std::size_t, qint64>> gaps; // before the update numbered first, that long
    std::vector<std::pair<qint64, qint64>> stalls;     // from, until (real ms): sent meanwhile, arrives at the end

    qint64 clockStepMs() const { return std::max<qint64>(tickMs, qint64(std::ceil(spacingMs))); }
    double sampleSpacingMs() const { return spacingMs / double(frames); }
    // The furthest it steps without a gap.
    double longestStepMs() const { return 2.0 * double(clockStepMs()) + spacingMs + 1; }
};

std::size_t lengthOf(Random &random, std::size_t shortest, std::size_t longest)
{
    if (shortest > 1)
        return std::size_t(random.logBetween(double(shortest), double(std::max(shortest, longest))));
    const double roll = random.unit();
    std::size_t length = 0;
    if (roll < 0.05)
        length = std::size_t(random.between(1, 4));
    else if (roll < 0.55)
        length = std::size_t(random.between(5, 500));
    else if (roll < 0.85)
        length = std::size_t(random.logBetween(500, 20'000));
    else if (roll < 0.98)
        length = std::size_t(random.logBetween(20'000, 200'000));
    else
        length = std::size_t(random.logBetween(200'000, double(std::max<std::size_t>(longest, 200'000))));
    return std::clamp<std::size_t>(length, 1, longest);
}

HonestClock honestClock(Random &random, std::size_t samples)
{
    HonestClock clock;
    clock.spacingMs = random.chance(0.3) ? random.pick(std::array{1.0, 2.0, 5.0, 8.0, 10.0, 20.0, 40.0, 100.0, 1000.0})
                                         : random.logBetween(1, 60'000);
    clock.frames = random.chance(0.7) ? 1 : std::size_t(random.between(2, 4));
    if (random.chance(0.4)) {
        const double coarsest = std::min(clock.spacingMs * 50, 10'000.0);
        clock.tickMs = qint64(std::ceil(random.logBetween(std::min(clock.spacingMs * 1.5, coarsest), coarsest)));
    }
    clock.drift = random.chance(0.3) ? 0.0 : (random.unit() * 2 - 1) * 0.01;

    const std::size_t updates = (samples + clock.frames - 1) / clock.frames;
    if (updates > 1 && random.chance(0.4)) {
        const std::size_t count = std::size_t(random.between(1, 3));
        for (std::size_t gap = 0; gap < count; ++gap) {
            const double where = random.unit();
            const std::size_t before = where < 0.2   ? 1
                                       : where < 0.5 ? updates - 1
                                                     : std::size_t(random.between(1, qint64(updates) - 1));
            clock.gaps.emplace_back(before, random.logBetweenMs(secondMs, longestHonestGapMs));
        }
        std::sort(clock.gaps.begin(), clock.gaps.end());
    }

    const double spanMs = clock.spacingMs * double(updates) * 1.02 + double(clock.gaps.size() * longestHonestGapMs);
    const double roll = random.unit();
    if (roll < 0.4)
        clock.startMs = random.between(1'500'000'000'000, 1'900'000'000'000); // a wall clock
    else if (roll < 0.75)
        clock.startMs = random.between(1'000'000, 1'000'000'000); // a clock counting from the device's start
    else
        clock.startMs = random.between(4'000'000'000'000, qint64(double(latestClockMs) - spanMs));

    clock.jitterMs = random.pick(std::array<qint64, 5>{0, 0, 20, 300, 1000});
    if (random.chance(0.2)) {
        const qint64 realSpanMs = qint64(clock.spacingMs * double(updates));
        const qint64 fromMs = random.between(0, realSpanMs);
        clock.stalls.emplace_back(fromMs, fromMs + random.logBetweenMs(500, 20'000));
    }
    return clock;
}

// Stamps the honest times of `samples` samples and when each was sent, on the arrival clock.
std::vector<qint64> stamp(const HonestClock &clock, std::size_t samples, ClockCase &session)
{
    session.honestMs.resize(samples);
    std::vector<qint64> sentMs(samples);
    qint64 gapsMs = 0;
    std::size_t nextGap = 0;
    for (std::size_t update = 0; update * clock.frames < samples; ++update) {
        while (nextGap < clock.gaps.size() && clock.gaps[nextGap].first == update)
            gapsMs += clock.gaps[nextGap++].second;
        const double realMs = double(update) * clock.spacingMs + double(gapsMs);
        const qint64 clockMs = qint64(std::floor(realMs * (1 + clock.drift)));
        for (std::size_t frame = 0; frame < clock.frames && update * clock.frames + frame < samples; ++frame) {
            session.honestMs[update * clock.frames + frame] = clock.startMs + clockMs / clock.tickMs * clock.tickMs;
            sentMs[update * clock.frames + frame] = qint64(std::llround(realMs));
        }
    }
    return sentMs;
}

// When each sample arrived: as sent, delayed by the network, and all at once at the
// end of a stall of the connection. Stalls keep clear of the faults: a backlog
// hides from arrivals what the clock did meanwhile.
void arrive(const HonestClock &clock, const std::vector<qint64> &sentMs, ClockCase &session)
{
    std::vector<std::pair<qint64, qint64>> stalls;
    for (const auto &[fromMs, untilMs] : clock.stalls) {
        bool overFault = false;
        for (std::size_t i = 0; i < sentMs.size() && !overFault; ++i)
            overFault = session.faulty[i] && sentMs[i] >= fromMs - clock.jitterMs && sentMs[i] <= untilMs;
        // Nor do they hold up the first batch: where arrivals put the line is what it
        // shows, and a backlog as long after it, with a gap, hides how far that was off.
        const bool overFirst = !sentMs.empty() && fromMs <= sentMs.front();
        if (!overFault && !overFirst)
            stalls.emplace_back(fromMs, untilMs);
    }
    Random delays(session.seed ^ 0x5DEECE66DULL);
    session.arrivalMs.resize(sentMs.size());
    const auto firstReal =
        std::size_t(std::find(session.faulty.begin(), session.faulty.end(), false) - session.faulty.begin());
    qint64 arrivalMs = 0;
    qint64 delayMs = 0;
    for (std::size_t i = 0; i < sentMs.size(); ++i) {
        // The frames of one update arrive together.
        if (i == 0 || sentMs[i] != sentMs[i - 1])
            delayMs = clock.jitterMs > 0 ? delays.between(0, clock.jitterMs) : 0;
        qint64 leftMs = sentMs[i];
        for (const auto &[fromMs, untilMs] : stalls) {
            if (leftMs >= fromMs && leftMs < untilMs)
                leftMs = untilMs;
        }
        if (i == firstReal && firstReal > 0)
            session.firstRealHeldUpMs = leftMs - sentMs[i];
        arrivalMs = std::max(arrivalMs, leftMs + delayMs);
        session.arrivalMs[i] = arrivalMs;
    }
}

// Injects faults into a session's device times where they can be told from an honest clock.
class FaultInjector
{
public:
    FaultInjector(Random &random, const HonestClock &clock, ClockCase &session)
        : m_random(random)
        , m_clock(clock)
        , m_session(session)
        , m_honest(session.honestMs)
        , m_device(session.deviceMs)
        , m_taken(session.honestMs.size(), false)
        , m_steppedBackAt(session.honestMs.size())
    {
    }

    void inject(std::size_t count)
    {
        for (std::size_t fault = 0; fault < count; ++fault) {
            for (int attempt = 0; attempt < 20; ++attempt) {
                // A fault after the clock was set right may hide it: it must still show
                // for long enough to be told, else the fault goes.
                const std::optional<Injected> before = m_setRightAt > 0 ? std::optional(injected()) : std::nullopt;
                if (!tryFault(Fault(m_random.index(std::size_t(Fault::SetRight) + 1))))
                    continue;
                if (!before || setRightShows(m_setRightAt, m_steppedBackAt, m_steppedBackMs))
                    break;
                undo(*before);
            }
        }
        markClockUnshownBeforeStepBack();
    }

private:
    // What the faults injected so far changed.
    struct Injected
    {
        std::vector<TimestampMs> device;
        std::vector<bool> taken;
        std::size_t faults;
        std::string description;
        std::size_t steppedBackAt;
        qint64 steppedBackMs;
        std::vector<bool> untellable;
    };
    Injected injected() const
    {
        return {m_device,         m_taken,         m_session.faults.size(), m_session.description,
                m_steppedBackAt, m_steppedBackMs, m_session.untellable};
    }
    void undo(const Injected &before)
    {
        m_device = before.device;
        m_taken = before.taken;
        m_session.faults.resize(before.faults);
        m_session.description = before.description;
        m_steppedBackAt = before.steppedBackAt;
        m_steppedBackMs = before.steppedBackMs;
        m_session.untellable = before.untellable;
    }

    std::size_t size() const { return m_honest.size(); }

    // Where the real samples before a lasting step back all hold one time, the faults
    // before them having taken the rest, the clock set back is the only one the session
    // shows running: nothing tells whether it or those samples bear the real time.
    void markClockUnshownBeforeStepBack()
    {
        std::vector<std::size_t> real;
        for (std::size_t i = 0; i < std::min(m_steppedBackAt, size()); ++i) {
            if (m_taken[i])
                continue;
            if (!real.empty() && m_honest[i] != m_honest[real.front()])
                return;
            real.push_back(i);
        }
        for (const std::size_t i : real)
            m_session.untellable[i] = true;
    }

    // Whether [first, end) is free of faults, with honest samples around it.
    bool isFree(std::size_t first, std::size_t end) const
    {
        const std::size_t from = first >= samplesBetweenFaults ? first - samplesBetweenFaults : 0;
        const std::size_t until = std::min(size(), end + samplesBetweenFaults);
        return std::none_of(m_taken.begin() + std::ptrdiff_t(from), m_taken.begin() + std::ptrdiff_t(until),
                            [](bool taken) { return taken; });
    }
    // Whether the honest times of [first, end) show the clock running on.
    bool runsOn(std::size_t first, std::size_t end) const
    {
        return end > first + 1 && end <= size() && m_honest[first] < m_honest[end - 1];
    }
    // A position for `length` samples, often at either end.
    std::size_t positionFor(std::size_t length, std::size_t earliest)
    {
        if (length + earliest > size())
            return size();
        const std::size_t latest = size() - length;
        const double where = m_random.unit();
        if (where < 0.15)
            return earliest;
        if (where < 0.3)
            return latest;
        return std::size_t(m_random.between(qint64(earliest), qint64(latest)));
    }
    // A glitch is a small part of the session: most of it shows the real clock.
    bool isShort(std::size_t length) const { return 3 * length <= size(); }

    void take(std::size_t first, std::size_t end, Fault fault, const std::string &what)
    {
        std::fill(m_taken.begin() + std::ptrdiff_t(first), m_taken.begin() + std::ptrdiff_t(end), true);
        m_session.faults.push_back(fault);
        std::ostringstream told;
        told << ' ' << nameOf(fault) << '@' << first << '+' << (end - first) << '(' << what << ')';
        m_session.description += told.str();
    }
    // A time that no real gap explains: far before, far after, or beyond any clock.
    TimestampMs farFrom(TimestampMs honestMs, bool ahead)
    {
        if (ahead) {
            if (m_random.chance(0.3))
                return m_random.chance(0.5) ? largestMs : latestClockMs + m_random.between(1, yearMs);
            return saturatingAdd(honestMs, m_random.logBetweenMs(farOffMs, 30 * yearMs));
        }
        if (honestMs > farOffMs && m_random.chance(0.5))
            return m_random.chance(0.5) ? 0 : m_random.between(0, honestMs - farOffMs);
        return std::numeric_limits<TimestampMs>::min();
    }

    bool tryFault(Fault fault)
    {
        switch (fault) {
        case Fault::ZeroRun:
            return zeroRun();
        case Fault::StoodStill:
            return stoodStill();
        case Fault::ResetCountingOn:
            return resetCountingOn();
        case Fault::WrongFirst:
            return wrongFirst();
        case Fault::WrongLast:
            return wrongLast();
        case Fault::GlitchAhead:
            return glitchAhead();
        case Fault::GlitchBehind:
            return glitchBehind();
        case Fault::AlternatingExtremes:
            return alternatingExtremes();
        case Fault::LastingStepBack:
            return lastingStepBack();
        case Fault::SetRight:
            return setRight();
        }
        return false;
    }

    // Stretches that touch an end leave the real clock on the other side only, and
    // nothing tells a real gap among their samples or between them and the rest; one
    // soon after the start leaves the first samples alone to be judged by where the
    // clock comes back, which a gap would hide.
    bool otherSideRunsOn(std::size_t first, std::size_t end) const
    {
        if (first > 0 && first < samplesOfAClock && end < size() && holdsGap(0, std::min(end + 2, size())))
            return false;
        if (first == 0)
            return runsOn(end, size()) && !holdsGap(first, std::min(end + samplesOnOneTime() + 2, size()));
        if (end == size())
            return runsOn(0, first) && !holdsGap(first - 1, end) && showsSinceGap(first);
        return true;
    }
    // Whether the honest clock shows itself up to `end` since its last real gap: as many
    // samples as a clock of its own, stepping on; after a gap, fewer, or one time, may as
    // well be a glitch.
    bool showsSinceGap(std::size_t end) const
    {
        std::size_t since = end;
        while (since > 0 && !holdsGap(since - 1, since + 1))
            --since;
        return (since == 0 || end - since >= samplesOfAClock) && runsOn(since, end);
    }
    // How many samples the honest clock stamps with one time at most.
    std::size_t samplesOnOneTime() const
    {
        return m_clock.frames * std::size_t(std::ceil(double(m_clock.tickMs) / m_clock.spacingMs));
    }
    // Whether the honest times of [first, end) step further than the clock does without a gap.
    bool holdsGap(std::size_t first, std::size_t end) const { return stepsBeyond(first, end, m_clock.longestStepMs()); }
    // Whether the honest times of [first, end) step further than `longestStepMs` once.
    bool stepsBeyond(std::size_t first, std::size_t end, double longestStepMs) const
    {
        for (std::size_t i = first + 1; i < end; ++i) {
            if (double(m_honest[i] - m_honest[i - 1]) > longestStepMs)
                return true;
        }
        return false;
    }

    // How far apart two times must lie to be told apart past a step of the clock and
    // what arrivals blur (their delays, which vary by the jitter).
    qint64 blurMs() const
    {
        return 2 * m_clock.clockStepMs() + qint64(m_clock.spacingMs * 1.1) + 1001 + m_clock.jitterMs;
    }
    // Whether the clock set back `backMs` at `first` comes back to the line it left
    // across a later real gap about as long: that cannot be told from the step ending there.
    bool comesBackAcrossGap(std::size_t first, qint64 backMs) const
    {
        for (std::size_t i = first + 1; i < size(); ++i) {
            const qint64 stepMs = m_honest[i] - m_honest[i - 1];
            if (double(stepMs) > m_clock.longestStepMs() && std::llabs(stepMs - backMs) <= blurMs())
                return true;
        }
        return false;
    }

    // Whether a real gap lies among the samples of [first, end) or beside them: a glitch
    // there cannot be told from the clock running on over the gap and stepping back after.
    // A pause longer than a step of the clock beyond its spacing counts: the clock that
    // comes back lies that much further from where the glitch left it.
    bool liesAcrossGap(std::size_t first, std::size_t end) const
    {
        const double longestStepMs = double(m_clock.clockStepMs()) + m_clock.spacingMs + 1;
        return stepsBeyond(first > 0 ? first - 1 : 0, std::min(end + 1, size()), longestStepMs);
    }

    // Whether time 0 in [first, end) tells a fault: it goes back, or lies further off
    // than a real gap from the clock that follows at the start.
    bool zeroIsFarOff(std::size_t first, std::size_t end) const
    {
        return first > 0 || end >= size() || m_honest[end] > farOffMs;
    }

    bool zeroRun()
    {
        const std::size_t length = std::size_t(m_random.logBetweenMs(1, qint64(std::max<std::size_t>(size() / 5, 1))));
        const std::size_t first = positionFor(length, 0);
        const std::size_t end = first + length;
        if (first >= size() || !isFree(first, end) || !otherSideRunsOn(first, end) || !zeroIsFarOff(first, end))
            return false;
        if (end < size() && !isShort(length))
            return false;
        std::fill(m_device.begin() + std::ptrdiff_t(first), m_device.begin() + std::ptrdiff_t(end), 0);
        take(first, end, Fault::ZeroRun, "0");
        return true;
    }

    bool stoodStill()
    {
        // Far longer than the clock's step and what arrivals and frames hide, with no
        // real gap inside: the samples tell that the time went on.
        const double neededMs = double(4 * m_clock.clockStepMs() + 3 * secondMs) + 4 * m_clock.sampleSpacingMs();
        const auto needed = std::size_t(std::ceil(neededMs / m_clock.sampleSpacingMs())) + 1;
        const std::size_t length = needed * std::size_t(m_random.between(1, 4));
        const std::size_t first = positionFor(length + 1, 0);
        const std::size_t end = first + length + 1;
        if (first >= size() || !isFree(first, end) || (first > 0 && !runsOn(0, first + 1)) || !isShort(length))
            return false;
        const double expectedMs = double(length) * m_clock.sampleSpacingMs();
        const qint64 shownMs = m_honest[std::min(end, size() - 1)] - m_honest[first];
        if (double(shownMs) > expectedMs * 1.1 + double(m_clock.clockStepMs()) || !otherSideRunsOn(first, end))
            return false; // a real gap inside
        std::fill(m_device.begin() + std::ptrdiff_t(first), m_device.begin() + std::ptrdiff_t(end), m_honest[first]);
        // The clock may have stamped as many as it stamps with one time with the first:
        // the samples after it up to that many are not told from those it did. Nor are
        // those its tick held before it, beyond the tick's first, from the standstill's:
        // the ticks before may all have held fewer.
        std::size_t sharing = 1;
        for (std::size_t i = first; i > 0 && m_honest[i - 1] == m_honest[first]; --i) {
            ++sharing;
            m_session.untellable[i] = true;
        }
        for (std::size_t i = first + 1; i < end; ++i) {
            if (++sharing > samplesOnOneTime() && m_honest[i] != m_honest[first])
                break;
            m_session.untellable[i] = true;
        }
        take(first, end, Fault::StoodStill, std::to_string(shownMs) + " ms");
        return true;
    }

    bool resetCountingOn()
    {
        const std::size_t length =
            std::size_t(m_random.logBetweenMs(2, qint64(std::max<std::size_t>(size() / 3, 2))));
        const std::size_t first = positionFor(length, 1);
        const std::size_t end = first + length;
        // Before it, the real clock runs on: else a clock counting on from 0 is the one the session began with.
        if (first >= size() || !isFree(first, end) || !otherSideRunsOn(first, end) || !runsOn(0, first)
            || (end < size() && !isShort(length)))
            return false;
        for (std::size_t i = first; i < end; ++i)
            m_device[i] = m_honest[i] - m_honest[first];
        take(first, end, Fault::ResetCountingOn, end == size() ? "for good" : "then back");
        return true;
    }

    bool wrongFirst()
    {
        // The live line tells a wrong first time from a glitch after it by the batches
        // of the real clock that follow: more than a glitch holds.
        if (size() < 24 || !isFree(0, 1) || !otherSideRunsOn(0, 1))
            return false;
        const bool ahead = m_random.chance(0.6);
        // Ahead by any amount that the clock of the samples after it goes back from for
        // longer than a glitch lasts, or far off.
        const TimestampMs aheadOfMs = m_honest[std::min(size() - 1, samplesOfAClock + 1)];
        m_device[0] = ahead && m_random.chance(0.5) ? aheadOfMs + m_random.logBetweenMs(1, farOffMs)
                                                    : farFrom(m_honest[0], ahead);
        take(0, 1, Fault::WrongFirst, std::to_string(m_device[0]));
        return true;
    }

    bool wrongLast()
    {
        const std::size_t last = size() - 1;
        // A pause just before a wrong last time shows in nothing a recording holds: the
        // time tells none to lie a gap from, and a load places it on from the others.
        if (size() < 3 || !isFree(last, size()) || !otherSideRunsOn(last, size()) || liesAcrossGap(last, size()))
            return false;
        const bool behind = m_random.chance(0.5);
        if (behind && m_honest[last - 1] > 0)
            m_device[last] = m_random.chance(0.5) ? m_honest[last - 1] - m_random.logBetweenMs(1, m_honest[last - 1])
                                                  : farFrom(m_honest[last], false);
        else
            m_device[last] = farFrom(m_honest[last], true);
        take(last, size(), Fault::WrongLast, std::to_string(m_device[last]));
        return true;
    }

    bool glitchAhead()
    {
        const std::size_t length = std::size_t(m_random.between(1, 10));
        if (size() < length + 2)
            return false;
        const std::size_t first = std::min(positionFor(length, 1), size() - 1 - length);
        const std::size_t end = first + length;
        if (!isFree(first, end) || !isShort(length) || !otherSideRunsOn(first, end) || liesAcrossGap(first, end))
            return false;
        // Further ahead than a step of the clock and what arrivals blur (their delays,
        // which vary by the jitter), so that its start shows too; not so, it cannot be
        // told from the clock going back after it.
        const qint64 leastMs = blurMs();
        const qint64 aheadMs = m_random.chance(0.5) ? m_random.logBetweenMs(leastMs, std::max(leastMs, dayMs))
                                                    : farFrom(0, true);
        for (std::size_t i = first; i < end; ++i)
            m_device[i] = aheadMs >= latestClockMs ? aheadMs : saturatingAdd(m_honest[i], aheadMs);
        if (aheadMs < latestClockMs)
            markBeforeAGapAsFar(end, aheadMs);
        take(first, end, Fault::GlitchAhead, std::to_string(aheadMs));
        return true;
    }

    // Where a real gap follows a glitch ahead soon, about as long as the glitch lay
    // ahead, the samples between may as well be a glitch behind a clock that went on
    // from the glitch: nothing tells which.
    void markBeforeAGapAsFar(std::size_t end, qint64 aheadMs)
    {
        for (std::size_t i = end + 1; i < std::min(size(), end + samplesOfAClock + 1); ++i) {
            const qint64 stepMs = m_honest[i] - m_honest[i - 1];
            if (double(stepMs) <= m_clock.longestStepMs())
                continue;
            if (std::llabs(stepMs - aheadMs) <= blurMs())
                std::fill(m_session.untellable.begin() + std::ptrdiff_t(end),
                          m_session.untellable.begin() + std::ptrdiff_t(i), true);
            return;
        }
    }

    bool glitchBehind()
    {
        const std::size_t length = std::size_t(m_random.between(1, 10));
        const std::size_t first = positionFor(length, 1);
        const std::size_t end = first + length;
        if (first >= size() || !isFree(first, end) || !otherSideRunsOn(first, end) || (end < size() && !isShort(length))
            || liesAcrossGap(first, end))
            return false;
        // Further behind than a step of the clock and the glitch's own span, so that it
        // does not mingle with the real samples around it.
        const qint64 leastMs = 2 * m_clock.clockStepMs() + qint64(double(length + 1) * m_clock.sampleSpacingMs()) + 1;
        const bool toZero = m_random.chance(0.3);
        const qint64 behindMs = m_random.logBetweenMs(leastMs, std::max(leastMs, farOffMs));
        for (std::size_t i = first; i < end; ++i)
            m_device[i] = toZero ? 0 : std::max<TimestampMs>(m_honest[i] - behindMs, 0);
        take(first, end, Fault::GlitchBehind, toZero ? "0" : std::to_string(behindMs));
        return true;
    }

    bool alternatingExtremes()
    {
        const std::size_t length = std::size_t(m_random.logBetweenMs(2, 1000));
        const std::size_t first = positionFor(length, 0);
        const std::size_t end = first + length;
        if (first >= size() || !isFree(first, end) || !otherSideRunsOn(first, end) || !isShort(length))
            return false;
        // At the start, 0 from a clock counting from the device's start is no further off than a real gap.
        const TimestampMs lowMs = zeroIsFarOff(first, end) ? 0 : latestClockMs + 1;
        const TimestampMs highMs = m_random.pick(std::array{largestMs, latestClockMs, latestClockMs + 1});
        const bool highFirst = m_random.chance(0.5);
        for (std::size_t i = first; i < end; ++i)
            m_device[i] = ((i - first) % 2 == 0) == highFirst ? highMs : lowMs;
        take(first, end, Fault::AlternatingExtremes, std::to_string(highMs));
        return true;
    }

    bool lastingStepBack()
    {
        if (size() < 4)
            return false;
        const std::size_t first = std::size_t(m_random.between(2, qint64(size()) - 1));
        // The clock ran on long enough since its last gap that it cannot be a glitch
        // ahead after that gap, which the step back returns from.
        const std::size_t sinceGap = first > samplesOfAClock ? first - samplesOfAClock : 0;
        // The clock set back shows for as long as a clock of its own before a gap (else
        // it is a glitch behind the clock that comes back after that gap), or to the end.
        const bool tailTells = !holdsGap(first, std::min(first + samplesOfAClock, size()));
        if (!isFree(first, size()) || !runsOn(0, first) || holdsGap(sinceGap, first + 1) || !tailTells)
            return false;
        const qint64 leastMs = m_honest[first] - m_honest[first - 1] + 1;
        if (leastMs > m_honest[first])
            return false;
        const qint64 backMs = m_random.logBetweenMs(leastMs, m_honest[first]);
        // No further back than two of the clock's own steps, it lies within what its times
        // lag their samples by at either end of the step, or reads as samples sharing a time.
        if (backMs <= 2 * m_clock.clockStepMs() || comesBackAcrossGap(first, backMs)
            || (m_setRightAt > 0 && !setRightShows(m_setRightAt, first, backMs)))
            return false;
        m_steppedBackAt = first;
        m_steppedBackMs = backMs;
        for (std::size_t i = first; i < size(); ++i)
            m_device[i] = m_honest[i] - backMs;
        take(first, size(), Fault::LastingStepBack, std::to_string(backMs));
        return true;
    }

    // Whether the clock set right at `first` and set back `backMs` at `stepAt` (if it was)
    // shows as the clock: it runs longer than a glitch before it is set back, and goes
    // on long enough for arrivals to bear it out, the clock set back counting as it when
    // no further back than a real gap, so still far from the one not set.
    bool setRightShows(std::size_t first, std::size_t stepAt, qint64 backMs) const
    {
        const std::size_t end = std::min(backMs < yearMs ? size() : stepAt, shownUntil(first));
        const bool longerThanAGlitch = stepAt - first > samplesOfAClock * m_clock.frames;
        // A coarse clock's times may lie a tick further apart than the samples were sent.
        const qint64 sentOverMs = m_honest[end - 1] - m_honest[first] - m_clock.tickMs;
        return longerThanAGlitch && end > first + 16 && sentOverMs > 11 * secondMs;
    }

    // The first sample from `first` on that a fault took, but for a step back that the
    // clock set right counts as (see setRightShows).
    std::size_t shownUntil(std::size_t first) const
    {
        const std::size_t stillTheClock = m_steppedBackMs < yearMs ? m_steppedBackAt : size();
        for (std::size_t i = first; i < std::min(size(), stillTheClock); ++i) {
            if (m_taken[i])
                return i;
        }
        return size();
    }

    bool setRight()
    {
        if (size() < 5 || m_honest[0] <= farOffMs)
            return false;
        const std::size_t first = std::size_t(m_random.between(2, qint64(size()) - 2));
        // A real gap just as the clock is set right shows in nothing a recording holds: the
        // clock not set tells no time to lie a gap from, and a load places it just before.
        if (!isFree(0, first) || !runsOn(0, first) || !runsOn(first, size()) || holdsGap(first - 1, first + 1)
            || !setRightShows(first, m_steppedBackAt, m_steppedBackMs))
            return false;
        m_setRightAt = first;
        // The clock counted from the device's start, or from a date long past.
        const TimestampMs wasMs = m_random.chance(0.5) ? m_random.between(0, 10'000'000)
                                                       : m_random.between(0, m_honest[0] - farOffMs);
        for (std::size_t i = 0; i < first; ++i)
            m_device[i] = wasMs + (m_honest[i] - m_honest[0]);
        take(0, first, Fault::SetRight, std::to_string(wasMs));
        return true;
    }

    Random &m_random;
    const HonestClock &m_clock;
    ClockCase &m_session;
    const std::vector<TimestampMs> &m_honest;
    std::vector<TimestampMs> &m_device;
    std::vector<bool> m_taken;
    // Where the clock was set right and where it was set back, each if it was: the
    // clock set right must show long enough before it is set back to be told.
    std::size_t m_setRightAt = 0;
    std::size_t m_steppedBackAt;
    qint64 m_steppedBackMs = 0;
};

} // namespace

const char *nameOf(Fault fault)
{
    switch (fault) {
    case Fault::ZeroRun:
        return "zeros";
    case Fault::StoodStill:
        return "stood-still";
    case Fault::ResetCountingOn:
        return "reset-counting-on";
    case Fault::WrongFirst:
        return "wrong-first";
    case Fault::WrongLast:
        return "wrong-last";
    case Fault::GlitchAhead:
        return "glitch-ahead";
    case Fault::GlitchBehind:
        return "glitch-behind";
    case Fault::AlternatingExtremes:
        return "alternating-extremes";
    case Fault::LastingStepBack:
        return "lasting-step-back";
    case Fault::SetRight:
        return "set-right";
    }
    return "?";
}

namespace {

// Whether the honest times show the clock's step: faults need a session long enough
// for that, whose times step more often by the clock than by a real gap.
bool showsItsStep(const HonestClock &clock, const std::vector<TimestampMs> &honestMs)
{
    std::size_t steps = 0;
    std::size_t gaps = 0;
    for (std::size_t i = 1; i < honestMs.size(); ++i) {
        const qint64 stepMs = honestMs[i] - honestMs[i - 1];
        if (stepMs > 0)
            ++(double(stepMs) > clock.longestStepMs() ? gaps : steps);
    }
    return steps + 1 >= 4 && steps > gaps;
}

// Per sample, whether the device's time steps to it as the honest clock's does, so that
// the step tells the spacing: samples of a lasting step back or a reset counting on keep
// telling it. The first sample takes no step.
std::vector<bool> stepsAsTheClock(const ClockCase &session)
{
    std::vector<bool> telling(session.faulty.size(), false);
    for (std::size_t i = 1; i < telling.size(); ++i) {
        qint64 deviceStepMs = 0;
        telling[i] = !__builtin_sub_overflow(session.deviceMs[i], session.deviceMs[i - 1], &deviceStepMs)
                     && deviceStepMs == session.honestMs[i] - session.honestMs[i - 1];
    }
    return telling;
}

qint64 spacingUnknownMs(const HonestClock &clock, const ClockCase &session, const std::vector<bool> &telling)
{
    const auto tellingSteps = std::size_t(std::count(telling.begin(), telling.end(), true));
    std::size_t withoutTimesOfTheirOwn = 0;
    for (std::size_t i = 0; i < session.faulty.size(); ++i)
        withoutTimesOfTheirOwn += session.faulty[i] && !telling[i];
    return qint64(withoutTimesOfTheirOwn) * clock.tickMs / qint64(std::max<std::size_t>(tellingSteps, 1));
}

// How much longer than the spacing puts them the steps into samples [first, end) took
// where the device's times tell nothing of them (steps unlike the honest clock's, and a
// wrong time held), beyond a step of the clock: the samples of an update's frames or a
// coarse tick step by none of the spacing, then by all of it at once.
qint64 pauseHiddenOverMs(const HonestClock &clock, const ClockCase &session, const std::vector<bool> &telling,
                         std::size_t first, std::size_t end)
{
    double hiddenMs = 0;
    for (std::size_t i = first; i < end; ++i) {
        const bool held = session.faulty[i] && session.deviceMs[i] == session.deviceMs[i - 1];
        if (!telling[i] || held)
            hiddenMs += double(session.honestMs[i] - session.honestMs[i - 1]) - clock.sampleSpacingMs();
    }
    return std::max<qint64>(0, qint64(hiddenMs) - clock.clockStepMs());
}

qint64 pauseHiddenAtEndsMs(const HonestClock &clock, const ClockCase &session, const std::vector<bool> &telling)
{
    const auto real = std::find(session.faulty.begin(), session.faulty.end(), false);
    if (real == session.faulty.end())
        return 0;
    const auto firstReal = std::size_t(real - session.faulty.begin());
    const auto fromEnd = std::find(session.faulty.rbegin(), session.faulty.rend(), false) - session.faulty.rbegin();
    const std::size_t lastReal = session.faulty.size() - 1 - std::size_t(fromEnd);
    return pauseHiddenOverMs(clock, session, telling, 1, firstReal + 1)
           + pauseHiddenOverMs(clock, session, telling, lastReal + 1, session.faulty.size());
}

qint64 arrivalsOffAtEndsMs(const HonestClock &clock, const ClockCase &session)
{
    if (session.faulty.empty())
        return 0;
    const qint64 offAnEndMs = clock.tickMs + clock.jitterMs;
    return offAnEndMs * (int(session.faulty.front()) + int(session.faulty.back()));
}

} // namespace

ClockCase generate(std::uint64_t seed, const Shape &shape)
{
    Random random(seed);
    ClockCase session;
    session.seed = seed;
    const std::size_t samples = lengthOf(random, shape.shortestSamples, shape.longestSamples);
    const HonestClock clock = honestClock(random, samples);
    const std::vector<qint64> sentMs = stamp(clock, samples, session);
    session.deviceMs = session.honestMs;
    session.untellable.assign(samples, false);

    std::ostringstream told;
    told << "seed " << seed << ": " << samples << " samples, every " << clock.spacingMs << " ms in " << clock.frames
         << " frame(s), tick " << clock.tickMs << " ms, drift " << clock.drift << ", from " << clock.startMs
         << ", jitter " << clock.jitterMs << " ms";
    for (const auto &[before, lengthMs] : clock.gaps)
        told << ", gap of " << lengthMs << " ms before update " << before;
    for (const auto &[fromMs, untilMs] : clock.stalls)
        told << ", stall " << fromMs << ".." << untilMs;
    session.description = told.str() + ';';

    if (shape.withFaults && samples >= 8 && showsItsStep(clock, session.honestMs) && random.chance(0.65)) {
        const double roll = random.unit();
        FaultInjector(random, clock, session).inject(roll < 0.6 ? 1 : roll < 0.9 ? 2 : 3);
    }
    session.faulty.resize(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        session.faulty[i] = session.deviceMs[i] != session.honestMs[i];
        if (session.faulty[i])
            session.faultsEnd = i + 1;
        session.liveToo = session.liveToo && session.deviceMs[i] >= 0;
    }
    const std::vector<bool> telling = stepsAsTheClock(session);
    session.spacingUnknownMs = spacingUnknownMs(clock, session, telling);
    session.pauseHiddenAtEndsMs = pauseHiddenAtEndsMs(clock, session, telling);
    session.arrivalsOffAtEndsMs = arrivalsOffAtEndsMs(clock, session);
    arrive(clock, sentMs, session);
    return session;
}

} // namespace vardix::deviceclocks
