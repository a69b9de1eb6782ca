#include "service/voice/polledcapturedevice.h"

#include <QtCore/QDeadlineTimer>

#include <algorithm>
#include <utility>

PolledCaptureDevice::PolledCaptureDevice(QIODevice *source, QObject *parent)
    : PolledCaptureDevice(source, [] { return QDeadlineTimer::current().deadline(); }, parent)
{
}

PolledCaptureDevice::PolledCaptureDevice(QIODevice *source, Clock clock, QObject *parent)
    : QIODevice(parent)
    , m_source(source)
    , m_backlog(maxBacklogBytes, QStringLiteral("Voice capture"))
    , m_clock(std::move(clock))
    , m_captureClock(m_clock())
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

qint64 PolledCaptureDevice::capturePosition() const
{
    return m_readBytes + m_backlog.size() + m_captureClock.notHandedOver(m_clock());
}

qint64 PolledCaptureDevice::readData(char *data, qint64 maxSize)
{
    takeFromSource();
    const qsizetype read = m_backlog.takeInto(data, qsizetype(maxSize));
    m_readBytes += read;
    return read;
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
    m_takenBytes += arrived.size();
    m_captureClock.handedOver(m_clock(), m_takenBytes);
    return true;
}
