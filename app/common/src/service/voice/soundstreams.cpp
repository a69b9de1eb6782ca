#include "service/voice/soundstreams.h"

#include "service/voice/pacedplaybackdevice.h"
#include "service/voice/pcmpipe.h"
#include "service/voice/polledcapturedevice.h"

#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QAudioFormat>
#include <QtMultimedia/QAudioSink>
#include <QtMultimedia/QAudioSource>

#include <utility>

struct SoundStreams::Capture
{
    std::unique_ptr<QAudioSource> source;
    std::unique_ptr<PolledCaptureDevice> captured; // reads source's device
};

struct SoundStreams::Playback
{
    std::unique_ptr<QAudioSink> sink;
    std::unique_ptr<PacedPlaybackDevice> played; // writes into sink's device
    std::shared_ptr<PcmPipe> from;
};

SoundStreams::SoundStreams() = default;

SoundStreams::~SoundStreams()
{
    stopCapture();
    stopPlayback();
}

std::optional<int> SoundStreams::startCapture(const QAudioDevice &device, const QAudioFormat &format, int bufferBytes,
                                              std::shared_ptr<PcmPipe> into)
{
    stopCapture();
    auto source = std::make_unique<QAudioSource>(device, format);
    source->setBufferSize(bufferBytes);
    QIODevice *sourceDevice = source->start();
    // Without a usable device the source reports an error and may still hand out a device.
    if (!sourceDevice || source->error() != QAudio::NoError) {
        source->stop();
        return std::nullopt;
    }
    // Qt 6.4's PulseAudio source announces what it captured only every 125 ms: it is read
    // on a short timer instead.
    auto captured = std::make_unique<PolledCaptureDevice>(sourceDevice);
    QObject::connect(captured.get(), &QIODevice::readyRead, captured.get(),
                     [from = captured.get(), into = std::move(into)] { into->append(from->readAll()); });
    const int granted = int(source->bufferSize());
    m_capture.reset(new Capture{std::move(source), std::move(captured)});
    return granted;
}

void SoundStreams::stopCapture()
{
    if (!m_capture)
        return;
    m_capture->captured.reset();
    m_capture->source->stop();
    m_capture.reset();
}

std::optional<int> SoundStreams::startPlayback(const QAudioDevice &device, const QAudioFormat &format,
                                               int bufferBytes, std::shared_ptr<PcmPipe> from)
{
    stopPlayback();
    auto sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(bufferBytes);
    QIODevice *sinkDevice = sink->start();
    // As with capture: stopped before it goes (see stopPlayback).
    if (!sinkDevice || sink->error() != QAudio::NoError) {
        sink->stop();
        return std::nullopt;
    }
    auto played = std::make_unique<PacedPlaybackDevice>(sinkDevice, [sink = sink.get()] { return sink->bytesFree(); });
    const int granted = int(sink->bufferSize());
    m_playback.reset(new Playback{std::move(sink), std::move(played), std::move(from)});
    // What came through the pipe before now has been announced already.
    feedPlayback();
    return granted;
}

void SoundStreams::stopPlayback()
{
    if (!m_playback)
        return;
    m_playback->played.reset();
    // Qt 6.4's PulseAudio sink, destroyed while it plays, may still handle a call of its
    // stream after the stream is gone: it is stopped first.
    m_playback->sink->stop();
    m_playback.reset();
}

void SoundStreams::feedPlayback()
{
    if (!m_playback)
        return;
    const QByteArray pcm = m_playback->from->takeAll();
    if (!pcm.isEmpty())
        m_playback->played->write(pcm);
}
