#include "service/voice/polledcapturedevice.h"

#include <algorithm>
#include <cstring>

PolledCaptureDevice::PolledCaptureDevice(QIODevice *source, QObject *parent)
    : QIODevice(parent)
    , m_source(source)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    connect(&m_pollTimer, &QTimer::timeout, this, &PolledCaptureDevice::poll);
    m_pollTimer.start(pollIntervalMs);
}

qint64 PolledCaptureDevice::bytesAvailable() const
{
    // The source is not asked: Qt 6.4's PulseAudio source answers without locking its
    // sound server connection, which can abort the program.
    return m_backlog.size() + QIODevice::bytesAvailable();
}

qint64 PolledCaptureDevice::readData(char *data, qint64 maxSize)
{
    takeFromSource();
    const qsizetype bytes = qsizetype(std::min<qint64>(maxSize, m_backlog.size()));
    std::memcpy(data, m_backlog.constData(), size_t(bytes));
    m_backlog.remove(0, bytes);
    return bytes;
}

qint64 PolledCaptureDevice::writeData(const char *, qint64)
{
    return -1;
}

void PolledCaptureDevice::poll()
{
    if (takeFromSource())
        emit readyRead();
}

bool PolledCaptureDevice::takeFromSource()
{
    const QByteArray arrived = m_source->readAll();
    if (arrived.isEmpty())
        return false;
    m_backlog.append(arrived);
    if (m_backlog.size() > maxBacklogBytes)
        m_backlog.remove(0, (m_backlog.size() - maxBacklogBytes + 1) / 2 * 2);
    return true;
}
