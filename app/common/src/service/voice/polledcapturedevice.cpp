#include "service/voice/polledcapturedevice.h"

#include <QtCore/QDeadlineTimer>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The most one take reads: a minute of voice, more than a source keeps for its reader, so
// that a take leaves the newest audio here.
constexpr qint64 maxTakeBytes = 60 * 32000;

} // namespace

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
    // What a source announces is taken at once, what it does not on the next poll.
    connect(m_source, &QIODevice::readyRead, this, &PolledCaptureDevice::poll);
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
    // In pieces, so that what the backlog has no room for costs no memory, and up to a
    // bound, so that a source that never runs dry (a broken driver) does not hold this
    // thread without end: the rest is taken next time.
    std::array<char, 16 * 1024> piece;
    qint64 arrived = 0;
    while (arrived < maxTakeBytes) {
        const qint64 read = m_source->read(piece.data(), std::min<qint64>(piece.size(), maxTakeBytes - arrived));
        if (read <= 0)
            break;
        m_backlog.append(QByteArrayView(piece.data(), read));
        arrived += read;
    }
    if (arrived == 0)
        return false;
    m_takenBytes += arrived;
    m_captureClock.handedOver(m_clock(), m_takenBytes);
    return true;
}
