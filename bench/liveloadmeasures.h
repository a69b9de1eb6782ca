#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>

#include <atomic>

class QQuickWindow;
struct _GPollFD;

// The frames of Qt Quick windows, each timed from the GUI thread taking up the window's
// update request (polishing begins): to the end of the scene graph's synchronisation,
// when the GUI thread is free again, and to the frame's swap. Works with the threaded and
// the basic render loop; a synchronisation that draws nothing gives no frame time.
class FrameTimes : public QObject
{
public:
    explicit FrameTimes(const QElapsedTimer &clock);

    void watch(QQuickWindow *window);
    // Forgets what was noted so far.
    void restart();

    QList<qint64> polishAndSyncNs() const;
    QList<qint64> frameNs() const;
    // Whether the windows synchronise on a render thread of their own.
    bool threaded() const { return m_threaded; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Pending
    {
        qint64 requestedNs = -1; // polishing began, not yet synchronised
        qint64 syncedFrameNs = -1; // when the synchronised frame's polishing began
    };

    void synchronised(QQuickWindow *window);
    void swapped(QQuickWindow *window);

    const QElapsedTimer &m_clock;
    mutable QMutex m_mutex;
    QHash<QQuickWindow *, Pending> m_pending;
    QList<qint64> m_polishAndSyncNs;
    QList<qint64> m_frameNs;
    std::atomic<bool> m_threaded = false;
};

// The time the GUI thread is busy, summed per period of fixed length: all but the time
// it waits for events in the poll of its event loop, which runs on GLib's default main
// context (as Qt's on Linux does unless QT_NO_GLIB is set). Waiting for the render thread
// to synchronise counts as busy. One at a time.
class BusyTimePerPeriod
{
public:
    BusyTimePerPeriod(qint64 periodNs, const QElapsedTimer &clock);
    ~BusyTimePerPeriod();

    BusyTimePerPeriod(const BusyTimePerPeriod &) = delete;
    BusyTimePerPeriod &operator=(const BusyTimePerPeriod &) = delete;

    // Starts the first period now.
    void restart();
    // The complete periods so far; nothing when the event loop never waited in the poll
    // watched, as when it runs no GLib main context.
    QList<qint64> busyNs() const;

private:
    // GLib's poll function type.
    static int timedPoll(_GPollFD *fds, unsigned int count, int timeoutMs);
    void addIdle(qint64 fromNs, qint64 toNs);

    const qint64 m_periodNs;
    const QElapsedTimer &m_clock;
    qint64 m_startNs = 0;
    qint64 m_waits = 0;
    QList<qint64> m_idleNs;
};

// The value below which `percent` of the values lie (nearest rank); 0 without values.
double percentile(QList<qint64> values, double percent);
