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
    // hold up the next one.
    const int blockBytes = int(m_blockSamples * vardix::voice::bytesPerSample);
    if (::fcntl(m_pipe, F_GETPIPE_SZ) < 2 * blockBytes)
        ::fcntl(m_pipe, F_SETPIPE_SZ, 2 * blockBytes);
    m_start = std::chrono::steady_clock::now();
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
    // On the clock the feeding thread sleeps by, from the same instant: a block falls due
    // at once when that thread wakes for it.
    const qint64 sinceStartNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - m_start).count();
    return sinceStartNs * vardix::voice::sampleRate / 1'000'000'000;
}

QByteArray MicrophoneFeeder::gatherBlock()
{
    QByteArray block(m_blockSamples * vardix::voice::bytesPerSample, '\0');
    const qint64 end = m_gatheredSamples + m_blockSamples;
    for (qint64 at = m_gatheredSamples; at < end;) {
        while (!m_switches.isEmpty() && m_switches.first().sample <= at) {
            if (m_switches.first().on) {
                m_tone = vardix::voice::testTone();
                m_unfedOnsets.append(at);
            } else {
                m_tone.reset();
            }
            m_switches.removeFirst();
        }
        const qint64 next = m_switches.isEmpty() ? end : std::min(end, m_switches.first().sample);
        if (m_tone) {
            const QByteArray tone = m_tone->nextPcm(next - at);
            std::memcpy(block.data() + (at - m_gatheredSamples) * vardix::voice::bytesPerSample, tone.constData(),
                        size_t(tone.size()));
        }
        at = next;
    }
    m_gatheredSamples = end;
    return block;
}

void MicrophoneFeeder::feed()
{
    while (!m_stopping) {
        const qint64 blocksGathered = m_gatheredSamples / m_blockSamples;
        std::this_thread::sleep_until(m_start + (blocksGathered + 1) * m_block);
        const std::lock_guard lock(m_mutex);
        // Every block said by now, however late this thread comes to it: a microphone's
        // clock runs on while the machine is busy, and what it captured meanwhile is handed
        // over late rather than never. Left out, it would take its time out of the stream
        // while the sound server's clock counts it.
        while (m_gatheredSamples + m_blockSamples <= spokenSamplesLocked())
            m_unfed += gatherBlock();
        // Non-blocking: a server that stops reading costs the test its audio, not a hang.
        const ssize_t written = ::write(m_pipe, m_unfed.constData(), size_t(m_unfed.size()));
        if (written <= 0)
            continue;
        const qint64 writtenSamples = written / vardix::voice::bytesPerSample;
        m_unfed.remove(0, writtenSamples * vardix::voice::bytesPerSample);
        m_fedSamples += writtenSamples;
        const qint64 fedAtNs = steadyNowNs();
        while (!m_unfedOnsets.isEmpty() && m_unfedOnsets.first() < m_fedSamples)
            m_onsets.append({m_unfedOnsets.takeFirst(), fedAtNs});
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
