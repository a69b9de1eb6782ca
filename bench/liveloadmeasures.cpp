#include "liveloadmeasures.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QThread>
#include <QtQuick/QQuickWindow>

#include <glib.h>

#include <algorithm>
#include <cmath>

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
    connect(window, &QQuickWindow::frameSwapped, this, [this, window] { swapped(window); }, Qt::DirectConnection);
}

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
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        m_threaded = true;
    const QMutexLocker lock(&m_mutex);
    Pending &pending = m_pending[window];
    if (pending.requestedNs < 0)
        return;
    m_polishAndSyncNs.append(now - pending.requestedNs);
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

namespace {

BusyTimePerPeriod *s_watching = nullptr;
GPollFunc s_originalPoll = nullptr;

} // namespace

BusyTimePerPeriod::BusyTimePerPeriod(qint64 periodNs, const QElapsedTimer &clock)
    : m_periodNs(periodNs)
    , m_clock(clock)
{
    Q_ASSERT(!s_watching);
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
    if (timeoutMs != 0) {
        ++self.m_waits;
        self.addIdle(fromNs, self.m_clock.nsecsElapsed());
    }
    return result;
}

// A wait is split between the periods it spans.
void BusyTimePerPeriod::addIdle(qint64 fromNs, qint64 toNs)
{
    fromNs = std::max(fromNs, m_startNs);
    while (fromNs < toNs) {
        const qint64 period = (fromNs - m_startNs) / m_periodNs;
        const qint64 untilNs = std::min(toNs, m_startNs + (period + 1) * m_periodNs);
        if (m_idleNs.size() <= period)
            m_idleNs.resize(period + 1, 0);
        m_idleNs[period] += untilNs - fromNs;
        fromNs = untilNs;
    }
}

double percentile(QList<qint64> values, double percent)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto rank = qsizetype(std::ceil(percent / 100.0 * double(values.size())));
    return double(values.at(std::clamp<qsizetype>(rank - 1, 0, values.size() - 1)));
}
