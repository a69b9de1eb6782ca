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
// what was said. A block goes in once it has been said, as a microphone hands over what it
// captured: the tone starts and stops at the instant it is asked to. As a microphone's, its
// clock never stops: the sample spoken at an instant is fixed by the time since it started,
// and blocks that fell due while its thread waited for the machine go in late, at once.
class MicrophoneFeeder
{
public:
    static constexpr std::chrono::milliseconds defaultBlock{10};

    // Where a tone began: its first sample's index in the fed stream, and when the block
    // holding it went in.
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

    // The tone, from its start, from this instant on.
    void startTone();
    // Silence from this instant on. Returns the sample spoken now: the tone ends there.
    qint64 stopTone();
    QList<Onset> onsets() const;
    // The samples that went into the pipe so far.
    qint64 fedSamples() const;
    // The index of the sample spoken at this instant, by the microphone's clock.
    qint64 spokenSamples() const;

private:
    struct ToneSwitch
    {
        qint64 sample;
        bool on;
    };

    void feed();
    qint64 spokenSamplesLocked() const;
    // The block from m_gatheredSamples on, with the tone where it was on.
    QByteArray gatherBlock();

    QString m_error;
    std::chrono::milliseconds m_block;
    qint64 m_blockSamples;
    int m_pipe = -1;
    std::atomic<bool> m_stopping = false;
    mutable std::mutex m_mutex; // guards what follows
    QList<ToneSwitch> m_switches; // in sample order, not yet fed
    std::optional<vardix::voice::ToneGenerator> m_tone;
    std::chrono::steady_clock::time_point m_start; // the microphone's first sample
    qint64 m_gatheredSamples = 0;
    QByteArray m_unfed; // gathered, not yet taken by the pipe
    qint64 m_fedSamples = 0;
    QList<qint64> m_unfedOnsets; // gathered, not yet fed
    QList<Onset> m_onsets;
    std::thread m_thread; // last: starts once the rest is in place
};

// The first sample of 16-bit PCM louder than a tenth of full scale, from `from` on; -1
// when there is none.
qsizetype firstLoudSample(QByteArrayView pcm, qsizetype from = 0);
// The last such sample; -1 when there is none.
qsizetype lastLoudSample(QByteArrayView pcm);
// How many such samples there are.
qsizetype loudSampleCount(QByteArrayView pcm);
