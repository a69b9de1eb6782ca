#pragma once

#include "service/channels/livevalues.h"
#include "service/datalogger/timelinerules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// How a live time line placed a sample: at its own time, by its arrival, or by its
// arrival as one of a clock that stood still.
enum class PlacedBy { OwnTime, Arrival, Standstill };

// The newest samples a live time line placed, by number from the line's start, with
// when each arrived, the time it was sent with and where it was placed: what the line
// needs to place them again once later batches show where they belong.
class PlacedHistory
{
public:
    struct Placed
    {
        qint64 arrivalMs;
        // None where the batch carried no time a clock shows.
        std::optional<TimestampMs> batchMs;
        TimestampMs logMs;
        PlacedBy by;
    };

    explicit PlacedHistory(std::size_t capacity)
        : m_capacity(std::max<std::size_t>(capacity, 1))
    {
    }

    // The number the next sample placed gets.
    std::uint64_t nextNumber() const { return m_next; }
    std::uint64_t oldestNumber() const { return m_next - m_held; }
    bool holds(std::uint64_t number) const { return number >= oldestNumber() && number < m_next; }

    void add(const Placed &placed)
    {
        const auto slot = std::size_t(m_next % m_capacity);
        if (slot < m_entries.size())
            m_entries[slot] = placed;
        else
            m_entries.push_back(placed);
        ++m_next;
        m_held = std::min(m_held + 1, m_capacity);
    }
    // Forgets the samples from the one numbered `number` on, to be placed again: the
    // next added takes its number.
    void forgetFrom(std::uint64_t number)
    {
        if (number >= m_next)
            return;
        m_held -= std::size_t(std::min<std::uint64_t>(m_held, m_next - number));
        m_next = number;
    }
    // Only for a number held.
    Placed &at(std::uint64_t number) { return m_entries[std::size_t(number % m_capacity)]; }
    const Placed &at(std::uint64_t number) const { return m_entries[std::size_t(number % m_capacity)]; }

private:
    std::size_t m_capacity;
    std::vector<Placed> m_entries;
    std::uint64_t m_next = 0;
    std::size_t m_held = 0;
};

// The recent values of something, their middle one and their largest usual one once
// there are enough of them to outvote a gap or a glitch.
class RecentValues
{
public:
    void learn(qint64 value)
    {
        m_values[m_next] = value;
        m_next = (m_next + 1) % m_values.size();
        m_count = std::min(m_count + 1, m_values.size());
        std::array<qint64, valuesKept> sorted = m_values;
        std::sort(sorted.begin(), sorted.begin() + std::ptrdiff_t(m_count));
        const qint64 median = sorted[m_count / 2];
        // A coarse clock's tick that holds one more comes back at its own beat, which
        // can be longer than the values kept: it stays usual while the middle one holds.
        if (median != m_median)
            m_largestUsualSinceMedian = median;
        else if (value <= 2 * median + 1)
            m_largestUsualSinceMedian = std::max(m_largestUsualSinceMedian, value);
        m_median = median;
        m_largestUsual = std::max(
            *(std::upper_bound(sorted.begin(), sorted.begin() + std::ptrdiff_t(m_count), 2 * median + 1) - 1),
            m_largestUsualSinceMedian);
    }
    bool isKnown() const { return m_count >= valuesToKnow; }
    std::size_t count() const { return m_count; }
    // The largest of those kept; 0 before the first.
    qint64 largest() const
    {
        return m_count > 0 ? *std::max_element(m_values.begin(), m_values.begin() + std::ptrdiff_t(m_count)) : 0;
    }
    // Only once known.
    qint64 median() const { return m_median; }
    // The largest of those no further than twice the middle one, an outlier left out,
    // or of those learnt since the middle one became what it is.
    qint64 largestUsual() const { return m_largestUsual; }
    // Whatever the values so far say; none before the first.
    std::optional<qint64> provisionalMedian() const
    {
        return m_count > 0 ? std::optional(m_median) : std::nullopt;
    }

private:
    static constexpr std::size_t valuesKept = 63;
    static constexpr std::size_t valuesToKnow = vardix::timeline::stepsToKnowAPace;
    std::array<qint64, valuesKept> m_values{};
    std::size_t m_next = 0;
    std::size_t m_count = 0;
    qint64 m_median = 0;
    qint64 m_largestUsual = 0;
    qint64 m_largestUsualSinceMedian = 0;
};

// How a clock stamps samples as its recent ones show: the step between the times
// it stamps, and how many samples it stamps with one time (an update's frames, a
// coarse tick's).
class ClockPace
{
public:
    // The clock moved on by `stepMs` after stamping `samples` samples with one time.
    void learn(qint64 stepMs, qint64 samples)
    {
        m_steps.learn(stepMs);
        m_samplesOnOneTime.learn(samples);
        m_shortestStepMs = std::min(m_shortestStepMs.value_or(stepMs), stepMs);
    }
    bool isKnown() const { return m_steps.isKnown() && m_samplesOnOneTime.isKnown(); }
    // Only once known.
    qint64 stepMs() const { return m_steps.median(); }
    // As many as its times usually hold at most, as far as the times so far tell: a
    // coarse clock's hold one more now and then.
    qint64 samplesOnOneTime() const { return std::max<qint64>(m_samplesOnOneTime.largestUsual(), 1); }
    double sampleMs() const
    {
        return double(stepMs()) / double(std::max<qint64>(m_samplesOnOneTime.median(), 1));
    }
    // Whether each of its times so far held one sample before it stepped on, as three
    // steps at least show, none a gap, as they are alike: a first one cut short where the
    // line began is chance, and so are those of a coarse clock that real gaps cut short.
    bool heldOneSampleATimeSoFar() const
    {
        return m_samplesOnOneTime.count() >= 3 && m_samplesOnOneTime.largest() == 1
               && m_steps.largest() <= 2 * m_shortestStepMs.value_or(0);
    }
    // The step as far as the steps so far tell; 0 before the first.
    qint64 provisionalStepMs() const { return m_steps.provisionalMedian().value_or(0); }
    // The longest its tick may be, as far as the steps so far tell: the usual step once
    // the pace is known; before, the shortest step, as the first few may all be gaps
    // (none shorter than a tick); 0 before the first.
    qint64 provisionalTickMs() const { return isKnown() ? stepMs() : m_shortestStepMs.value_or(0); }
    // The spacing of its samples as far as those so far tell: the step shared by as many
    // as its times hold; 0 before the first step.
    qint64 provisionalSampleMs() const { return provisionalStepMs() / provisionalSamplesOnOneTime(); }
    // How many samples its times hold, as far as those so far tell, for samples to share
    // one where there is no room for each: 1 before the first, and where most have a time
    // of their own, as a scattered clock's repeat of one now and then is chance.
    qint64 provisionalSamplesOnOneTime() const
    {
        return isKnown() && m_samplesOnOneTime.median() > 1
                   ? samplesOnOneTime()
                   : std::max<qint64>(m_samplesOnOneTime.provisionalMedian().value_or(1), 1);
    }

private:
    RecentValues m_steps;
    RecentValues m_samplesOnOneTime;
    std::optional<qint64> m_shortestStepMs;
};
