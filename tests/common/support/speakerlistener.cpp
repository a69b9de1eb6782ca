#include "speakerlistener.h"

#include "microphonefeeder.h"
#include "steadyclock.h"

SpeakerListener::SpeakerListener()
{
    connect(&m_recorder, &QProcess::readyReadStandardOutput, this, &SpeakerListener::takeRecorded);
}

SpeakerListener::~SpeakerListener()
{
    m_recorder.kill();
    m_recorder.waitForFinished();
}

bool SpeakerListener::start()
{
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=quillarc_sink.monitor"), QStringLiteral("--format=s16ne"),
                      QStringLiteral("--rate=16000"), QStringLiteral("--channels=1"),
                      QStringLiteral("--latency-msec=10"), QStringLiteral("--raw")});
    if (!m_recorder.waitForStarted()) {
        m_error = QStringLiteral("the recorder does not start: %1").arg(m_recorder.errorString());
        return false;
    }
    return true;
}

void SpeakerListener::takeRecorded()
{
    QByteArray recorded = m_recorder.readAllStandardOutput();
    if (m_oddByte && !recorded.isEmpty())
        recorded.remove(0, 1);
    m_oddByte = recorded.size() % 2 != 0;
    if (firstLoudSample(recorded) >= 0)
        m_lastLoudAtNs = steadyNowNs();
}
