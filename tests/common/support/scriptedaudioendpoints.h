#pragma once

#include "service/voice/audioendpoints.h"
#include "service/voice/tone.h"

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>
#include <QtCore/QList>
#include <QtCore/QTimer>

#include <memory>
#include <optional>

// Voice audio without sound devices, for tests and benchmarks. Captured PCM is pushed by
// the caller or paced from a tone by a timer; PCM written for playback goes into a
// bounded buffer that drains in real time, as a device's buffer does, and every write is
// recorded with its time. Cues are recorded, not played.
class ScriptedAudioEndpoints final : public AudioEndpoints
{
public:
    struct CaptureChunk
    {
        qint64 firstSample; // index in the captured stream
        qint64 deliveredAtNs;
    };
    struct PlaybackWrite
    {
        qint64 writtenAtNs;
        qsizetype offered;
        qsizetype accepted;
    };

    ScriptedAudioEndpoints();
    ~ScriptedAudioEndpoints() override;

    // Capture.
    void setCaptureDeviceAvailable(bool available) { m_captureAvailable = available; }
    bool capturing() const;
    // Delivers the PCM at once, with one readyRead.
    void pushCapture(const QByteArray &pcm);
    // Captures the PCM without announcing it: it waits in the device for the next read.
    void holdCapture(const QByteArray &pcm);
    // Captures the PCM without handing it over, as a source that captures in blocks does
    // until its block is full: a read finds none of it until handOverWithheld().
    void withholdCapture(const QByteArray &pcm);
    // Delivers what was withheld, with one readyRead.
    void handOverWithheld();
    // Delivers the test tone in chunks of `chunkSamples`, one chunk every chunk's duration.
    void startPacedTone(int chunkSamples);
    void stopPacedTone();
    const QList<CaptureChunk> &capturedChunks() const { return m_capturedChunks; }
    // Handed over or held, and not read yet.
    qsizetype captureWaiting() const;

    // Playback.
    void setPlaybackDeviceAvailable(bool available) { m_playbackAvailable = available; }
    // Bytes the playback buffer holds before writes are cut short; 0: unbounded.
    void setPlaybackCapacity(qsizetype bytes) { m_playbackCapacity = bytes; }
    // Keep the accepted PCM for playedPcm() (off for long runs).
    void setKeepPlayedPcm(bool keep) { m_keepPlayedPcm = keep; }
    bool playing() const;
    const QByteArray &playedPcm() const { return m_playedPcm; }
    const QList<PlaybackWrite> &playbackWrites() const { return m_playbackWrites; }

    const QList<Cue> &cues() const { return m_cues; }

    // Starts wait to tell what they came to until tellPendingStarts(), as on a sound system
    // that takes its time to have a stream ready; a stop calls its start off. Off: they
    // tell at once.
    void setStartsWait(bool wait) { m_startsWait = wait; }
    void tellPendingStarts();

    void startCapture(const QAudioFormat &format, StartOutcome outcome) override;
    void stopCapture() override;
    // What the running capture captured, withheld audio included.
    qint64 capturePosition() const override;
    void startPlayback(const QAudioFormat &format, StartOutcome outcome) override;
    void stopPlayback() override;
    void playCue(Cue cue) override;

private:
    class CaptureDevice;
    class PlaybackDevice;

    void capture(const QByteArray &pcm, bool announce);
    void deliverToneChunk();

    bool m_startsWait = false;
    StartOutcome m_pendingCapture;
    StartOutcome m_pendingPlayback;
    bool m_captureAvailable = true;
    bool m_playbackAvailable = true;
    std::unique_ptr<CaptureDevice> m_captureDevice;
    std::unique_ptr<PlaybackDevice> m_playbackDevice;
    QTimer m_paceTimer;
    std::optional<vardix::voice::ToneGenerator> m_tone;
    int m_chunkSamples = 0;
    qint64 m_capturedSamples = 0;
    QList<CaptureChunk> m_capturedChunks;
    QByteArray m_withheld;
    qsizetype m_playbackCapacity = 0;
    bool m_keepPlayedPcm = true;
    QByteArray m_playedPcm;
    QList<PlaybackWrite> m_playbackWrites;
    QList<Cue> m_cues;
};
