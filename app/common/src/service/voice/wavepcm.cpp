/*
 * Takes the samples and their format out of a RIFF WAVE image held in memory. One pass walks the
 * chunks from front to back: a format chunk is checked and remembered, other kinds are skipped,
 * and the first data chunk ends the walk with the result.
 */
#include "service/voice/wavepcm.h"

#include <QtCore/QtEndian>

namespace vardix::voice {
namespace {

constexpr quint16 integerPcm = 1;
constexpr qsizetype chunkHeaderBytes = 8;
constexpr qsizetype formatBytes = 16;

quint16 read16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

quint32 read32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

// The fields of a "fmt " chunk, when they describe PCM this reader takes.
std::optional<QAudioFormat> pcmFormat(QByteArrayView chunk)
{
    if (chunk.size() < formatBytes || read16(chunk, 0) != integerPcm)
        return std::nullopt;
    const int channels = read16(chunk, 2);
    const quint32 rate = read32(chunk, 4);
    const int bits = read16(chunk, 14);
    // Stereo, for instance, must state 4 bytes per frame. The checks also keep bytesPerFrame()
    // above zero, which the remainder in readWavePcm() relies on.
    if (channels < 1 || channels > 8 || rate < 8000 || rate > 192000 || bits != 16
        || read16(chunk, 12) != channels * 2)
        return std::nullopt;
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(channels);
    format.setSampleRate(int(rate));
    return format;
}

} // namespace

std::optional<WavePcm> readWavePcm(QByteArrayView bytes)
{
    // The length is tested before the tags because first() and sliced() need those 12 bytes to
    // exist.
    if (bytes.size() > maxWaveBytes || bytes.size() < 12 || bytes.first(4) != "RIFF" || bytes.sliced(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<QAudioFormat> format;
    // Chunks follow one another, each padded to an even size; the format comes before the
    // samples.
    for (qsizetype at = 12; at + chunkHeaderBytes <= bytes.size();) {
        const QByteArrayView id = bytes.sliced(at, 4);
        const quint32 size = read32(bytes, at + 4);
        const QByteArrayView rest = bytes.sliced(at + chunkHeaderBytes);
        // The cast loses nothing: the loop condition keeps the rest from being negative, and
        // maxWaveBytes bounds it.
        if (size > quint32(rest.size()))
            return std::nullopt;
        const QByteArrayView chunk = rest.first(qsizetype(size));
        if (id == "fmt ") {
            format = pcmFormat(chunk);
            if (!format)
                return std::nullopt;
        } else if (id == "data") {
            if (!format)
                return std::nullopt;
            const qsizetype frameBytes = format->bytesPerFrame();
            // With 4-byte frames, 4410 bytes of data are cut to 4408. The copy lets the result
            // outlive the caller's bytes.
            return WavePcm{*format, chunk.first(chunk.size() - chunk.size() % frameBytes).toByteArray()};
        }
        // A chunk of 5 bytes moves the position by 8 + 5 + 1 = 14.
        at += chunkHeaderBytes + qsizetype(size) + qsizetype(size % 2);
    }
    return std::nullopt;
}

} // namespace vardix::voice
