#include "service/voice/polledcapturedevice.h"

#include "service/voice/audioendpoints.h"
#include "service/voice/voicecodec.h"

#include <algorithm>

PolledCaptureDevice::PolledCaptureDevice(QIODevice *source, QObject *parent)
    : QIODevice(parent)
    , m_source(source)
    , m_backlog(maxBacklogBytes, QStringLiteral("Voice capture"))
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    connect(&m_pollTimer, &QTimer::timeout, this, &PolledCaptureDevice::poll);
    m_pollTimer.start(pollIntervalMs);
    // The source captures from its start on, before it hands anything over.
    m_sinceTaken.start();
}

qint64 PolledCaptureDevice::bytesAvailable() const
{
    // The source is not asked: Qt 6.4's PulseAudio source answers without locking its
    // sound server connection, which can abort the program.
    return m_backlog.size() + QIODevice::bytesAvailable();
}

qint64 PolledCaptureDevice::capturePosition(qint64 sourceProcessedBytes) const
{
    constexpr qint64 bytesPerSecond = vardix::voice::sampleRate * vardix::voice::bytesPerSample;
    const qint64 silentMs = std::min<qint64>(m_sinceTaken.elapsed(), AudioEndpoints::longestCaptureHandOverMs);
    // Whole samples, as the source hands them over.
    const qint64 capturedSince = silentMs * bytesPerSecond / 1000 / vardix::voice::bytesPerSample *
                                 vardix::voice::bytesPerSample;
    const qint64 notHandedOver = std::max(sourceProcessedBytes - m_takenBytes, capturedSince);
    return m_readBytes + m_backlog.size() + notHandedOver;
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
    m_sinceTaken.start();
    return true;
}
