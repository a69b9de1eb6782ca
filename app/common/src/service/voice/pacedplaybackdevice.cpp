/*
 * Feeds a sink no more than it has room for: writes go into a bounded queue, and feed moves what
 * fits at once, then on a timer until less than a sample is left.
 */
#include "service/voice/pacedplaybackdevice.h"

#include "service/voice/voicecodec.h"

#include <algorithm>
#include <utility>

PacedPlaybackDevice::PacedPlaybackDevice(QIODevice *sink, std::function<qsizetype()> room, QObject *parent)
    : QIODevice(parent)
    , m_sink(sink)
    , m_room(std::move(room))
    , m_queue(maxQueuedBytes, QStringLiteral("Voice playback"))
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    connect(&m_feedTimer, &QTimer::timeout, this, &PacedPlaybackDevice::feed);
}

qint64 PacedPlaybackDevice::readData(char *, qint64)
{
    return -1;
}

qint64 PacedPlaybackDevice::writeData(const char *data, qint64 maxSize)
{
    m_queue.append(QByteArrayView(data, qsizetype(maxSize)));
    feed();
    // Reported as taken in full even when the bound made the queue drop older audio.
    return maxSize;
}

// With room for 641 bytes and 1000 queued, 640 go out and 360 wait for the next tick or write.
void PacedPlaybackDevice::feed()
{
    // Whole samples only: the sink plays what it is given as it comes.
    const qsizetype room = std::min(m_room(), m_queue.size()) / vardix::voice::bytesPerSample
                           * vardix::voice::bytesPerSample;
    if (room > 0) {
        QByteArray piece(room, Qt::Uninitialized);
        m_queue.takeInto(piece.data(), room);
        m_sink->write(piece);
    }
    // The timer runs only while audio waits.
    if (m_queue.size() < vardix::voice::bytesPerSample)
        m_feedTimer.stop();
    else if (!m_feedTimer.isActive())
        m_feedTimer.start(feedIntervalMs);
}
