#pragma once

#include "service/channels/livevalues.h"

#include <optional>
#include <vector>

// Turns batch times into log times: the batch time less an offset that grows by
// every pause, so the time line runs on without the pauses' gaps. Log times
// increase from batch to batch (only the first batch after a pause shares the
// last one's time), so ordered searches over them stay right.
//
// A device clock cannot always be trusted: it steps back at a restart, glitches
// ahead, stops, or a bridge interleaves two clocks or scatters the times. A
// batch keeps its own time while that agrees with when it arrived, give or take
// a second, or comes after the last one as late as a stalled connection holds
// batches up; otherwise it is placed by its arrival, so the line
// spans the session's real duration whatever the clock did. A clock that
// disagrees the same way for a while has been set anew: the line follows it
// from there on.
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
    // a millisecond clock that never steps back); it becomes the last log time.
    TimestampMs place(TimestampMs batchTimeMs, qint64 arrivalMs);

    TimestampMs lastTimeMs() const { return m_lastMs; }
    // Whether any batch time went back on this time line.
    bool wentBack() const { return m_wentBack; }
    // Whether any batch was placed by its arrival instead of its own time.
    bool placedByArrival() const { return m_placedByArrival; }

private:
    // A clock the batches have disagreed with the line by the same amount since `sinceMs`.
    struct NewClock
    {
        qint64 aheadOfArrivalMs;
        qint64 sinceMs;
    };

    TimestampMs startLine(TimestampMs batchTimeMs, qint64 arrivalMs, TimestampMs logTimeMs);
    TimestampMs placeOnLine(TimestampMs batchTimeMs, qint64 arrivalMs);
    // Where the arrival puts a batch on the line.
    TimestampMs arrivalLogTime(qint64 arrivalMs) const;
    void settleArrivalToLog(qint64 arrivalMs, TimestampMs logTimeMs);
    // Whether the batch confirms a clock the batches have disagreed with the line by the same amount.
    bool followNewClock(TimestampMs batchTimeMs, qint64 arrivalMs);

    TimestampMs m_lastMs;
    // Log time less batch time: set by the first batch of a line, by a pause and by a new clock.
    TimestampMs m_offsetMs = 0;
    bool m_offsetKnown = false;
    // Log time less arrival time of the batches that came quickest, lately.
    std::optional<qint64> m_arrivalToLogMs;
    qint64 m_lastArrivalMs = 0;
    std::optional<NewClock> m_newClock;
    bool m_gapPending = false;
    bool m_wentBack = false;
    bool m_placedByArrival = false;
};

namespace vardix::datalogger {

// Puts recorded times on one time line as live batches are put on it. A
// recording keeps no arrival times: its own typical spacing stands in for the
// steps that contradict the rest, so a short glitch is bridged while a gap the
// times stay behind, a sleep of the machine, is kept. Returns the line, which
// tells whether any time went back or was set aside.
LogTimeLine continueTimeLine(std::vector<TimestampMs> &timesMs);

} // namespace vardix::datalogger
