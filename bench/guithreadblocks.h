#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <set>

// How long the GUI thread is kept from its events, as the benchmarks that flood the
// program measure it: the longest single event handled, and the lateness of a timer due
// every millisecond (a block that no single event shows, as many short events in a row).

// The blocks of the GUI thread since the last restart: the longest, and the seconds
// that held one a person notices.
class BlockRecord
{
public:
    // A block longer than this is one a person notices.
    static constexpr qint64 noticedBlockNs = 100'000'000;

    BlockRecord() { restart(); }

    void restart();
    // A block that has just ended.
    void take(qint64 blockNs);

    double longestMs() const { return double(m_longestNs) / 1e6; }
    int noticedSeconds() const { return int(m_noticedSeconds.size()); }

private:
    QElapsedTimer m_clock;
    qint64 m_longestNs = 0;
    std::set<qint64> m_noticedSeconds;
};

namespace vardix::guithread {

// The record the benchmark's application keeps of the GUI thread's blocks.
BlockRecord &blocks();

} // namespace vardix::guithread

// The benchmark's application, of the kind the code under measure needs: times every
// event the GUI thread handles; an event handled inside another counts with the outer one.
// Events of other threads, which pass here too, hold no window and are not timed.
template <typename Application>
class TimedApplication : public Application
{
public:
    using Application::Application;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0 || QThread::currentThread() != Application::thread())
            return Application::notify(receiver, event);
        ++m_depth;
        QElapsedTimer handling;
        handling.start();
        const bool handled = Application::notify(receiver, event);
        vardix::guithread::blocks().take(handling.nsecsElapsed());
        --m_depth;
        return handled;
    }

private:
    int m_depth = 0; // the GUI thread's only
};

// How late a timer due every millisecond is served by the GUI thread's event loop.
class LatenessProbe : public QObject
{
public:
    explicit LatenessProbe(BlockRecord &blocks);

private:
    static constexpr int intervalMs = 1;

    void probe();

    BlockRecord &m_blocks;
    QTimer m_timer;
    QElapsedTimer m_armed;
};

// Watches the GUI thread of the running TimedApplication for as long as it lives, on its
// record restarted when it starts.
class BlockWatch
{
public:
    BlockWatch();

    const BlockRecord &record() const { return m_record; }

private:
    BlockRecord &m_record;
    const LatenessProbe m_probe;
};
