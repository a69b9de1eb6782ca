#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>

class QQuickWindow;

// Notes when every Qt Quick window of the application swaps its first frame, including
// windows that are created, shown and drawn inside one call: it watches the application's
// events and hooks each window as it is first exposed, before anything is drawn.
class FirstFrameWatch : public QObject
{
    Q_OBJECT

public:
    // Installs itself on the application; `clock` times the frames.
    explicit FirstFrameWatch(const QElapsedTimer &clock);
    ~FirstFrameWatch() override;

    // Windows whose first frame has been swapped, in that order, with the clock's readings
    // when each was first exposed and when its first frame was swapped.
    struct Frame
    {
        QQuickWindow *window;
        qint64 exposedNs;
        qint64 swappedNs;
    };
    QList<Frame> frames() const;
    bool swapped(const QQuickWindow *window) const;

signals:
    // On the GUI thread, after the frame was noted.
    void firstFrameSwapped(QQuickWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void noteFrame(QQuickWindow *window);

    const QElapsedTimer &m_clock;
    mutable QMutex m_mutex;
    QHash<QQuickWindow *, qint64> m_exposed;
    QList<Frame> m_frames;
};
