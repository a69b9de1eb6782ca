#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtMultimedia/QAudioFormat>

#include <optional>

namespace vardix::voice {

// Far beyond a cue sound (a second of 48 kHz stereo is 188 KiB).
inline constexpr qsizetype maxWaveBytes = 8 * 1024 * 1024;

struct WavePcm
{
    QAudioFormat format;
    QByteArray samples; // whole frames only
};

// The samples of a RIFF WAVE file of 16-bit integer PCM (1 to 8 channels, 8 to 192 kHz),
// or nothing when the bytes are no such file or exceed maxWaveBytes. A last frame cut
// short is left out.
std::optional<WavePcm> readWavePcm(QByteArrayView bytes);

} // namespace vardix::voice
