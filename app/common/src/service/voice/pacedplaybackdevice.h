#pragma once

#include "service/voice/boundedpcmqueue.h"

#include <QtCore/QIODevice>
#include <QtCore/QTimer>

#include <functional>

// Audio for playback, handed to the sound device no faster than the device has room for
// it. Qt 6.4's PulseAudio sink takes every write whole, whatever room it has, and the
// sound server queues what it cannot play yet, up to minutes of it: a burst from the voice
// server would play that late. What the device has no room for waits here, up to a bound
// of a few hundred milliseconds beyond which the oldest goes, so playback stays near real
// time and a gap in the network is still bridged.
class PacedPlaybackDevice final : public QIODevice
{
public:
    static constexpr int feedIntervalMs = 5;
    static constexpr qsizetype maxQueuedBytes = 6400; // 200 ms of voice

    // Writes into `sink`, which must outlive this device, at most `room()` bytes at a
    // time; opens for writing.
    PacedPlaybackDevice(QIODevice *sink, std::function<qsizetype()> room, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    // What waits for room in the sink.
    qint64 bytesToWrite() const override { return m_queue.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    void feed();

    QIODevice *m_sink;
    std::function<qsizetype()> m_room;
    BoundedPcmQueue m_queue;
    QTimer m_feedTimer;
};
