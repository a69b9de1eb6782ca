#include "service/voice/polledcapturedevice.h"

PolledCaptureDevice::PolledCaptureDevice(QIODevice *source, QObject *parent)
    : QIODevice(parent)
    , m_source(source)
    , m_backlog(maxBacklogBytes, QStringLiteral("Voice capture"))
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
    return m_backlog.takeInto(data, qsizetype(maxSize));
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
    return true;
}
