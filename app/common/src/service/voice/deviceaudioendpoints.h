#pragma once

#include "service/voice/audioendpoints.h"
#include "service/voice/cuesound.h"
#include "service/voice/soundstreamthread.h"

#include <QtCore/QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class PcmPipe;
class PcmPipeDevice;
class PolledCaptureDevice;

// The voice audio on the machine's default input and output devices, with the cue sounds
// built into the program. The streams start and stop on a thread of their own: the sound
// server may take seconds to have a capture stream ready (until the microphone hands over
// its next block, when another program records from it already), and the window does not
// wait for that. Audio crosses between that thread and this one through bounded pipes.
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

    void startCapture(const QAudioFormat &format, StartOutcome outcome) override;
    void stopCapture() override;
    qint64 capturePosition() const override;
    void startPlayback(const QAudioFormat &format, StartOutcome outcome) override;
    void stopPlayback() override;
    void playCue(Cue cue) override;

    // The buffer sizes the devices granted, 0 until they started and once they stopped.
    int captureBufferSize() const { return m_captureBufferSize; }
    int playbackBufferSize() const { return m_playbackBufferSize; }

private:
    // One direction's latest start as this thread asked for it: which start is wanted,
    // read by the streams' thread too, and who is to be told what it came to.
    class StreamStart
    {
    public:
        // Gives up on any start before; the number of the new one.
        quint64 begin(StartOutcome outcome);
        void giveUp();
        bool wanted(quint64 start) const { return m_wanted.load() == start; }
        void tell(QIODevice *device);

    private:
        std::atomic<quint64> m_wanted = 0;
        StartOutcome m_outcome;
    };

    // Runs `call` on this thread, from any thread, unless the endpoints are gone by then.
    void reply(std::function<void()> call);
    void captureStarted(quint64 start, std::optional<int> granted, const std::shared_ptr<PcmPipe> &pipe);
    void playbackStarted(quint64 start, std::optional<int> granted, const std::shared_ptr<PcmPipe> &pipe);
    // Has what the streams' thread just captured read.
    void captureArrived(quint64 start);
    // What this thread keeps of a capture or playback, which the streams' thread ends.
    void forgetCapture();
    void forgetPlayback();

    QObject m_replies; // what the streams' thread tells this one arrives as its calls
    StreamStart m_captureStart;
    std::unique_ptr<PcmPipeDevice> m_captureEnd;
    std::unique_ptr<PolledCaptureDevice> m_capture; // reads m_captureEnd
    int m_captureBufferSize = 0;
    StreamStart m_playbackStart;
    std::unique_ptr<PcmPipeDevice> m_playbackEnd;
    int m_playbackBufferSize = 0;
    CueSound m_connectedCue{QStringLiteral(":/assets/speak-connected.wav")};
    CueSound m_talkStartCue{QStringLiteral(":/assets/speak-start.wav")};
    CueSound m_talkStopCue{QStringLiteral(":/assets/speak-stop.wav")};
    // Last: it goes first, once the job under way on its thread is done, and no reply of
    // its thread reaches this object after that.
    SoundStreamThread m_streams;
};
