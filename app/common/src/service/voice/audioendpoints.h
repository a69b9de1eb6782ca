#pragma once

#include <QtCore/QtGlobal>

#include <functional>

class QAudioFormat;
class QIODevice;

// Where the voice client's audio comes from and goes to: the capture stream, the playback
// stream and the short sound cues. The client uses the sound devices through this seam
// only, so the same client runs on the machine's devices and on scripted stand-ins.
// Everything here is called on one thread, the one the endpoints were made on.
class AudioEndpoints
{
public:
    // The longest a capture source takes to hand over what it captured: some capture in
    // blocks of 2 s. A source silent for longer is taken to have stopped capturing.
    static constexpr int longestCaptureHandOverMs = 2500;

    enum class Cue {
        Connected, // the voice connection is up
        TalkStart, // the push-to-talk key went down
        TalkStop,  // the push-to-talk key went up, or the connection ended
    };

    // What a start came to: the device it gave, or nullptr when none came back.
    using StartOutcome = std::function<void(QIODevice *device)>;

    virtual ~AudioEndpoints() = default;

    // Starts capturing in `format`, without waiting for the sound system: `outcome` is told,
    // on this thread, once capture runs or has failed (as soon as that is known, which may
    // be before this returns), unless stopCapture() comes first. The device announces
    // captured PCM with readyRead and stays valid until stopCapture(). A failed or pending
    // start is released by stopCapture() too.
    virtual void startCapture(const QAudioFormat &format, StartOutcome outcome) = 0;
    virtual void stopCapture() = 0;
    // How far the capture has got at this instant, in bytes of the stream the capture
    // device hands over: what is said now lands there, however much later the device hands
    // it over (a source that captures in blocks does so seconds later). 0 while no capture
    // runs.
    virtual qint64 capturePosition() const = 0;

    // Starts playback in `format` the same way: PCM written to the device `outcome` is told
    // is played. A failed start leaves nothing to release; a pending or running one is
    // ended by stopPlayback().
    virtual void startPlayback(const QAudioFormat &format, StartOutcome outcome) = 0;
    virtual void stopPlayback() = 0;

    virtual void playCue(Cue cue) = 0;
};
