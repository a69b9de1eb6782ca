#include "service/datalogger/logtimeline.h"

#include "service/channels/numericcasts.h"

#include <algorithm>
#include <utility>

namespace {

// How far a batch time may run ahead of the time between its arrival and the one
// before: a batch held up on the way arrives together with the next one.
constexpr qint64 greatestLeadMs = 2000;
// How long the batches after a jump must follow the jumped clock before it counts
// as the device's clock.
constexpr qint64 jumpConfirmedAfterMs = 10'000;
// No device clock shows a time beyond the year 10000 (in milliseconds since 1970);
// such a time is a fault, and taking it would leave the line no room to run on.
constexpr TimestampMs latestClockTimeMs = 253'402'300'800'000;

} // namespace

TimestampMs LogTimeLine::place(TimestampMs batchTimeMs, qint64 arrivalMs)
{
    const std::optional<qint64> sinceLastArrivalMs =
        m_lastArrivalMs ? std::optional(std::max<qint64>(vardix::saturatingSub(arrivalMs, *m_lastArrivalMs), 0))
                        : std::nullopt;
    m_lastArrivalMs = arrivalMs;
    TimestampMs logTimeMs = m_lastMs;
    if (std::exchange(m_gapPending, false)) {
        m_offsetBeforeJumpMs.reset();
        m_offsetMs = vardix::saturatingSub(batchTimeMs, m_lastMs);
    } else {
        logTimeMs = vardix::saturatingSub(batchTimeMs, m_offsetMs);
        if (m_offsetBeforeJumpMs && logTimeMs < m_lastMs) {
            // Back to the clock before the jump: the jump was a glitch.
            m_offsetMs = *std::exchange(m_offsetBeforeJumpMs, std::nullopt);
            logTimeMs = vardix::saturatingSub(batchTimeMs, m_offsetMs);
        }
        if (isJump(batchTimeMs, logTimeMs, sinceLastArrivalMs)) {
            logTimeMs = placeAfterJump(batchTimeMs, arrivalMs, sinceLastArrivalMs.value_or(0));
        } else if (logTimeMs < m_lastMs) {
            m_wentBack = true;
            m_offsetMs = vardix::saturatingSub(batchTimeMs, m_lastMs);
            logTimeMs = m_lastMs;
        } else if (m_offsetBeforeJumpMs
                   && vardix::saturatingSub(arrivalMs, m_jumpArrivalMs) >= jumpConfirmedAfterMs) {
            m_offsetBeforeJumpMs.reset();
        }
    }
    m_lastStepMs = vardix::saturatingSub(logTimeMs, m_lastMs);
    m_lastMs = logTimeMs;
    return logTimeMs;
}

bool LogTimeLine::isJump(TimestampMs batchTimeMs, TimestampMs logTimeMs,
                         std::optional<qint64> sinceLastArrivalMs) const
{
    if (batchTimeMs > latestClockTimeMs || batchTimeMs < -latestClockTimeMs)
        return true;
    return sinceLastArrivalMs
           && vardix::saturatingSub(logTimeMs, m_lastMs) > vardix::saturatingAdd(*sinceLastArrivalMs, greatestLeadMs);
}

TimestampMs LogTimeLine::placeAfterJump(TimestampMs batchTimeMs, qint64 arrivalMs, qint64 sinceLastArrivalMs)
{
    m_jumpedAhead = true;
    if (!m_offsetBeforeJumpMs)
        m_offsetBeforeJumpMs = m_offsetMs;
    m_jumpArrivalMs = arrivalMs;
    // One step on, as long as the step before, unless less time passed.
    const TimestampMs stepMs = std::min(m_lastStepMs, vardix::saturatingAdd(sinceLastArrivalMs, greatestLeadMs));
    const TimestampMs logTimeMs = vardix::saturatingAdd(m_lastMs, stepMs);
    m_offsetMs = vardix::saturatingSub(batchTimeMs, logTimeMs);
    return logTimeMs;
}

namespace vardix::datalogger {

LogTimeLine continueTimeLine(std::vector<TimestampMs> &timesMs)
{
    if (timesMs.empty())
        return LogTimeLine();
    LogTimeLine timeLine(timesMs.front());
    // A recording keeps no arrival times; its own times stand in for them, so only a
    // time that no clock shows counts as a jump.
    for (TimestampMs &timeMs : timesMs)
        timeMs = timeLine.place(timeMs, timeMs);
    return timeLine;
}

} // namespace vardix::datalogger
