#pragma once

#include "service/channels/livevalues.h"

#include <optional>
#include <vector>

// What a time line did to times it could not keep, for the user to be told.
struct TimeLineMends
{
    // Some time went back.
    bool wentBack = false;
    // Some samples were placed by their arrival, or a recording's usual spacing, instead of their own time.
    bool placedByArrival = false;
    // A recording's clock stood still longer than its spacing explains: those samples were spread at that spacing.
    bool spreadStandstill = false;
};

// Turns batch times into log times: the batch time less an offset that grows by
// every pause, so the time line runs on without the pauses' gaps. Log times
// never decrease from batch to batch, so ordered searches over them stay right;
// batches share a time only when they were sent with one (a coarse clock, an
// update sent as several frames) or when the first batch after a pause takes up
// the last one's time.
//
// A device clock cannot always be trusted: it steps back at a restart, glitches
// ahead, stops, or a bridge interleaves two clocks or scatters the times. A
// batch keeps its own time while that agrees with when it arrived, give or take
// a second, and does not go back, or comes after the last one as late as a
// stalled connection holds batches up; otherwise it is placed by its arrival, so
// the line spans the session's real duration whatever the clock did. A clock
// that disagrees the same way for a while has been set anew: the line follows
// it from there on.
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
    // As place(), for a batch whose time is known to be wrong: its arrival alone
    // places it, which the caller tells of.
    TimestampMs placeByArrival(qint64 arrivalMs);

    TimestampMs lastTimeMs() const { return m_lastMs; }
    // Whether the batch placed last kept its own time.
    bool keptLastTime() const { return m_keptLastTime; }
    // What the batches placed so far had mended (never a standstill spread).
    const TimeLineMends &mends() const { return m_mends; }

private:
    // A clock the batches have disagreed with the line by the same amount since `sinceMs`.
    struct NewClock
    {
        qint64 aheadOfArrivalMs;
        qint64 sinceMs;
    };

    // Places a batch whose time is `batchTimeMs`, or none a clock shows.
    TimestampMs placeBatch(std::optional<TimestampMs> batchTimeMs, qint64 arrivalMs);
    TimestampMs startLine(std::optional<TimestampMs> batchTimeMs, qint64 arrivalMs, bool afterPause);
    TimestampMs placeOnLine(std::optional<TimestampMs> batchTimeMs, qint64 arrivalMs);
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
    // The arrival of the batch that last settled the one above.
    qint64 m_settledArrivalMs = 0;
    std::optional<NewClock> m_newClock;
    bool m_gapPending = false;
    bool m_keptLastTime = false;
    TimeLineMends m_mends;
};

namespace vardix::datalogger {

// Puts recorded times on one time line as live batches are put on it, so that a
// recording saved from the live line loads as it was. A recording keeps no
// arrival times: its own usual spacing stands in for the steps that contradict
// the rest, so a short glitch is bridged while a gap the times stay behind, a
// sleep of the machine, is kept. Knowing what comes later, it starts the line at
// the first time the following ones bear out, not at a wrong first one, and
// spreads a run of one time that lasts far longer than the clock's step explains
// (a clock that stood still), while a coarse clock's short runs keep their time.
// Returns what was mended.
TimeLineMends continueTimeLine(std::vector<TimestampMs> &timesMs);

} // namespace vardix::datalogger
