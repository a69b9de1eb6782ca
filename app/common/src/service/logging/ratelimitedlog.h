#pragma once

#include <QtCore/QDebug>
#include <QtCore/QHash>
#include <QtCore/QString>

#include <functional>

// Keeps a flood of like messages out of the log. Of each kind of message at most one
// is written per interval (a second unless told otherwise); the others of that kind
// are counted, and the next one written says how many were left out since the last.
//
// Meant for messages that a peer or a file can provoke at will: unreadable frames,
// dropped packets, refused lines. One instance serves every kind of one object.
// A kind is a fixed name chosen in the code, never text from outside: every kind
// used is remembered for the life of the instance.
class RateLimitedLog
{
public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;

    static constexpr qint64 defaultIntervalMs = 1000;

    explicit RateLimitedLog(Clock clock = monotonicClock(), qint64 intervalMs = defaultIntervalMs);

    // Each writes `message` with Qt's message macro of that level, unless a message of
    // the same kind was written less than the interval ago: then it is only counted.
    void debug(const QString &kind, const QString &message);
    void info(const QString &kind, const QString &message);
    void warning(const QString &kind, const QString &message);

    static Clock monotonicClock();

private:
    struct KindState
    {
        qint64 lastWrittenMs = 0;
        qint64 leftOut = 0;
    };

    using Level = QDebug (QMessageLogger::*)() const;

    void write(Level level, const QString &kind, const QString &message);

    Clock m_clock;
    qint64 m_intervalMs;
    QHash<QString, KindState> m_kinds;
};
