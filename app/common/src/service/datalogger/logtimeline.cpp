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
// How many steps of a recording are looked at for its typical one.
constexpr std::size_t typicalStepSamples = 4096;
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
    TimestampMs logTimeMs = m_lastMs;
    if (std::exchange(m_gapPending, false)) {
        logTimeMs = startLine(batchTimeMs, arrivalMs, m_lastMs);
    } else if (!m_arrivalToLogMs) {
        logTimeMs = startLine(batchTimeMs, arrivalMs,
                              isClockTime(batchTimeMs) ? vardix::saturatingSub(batchTimeMs, m_offsetMs) : m_lastMs);
    } else {
        logTimeMs = placeOnLine(batchTimeMs, arrivalMs);
    }
    m_lastArrivalMs = arrivalMs;
    m_lastMs = logTimeMs;
    return logTimeMs;
}

TimestampMs LogTimeLine::placeOnLine(TimestampMs batchTimeMs, qint64 arrivalMs)
{
    const bool clockTime = isClockTime(batchTimeMs);
    const TimestampMs arrivalLogMs = arrivalLogTime(arrivalMs);
    const TimestampMs byArrivalMs = std::max(arrivalLogMs, vardix::saturatingAdd(m_lastMs, 1));
    if (clockTime && !m_offsetKnown) {
        // The first clock time since a time no clock shows: nothing contradicts it.
        m_offsetMs = vardix::saturatingSub(batchTimeMs, byArrivalMs);
        m_offsetKnown = true;
    }
    const TimestampMs ownMs = vardix::saturatingSub(batchTimeMs, m_offsetMs);
    const bool near = clockTime && isNear(ownMs, arrivalLogMs);
    // A batch held up on the way (a stalled connection's backlog) comes late, but after the last.
    const bool heldUp = clockTime && !near && ownMs > m_lastMs && ownMs < arrivalLogMs
                        && ownMs >= vardix::saturatingSub(arrivalLogMs, longestHoldUpMs);
    if (near) {
        m_newClock.reset();
        settleArrivalToLog(arrivalMs, ownMs);
    } else if (clockTime && followNewClock(batchTimeMs, arrivalMs)) {
        // The device's clock was set anew: the line takes it up where the arrival is.
        m_placedByArrival = true;
        m_offsetMs = vardix::saturatingSub(batchTimeMs, byArrivalMs);
        return byArrivalMs;
    }
    if ((near || heldUp) && ownMs > m_lastMs)
        return ownMs;
    m_placedByArrival = true;
    m_wentBack = m_wentBack || (clockTime && ownMs <= m_lastMs);
    return byArrivalMs;
}

TimestampMs LogTimeLine::startLine(TimestampMs batchTimeMs, qint64 arrivalMs, TimestampMs logTimeMs)
{
    m_newClock.reset();
    m_offsetKnown = isClockTime(batchTimeMs);
    if (m_offsetKnown)
        m_offsetMs = vardix::saturatingSub(batchTimeMs, logTimeMs);
    else
        m_placedByArrival = true;
    m_arrivalToLogMs = vardix::saturatingSub(logTimeMs, arrivalMs);
    return logTimeMs;
}

TimestampMs LogTimeLine::arrivalLogTime(qint64 arrivalMs) const
{
    return vardix::saturatingAdd(arrivalMs, *m_arrivalToLogMs);
}

void LogTimeLine::settleArrivalToLog(qint64 arrivalMs, TimestampMs logTimeMs)
{
    const qint64 sinceLastMs = std::max<qint64>(vardix::saturatingSub(arrivalMs, m_lastArrivalMs), 0);
    const qint64 sunkMs = vardix::saturatingSub(*m_arrivalToLogMs, sinceLastMs / arrivalReferenceSinkShare);
    m_arrivalToLogMs = std::max(sunkMs, vardix::saturatingSub(logTimeMs, arrivalMs));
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

// The step between most samples: the median of a spread of the steps forward.
qint64 typicalStep(const std::vector<TimestampMs> &timesMs)
{
    std::vector<qint64> stepsMs;
    const std::size_t every = std::max<std::size_t>(timesMs.size() / typicalStepSamples, 1);
    for (std::size_t i = every; i < timesMs.size(); i += every) {
        const qint64 stepMs = vardix::saturatingSub(timesMs[i], timesMs[i - 1]);
        if (stepMs > 0 && isClockTime(timesMs[i]) && isClockTime(timesMs[i - 1]))
            stepsMs.push_back(stepMs);
    }
    if (stepsMs.empty())
        return 1;
    const auto middle = stepsMs.begin() + std::ptrdiff_t(stepsMs.size() / 2);
    std::nth_element(stepsMs.begin(), middle, stepsMs.end());
    return *middle;
}

// Arrival times for a recording, which keeps none: a sample arrives as long after the
// last sample on the line as its own time says, when that agrees with the samples
// between them having come a typical step apart, or when the recording stays at the
// new time (a sleep of the machine, a pause of the device); otherwise a typical
// step after the sample before. Asked sample after sample, it reads the times from
// the one asked for on, which the caller may not have replaced yet.
class RecordedArrivals
{
public:
    explicit RecordedArrivals(const std::vector<TimestampMs> &timesMs)
        : m_timesMs(timesMs)
        , m_typicalStepMs(typicalStep(timesMs))
        , m_lineMs(timesMs.front())
        , m_lookAheadLeft(timesMs.size() * lookAheadPerSample)
    {
    }

    qint64 arrivalOf(std::size_t sample)
    {
        const TimestampMs timeMs = m_timesMs[sample];
        const qint64 nextStepMs = vardix::saturatingAdd(m_arrivalMs, m_typicalStepMs);
        const qint64 aheadOfLineMs = vardix::saturatingSub(timeMs, m_lineMs);
        const qint64 sinceLineMs = vardix::saturatingSub(nextStepMs, m_lineArrivalMs);
        const bool onLine = isClockTime(timeMs) && isClockTime(m_lineMs) && aheadOfLineMs > 0
                            && (aheadOfLineMs <= vardix::saturatingAdd(sinceLineMs, greatestDisagreementMs)
                                || staysOnAfter(sample));
        if (!onLine) {
            m_arrivalMs = nextStepMs;
            return m_arrivalMs;
        }
        m_arrivalMs = std::max(m_arrivalMs, vardix::saturatingAdd(m_lineArrivalMs, aheadOfLineMs));
        m_lineMs = timeMs;
        m_lineArrivalMs = m_arrivalMs;
        return m_arrivalMs;
    }

private:
    // Whether the samples after `first` stay at or after its time until the clock has
    // run on for as long as a new clock needs to be confirmed, or the recording ends.
    bool staysOnAfter(std::size_t first)
    {
        const TimestampMs fromMs = m_timesMs[first];
        const TimestampMs lowestMs = vardix::saturatingSub(fromMs, greatestDisagreementMs);
        const TimestampMs untilMs = vardix::saturatingAdd(fromMs, newClockConfirmedAfterMs);
        for (std::size_t i = first + 1; i < m_timesMs.size() && m_timesMs[i] < untilMs; ++i) {
            if (m_lookAheadLeft == 0 || !isClockTime(m_timesMs[i]) || m_timesMs[i] < lowestMs)
                return false;
            --m_lookAheadLeft;
        }
        return true;
    }

    const std::vector<TimestampMs> &m_timesMs;
    const qint64 m_typicalStepMs;
    // The latest sample on the line and its arrival.
    TimestampMs m_lineMs;
    qint64 m_lineArrivalMs = 0;
    qint64 m_arrivalMs = 0;
    std::size_t m_lookAheadLeft;
};

} // namespace

LogTimeLine continueTimeLine(std::vector<TimestampMs> &timesMs)
{
    LogTimeLine timeLine;
    if (timesMs.empty())
        return timeLine;
    RecordedArrivals arrivals(timesMs);
    TimestampMs recordedBeforeMs = timesMs.front();
    timesMs.front() = timeLine.place(timesMs.front(), 0);
    for (std::size_t i = 1; i < timesMs.size(); ++i) {
        const TimestampMs recordedMs = std::exchange(recordedBeforeMs, timesMs[i]);
        // Samples that share a time keep sharing it: a pause's seam, or a batch split in two.
        if (timesMs[i] == recordedMs && isClockTime(recordedMs))
            timesMs[i] = timesMs[i - 1];
        else
            timesMs[i] = timeLine.place(timesMs[i], arrivals.arrivalOf(i));
    }
    return timeLine;
}

} // namespace vardix::datalogger
