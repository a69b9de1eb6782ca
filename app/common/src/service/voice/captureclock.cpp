#include "service/voice/captureclock.h"

#include "service/voice/voicecodec.h"

#include <algorithm>

namespace {

constexpr qint64 bytesPerMs = vardix::voice::sampleRate * vardix::voice::bytesPerSample / 1000;

} // namespace

CaptureClock::CaptureClock(qint64 startMs)
    : m_startMs(startMs)
    , m_lastHandOverMs(startMs)
{
}

void CaptureClock::handedOver(qint64 atMs, qint64 totalBytes)
{
    // A source that stopped and started again may have lost any amount meanwhile.
    if (atMs - m_lastHandOverMs > stoppedAfterMs) {
        m_leastLag.reset();
        m_earlierLeastLag.reset();
    }
    m_lastHandOverMs = atMs;
    m_handedOverBytes = totalBytes;
    const qint64 lag = (atMs - m_startMs) * bytesPerMs - totalBytes;
    if (!m_leastLag || atMs - m_spanFromMs >= lagSpanMs) {
        m_earlierLeastLag = m_leastLag;
        m_leastLag = lag;
        m_spanFromMs = atMs;
    } else {
        m_leastLag = std::min(*m_leastLag, lag);
    }
}

qint64 CaptureClock::notHandedOver(qint64 atMs) const
{
    // Before the first hand-over the source is taken to capture from its start on.
    qint64 leastLag = 0;
    if (m_leastLag)
        leastLag = std::min(*m_leastLag, m_earlierLeastLag.value_or(*m_leastLag));
    const qint64 captured = (atMs - m_startMs) * bytesPerMs - leastLag;
    const qint64 notHandedOver =
        std::clamp<qint64>(captured - m_handedOverBytes, 0, AudioEndpoints::longestCaptureHandOverMs * bytesPerMs);
    return notHandedOver / vardix::voice::bytesPerSample * vardix::voice::bytesPerSample;
}
