#pragma once

#include "mainwindows.h"
#include "quillarcprogram.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <algorithm>
#include <atomic>
#include <functional>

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

// How far the values the windows show are behind the sender's clock: when a window
// synchronises its scene, the newest stamp the views had been given then is noted, and
// when that frame is swapped onto the screen its lag is the wall clock minus that stamp.
// Kept as the worst lag of each second since the last restart.
class DisplayLag : public QObject
{
public:
    explicit DisplayLag(const QElapsedTimer &clock);

    void watch(QQuickWindow *window);
    // Forgets what was noted so far.
    void restart();
    // The views have been given values stamped `timestampMs` (milliseconds since the
    // epoch); called on the GUI thread.
    void handed(qint64 timestampMs) { m_handedMs = std::max(m_handedMs.load(), timestampMs); }

    qint64 worstMs() const;
    // The worst lag of the last `seconds` seconds noted.
    qint64 worstOfLastMs(int seconds) const;
    qint64 framesShown() const;
    // Whether the windows synchronise on a render thread of their own.
    bool threaded() const { return m_threaded; }

private:
    void synchronised(QQuickWindow *window);
    void swapped(QQuickWindow *window);

    const QElapsedTimer &m_clock;
    std::atomic<qint64> m_handedMs = 0;
    std::atomic<bool> m_threaded = false;
    mutable QMutex m_mutex;
    qint64 m_startNs = 0;
    QHash<QQuickWindow *, qint64> m_syncedMs; // the stamp each window's pending frame shows
    QList<qint64> m_worstBySecondMs;
    qint64 m_frames = 0;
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

// What the probes built from the program's composition root share.
namespace vardix::liveload {

// How long a probe waits for the telemetry client to connect.
inline constexpr int connectTimeoutMs = 15000;

// Logs the program's telemetry client in with the stored settings, as File > Connect
// does, and runs `connected` (on `context`) once it is connected. A telemetry error, or no
// connection within connectTimeoutMs, tells `failure` and the reason and ends the program with 1.
void logIn(QuillarcProgram &program, QObject *context, const QString &failure, const std::function<void()> &connected);
// The number after the option `name` among the arguments, or `fallback`.
int optionValue(const QStringList &arguments, const QString &name, int fallback);
// Tells `line` on standard output at once, for the benchmark that reads it.
void printLine(const QString &line);
// How many windows have their live value panel in place, with room, in the open drawer.
int panelsShown(const WindowList &windows);

} // namespace vardix::liveload

// The value below which `percent` of the values lie (nearest rank); 0 without values.
double percentile(QList<qint64> values, double percent);
