#include "service/voice/cuesound.h"

#include "service/voice/pacedsoundwriter.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtMultimedia/QAudioSink>
#include <QtMultimedia/QMediaDevices>

#include <utility>

CueSound::CueSound(QString path)
    : m_path(std::move(path))
{
}

// Qt 6.4's PulseAudio sink, destroyed while it plays, may still handle a call of its
// stream after the stream is gone, and abort: it is stopped first.
CueSound::~CueSound()
{
    m_writer.reset();
    if (m_sink)
        m_sink->stop();
}

bool CueSound::read()
{
    if (std::exchange(m_readTried, true))
        return m_pcm.has_value();
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly) && file.size() <= vardix::voice::maxWaveBytes)
        m_pcm = vardix::voice::readWavePcm(file.read(vardix::voice::maxWaveBytes + 1));
    if (!m_pcm)
        qWarning().noquote() << "[CueSound] cannot play" << m_path << "as 16-bit PCM sound";
    return m_pcm.has_value();
}

// The output is kept running once started, so that no later cue waits for a stream to be
// set up, which would hold up the capture of what is said meanwhile. One that failed or
// stopped, as when its device went away, is started anew.
bool CueSound::startOutput()
{
    if (m_sink && m_sink->state() != QAudio::StoppedState)
        return true;
    m_writer.reset();
    m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), m_pcm->format);
    QIODevice *device = m_sink->start();
    if (!device || m_sink->error() != QAudio::NoError) {
        m_sink.reset();
        return false;
    }
    m_writer = std::make_unique<PacedSoundWriter>(
        device, [sink = m_sink.get()] { return qsizetype(sink->bytesFree()); }, m_pcm->format.bytesPerFrame());
    return true;
}

void CueSound::play()
{
    if (read() && startOutput())
        m_writer->write(m_pcm->samples);
}
