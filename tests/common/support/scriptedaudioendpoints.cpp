/*
 * Simulates a microphone and a speaker in memory, with one QIODevice for each direction. A start
 * request stores its outcome callback, and tellPendingStarts() creates the device and hands it
 * over, at once or later when starts are set to wait. Captured audio comes from the test or the
 * paced tone and passes through capture(), which logs sample index and time. Played audio is
 * measured against a queue that drains in real time, and the owner keeps the records, so they
 * outlive the devices.
 */
#include "scriptedaudioendpoints.h"

#include "steadyclock.h"

#include "service/voice/voicecodec.h"

#include <algorithm>
#include <chrono>
#include <utility>

class ScriptedAudioEndpoints::CaptureDevice final : public QIODevice
{
public:
    CaptureDevice() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    // Without `announce` the bytes can be read but no readyRead tells of them.
    void push(const QByteArray &pcm, bool announce)
    {
        m_buffer.append(pcm);
        m_capturedBytes += pcm.size();
        if (announce)
            emit readyRead();
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_buffer.size() + QIODevice::bytesAvailable(); }
    qint64 capturedBytes() const { return m_capturedBytes; }

protected:
    // An empty buffer gives 0, which on a sequential device means nothing for now; -1 would mean
    // the end.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min<qint64>(maxSize, m_buffer.size());
        std::copy_n(m_buffer.constData(), count, data);
        m_buffer.remove(0, count);
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_buffer;
    qint64 m_capturedBytes = 0;
};

class ScriptedAudioEndpoints::PlaybackDevice final : public QIODevice
{
public:
    explicit PlaybackDevice(ScriptedAudioEndpoints &owner)
        : m_owner(owner)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    // Takes only what fits. With a capacity of 1000 bytes and 900 still queued, a write of 300 is
    // accepted for 100 and the queue stands at 1000.
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 now = steadyNowNs();
        // The buffer plays out at the voice sample rate.
        constexpr double bytesPerNs = vardix::voice::sampleRate * vardix::voice::bytesPerSample / 1e9;
        // Stops at zero, so idle time earns no extra room for later writes.
        m_queued = std::max<qint64>(0, m_queued - qint64(double(now - m_lastWriteNs) * bytesPerNs));
        m_lastWriteNs = now;
        qint64 accepted = size;
        // A capacity of zero means no limit.
        if (m_owner.m_playbackCapacity > 0)
            accepted = std::clamp<qint64>(m_owner.m_playbackCapacity - m_queued, 0, size);
        m_queued += accepted;
        if (m_owner.m_keepPlayedPcm)
            m_owner.m_playedPcm.append(data, accepted);
        // Logged even when nothing was accepted.
        m_owner.m_playbackWrites.append({now, size, accepted});
        return accepted;
    }

private:
    ScriptedAudioEndpoints &m_owner;
    qint64 m_queued = 0;
    qint64 m_lastWriteNs = steadyNowNs();
};

ScriptedAudioEndpoints::ScriptedAudioEndpoints()
{
    m_paceTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_paceTimer, &QTimer::timeout, [this] { deliverToneChunk(); });
}

ScriptedAudioEndpoints::~ScriptedAudioEndpoints() = default;

bool ScriptedAudioEndpoints::capturing() const
{
    return m_captureDevice != nullptr;
}

void ScriptedAudioEndpoints::pushCapture(const QByteArray &pcm)
{
    capture(pcm, true);
}

void ScriptedAudioEndpoints::holdCapture(const QByteArray &pcm)
{
    capture(pcm, false);
}

void ScriptedAudioEndpoints::withholdCapture(const QByteArray &pcm)
{
    Q_ASSERT(m_captureDevice);
    m_withheld.append(pcm);
}

void ScriptedAudioEndpoints::handOverWithheld()
{
    // Emptied before the push: a readyRead handler asking for capturePosition() would otherwise
    // count these bytes twice.
    pushCapture(std::exchange(m_withheld, QByteArray()));
}

void ScriptedAudioEndpoints::capture(const QByteArray &pcm, bool announce)
{
    Q_ASSERT(m_captureDevice);
    // Logged before the push, so a readyRead handler already finds the chunk. Withheld audio gets
    // the time of its handover.
    m_capturedChunks.append({m_capturedSamples, steadyNowNs()});
    m_capturedSamples += pcm.size() / vardix::voice::bytesPerSample;
    m_captureDevice->push(pcm, announce);
}

void ScriptedAudioEndpoints::startPacedTone(int chunkSamples)
{
    m_tone = vardix::voice::testTone();
    m_chunkSamples = chunkSamples;
    // Whole milliseconds: chunks of a multiple of 16 samples keep the pace exact.
    m_paceTimer.start(std::chrono::milliseconds(chunkSamples * 1000 / vardix::voice::sampleRate));
}

void ScriptedAudioEndpoints::stopPacedTone()
{
    m_paceTimer.stop();
}

void ScriptedAudioEndpoints::deliverToneChunk()
{
    // Without a device the tone does not advance, so no part of it is skipped.
    if (m_captureDevice)
        pushCapture(m_tone->nextPcm(m_chunkSamples));
}

bool ScriptedAudioEndpoints::playing() const
{
    return m_playbackDevice != nullptr;
}

void ScriptedAudioEndpoints::startCapture(const QAudioFormat &, StartOutcome outcome)
{
    m_pendingCapture = std::move(outcome);
    if (!m_startsWait)
        tellPendingStarts();
}

void ScriptedAudioEndpoints::tellPendingStarts()
{
    // In the order asked for, as the sound devices' thread tells them.
    if (m_pendingCapture) {
        m_captureDevice = m_captureAvailable ? std::make_unique<CaptureDevice>() : nullptr;
        // Cleared before the call, so that a new start made inside the callback is not wiped. The
        // callback gets null when capture is unavailable.
        std::exchange(m_pendingCapture, nullptr)(m_captureDevice.get());
    }
    if (m_pendingPlayback) {
        m_playbackDevice = m_playbackAvailable ? std::make_unique<PlaybackDevice>(*this) : nullptr;
        std::exchange(m_pendingPlayback, nullptr)(m_playbackDevice.get());
    }
}

void ScriptedAudioEndpoints::stopCapture()
{
    // A start still waiting is dropped and its outcome is not called.
    m_pendingCapture = nullptr;
    m_captureDevice.reset();
    m_withheld.clear();
}

qsizetype ScriptedAudioEndpoints::captureWaiting() const
{
    return m_captureDevice ? qsizetype(m_captureDevice->bytesAvailable()) : 0;
}

qint64 ScriptedAudioEndpoints::capturePosition() const
{
    // In bytes, counting withheld audio as captured: 640 pushed and 320 withheld give 960, while
    // captureWaiting() sees at most the 640.
    return m_captureDevice ? m_captureDevice->capturedBytes() + m_withheld.size() : 0;
}

void ScriptedAudioEndpoints::startPlayback(const QAudioFormat &, StartOutcome outcome)
{
    m_pendingPlayback = std::move(outcome);
    if (!m_startsWait)
        tellPendingStarts();
}

void ScriptedAudioEndpoints::stopPlayback()
{
    m_pendingPlayback = nullptr;
    m_playbackDevice.reset();
}

void ScriptedAudioEndpoints::playCue(Cue cue)
{
    m_cues.append(cue);
}
