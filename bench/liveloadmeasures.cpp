/*
 * Times Qt Quick frames, the lag of the values shown and the GUI thread's busy time against a
 * clock the caller owns, and helps a probe log in and print its figures. FrameTimes and DisplayLag
 * follow a window through synchronisation and swap by direct connections, so their slots can run
 * on a render thread and share their lists with the GUI thread under a mutex. BusyTimePerPeriod
 * instead stands in for the poll function of GLib's default main context. In each of the three,
 * restart() begins a new measurement.
 */
#include "liveloadmeasures.h"

#include "service/telemetry/telemetryclient.h"
#include "view/window/vxquickview.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QEvent>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

FrameTimes::FrameTimes(const QElapsedTimer &clock)
    : m_clock(clock)
{
}

void FrameTimes::watch(QQuickWindow *window)
{
    window->installEventFilter(this);
    // Emitted on the render thread, where there is one, while the GUI thread waits.
    connect(window, &QQuickWindow::afterSynchronizing, this, [this, window] { synchronised(window); },
            Qt::DirectConnection);
    // Direct as well, so that the time is read at the swap and not when a queued call gets its
    // turn.
    connect(window, &QQuickWindow::frameSwapped, this, [this, window] { swapped(window); }, Qt::DirectConnection);
}

// Leaves m_pending alone, so a frame under way at the restart is still counted, with its full
// time.
void FrameTimes::restart()
{
    const QMutexLocker lock(&m_mutex);
    m_polishAndSyncNs.clear();
    m_frameNs.clear();
}

QList<qint64> FrameTimes::polishAndSyncNs() const
{
    const QMutexLocker lock(&m_mutex);
    return m_polishAndSyncNs;
}

QList<qint64> FrameTimes::frameNs() const
{
    const QMutexLocker lock(&m_mutex);
    return m_frameNs;
}

bool FrameTimes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest) {
        const QMutexLocker lock(&m_mutex);
        m_pending[static_cast<QQuickWindow *>(watched)].requestedNs = m_clock.nsecsElapsed();
    }
    return QObject::eventFilter(watched, event);
}

void FrameTimes::synchronised(QQuickWindow *window)
{
    const qint64 now = m_clock.nsecsElapsed();
    // The connection is direct, so this is the emitting thread: another than the application's
    // means a render thread.
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        m_threaded = true;
    const QMutexLocker lock(&m_mutex);
    Pending &pending = m_pending[window];
    if (pending.requestedNs < 0)
        return;
    m_polishAndSyncNs.append(now - pending.requestedNs);
    // Handed on before it is cleared, so the GUI thread can note the next request while this frame
    // is still being drawn. A request at 10 ms, synchronised at 14 and swapped at 22, gives 4 ms
    // here and 12 ms in swapped().
    pending.syncedFrameNs = pending.requestedNs;
    pending.requestedNs = -1;
}

void FrameTimes::swapped(QQuickWindow *window)
{
    const qint64 now = m_clock.nsecsElapsed();
    const QMutexLocker lock(&m_mutex);
    Pending &pending = m_pending[window];
    if (pending.syncedFrameNs < 0)
        return;
    m_frameNs.append(now - pending.syncedFrameNs);
    pending.syncedFrameNs = -1;
}

DisplayLag::DisplayLag(const QElapsedTimer &clock)
    : m_clock(clock)
{
}

void DisplayLag::watch(QQuickWindow *window)
{
    // Both come on the render thread, where there is one; the GUI thread waits during the first.
    connect(window, &QQuickWindow::afterSynchronizing, this, [this, window] { synchronised(window); },
            Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, [this, window] { swapped(window); }, Qt::DirectConnection);
}

void DisplayLag::restart()
{
    const QMutexLocker lock(&m_mutex);
    m_startNs = m_clock.nsecsElapsed();
    m_worstBySecondMs.clear();
    m_frames = 0;
}

qint64 DisplayLag::worstMs() const
{
    return worstOfLastMs(std::numeric_limits<int>::max());
}

qint64 DisplayLag::worstOfLastMs(int seconds) const
{
    const QMutexLocker lock(&m_mutex);
    // Counts back from the last second that has an entry, not from now: of 10 entries the last 3
    // start at index 7. Asking for more than there are starts at 0, which worstMs() relies on.
    const qsizetype from = std::max<qsizetype>(0, m_worstBySecondMs.size() - seconds);
    return m_worstBySecondMs.isEmpty()
        ? 0
        : *std::max_element(m_worstBySecondMs.cbegin() + from, m_worstBySecondMs.cend());
}

qint64 DisplayLag::framesShown() const
{
    const QMutexLocker lock(&m_mutex);
    return m_frames;
}

void DisplayLag::synchronised(QQuickWindow *window)
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        m_threaded = true;
    const QMutexLocker lock(&m_mutex);
    m_syncedMs[window] = m_handedMs;
}

void DisplayLag::swapped(QQuickWindow *window)
{
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const QMutexLocker lock(&m_mutex);
    const qint64 shownMs = m_syncedMs.value(window);
    // Zero means that no stamped values had been handed over when this window last synchronised.
    // The stamp is kept after the swap, so a later frame without newer values counts again,
    // against the same stamp.
    if (shownMs == 0)
        return;
    ++m_frames;
    const qint64 second = (m_clock.nsecsElapsed() - m_startNs) / 1'000'000'000;
    // Seconds without a frame are filled with 0 so that the index stays the second: with 5
    // entries, a frame in second 7 makes 8, of which 5 and 6 hold 0.
    if (m_worstBySecondMs.size() <= second)
        m_worstBySecondMs.resize(second + 1, 0);
    m_worstBySecondMs[second] = std::max(m_worstBySecondMs.at(second), nowMs - shownMs);
}

namespace {

// GLib's poll function gets no user data, so the static timedPoll() finds its object and the
// function it stands in for here.
BusyTimePerPeriod *s_watching = nullptr;
GPollFunc s_originalPoll = nullptr;

} // namespace

BusyTimePerPeriod::BusyTimePerPeriod(qint64 periodNs, const QElapsedTimer &clock)
    : m_periodNs(periodNs)
    , m_clock(clock)
{
    Q_ASSERT(!s_watching);
    // Both pointers are set before the poll function is exchanged, since timedPoll() uses them
    // unchecked; the destructor goes the other way round.
    s_watching = this;
    s_originalPoll = g_main_context_get_poll_func(g_main_context_default());
    g_main_context_set_poll_func(g_main_context_default(), &BusyTimePerPeriod::timedPoll);
}

BusyTimePerPeriod::~BusyTimePerPeriod()
{
    g_main_context_set_poll_func(g_main_context_default(), s_originalPoll);
    s_watching = nullptr;
}

void BusyTimePerPeriod::restart()
{
    m_startNs = m_clock.nsecsElapsed();
    m_waits = 0;
    m_idleNs.clear();
}

QList<qint64> BusyTimePerPeriod::busyNs() const
{
    if (m_waits == 0)
        return {};
    const qint64 complete = (m_clock.nsecsElapsed() - m_startNs) / m_periodNs;
    // Each complete period starts as wholly busy and loses the time waited in it: 130 ms after the
    // restart, periods of 40 ms give 3 entries, and one with 25 ms of waiting comes to 15 ms.
    // m_idleNs may be shorter, when the last periods had no wait, or longer, when it holds the
    // period still running.
    QList<qint64> busy(complete, m_periodNs);
    for (qsizetype period = 0; period < std::min(complete, m_idleNs.size()); ++period)
        busy[period] -= m_idleNs.at(period);
    return busy;
}

int BusyTimePerPeriod::timedPoll(GPollFD *fds, unsigned int count, int timeoutMs)
{
    BusyTimePerPeriod &self = *s_watching;
    const qint64 fromNs = self.m_clock.nsecsElapsed();
    const int result = s_originalPoll(fds, count, timeoutMs);
    // A poll with a timeout of 0 only looks for events and does not wait, so its time stays busy.
    if (timeoutMs != 0) {
        ++self.m_waits;
        self.addIdle(fromNs, self.m_clock.nsecsElapsed());
    }
    return result;
}

// A wait is split between the periods it spans.
void BusyTimePerPeriod::addIdle(qint64 fromNs, qint64 toNs)
{
    // Cuts off time before the restart, which also keeps the period's index from going negative.
    fromNs = std::max(fromNs, m_startNs);
    while (fromNs < toNs) {
        const qint64 period = (fromNs - m_startNs) / m_periodNs;
        // With periods of 40 ms, a wait from 30 to 90 ms adds 10, 40 and 10 ms to periods 0, 1 and
        // 2.
        const qint64 untilNs = std::min(toNs, m_startNs + (period + 1) * m_periodNs);
        if (m_idleNs.size() <= period)
            m_idleNs.resize(period + 1, 0);
        m_idleNs[period] += untilNs - fromNs;
        fromNs = untilNs;
    }
}

namespace vardix::liveload {

void logIn(QuillarcProgram &program, QObject *context, const QString &failure, const std::function<void()> &connected)
{
    TelemetryClient *client = program.services().telemetryClient;
    // exit() has an effect only while the event loop runs, so logIn() is to be called from within
    // it.
    const auto fail = [failure](const QString &reason) {
        printLine(failure + u' ' + reason);
        QCoreApplication::exit(1);
    };
    QObject::connect(client, &TelemetryClient::errorOccurred, context,
                     [fail](const QString &error) { fail(QStringLiteral("telemetry error: ") + error); });
    QObject::connect(client, &TelemetryClient::connectedChanged, context, [connected](bool isConnected) {
        if (isConnected)
            connected();
    });
    QTimer::singleShot(connectTimeoutMs, context, [client, fail] {
        if (!client->connected())
            fail(QStringLiteral("not connected"));
    });
    // Comes last, so that an error or a connection reported during the call already finds its
    // handler.
    client->loginAndConnect();
}

int optionValue(const QStringList &arguments, const QString &name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    // An option that ends the arguments gives the fallback, but one followed by something that is
    // no number gives 0.
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : fallback;
}

void printLine(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    // Standard output into a pipe is buffered in blocks; without the flush the reader could get
    // the line only at exit.
    std::fflush(stdout);
}

int panelsShown(const WindowList &windows)
{
    int shown = 0;
    for (const std::unique_ptr<VxQuickView> &window : windows) {
        // isVisible() is false under a hidden parent too, so a panel in a closed part of the
        // window does not count.
        const auto *panel = window->rootObject()->findChild<QQuickItem *>(QStringLiteral("liveDataPanel"));
        shown += panel && panel->isVisible() && panel->width() > 0 && panel->height() > 0 ? 1 : 0;
    }
    return shown;
}

} // namespace vardix::liveload

double percentile(QList<qint64> values, double percent)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    // For 99 percent of 40 values the rank is ceil(39.6) = 40, index 39. The clamp matters at 0
    // percent, where rank 0 would give index -1.
    const auto rank = qsizetype(std::ceil(percent / 100.0 * double(values.size())));
    return double(values.at(std::clamp<qsizetype>(rank - 1, 0, values.size() - 1)));
}
