#pragma once

#include "service/voice/audioendpoints.h"
#include "service/voice/cuesound.h"

#include <memory>

class PacedPlaybackDevice;
class PolledCaptureDevice;
class QAudioSink;
class QAudioSource;

// The voice audio on the machine's default input and output devices, with the cue sounds
// built into the program.
class DeviceAudioEndpoints final : public AudioEndpoints
{
public:
    // Device buffers asked for. Small on the capture side, so captured audio waits in the
    // device for at most about one frame where the backend honours it (the capture is
    // read on a timer besides, as not every backend announces audio as it comes); the
    // playback side absorbs a few frames of network jitter, and what does not fit waits
    // in a bounded queue in front of it.
    static constexpr int captureBufferBytes = 640;   // 20 ms
    static constexpr int playbackBufferBytes = 3200; // 100 ms

    DeviceAudioEndpoints();
    ~DeviceAudioEndpoints() override;

    QIODevice *startCapture(const QAudioFormat &format) override;
    void stopCapture() override;
    qint64 capturePosition() const override;
    QIODevice *startPlayback(const QAudioFormat &format) override;
    void stopPlayback() override;
    void playCue(Cue cue) override;

    // The buffer sizes the devices granted, 0 while stopped.
    int captureBufferSize() const;
    int playbackBufferSize() const;

private:
    std::unique_ptr<QAudioSource> m_source;
    std::unique_ptr<PolledCaptureDevice> m_capture; // reads m_source's device
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<PacedPlaybackDevice> m_playback; // writes into m_sink's device
    CueSound m_connectedCue{QStringLiteral(":/assets/speak-connected.wav")};
    CueSound m_talkStartCue{QStringLiteral(":/assets/speak-start.wav")};
    CueSound m_talkStopCue{QStringLiteral(":/assets/speak-stop.wav")};
};
