#pragma once

#include "service/voice/boundedpcmqueue.h"

#include <QtCore/QIODevice>
#include <QtCore/QTimer>

// Captured audio announced as it arrives. A capture device may hand out audio in small
// pieces as soon as it has them and still announce it only now and then: Qt 6.4's
// PulseAudio source, whatever buffer size it was given, signals readyRead only every
// 125 ms, while a read finds a new 10 ms piece ready every 10 ms.
// This device reads its source on a short timer instead and announces what came. A read
// first fetches what the source has by then, so a reader that needs the latest audio now
// (the end of a push-to-talk burst) gets it without waiting for the timer.
class PolledCaptureDevice final : public QIODevice
{
public:
    static constexpr int pollIntervalMs = 5;
    // Audio kept for a reader that does not read: 5 s of voice, more than a source hands
    // over at once (some capture in blocks of 2 s); older audio goes first.
    static constexpr qsizetype maxBacklogBytes = 5 * 32000;

    // Reads `source`, which must outlive this device; opens for reading.
    explicit PolledCaptureDevice(QIODevice *source, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    void poll();
    // Moves what the source has into the backlog; true when anything came.
    bool takeFromSource();

    QIODevice *m_source;
    BoundedPcmQueue m_backlog;
    QTimer m_pollTimer;
};
