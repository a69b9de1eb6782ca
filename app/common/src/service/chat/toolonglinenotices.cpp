#include "service/chat/toolonglinenotices.h"

#include <QtCore/QDeadlineTimer>

#include <algorithm>
#include <utility>

TooLongLineNotices::TooLongLineNotices(Clock clock)
    : m_clock(std::move(clock))
{
}

TooLongLineNotices::Clock TooLongLineNotices::steadyClock()
{
    return [] { return QDeadlineTimer::current().deadline(); };
}

bool TooLongLineNotices::tell(const QString &sender)
{
    const qint64 now = m_clock();
    m_told.removeIf([now](const Sender &told) { return now - told.lastLineMs >= quietMs; });
    const auto known = std::find_if(m_told.begin(), m_told.end(),
                                    [&sender](const Sender &told) { return told.name == sender; });
    if (known != m_told.end()) {
        known->lastLineMs = now;
        return false;
    }
    // A peer inventing a name for each line would find room every time a told name fell
    // quiet: the room opens only once no new sender was turned away for a quiet while.
    if (m_told.size() >= maxSenders || (m_lastTurnedAwayMs && now - *m_lastTurnedAwayMs < quietMs)) {
        m_lastTurnedAwayMs = now;
        return false;
    }
    m_told.append({sender, now});
    return true;
}
