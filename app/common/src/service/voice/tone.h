#pragma once

#include "service/voice/voicecodec.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <cmath>
#include <cstring>
#include <numbers>

// Test tones and levels for voice audio: the cue sounds, the local peer's tone and the
// tests and benchmarks that check what went through the codec. Header-only, so the
// build-time cue generator needs no library.
namespace vardix::voice {

// A sine tone as 16-bit samples that continues its phase from call to call.
class ToneGenerator
{
public:
    ToneGenerator(double frequencyHz, double amplitude, int samplesPerSecond)
        : m_step(2.0 * std::numbers::pi * frequencyHz / samplesPerSecond)
        , m_amplitude(amplitude * 32767.0)
    {
    }

    qint16 nextSample()
    {
        const double value = m_amplitude * std::sin(m_phase);
        m_phase = std::fmod(m_phase + m_step, 2.0 * std::numbers::pi);
        return qint16(std::lround(value));
    }

    // The next `sampleCount` samples as PCM bytes in the machine's byte order.
    QByteArray nextPcm(qsizetype sampleCount)
    {
        QByteArray pcm(sampleCount * qsizetype(sizeof(qint16)), Qt::Uninitialized);
        for (qsizetype i = 0; i < sampleCount; ++i) {
            const qint16 sample = nextSample();
            std::memcpy(pcm.data() + i * qsizetype(sizeof sample), &sample, sizeof sample);
        }
        return pcm;
    }

private:
    double m_step;
    double m_amplitude;
    double m_phase = 0.0;
};

// The tone the local peer sends to everyone when asked to, and the one the tests and
// benchmarks speak into the voice client: 440 Hz at half of full scale, 16 kHz.
inline ToneGenerator testTone()
{
    return ToneGenerator(440.0, 0.5, sampleRate);
}

// Root-mean-square level of 16-bit PCM relative to full scale: 0 for silence, about 0.35
// for a sine of amplitude 0.5. An odd last byte is ignored.
inline double pcmLevel(QByteArrayView pcm)
{
    const qsizetype count = pcm.size() / qsizetype(sizeof(qint16));
    if (count == 0)
        return 0.0;
    double sum = 0.0;
    for (qsizetype i = 0; i < count; ++i) {
        qint16 sample;
        std::memcpy(&sample, pcm.data() + i * qsizetype(sizeof sample), sizeof sample);
        sum += double(sample) * double(sample);
    }
    return std::sqrt(sum / double(count)) / 32768.0;
}

} // namespace vardix::voice
