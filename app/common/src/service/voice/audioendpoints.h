#pragma once

#include <QtCore/QtGlobal>

class QAudioFormat;
class QIODevice;

// Where the voice client's audio comes from and goes to: the capture stream, the playback
// stream and the short sound cues. The client uses the sound devices through this seam
// only, so the same client runs on the machine's devices and on scripted stand-ins.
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

    virtual ~AudioEndpoints() = default;

    // Starts capturing in `format`. The device announces captured PCM with readyRead and
    // stays valid until stopCapture(). nullptr when no device came back; the failed
    // attempt is still released by stopCapture().
    virtual QIODevice *startCapture(const QAudioFormat &format) = 0;
    virtual void stopCapture() = 0;
    // How far the capture has got at this instant, in bytes of the stream the capture
    // device hands over: what is said now lands there, however much later the device hands
    // it over (a source that captures in blocks does so seconds later). 0 while no capture
    // runs.
    virtual qint64 capturePosition() const = 0;

    // Starts playback in `format`; PCM written to the device is played. nullptr when no
    // device came back, with nothing left to release.
    virtual QIODevice *startPlayback(const QAudioFormat &format) = 0;
    virtual void stopPlayback() = 0;

    virtual void playCue(Cue cue) = 0;
};
