/*
 * Times each Qt Quick window's first expose and first frame swap. eventFilter() sees the expose
 * and hooks the window; noteFrame() then records the swap, possibly on the render thread, and
 * queues firstFrameSwapped to this object's thread. m_mutex guards m_exposed and m_frames across
 * both threads.
 */
#include "firstframewatch.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtQuick/QQuickWindow>

// The clock is held by reference and must outlive this object; the application must already exist.
FirstFrameWatch::FirstFrameWatch(const QElapsedTimer &clock)
    : m_clock(clock)
{
    QCoreApplication::instance()->installEventFilter(this);
}

FirstFrameWatch::~FirstFrameWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

QList<FirstFrameWatch::Frame> FirstFrameWatch::frames() const
{
    const QMutexLocker lock(&m_mutex);
    return m_frames;
}

bool FirstFrameWatch::swapped(const QQuickWindow *window) const
{
    const QMutexLocker lock(&m_mutex);
    return std::any_of(m_frames.cbegin(), m_frames.cend(), [window](const Frame &frame) { return frame.window == window; });
}

bool FirstFrameWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose) {
        auto *window = qobject_cast<QQuickWindow *>(watched);
        const QMutexLocker lock(&m_mutex);
        // Later exposes are skipped, so that a window is connected once and keeps its first
        // reading.
        if (window && !m_exposed.contains(window)) {
            m_exposed.insert(window, m_clock.nsecsElapsed());
            // Frames may be swapped on the render thread: noted there, announced here.
            connect(window, &QQuickWindow::frameSwapped, this, [this, window] { noteFrame(window); },
                    Qt::DirectConnection);
            connect(window, &QObject::destroyed, this, [this, window] {
                const QMutexLocker lock(&m_mutex);
                // Otherwise a later window at the same address would count as exposed and never be
                // hooked.
                m_exposed.remove(window);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameWatch::noteFrame(QQuickWindow *window)
{
    {
        const QMutexLocker lock(&m_mutex);
        // Called at every swap, so a window already noted returns here before anything is
        // announced again.
        for (const Frame &frame : std::as_const(m_frames)) {
            if (frame.window == window)
                return;
        }
        m_frames.append({window, m_exposed.value(window), m_clock.nsecsElapsed()});
    }
    QMetaObject::invokeMethod(this, [this, window] { emit firstFrameSwapped(window); }, Qt::QueuedConnection);
}
