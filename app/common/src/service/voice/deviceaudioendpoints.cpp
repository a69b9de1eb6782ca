#include "service/voice/deviceaudioendpoints.h"

#include "service/voice/pacedplaybackdevice.h"
#include "service/voice/polledcapturedevice.h"

#include <QtMultimedia/QAudioSink>
#include <QtMultimedia/QAudioSource>
#include <QtMultimedia/QMediaDevices>

DeviceAudioEndpoints::DeviceAudioEndpoints() = default;

DeviceAudioEndpoints::~DeviceAudioEndpoints() = default;

QIODevice *DeviceAudioEndpoints::startCapture(const QAudioFormat &format)
{
    m_source = std::make_unique<QAudioSource>(QMediaDevices::defaultAudioInput(), format);
    m_source->setBufferSize(captureBufferBytes);
    QIODevice *device = m_source->start();
    // Without a usable device the source reports an error and may still hand out a device.
    if (!device || m_source->error() != QAudio::NoError)
        return nullptr;
    m_capture = std::make_unique<PolledCaptureDevice>(device);
    return m_capture.get();
}

void DeviceAudioEndpoints::stopCapture()
{
    m_capture.reset();
    if (m_source)
        m_source->stop();
    m_source.reset();
}

qint64 DeviceAudioEndpoints::capturePosition() const
{
    // Told by what the device handed over and when, not by what the source reports
    // processed: Qt 6.4's PulseAudio source answers that from its sound server connection
    // without locking it, as it does bytesAvailable(), and on a busy machine the answer ran
    // up to 40 ms ahead of what had been said, which cut a press's pre-roll short.
    return m_capture ? m_capture->capturePosition() : 0;
}

QIODevice *DeviceAudioEndpoints::startPlayback(const QAudioFormat &format)
{
    m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
    m_sink->setBufferSize(playbackBufferBytes);
    QIODevice *device = m_sink->start();
    if (!device || m_sink->error() != QAudio::NoError) {
        m_sink.reset();
        return nullptr;
    }
    m_playback = std::make_unique<PacedPlaybackDevice>(device, [sink = m_sink.get()] { return sink->bytesFree(); });
    return m_playback.get();
}

void DeviceAudioEndpoints::stopPlayback()
{
    m_playback.reset();
    if (m_sink)
        m_sink->stop();
    m_sink.reset();
}

void DeviceAudioEndpoints::playCue(Cue cue)
{
    switch (cue) {
    case Cue::Connected:
        m_connectedCue.play();
        break;
    case Cue::TalkStart:
        m_talkStartCue.play();
        break;
    case Cue::TalkStop:
        m_talkStopCue.play();
        break;
    }
}

int DeviceAudioEndpoints::captureBufferSize() const
{
    return m_source ? int(m_source->bufferSize()) : 0;
}

int DeviceAudioEndpoints::playbackBufferSize() const
{
    return m_sink ? int(m_sink->bufferSize()) : 0;
}
