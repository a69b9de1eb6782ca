#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <algorithm>

// The longest time the event loop did not turn, measured by a timer that asks
// to run every few milliseconds.
class LoopWatch
{
public:
    LoopWatch()
    {
        m_ticks.setTimerType(Qt::PreciseTimer);
        m_ticks.setInterval(5);
        QObject::connect(&m_ticks, &QTimer::timeout, [this] {
            const qint64 nowMs = m_clock.elapsed();
            m_longestGapMs = std::max(m_longestGapMs, nowMs - m_lastTickMs);
            m_lastTickMs = nowMs;
            ++m_turns;
        });
        m_clock.start();
        m_ticks.start();
    }

    // Forgets what came before, after a tick.
    bool restart()
    {
        const qint64 turns = m_turns;
        if (!QTest::qWaitFor([&] { return m_turns > turns; }, 10000))
            return false;
        m_longestGapMs = 0;
        m_turns = 0;
        return true;
    }
    // Counts what came until now, after one more tick.
    bool settle()
    {
        const qint64 turns = m_turns;
        return QTest::qWaitFor([&] { return m_turns > turns; }, 10000);
    }

    qint64 longestGapMs() const { return m_longestGapMs; }
    qint64 turns() const { return m_turns; }

private:
    QTimer m_ticks;
    QElapsedTimer m_clock;
    qint64 m_lastTickMs = 0;
    qint64 m_longestGapMs = 0;
    qint64 m_turns = 0;
};
