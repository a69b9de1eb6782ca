#include "service/voice/cuesound.h"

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
    if (m_sink)
        m_sink->stop();
}

bool CueSound::read()
{
    if (std::exchange(m_readTried, true))
        return m_pcm.has_value();
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly) && file.size() <= vardix::voice::maxWaveBytes)
        m_pcm = vardix::voice::readWavePcm(file.readAll());
    if (!m_pcm)
        qWarning().noquote() << "[CueSound] cannot play" << m_path << "as 16-bit PCM sound";
    return m_pcm.has_value();
}

// The sound is written whole into a sink kept running: the sink takes it whole and the
// sound server plays it out, so nothing feeds it later, and no later play waits for a
// stream to be set up, which would hold up the capture of what is said meanwhile.
void CueSound::play()
{
    if (!read())
        return;
    if (!m_device) {
        m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), m_pcm->format);
        m_device = m_sink->start();
        if (!m_device || m_sink->error() != QAudio::NoError) {
            m_device = nullptr;
            m_sink.reset(); // tried again at the next play, as a device may have come
            return;
        }
    }
    m_device->write(m_pcm->samples);
}
