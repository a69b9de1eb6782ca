/*
 * Runs parec as a child process and passes its raw output on through takeRecorded(), whose byte
 * count tells start() that the device is being heard.
 */
#include "serverrecorder.h"

#include "waitceiling.h"

#include <QtCore/QDeadlineTimer>

#include <algorithm>
#include <utility>

ServerRecorder::ServerRecorder(QString device, std::function<void(const QByteArray &pcm)> take)
    : m_device(std::move(device))
    , m_take(std::move(take))
{
    connect(&m_recorder, &QProcess::readyReadStandardOutput, this, &ServerRecorder::takeRecorded);
}

// Waits for the killed process, so that QProcess is not destroyed while it still runs.
ServerRecorder::~ServerRecorder()
{
    m_recorder.kill();
    m_recorder.waitForFinished();
}

bool ServerRecorder::start()
{
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=") + m_device, QStringLiteral("--format=s16ne"),
                      QStringLiteral("--rate=%1").arg(sampleRate), QStringLiteral("--channels=1"),
                      QStringLiteral("--latency-msec=10"), QStringLiteral("--raw")});
    if (!m_recorder.waitForStarted()) {
        m_error = QStringLiteral("the recorder does not start: %1").arg(m_recorder.errorString());
        return false;
    }
    // A recorder that runs may still be connecting to the sound server, and a device that
    // hands its audio over in blocks is heard once the next block is full.
    QDeadlineTimer deadline(vardix::testwait::ceilingMs);
    // Waiting for output emits readyReadStandardOutput, so takeRecorded() raises m_heardBytes
    // inside this loop without an event loop. Slices of at most 100 ms let the loop notice soon
    // that the recorder has ended.
    while (m_heardBytes == 0 && !deadline.hasExpired() && m_recorder.state() == QProcess::Running)
        m_recorder.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 100)));
    if (m_heardBytes == 0) {
        m_error = QStringLiteral("the recorder hears nothing of %1: %2")
                      .arg(m_device, QString::fromLocal8Bit(m_recorder.readAllStandardError()));
        return false;
    }
    return true;
}

void ServerRecorder::takeRecorded()
{
    const QByteArray recorded = m_recorder.readAllStandardOutput();
    // Counted even when `take` is empty, since start() depends on it.
    m_heardBytes += recorded.size();
    if (m_take)
        m_take(recorded);
}
