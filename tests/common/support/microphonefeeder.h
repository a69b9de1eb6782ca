#pragma once

#include "service/voice/tone.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

// Speaks into the microphone of the private sound server of tests/run-isolated.sh audio:
// a pipe (named by QUILLARC_MICROPHONE) that the server reads as its capture source. A
// thread of its own feeds it in real time, one block at a time (10 ms, or longer blocks for
// a microphone that hands its audio over in large pieces), with silence or the test tone,
// and counts the samples that went in, so what the voice client sent can be held against
// what was said.
class MicrophoneFeeder
{
public:
    static constexpr std::chrono::milliseconds defaultBlock{10};

    // Where a tone began: its first sample's index in the fed stream, and when it went in.
    struct Onset
    {
        qint64 sample;
        qint64 fedAtNs; // steady clock
    };

    explicit MicrophoneFeeder(std::chrono::milliseconds block = defaultBlock);
    ~MicrophoneFeeder();
    MicrophoneFeeder(const MicrophoneFeeder &) = delete;
    MicrophoneFeeder &operator=(const MicrophoneFeeder &) = delete;

    // Empty when the pipe is fed; else why not.
    QString errorString() const { return m_error; }

    // The tone, from its start, from the next block on.
    void startTone();
    // Silence from the next block on. Returns the samples fed so far: the tone ends there.
    qint64 stopTone();
    QList<Onset> onsets() const;
    qint64 fedSamples() const;

private:
    void feed();

    QString m_error;
    std::chrono::milliseconds m_block;
    qint64 m_blockSamples;
    int m_pipe = -1;
    std::atomic<bool> m_stopping = false;
    mutable std::mutex m_mutex; // guards what follows
    std::optional<vardix::voice::ToneGenerator> m_tone;
    bool m_toneFed = false;
    qint64 m_fedSamples = 0;
    QList<Onset> m_onsets;
    std::thread m_thread; // last: starts once the rest is in place
};

// The first sample of 16-bit PCM louder than a tenth of full scale, from `from` on; -1
// when there is none.
qsizetype firstLoudSample(QByteArrayView pcm, qsizetype from = 0);
// The last such sample; -1 when there is none.
qsizetype lastLoudSample(QByteArrayView pcm);
