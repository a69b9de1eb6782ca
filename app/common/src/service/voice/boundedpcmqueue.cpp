/*
 * Holds PCM in one byte array: append adds at the back and trims the front, takeInto copies from
 * the front and removes. The dropped count links the two, so one warning covers a whole run of
 * drops.
 */
#include "service/voice/boundedpcmqueue.h"

#include "service/voice/voicecodec.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

qint64 milliseconds(qsizetype bytes)
{
    // At 16 kHz and two bytes a sample, 3200 bytes give 100 ms.
    return qint64(bytes) * 1000 / (vardix::voice::sampleRate * vardix::voice::bytesPerSample);
}

} // namespace

BoundedPcmQueue::BoundedPcmQueue(qsizetype maxBytes, QString name)
    : m_maxBytes(maxBytes / vardix::voice::bytesPerSample * vardix::voice::bytesPerSample)
    , m_name(std::move(name))
{
}

void BoundedPcmQueue::append(QByteArrayView pcm)
{
    m_pcm.append(pcm);
    const qsizetype excess = m_pcm.size() - m_maxBytes;
    if (excess <= 0)
        return;
    // Rounded up to whole samples: an excess of 3 bytes drops 4, keeping the rest aligned and
    // within the bound.
    const qsizetype dropped = (excess + vardix::voice::bytesPerSample - 1) / vardix::voice::bytesPerSample
                              * vardix::voice::bytesPerSample;
    if (m_droppedBytes == 0)
        qWarning().noquote() << m_name << "fell behind by more than" << milliseconds(m_maxBytes)
                             << "ms: dropping the oldest audio";
    m_pcm.remove(0, dropped);
    m_droppedBytes += dropped;
}

qsizetype BoundedPcmQueue::takeInto(char *target, qsizetype maxBytes)
{
    const qsizetype bytes = std::min(maxBytes, m_pcm.size());
    std::memcpy(target, m_pcm.constData(), size_t(bytes));
    m_pcm.remove(0, bytes);
    // Only a full drain ends a run of drops; a partial take keeps the count.
    if (m_pcm.isEmpty() && m_droppedBytes > 0) {
        qInfo().noquote() << m_name << "caught up:" << milliseconds(m_droppedBytes)
                          << "ms of the oldest audio were dropped";
        m_droppedBytes = 0;
    }
    return bytes;
}
