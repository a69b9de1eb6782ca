#pragma once

#include "service/voice/voicecodec.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <concepts>
#include <utility>

// Cuts captured PCM into whole voice frames and keeps the most recent 150 ms of capture,
// from which a push-to-talk burst starts with what was spoken just before the key went
// down (the pre-roll), as far as it was captured before the chunk about to be framed.
class CaptureFramer
{
public:
    static constexpr int historyBytes = 2400 * vardix::voice::bytesPerSample; // 150 ms

    CaptureFramer();

    // `take` sends one frame and returns false when it could not: the frames after it in
    // the same pass are then dropped too.

    // Starts a burst: drops whatever an earlier burst left pending, then frames the
    // `length` bytes of history that begin `back` bytes before its newest, as frameChunk
    // does (0 <= length <= back <= historyBytes).
    template<std::predicate<QByteArrayView> Take>
    void startBurst(qsizetype back, qsizetype length, Take &&take);

    // Appends the chunk to the pending audio and hands every whole frame to `take`, in
    // order. Less than one frame stays pending for the next chunk, also after a refusal:
    // audio kept back would come again with every later chunk.
    template<std::predicate<QByteArrayView> Take>
    void frameChunk(QByteArrayView chunk, Take &&take);

    // Records a captured chunk in the history, whether or not it is sent.
    void remember(QByteArrayView chunk);

    // Silent history, nothing pending.
    void reset();

    qsizetype pendingBytes() const { return m_pending.size(); }

private:
    void copyHistory(char *target, qsizetype back, qsizetype length) const;

    QByteArray m_pending;
    QByteArray m_history;  // ring; m_historyPos is the oldest byte
    qsizetype m_historyPos = 0;
    quint64 m_resets = 0;
};

template<std::predicate<QByteArrayView> Take>
void CaptureFramer::startBurst(qsizetype back, qsizetype length, Take &&take)
{
    QByteArray earlier(length, Qt::Uninitialized);
    copyHistory(earlier.data(), back, length);
    m_pending.clear();
    frameChunk(earlier, take);
}

template<std::predicate<QByteArrayView> Take>
void CaptureFramer::frameChunk(QByteArrayView chunk, Take &&take)
{
    // Framed from a buffer of its own, so a `take` that resets the framer (the connection
    // dropping while a frame goes out) cannot pull the bytes away mid-frame.
    QByteArray pending = std::exchange(m_pending, QByteArray());
    pending.append(chunk);
    const quint64 resetsBefore = m_resets;
    const qsizetype whole = pending.size() / vardix::voice::frameBytes * vardix::voice::frameBytes;
    for (qsizetype at = 0; at < whole; at += vardix::voice::frameBytes) {
        if (!take(QByteArrayView(pending).sliced(at, vardix::voice::frameBytes)))
            break;
    }
    if (m_resets != resetsBefore)
        return;
    pending.remove(0, whole);
    m_pending = std::move(pending);
}
