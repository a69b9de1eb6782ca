#include "service/datalogger/logtimeline.h"

#include "service/channels/numericcasts.h"

#include <algorithm>
#include <utility>

namespace {

// How far a batch time may lie from where its arrival puts it and still agree:
// network delays vary from batch to batch.
constexpr qint64 greatestDisagreementMs = 1000;
// How late a batch may come, held up on the way, and still keep its own time.
constexpr qint64 longestHoldUpMs = 30'000;
// How long the batches must keep to a clock that disagrees the same way before
// the line takes it for the device's clock, set anew.
constexpr qint64 newClockConfirmedAfterMs = 10'000;
// The quickest arrivals set where arrivals put batches; when the batch times stay
// behind that (a slow device clock, or a small step ahead that raised it), it
// follows them down by at most this share of the time passed.
constexpr qint64 arrivalReferenceSinkShare = 10;
// No device clock shows a time beyond the year 10000 (in milliseconds since 1970);
// such a time is a fault, and taking it would leave the line no room to run on.
constexpr TimestampMs latestClockTimeMs = 253'402'300'800'000;
// How many steps of a recording are looked at for its usual spacing.
constexpr std::size_t typicalStepSamples = 4096;
// The longest usual spacing a recording is taken to have: as long as a new clock
// needs to be confirmed. Faulty times far apart would otherwise set it, and the
// samples mended at it would carry the line off to the end of time.
constexpr qint64 longestUsualSpacingMs = newClockConfirmedAfterMs;
// How many samples, per sample of a recording, may be looked at ahead to tell a
// glitch from a gap the times stay behind; a file of nothing but glitches costs
// no more than this, and its jumps beyond are bridged.
constexpr std::size_t lookAheadPerSample = 16;

bool isClockTime(TimestampMs timeMs)
{
    return timeMs <= latestClockTimeMs && timeMs >= -latestClockTimeMs;
}

bool isNear(TimestampMs timeMs, TimestampMs aroundMs)
{
    return timeMs >= vardix::saturatingSub(aroundMs, greatestDisagreementMs)
           && timeMs <= vardix::saturatingAdd(aroundMs, greatestDisagreementMs);
}

} // namespace

TimestampMs LogTimeLine::place(TimestampMs batchTimeMs, qint64 arrivalMs)
{
    const TimestampMs logTimeMs =
        placeBatch(isClockTime(batchTimeMs) ? std::optional(batchTimeMs) : std::nullopt, arrivalMs);
    m_mends.placedByArrival = m_mends.placedByArrival || !m_keptLastTime;
    return logTimeMs;
}

TimestampMs LogTimeLine::placeByArrival(qint64 arrivalMs)
{
    return placeBatch(std::nullopt, arrivalMs);
}

TimestampMs LogTimeLine::placeBatch(std::optional<TimestampMs> batchTimeMs, qint64 arrivalMs)
{
    const bool afterPause = std::exchange(m_gapPending, false);
    m_lastMs = afterPause || !m_arrivalToLogMs ? startLine(batchTimeMs, arrivalMs, afterPause)
                                               : placeOnLine(batchTimeMs, arrivalMs);
    return m_lastMs;
}

TimestampMs LogTimeLine::placeOnLine(std::optional<TimestampMs> batchTimeMs, qint64 arrivalMs)
{
    const TimestampMs arrivalLogMs = arrivalLogTime(arrivalMs);
    const TimestampMs byArrivalMs = std::max(arrivalLogMs, vardix::saturatingAdd(m_lastMs, 1));
    // Only a time the last batch kept may be shared: the same time sent again.
    const TimestampMs earliestOwnMs =
        std::exchange(m_keptLastTime, false) ? m_lastMs : vardix::saturatingAdd(m_lastMs, 1);
    if (!batchTimeMs)
        return byArrivalMs;
    if (!m_offsetKnown) {
        // The first clock time since a time no clock shows: nothing contradicts it.
        m_offsetMs = vardix::saturatingSub(*batchTimeMs, byArrivalMs);
        m_offsetKnown = true;
    }
    const TimestampMs ownMs = vardix::saturatingSub(*batchTimeMs, m_offsetMs);
    const bool near = isNear(ownMs, arrivalLogMs);
    // A batch held up on the way (a stalled connection's backlog) comes late, but not before the last.
    const bool heldUp = !near && ownMs >= earliestOwnMs && ownMs < arrivalLogMs
                        && ownMs >= vardix::saturatingSub(arrivalLogMs, longestHoldUpMs);
    if (near) {
        m_newClock.reset();
        // A time repeated, by a coarse clock or an update sent as several frames,
        // tells nothing of the clock's pace.
        if (ownMs != m_lastMs)
            settleArrivalToLog(arrivalMs, ownMs);
    } else if (followNewClock(*batchTimeMs, arrivalMs)) {
        // The device's clock was set anew: the line takes it up where the arrival is.
        m_offsetMs = vardix::saturatingSub(*batchTimeMs, byArrivalMs);
        return byArrivalMs;
    }
    if ((near || heldUp) && ownMs >= earliestOwnMs) {
        m_keptLastTime = true;
        return ownMs;
    }
    m_mends.wentBack = m_mends.wentBack || ownMs < m_lastMs;
    return byArrivalMs;
}

TimestampMs LogTimeLine::startLine(std::optional<TimestampMs> batchTimeMs, qint64 arrivalMs, bool afterPause)
{
    // After a pause the line runs on from its last time; a first batch keeps its own.
    const TimestampMs logTimeMs =
        batchTimeMs && !afterPause ? vardix::saturatingSub(*batchTimeMs, m_offsetMs) : m_lastMs;
    m_newClock.reset();
    m_offsetKnown = batchTimeMs.has_value();
    if (m_offsetKnown)
        m_offsetMs = vardix::saturatingSub(*batchTimeMs, logTimeMs);
    m_keptLastTime = m_offsetKnown;
    m_arrivalToLogMs = vardix::saturatingSub(logTimeMs, arrivalMs);
    m_settledArrivalMs = arrivalMs;
    return logTimeMs;
}

TimestampMs LogTimeLine::arrivalLogTime(qint64 arrivalMs) const
{
    return vardix::saturatingAdd(arrivalMs, *m_arrivalToLogMs);
}

void LogTimeLine::settleArrivalToLog(qint64 arrivalMs, TimestampMs logTimeMs)
{
    const qint64 sinceSettledMs = std::max<qint64>(vardix::saturatingSub(arrivalMs, m_settledArrivalMs), 0);
    const qint64 sunkMs = vardix::saturatingSub(*m_arrivalToLogMs, sinceSettledMs / arrivalReferenceSinkShare);
    m_arrivalToLogMs = std::max(sunkMs, vardix::saturatingSub(logTimeMs, arrivalMs));
    m_settledArrivalMs = arrivalMs;
}

bool LogTimeLine::followNewClock(TimestampMs batchTimeMs, qint64 arrivalMs)
{
    const qint64 aheadOfArrivalMs = vardix::saturatingSub(batchTimeMs, arrivalMs);
    if (!m_newClock || !isNear(aheadOfArrivalMs, m_newClock->aheadOfArrivalMs)) {
        m_newClock = NewClock{aheadOfArrivalMs, arrivalMs};
        return false;
    }
    if (vardix::saturatingSub(arrivalMs, m_newClock->sinceMs) < newClockConfirmedAfterMs)
        return false;
    m_newClock.reset();
    return true;
}

namespace vardix::datalogger {
namespace {

// The spacing of a recording's samples, as far as its times tell.
struct RecordedSpacing
{
    // The step of the clock: between most times that differ.
    qint64 clockStepMs;
    // Between most samples: less than the clock's step where a coarse clock
    // stamps several samples with one time.
    qint64 sampleMs;
};

// The median of `values`, which it reorders; `none` when there are none.
qint64 medianOf(std::vector<qint64> &values, qint64 none)
{
    if (values.empty())
        return none;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Medians of a spread of the steps forward and of the runs of one time.
RecordedSpacing spacingOf(const std::vector<TimestampMs> &timesMs)
{
    std::vector<qint64> stepsMs;
    std::vector<qint64> runLengths;
    const std::size_t every = std::max<std::size_t>(timesMs.size() / typicalStepSamples, 1);
    // A run is measured from its first sample on, so the runs measured never overlap.
    std::size_t measuredUpTo = 0;
    for (std::size_t i = 0; i < timesMs.size(); i += every) {
        if (!isClockTime(timesMs[i]))
            continue;
        if (i > 0 && isClockTime(timesMs[i - 1]) && timesMs[i] > timesMs[i - 1])
            stepsMs.push_back(vardix::saturatingSub(timesMs[i], timesMs[i - 1]));
        if (i >= measuredUpTo && (i == 0 || timesMs[i] != timesMs[i - 1])) {
            measuredUpTo = i + 1;
            while (measuredUpTo < timesMs.size() && timesMs[measuredUpTo] == timesMs[i])
                ++measuredUpTo;
            runLengths.push_back(qint64(measuredUpTo - i));
        }
    }
    const qint64 clockStepMs = std::min(medianOf(stepsMs, 1), longestUsualSpacingMs);
    return {clockStepMs, std::max<qint64>(clockStepMs / medianOf(runLengths, 1), 1)};
}

// Puts a recording's times on a time line, as live batches are put on it. The
// recording keeps no arrival times: a sample arrives as long after the last
// sample whose time the line kept as its own time says, when that agrees with the
// samples between them having come the usual spacing apart, or when the recording
// runs on from the new time (a sleep of the machine, a pause of the device);
// otherwise the usual spacing after the sample before.
class RecordedTimeLine
{
public:
    explicit RecordedTimeLine(std::vector<TimestampMs> &timesMs)
        : m_timesMs(timesMs)
        , m_spacing(spacingOf(timesMs))
        , m_lookAheadLeft(timesMs.size() * lookAheadPerSample)
    {
    }

    // Replaces the recorded times by their log times.
    TimeLineMends place()
    {
        const std::optional<std::size_t> first = firstBorneOut();
        // The samples before the first trusted one lead up to it at the usual spacing.
        const std::size_t leading = first.value_or(m_timesMs.size());
        m_logLine = LogTimeLine(
            first ? vardix::saturatingSub(m_timesMs[*first], qint64(leading) * m_spacing.sampleMs) : 0);
        for (std::size_t i = 0; i < m_timesMs.size(); ++i) {
            const qint64 arrivalMs = arrivalOf(i);
            if (i < leading) {
                m_mends.placedByArrival = true;
                m_timesMs[i] = m_logLine.placeByArrival(arrivalMs);
                continue;
            }
            const TimestampMs recordedMs = m_timesMs[i];
            m_timesMs[i] = m_logLine.place(recordedMs, arrivalMs);
            if (m_logLine.keptLastTime()) {
                m_kept = Kept{recordedMs, arrivalMs};
                i += placeRepeats(i, recordedMs);
            }
        }
        m_mends.wentBack = m_logLine.mends().wentBack;
        m_mends.placedByArrival = m_mends.placedByArrival || m_logLine.mends().placedByArrival;
        return m_mends;
    }

private:
    struct Kept
    {
        TimestampMs timeMs;
        qint64 arrivalMs;
    };

    // The first sample with a clock time that the one after it agrees with and the
    // clock runs on from; else the first with a clock time; none when no time is one.
    std::optional<std::size_t> firstBorneOut()
    {
        std::optional<std::size_t> firstClockTime;
        for (std::size_t i = 0; i < m_timesMs.size(); ++i) {
            if (!isClockTime(m_timesMs[i]))
                continue;
            if (!firstClockTime)
                firstClockTime = i;
            const bool nextAgrees =
                i + 1 < m_timesMs.size()
                && isNear(m_timesMs[i + 1], vardix::saturatingAdd(m_timesMs[i], m_spacing.sampleMs));
            if (nextAgrees && runsOnFrom(i))
                return i;
        }
        return firstClockTime;
    }

    // Places the samples after `sample` that repeat its recorded time, which the
    // line kept; returns how many there are.
    std::size_t placeRepeats(std::size_t sample, TimestampMs recordedMs)
    {
        std::size_t last = sample;
        while (last + 1 < m_timesMs.size() && m_timesMs[last + 1] == recordedMs)
            ++last;
        const std::size_t repeats = last - sample;
        // Beyond the clock's step and the disagreement arrivals may show, the clock
        // stood still: its samples were taken the usual spacing apart.
        const bool stoodStill =
            qint64(repeats) * m_spacing.sampleMs > m_spacing.clockStepMs + greatestDisagreementMs;
        m_mends.spreadStandstill = m_mends.spreadStandstill || stoodStill;
        for (std::size_t i = sample + 1; i <= last; ++i) {
            const qint64 arrivalMs = arrivalOf(i);
            m_timesMs[i] = stoodStill ? m_logLine.placeByArrival(arrivalMs) : m_timesMs[sample];
        }
        return repeats;
    }

    // Asked sample after sample, it reads the times from the one asked for on,
    // which the caller may not have replaced yet.
    qint64 arrivalOf(std::size_t sample)
    {
        const qint64 nextMs = sample == 0 ? 0 : vardix::saturatingAdd(m_arrivalMs, m_spacing.sampleMs);
        const TimestampMs timeMs = m_timesMs[sample];
        if (m_kept && isClockTime(timeMs)) {
            const qint64 aheadOfKeptMs = vardix::saturatingSub(timeMs, m_kept->timeMs);
            const qint64 sinceKeptMs = vardix::saturatingSub(nextMs, m_kept->arrivalMs);
            if (aheadOfKeptMs > 0
                && (aheadOfKeptMs <= vardix::saturatingAdd(sinceKeptMs, greatestDisagreementMs)
                    || runsOnFrom(sample))) {
                m_arrivalMs = std::max(m_arrivalMs, vardix::saturatingAdd(m_kept->arrivalMs, aheadOfKeptMs));
                return m_arrivalMs;
            }
        }
        m_arrivalMs = nextMs;
        return m_arrivalMs;
    }

    // Whether the clock runs on from `first`'s time: the samples after it stay at
    // or after that time, and some go beyond it, until the clock has run on for as
    // long as a new clock needs to be confirmed, or the recording ends.
    bool runsOnFrom(std::size_t first)
    {
        const TimestampMs fromMs = m_timesMs[first];
        const TimestampMs lowestMs = vardix::saturatingSub(fromMs, greatestDisagreementMs);
        const TimestampMs untilMs = vardix::saturatingAdd(fromMs, newClockConfirmedAfterMs);
        bool ranOn = false;
        for (std::size_t i = first + 1; i < m_timesMs.size(); ++i) {
            if (m_lookAheadLeft == 0 || !isClockTime(m_timesMs[i]) || m_timesMs[i] < lowestMs)
                return false;
            if (m_timesMs[i] >= untilMs)
                return true;
            ranOn = ranOn || m_timesMs[i] > fromMs;
            --m_lookAheadLeft;
        }
        return ranOn;
    }

    std::vector<TimestampMs> &m_timesMs;
    const RecordedSpacing m_spacing;
    LogTimeLine m_logLine;
    TimeLineMends m_mends;
    // The latest sample whose time the line kept, and its arrival.
    std::optional<Kept> m_kept;
    qint64 m_arrivalMs = 0;
    std::size_t m_lookAheadLeft;
};

} // namespace

TimeLineMends continueTimeLine(std::vector<TimestampMs> &timesMs)
{
    return RecordedTimeLine(timesMs).place();
}

} // namespace vardix::datalogger
