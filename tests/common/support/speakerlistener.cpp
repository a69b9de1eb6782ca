#include "speakerlistener.h"

#include "microphonefeeder.h"
#include "steadyclock.h"
#include "waitceiling.h"

#include <QtCore/QDeadlineTimer>

#include <algorithm>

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
                      QStringLiteral("--rate=%1").arg(sampleRate), QStringLiteral("--channels=1"),
                      QStringLiteral("--latency-msec=10"), QStringLiteral("--raw")});
    if (!m_recorder.waitForStarted()) {
        m_error = QStringLiteral("the recorder does not start: %1").arg(m_recorder.errorString());
        return false;
    }
    // A recorder that runs may still be connecting to the sound server.
    QDeadlineTimer deadline(vardix::testwait::ceilingMs);
    while (m_heardBytes == 0 && !deadline.hasExpired() && m_recorder.state() == QProcess::Running)
        m_recorder.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 100)));
    if (m_heardBytes == 0) {
        m_error = QStringLiteral("the recorder hears nothing: %1")
                      .arg(QString::fromLocal8Bit(m_recorder.readAllStandardError()));
        return false;
    }
    return true;
}

void SpeakerListener::takeRecorded()
{
    QByteArray recorded = m_recorder.readAllStandardOutput();
    m_heardBytes += recorded.size();
    if (m_oddByte && !recorded.isEmpty())
        recorded.remove(0, 1);
    m_oddByte = recorded.size() % 2 != 0;
    const qsizetype loud = loudSampleCount(recorded);
    if (loud > 0)
        m_lastLoudAtNs = steadyNowNs();
    m_loudSamples += loud;
}
