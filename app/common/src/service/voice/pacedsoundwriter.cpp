#include "service/voice/pacedsoundwriter.h"

#include <QtCore/QIODevice>

#include <algorithm>
#include <utility>

PacedSoundWriter::PacedSoundWriter(QIODevice *output, std::function<qsizetype()> room, qsizetype frameBytes)
    : m_output(output)
    , m_room(std::move(room))
    , m_frameBytes(std::max<qsizetype>(frameBytes, 1))
{
    QObject::connect(&m_feedTimer, &QTimer::timeout, &m_feedTimer, [this] { feed(); });
}

void PacedSoundWriter::write(const QByteArray &sound)
{
    m_sound = sound;
    m_end = sound.size() / m_frameBytes * m_frameBytes;
    m_handedOver = 0;
    feed();
}

void PacedSoundWriter::feed()
{
    // Up to a frame's end: a part of a frame that the output took is followed by the rest
    // of that frame, so the channels keep their places.
    const qsizetype until = (m_handedOver + std::min(m_room(), waitingBytes())) / m_frameBytes * m_frameBytes;
    if (until > m_handedOver) {
        const qint64 taken = m_output->write(m_sound.constData() + m_handedOver, until - m_handedOver);
        m_handedOver += qsizetype(std::max<qint64>(taken, 0));
    }
    // The timer runs only while sound waits.
    if (waitingBytes() == 0)
        m_feedTimer.stop();
    else if (!m_feedTimer.isActive())
        m_feedTimer.start(feedIntervalMs);
}
