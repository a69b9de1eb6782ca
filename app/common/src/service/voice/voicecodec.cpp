/*
 * Turns frames of 16-bit mono samples into Opus packets and packets back into samples through
 * libopus. An encoder or decoder object owns one codec state that carries over from call to call,
 * so one object serves one stream, fed in order. Both directions size the caller's buffer for the
 * largest result, let the codec write into it and then cut it to what came out.
 */
#include "service/voice/voicecodec.h"

#include <opus/opus.h>

#include <array>
#include <climits>
#include <cstring>

namespace vardix::voice {

QString codecErrorText(int errorCode)
{
    return QString::fromUtf8(opus_strerror(errorCode));
}

VoiceEncoder::VoiceEncoder(bool discontinuousTransmission)
    : m_encoder(opus_encoder_create(sampleRate, 1, OPUS_APPLICATION_VOIP, &m_creationError))
{
    if (!m_encoder)
        return;
    OpusEncoder *encoder = m_encoder.get();
    opus_encoder_ctl(encoder, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    opus_encoder_ctl(encoder, OPUS_SET_LSB_DEPTH(16));
    if (discontinuousTransmission)
        opus_encoder_ctl(encoder, OPUS_SET_DTX(1));
    // At 50 frames a second, 40000 bits per second come to about 100 bytes a packet, far below
    // maxPacketBytes.
    opus_encoder_ctl(encoder, OPUS_SET_BITRATE(bitrate));
}

VoiceEncoder::~VoiceEncoder() = default;

void VoiceEncoder::Deleter::operator()(OpusEncoder *encoder) const
{
    opus_encoder_destroy(encoder);
}

int VoiceEncoder::encode(QByteArrayView frame, QByteArray &packet)
{
    // The copy below takes 640 bytes (320 samples of 2) whatever the view holds, so a shorter
    // frame must not get here.
    Q_ASSERT(isValid() && frame.size() == frameBytes);
    // The codec reads 16-bit samples; captured bytes carry no alignment promise.
    std::array<opus_int16, frameSamples> samples;
    std::memcpy(samples.data(), frame.data(), frameBytes);
    packet.resize(maxPacketBytes);
    const opus_int32 length = opus_encode(m_encoder.get(), samples.data(), frameSamples,
                                          reinterpret_cast<unsigned char *>(packet.data()),
                                          maxPacketBytes);
    packet.resize(length < 0 ? 0 : length);
    return length;
}

bool VoiceEncoder::inDiscontinuousTransmission() const
{
    opus_int32 inDtx = 0;
    opus_encoder_ctl(m_encoder.get(), OPUS_GET_IN_DTX(&inDtx));
    return inDtx != 0;
}

void VoiceEncoder::reset()
{
    // Clears the signal history only; the bitrate, signal type and silence setting made in the
    // constructor stay in force.
    opus_encoder_ctl(m_encoder.get(), OPUS_RESET_STATE);
}

VoiceDecoder::VoiceDecoder()
    : m_decoder(opus_decoder_create(sampleRate, 1, &m_creationError))
{
}

VoiceDecoder::~VoiceDecoder() = default;

void VoiceDecoder::Deleter::operator()(OpusDecoder *decoder) const
{
    opus_decoder_destroy(decoder);
}

int VoiceDecoder::decode(QByteArrayView packet, QByteArray &pcm)
{
    // An empty packet would ask the codec to invent 125 ms of lost audio.
    if (packet.isEmpty() || packet.size() > INT_MAX)
        return OPUS_INVALID_PACKET;
    // A packet refused above leaves `pcm` untouched, so the return value, not the buffer, tells
    // whether there is audio.
    pcm.resize(maxDecodedSamples * bytesPerSample);
    const int samples = opus_decode(m_decoder.get(),
                                    reinterpret_cast<const unsigned char *>(packet.data()),
                                    opus_int32(packet.size()),
                                    reinterpret_cast<opus_int16 *>(pcm.data()), maxDecodedSamples,
                                    0);
    // A 20 ms packet gives 320 samples, hence 640 bytes.
    pcm.resize(samples < 0 ? 0 : samples * bytesPerSample);
    return samples;
}

} // namespace vardix::voice
