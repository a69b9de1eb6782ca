#pragma once

#include "service/channels/livevalues.h"

#include <optional>
#include <vector>

// Turns batch times into log times: the batch time less an offset that grows by
// every pause, so the time line runs on without the pauses' gaps. Log times never
// decrease, so ordered searches over them stay right, and a device clock that steps
// or glitches costs the samples after it none of their spacing:
// - a batch time that goes back (a device restart, a clock step) is treated like a
//   resume: the line continues from its last time;
// - a batch time that runs ahead of the time its arrival took by more than network
//   delays explain, or that no clock can show, is a jump: its batch is placed one
//   step after the last, and the line follows the jumped clock from there. Until
//   the following batches confirm the jump, one that returns to the clock before it
//   ends the jump, and the line follows that clock again.
class LogTimeLine
{
public:
    // A time line whose last log time is `lastTimeMs`, without offset.
    explicit LogTimeLine(TimestampMs lastTimeMs = 0)
        : m_lastMs(lastTimeMs)
    {
    }

    // The next batch continues from the last log time, whatever time it carries.
    void resumeAfterPause() { m_gapPending = true; }

    // The log time of a batch stamped `batchTimeMs` that arrived at `arrivalMs` (on
    // a monotonic millisecond clock); it becomes the last log time.
    TimestampMs place(TimestampMs batchTimeMs, qint64 arrivalMs);

    TimestampMs lastTimeMs() const { return m_lastMs; }
    // Whether any batch time went back on this time line.
    bool wentBack() const { return m_wentBack; }
    // Whether any batch time jumped ahead on this time line.
    bool jumpedAhead() const { return m_jumpedAhead; }

private:
    // Whether a batch placed at `logTimeMs` would jump ahead; without a last arrival
    // only a time that no clock shows does.
    bool isJump(TimestampMs batchTimeMs, TimestampMs logTimeMs, std::optional<qint64> sinceLastArrivalMs) const;
    TimestampMs placeAfterJump(TimestampMs batchTimeMs, qint64 arrivalMs, qint64 sinceLastArrivalMs);

    TimestampMs m_lastMs;
    TimestampMs m_offsetMs = 0;
    TimestampMs m_lastStepMs = 0;
    std::optional<qint64> m_lastArrivalMs;
    // While a jump is not yet confirmed: the offset of the clock before it, and when it came.
    std::optional<TimestampMs> m_offsetBeforeJumpMs;
    qint64 m_jumpArrivalMs = 0;
    bool m_gapPending = false;
    bool m_wentBack = false;
    bool m_jumpedAhead = false;
};

namespace vardix::datalogger {

// Puts recorded times on one time line as live batches are put on it. Returns the
// line, which tells whether any time stepped back or jumped ahead.
LogTimeLine continueTimeLine(std::vector<TimestampMs> &timesMs);

} // namespace vardix::datalogger
