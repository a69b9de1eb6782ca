#include "service/voice/voicecodec.h"

#include <cstddef>
#include <cstdint>

// Every voice message from the server is untrusted: whatever the bytes, decoding must
// neither crash nor yield more than one packet's worth of samples. One decoder is reused,
// as on the receive path, so damaged packets also meet the state earlier ones left.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static vardix::voice::VoiceDecoder decoder;
    static QByteArray pcm;
    const int samples = decoder.decode(QByteArrayView(data, qsizetype(size)), pcm);
    if (samples > vardix::voice::maxDecodedSamples
        || pcm.size() != (samples < 0 ? 0 : samples * vardix::voice::bytesPerSample))
        __builtin_trap();
    return 0;
}
