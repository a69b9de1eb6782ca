/*
 * Passes audio between two threads through one locked, bounded queue and signals only when audio
 * enters an empty queue; the device turns QIODevice reads and writes into takes and appends.
 */
#include "service/voice/pcmpipe.h"

#include <QtCore/QMutexLocker>

#include <utility>

PcmPipe::PcmPipe(qsizetype maxBytes, QString name, std::function<void()> arrived)
    : m_queue(maxBytes, std::move(name))
    , m_arrived(std::move(arrived))
{
}

void PcmPipe::append(QByteArrayView pcm)
{
    if (pcm.isEmpty())
        return;
    bool wasEmpty = false;
    {
        const QMutexLocker lock(&m_mutex);
        // Checked under the same lock as the append: a take in between could empty the pipe and
        // leave the new audio unannounced.
        wasEmpty = m_queue.size() == 0;
        m_queue.append(pcm);
    }
    // Told outside the lock: the taking side may take at once.
    if (wasEmpty)
        m_arrived();
}

qsizetype PcmPipe::takeInto(char *target, qsizetype maxBytes)
{
    const QMutexLocker lock(&m_mutex);
    return m_queue.takeInto(target, maxBytes);
}

QByteArray PcmPipe::takeAll()
{
    const QMutexLocker lock(&m_mutex);
    QByteArray pcm(m_queue.size(), Qt::Uninitialized);
    m_queue.takeInto(pcm.data(), pcm.size());
    return pcm;
}

PcmPipeDevice::PcmPipeDevice(std::shared_ptr<PcmPipe> pipe, OpenMode mode)
    : m_pipe(std::move(pipe))
{
    // Unbuffered, or QIODevice would read ahead into a buffer of its own, outside the pipe's
    // bound.
    open(mode | QIODevice::Unbuffered);
}

qint64 PcmPipeDevice::readData(char *data, qint64 maxSize)
{
    return m_pipe->takeInto(data, qsizetype(maxSize));
}

qint64 PcmPipeDevice::writeData(const char *data, qint64 maxSize)
{
    m_pipe->append(QByteArrayView(data, qsizetype(maxSize)));
    return maxSize;
}
