#include "service/voice/captureframer.h"

#include <algorithm>
#include <cstring>

CaptureFramer::CaptureFramer()
    : m_history(historyBytes, '\0')
{
}

void CaptureFramer::remember(QByteArrayView chunk)
{
    // Only the newest ring-full of a long chunk survives; skip what would be overwritten.
    if (chunk.size() > historyBytes)
        chunk = chunk.last(historyBytes);
    while (!chunk.isEmpty()) {
        const qsizetype piece = std::min(chunk.size(), historyBytes - m_historyPos);
        std::memcpy(m_history.data() + m_historyPos, chunk.data(), size_t(piece));
        m_historyPos = (m_historyPos + piece) % historyBytes;
        chunk = chunk.sliced(piece);
    }
}

void CaptureFramer::copyHistory(char *target, qsizetype back, qsizetype length) const
{
    Q_ASSERT(0 <= length && length <= back && back <= historyBytes);
    // The newest byte sits just before m_historyPos; the copy starts `back` before it.
    const qsizetype start = (m_historyPos + historyBytes - back) % historyBytes;
    const qsizetype first = std::min(length, historyBytes - start);
    std::memcpy(target, m_history.constData() + start, size_t(first));
    std::memcpy(target + first, m_history.constData(), size_t(length - first));
}

void CaptureFramer::reset()
{
    m_pending.clear();
    m_history.fill('\0');
    m_historyPos = 0;
    ++m_resets;
}
