#include "service/datalogger/logtimeline.h"

#include "service/channels/numericcasts.h"

TimestampMs LogTimeLine::place(TimestampMs batchTimeMs)
{
    if (m_gapPending) {
        m_gapPending = false;
        m_offsetMs = vardix::saturatingSub(batchTimeMs, m_lastMs);
    }
    TimestampMs logTimeMs = vardix::saturatingSub(batchTimeMs, m_offsetMs);
    if (logTimeMs < m_lastMs) {
        m_wentBack = true;
        m_offsetMs = vardix::saturatingSub(batchTimeMs, m_lastMs);
        logTimeMs = m_lastMs;
    }
    m_lastMs = logTimeMs;
    return logTimeMs;
}

namespace vardix::datalogger {

bool continueTimeLine(std::vector<TimestampMs> &timesMs)
{
    if (timesMs.empty())
        return false;
    LogTimeLine timeLine(timesMs.front());
    for (TimestampMs &timeMs : timesMs)
        timeMs = timeLine.place(timeMs);
    return timeLine.wentBack();
}

} // namespace vardix::datalogger
