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
// sample set as it was or empty. One instance is reused, as on the live path.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TelemetryFrame frame;
    const TelemetryFrame::Status status = frame.unpack(QByteArrayView(data, qsizetype(size)));
    if (status != TelemetryFrame::Status::Unpacked && (frame.timestampMs() != 0 || !frame.samples().isEmpty()))
        __builtin_trap();
    const qsizetype channels = frame.samples().size();
    frame.releaseOversizedBuffers();
    const qsizetype kept = frame.samples().size();
    if (kept != channels && kept != 0)
        __builtin_trap();
    return 0;
}
