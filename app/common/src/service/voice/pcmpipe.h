#pragma once

#include "service/voice/boundedpcmqueue.h"

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>
#include <QtCore/QMutex>

#include <functional>
#include <memory>

// 16-bit voice audio handed from one thread to another: one side appends, the other
// takes, up to a bound beyond which the oldest goes. Each side holds the pipe's lock only
// while it copies audio in or out (and, when audio is dropped, while that is logged), never
// while it waits for the sound server, so neither waits for the other longer than that.
class PcmPipe
{
public:
    // `arrived` is called on the appending thread whenever audio goes into an empty pipe,
    // to tell the taking side, which is to take all there is each time it is told.
    PcmPipe(qsizetype maxBytes, QString name, std::function<void()> arrived);

    void append(QByteArrayView pcm);
    // Moves up to `maxBytes` from the front into `target`; returns how many.
    qsizetype takeInto(char *target, qsizetype maxBytes);
    QByteArray takeAll();

private:
    QMutex m_mutex;
    BoundedPcmQueue m_queue; // guarded by m_mutex
    const std::function<void()> m_arrived;
};

// The end of a pipe that a thread uses as a device: reading takes from the pipe, writing
// appends to it.
class PcmPipeDevice final : public QIODevice
{
public:
    PcmPipeDevice(std::shared_ptr<PcmPipe> pipe, OpenMode mode);

    bool isSequential() const override { return true; }
    // Tells the reader that audio arrived.
    void announceArrival() { emit readyRead(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    const std::shared_ptr<PcmPipe> m_pipe;
};
