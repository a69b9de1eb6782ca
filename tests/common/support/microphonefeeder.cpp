#include "microphonefeeder.h"

#include "steadyclock.h"

#include <QtCore/QtGlobal>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

MicrophoneFeeder::MicrophoneFeeder(std::chrono::milliseconds block)
    : m_block(block)
    , m_blockSamples(vardix::voice::sampleRate * block.count() / 1000)
{
    const QByteArray path = qgetenv("QUILLARC_MICROPHONE");
    if (path.isEmpty()) {
        m_error = QStringLiteral("QUILLARC_MICROPHONE names no microphone pipe");
        return;
    }
    // Non-blocking: a server that stops reading costs blocks, not a hung test.
    m_pipe = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_pipe < 0) {
        m_error = QStringLiteral("cannot open %1: %2").arg(QString::fromLocal8Bit(path), qt_error_string(errno));
        return;
    }
    // Room for two blocks, so a block that the server has not finished reading does not
    // push the next one out.
    const int blockBytes = int(m_blockSamples * vardix::voice::bytesPerSample);
    if (::fcntl(m_pipe, F_GETPIPE_SZ) < 2 * blockBytes)
        ::fcntl(m_pipe, F_SETPIPE_SZ, 2 * blockBytes);
    m_thread = std::thread([this] { feed(); });
}

MicrophoneFeeder::~MicrophoneFeeder()
{
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_pipe >= 0)
        ::close(m_pipe);
}

void MicrophoneFeeder::startTone()
{
    const std::lock_guard lock(m_mutex);
    m_tone = vardix::voice::testTone();
    m_toneFed = false;
}

qint64 MicrophoneFeeder::stopTone()
{
    const std::lock_guard lock(m_mutex);
    m_tone.reset();
    return m_fedSamples;
}

QList<MicrophoneFeeder::Onset> MicrophoneFeeder::onsets() const
{
    const std::lock_guard lock(m_mutex);
    return m_onsets;
}

qint64 MicrophoneFeeder::fedSamples() const
{
    const std::lock_guard lock(m_mutex);
    return m_fedSamples;
}

void MicrophoneFeeder::feed()
{
    const QByteArray silence(m_blockSamples * vardix::voice::bytesPerSample, '\0');
    auto next = std::chrono::steady_clock::now();
    while (!m_stopping) {
        {
            const std::lock_guard lock(m_mutex);
            const QByteArray block = m_tone ? m_tone->nextPcm(m_blockSamples) : silence;
            // Blocks up to the pipe's atomic size go in whole or not at all: a full pipe
            // drops them. Of a larger block what the pipe has room for goes in.
            const ssize_t written = ::write(m_pipe, block.constData(), size_t(block.size()));
            if (written > 0) {
                if (m_tone && !m_toneFed) {
                    m_onsets.append({m_fedSamples, steadyNowNs()});
                    m_toneFed = true;
                }
                m_fedSamples += written / vardix::voice::bytesPerSample;
            }
        }
        // Real time from here on after a stall, as a microphone does: no catching up.
        next = std::max(next + m_block, std::chrono::steady_clock::now() - m_block);
        std::this_thread::sleep_until(next);
    }
}

namespace {

bool loud(QByteArrayView pcm, qsizetype index)
{
    constexpr int threshold = 32768 / 10;
    qint16 sample;
    std::memcpy(&sample, pcm.data() + index * qsizetype(sizeof sample), sizeof sample);
    return std::abs(int(sample)) > threshold;
}

qsizetype sampleCount(QByteArrayView pcm)
{
    return pcm.size() / qsizetype(sizeof(qint16));
}

} // namespace

qsizetype firstLoudSample(QByteArrayView pcm, qsizetype from)
{
    for (qsizetype i = std::max<qsizetype>(from, 0); i < sampleCount(pcm); ++i) {
        if (loud(pcm, i))
            return i;
    }
    return -1;
}

qsizetype lastLoudSample(QByteArrayView pcm)
{
    for (qsizetype i = sampleCount(pcm) - 1; i >= 0; --i) {
        if (loud(pcm, i))
            return i;
    }
    return -1;
}
