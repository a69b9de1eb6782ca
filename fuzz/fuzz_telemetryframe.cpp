#include "service/telemetry/telemetryframe.h"

#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Invalid UTF-8 in vehicle_id makes the parser log an error for every such input.
    google::protobuf::SetLogHandler(nullptr);
    return 0;
}

// Every received frame is untrusted: whatever the bytes, unpacking must neither crash
// nor report values for a frame it refused, and giving back outsize buffers leaves the
// content as it was or empty. One instance is reused, as on the live path.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TelemetryFrame frame;
    const TelemetryFrame::Status status = frame.unpack(QByteArrayView(data, qsizetype(size)));
    const api::TelemetryContent &content = frame.content();
    if (status != TelemetryFrame::Status::Unpacked
        && (content.timestampms() != 0 || content.channels_size() != 0)) {
        __builtin_trap();
    }
    const int channels = content.channels_size();
    frame.releaseOversizedBuffers();
    const int kept = frame.content().channels_size();
    if (kept != channels && kept != 0)
        __builtin_trap();
    return 0;
}
