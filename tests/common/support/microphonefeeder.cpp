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
    m_switches.append({spokenSamplesLocked(), true});
}

qint64 MicrophoneFeeder::stopTone()
{
    const std::lock_guard lock(m_mutex);
    const qint64 now = spokenSamplesLocked();
    m_switches.append({now, false});
    return now;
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

qint64 MicrophoneFeeder::spokenSamples() const
{
    const std::lock_guard lock(m_mutex);
    return spokenSamplesLocked();
}

qint64 MicrophoneFeeder::spokenSamplesLocked() const
{
    const qint64 sinceFedNs = std::max<qint64>(steadyNowNs() - m_lastFedAtNs, 0);
    return m_fedSamples + std::min(sinceFedNs * vardix::voice::sampleRate / 1'000'000'000, m_blockSamples);
}

QByteArray MicrophoneFeeder::gatherBlock()
{
    QByteArray block(m_blockSamples * vardix::voice::bytesPerSample, '\0');
    const qint64 end = m_fedSamples + m_blockSamples;
    m_blockOnsets.clear();
    for (qint64 at = m_fedSamples; at < end;) {
        while (!m_switches.isEmpty() && m_switches.first().sample <= at) {
            if (m_switches.first().on) {
                m_tone = vardix::voice::testTone();
                m_blockOnsets.append(at);
            } else {
                m_tone.reset();
            }
            m_switches.removeFirst();
        }
        const qint64 next = m_switches.isEmpty() ? end : std::min(end, m_switches.first().sample);
        if (m_tone) {
            const QByteArray tone = m_tone->nextPcm(next - at);
            std::memcpy(block.data() + (at - m_fedSamples) * vardix::voice::bytesPerSample, tone.constData(),
                        size_t(tone.size()));
        }
        at = next;
    }
    return block;
}

void MicrophoneFeeder::feed()
{
    auto next = std::chrono::steady_clock::now();
    {
        const std::lock_guard lock(m_mutex);
        m_lastFedAtNs = steadyNowNs();
    }
    while (!m_stopping) {
        // Real time from here on after a stall, as a microphone does: no catching up.
        next = std::max(next + m_block, std::chrono::steady_clock::now() - m_block);
        std::this_thread::sleep_until(next);
        const std::lock_guard lock(m_mutex);
        const QByteArray block = gatherBlock();
        // Blocks up to the pipe's atomic size go in whole or not at all: a full pipe
        // drops them. Of a larger block what the pipe has room for goes in.
        const ssize_t written = ::write(m_pipe, block.constData(), size_t(block.size()));
        m_lastFedAtNs = steadyNowNs();
        if (written <= 0)
            continue;
        m_fedSamples += written / vardix::voice::bytesPerSample;
        for (const qint64 onset : std::as_const(m_blockOnsets)) {
            if (onset < m_fedSamples)
                m_onsets.append({onset, m_lastFedAtNs});
        }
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

qsizetype loudSampleCount(QByteArrayView pcm)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < sampleCount(pcm); ++i)
        count += loud(pcm, i) ? 1 : 0;
    return count;
}
