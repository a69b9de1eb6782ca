#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <memory>

struct OpusEncoder;
struct OpusDecoder;

// The voice wire format, shared by the voice client, the local peer, the tests and the
// benchmarks: 16 kHz mono 16-bit PCM in the machine's byte order, one Opus packet per
// 20 ms frame.
namespace vardix::voice {

constexpr int sampleRate = 16000;
constexpr int bytesPerSample = 2;
constexpr int frameSamples = 320;                      // 20 ms
constexpr int frameBytes = frameSamples * bytesPerSample;
constexpr int maxPacketBytes = 4000;                   // room for any encoded frame
constexpr int maxDecodedSamples = 2000;                // 125 ms: the most one packet may hold
constexpr int bitrate = 40000;

// The codec library's text for one of its error codes.
QString codecErrorText(int errorCode);

// An Opus voice encoder for one stream of 20 ms frames. Created with discontinuous
// transmission, it turns silence into tiny packets and reports when it does so.
class VoiceEncoder
{
public:
    explicit VoiceEncoder(bool discontinuousTransmission);
    ~VoiceEncoder();
    VoiceEncoder(const VoiceEncoder &) = delete;
    VoiceEncoder &operator=(const VoiceEncoder &) = delete;

    // 0 when the encoder exists, else the codec's error code.
    int creationError() const { return m_creationError; }
    bool isValid() const { return m_encoder != nullptr; }

    // Encodes one frame of frameBytes bytes into `packet`, which ends up holding exactly the
    // packet. Returns the packet length, or a negative codec error code (packet then empty).
    int encode(QByteArrayView frame, QByteArray &packet);

    // True when the last encoded frame was left out as silence.
    bool inDiscontinuousTransmission() const;
    // Forgets the stream so far, as at the start of a new talk burst.
    void reset();

private:
    struct Deleter { void operator()(OpusEncoder *encoder) const; };
    std::unique_ptr<OpusEncoder, Deleter> m_encoder;
    int m_creationError = 0;
};

// An Opus decoder for one incoming stream.
class VoiceDecoder
{
public:
    VoiceDecoder();
    ~VoiceDecoder();
    VoiceDecoder(const VoiceDecoder &) = delete;
    VoiceDecoder &operator=(const VoiceDecoder &) = delete;

    int creationError() const { return m_creationError; }
    bool isValid() const { return m_decoder != nullptr; }

    // Decodes one packet into `pcm`, which ends up holding 2 bytes per decoded sample (at
    // most maxDecodedSamples). Returns the sample count, or a negative codec error code (an
    // empty packet is refused). `pcm` keeps its allocation from call to call.
    int decode(QByteArrayView packet, QByteArray &pcm);

private:
    struct Deleter { void operator()(OpusDecoder *decoder) const; };
    std::unique_ptr<OpusDecoder, Deleter> m_decoder;
    int m_creationError = 0;
};

} // namespace vardix::voice
