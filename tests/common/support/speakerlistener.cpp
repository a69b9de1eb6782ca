/*
 * Counts the loud samples in the recorded stream and stamps the latest with the steady clock.
 */
#include "speakerlistener.h"

#include "microphonefeeder.h"
#include "steadyclock.h"

SpeakerListener::SpeakerListener()
    : m_recorder(QStringLiteral("quillarc_sink.monitor"), [this](const QByteArray &pcm) { takeRecorded(pcm); })
{
}

void SpeakerListener::takeRecorded(QByteArray recorded)
{
    // After a 5-byte read, dropping one byte realigns the next.
    if (m_oddByte && !recorded.isEmpty())
        recorded.remove(0, 1);
    m_oddByte = recorded.size() % 2 != 0;
    const qsizetype loud = loudSampleCount(recorded);
    if (loud > 0)
        m_lastLoudAtNs = steadyNowNs();
    m_loudSamples += loud;
}
