#pragma once

#include "service/channels/livevalues.h"

#include <vector>

// Turns batch times into log times: the batch time less an offset that grows by
// every pause, so the time line runs on without the pauses' gaps. A batch time
// that goes back (a device restart, a clock step) is treated like a resume, so
// log times never decrease and ordered searches over them stay right.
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

    // The log time of a batch stamped `batchTimeMs`; it becomes the last log time.
    TimestampMs place(TimestampMs batchTimeMs);

    TimestampMs lastTimeMs() const { return m_lastMs; }
    // Whether any batch time went back on this time line.
    bool wentBack() const { return m_wentBack; }

private:
    TimestampMs m_lastMs;
    TimestampMs m_offsetMs = 0;
    bool m_gapPending = false;
    bool m_wentBack = false;
};

namespace vardix::datalogger {

// Puts recorded times on one time line: a time that steps back continues from
// the time before it, as live batches do. Returns whether any stepped back.
bool continueTimeLine(std::vector<TimestampMs> &timesMs);

} // namespace vardix::datalogger
