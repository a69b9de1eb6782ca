#pragma once

#include "service/voice/boundedpcmqueue.h"
#include "service/voice/captureclock.h"

#include <QtCore/QIODevice>
#include <QtCore/QTimer>

#include <functional>

// Captured audio announced as it arrives. A capture device may hand out audio in small
// pieces as soon as it has them and still announce it only now and then: Qt 6.4's
// PulseAudio source, whatever buffer size it was given, signals readyRead only every
// 125 ms, while a read finds a new 10 ms piece ready every 10 ms.
// This device reads its source on a short timer instead, and whenever the source does
// announce audio, and announces what came. A read
// first fetches what the source has by then, so a reader that needs the latest audio now
// (the end of a push-to-talk burst) gets it without waiting for the timer.
// It also tells how far capture has got at any instant, for a reader that places what it
// reads in time.
class PolledCaptureDevice final : public QIODevice
{
public:
    static constexpr int pollIntervalMs = 5;
    // Audio kept for a reader that does not read: 5 s of voice, more than a source hands
    // over at once (some capture in blocks of 2 s); older audio goes first.
    static constexpr qsizetype maxBacklogBytes = 5 * 32000;

    // Milliseconds on a clock that never steps back.
    using Clock = std::function<qint64()>;

    // Reads `source`, which must outlive this device; opens for reading. Capture is placed
    // in time by `clock`.
    explicit PolledCaptureDevice(QIODevice *source, QObject *parent = nullptr);
    PolledCaptureDevice(QIODevice *source, Clock clock, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

    // How far capture has got at this instant, in bytes of this device's stream: what was
    // read and what waits here, and beyond that what the source has captured and not
    // handed over yet, as the CaptureClock of its hand-overs tells.
    qint64 capturePosition() const;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    void poll();
    // Moves what the source has into the backlog; true when anything came.
    bool takeFromSource();

    QIODevice *m_source;
    BoundedPcmQueue m_backlog;
    qint64 m_takenBytes = 0;  // from the source
    qint64 m_readBytes = 0;   // by this device's readers
    Clock m_clock;
    CaptureClock m_captureClock;
    QTimer m_pollTimer;
};
