#pragma once

#include <memory>
#include <optional>

class PcmPipe;
class QAudioDevice;
class QAudioFormat;

// The voice audio's streams on the sound devices: capture into a pipe, playback from one.
// Starting a stream waits for the sound server to have it ready, which may take as long
// as a microphone takes to hand over its next block; so these live on a thread of their
// own (SoundStreamThread) and are used and destroyed there.
class SoundStreams
{
public:
    SoundStreams();
    ~SoundStreams();
    SoundStreams(const SoundStreams &) = delete;
    SoundStreams &operator=(const SoundStreams &) = delete;

    // Starts capturing from `device` in `format`, asking for a device buffer of
    // `bufferBytes`, and hands what is captured into `into` as it comes; the buffer size
    // granted, or nothing when capture did not start. Ends a capture started before.
    std::optional<int> startCapture(const QAudioDevice &device, const QAudioFormat &format, int bufferBytes,
                                    std::shared_ptr<PcmPipe> into);
    void stopCapture();

    // Starts playing on `device` what comes through `from`, the same way.
    std::optional<int> startPlayback(const QAudioDevice &device, const QAudioFormat &format, int bufferBytes,
                                     std::shared_ptr<PcmPipe> from);
    void stopPlayback();
    // Takes what waits in the playback's pipe towards the device.
    void feedPlayback();

private:
    struct Capture;
    struct Playback;

    std::unique_ptr<Capture> m_capture;
    std::unique_ptr<Playback> m_playback;
};
