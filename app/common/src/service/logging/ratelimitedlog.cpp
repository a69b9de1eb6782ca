/*
 * Sends the three severities through one write method, which looks up when the kind was last
 * written and either counts the message or prints it and starts a new interval.
 */
#include "service/logging/ratelimitedlog.h"

#include <QtCore/QDeadlineTimer>

#include <utility>

RateLimitedLog::RateLimitedLog(Clock clock, qint64 intervalMs)
    : m_clock(std::move(clock))
    , m_intervalMs(intervalMs)
{
}

RateLimitedLog::Clock RateLimitedLog::monotonicClock()
{
    return [] { return QDeadlineTimer::current().deadline(); };
}

void RateLimitedLog::debug(const QString &kind, const QString &message)
{
    write(&QMessageLogger::debug, kind, message);
}

void RateLimitedLog::info(const QString &kind, const QString &message)
{
    write(&QMessageLogger::info, kind, message);
}

void RateLimitedLog::warning(const QString &kind, const QString &message)
{
    write(&QMessageLogger::warning, kind, message);
}

void RateLimitedLog::write(Level level, const QString &kind, const QString &message)
{
    const qint64 now = m_clock();
    const auto found = m_kinds.find(kind);
    // The severity plays no part in the key. With an interval of 1000 and a line written at 5000,
    // a message at 5999 is counted and one at 6000 is written.
    if (found != m_kinds.end() && now - found->lastWrittenMs < m_intervalMs) {
        ++found->leftOut;
        return;
    }
    const qint64 leftOut = found != m_kinds.end() ? found->leftOut : 0;
    // Overwrites the entry and its count, so leftOut has to be read before this.
    m_kinds.insert(kind, KindState{now, 0});
    QDebug line = (QMessageLogger().*level)().noquote();
    line << message;
    if (leftOut > 0)
        line << QStringLiteral("(%1 more like this left out)").arg(leftOut);
}
