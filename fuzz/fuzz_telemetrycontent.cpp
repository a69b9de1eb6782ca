#include "service/telemetry/telemetryframe.h"

#include <google/protobuf/stubs/logging.h>

#include <bit>
#include <cstddef>
#include <cstdint>

#include "telemetry.pb.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    google::protobuf::SetLogHandler(nullptr);
    return 0;
}

// The frame reads usual contents by itself and leaves the rest to the generated
// parser: whatever the content's bytes, the frame must read what the generated
// parser reads, and refuse what it refuses.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Small enough that no content lists more values than the frame takes.
    if (size > 64 * 1024)
        return 0;
    api::TelemetryUpdate update;
    update.set_payloadtype(0);
    update.set_payload(reinterpret_cast<const char *>(data), size);
    const std::string frameBytes = update.SerializeAsString();

    static TelemetryFrame frame;
    const TelemetryFrame::Status status =
        frame.unpack(QByteArrayView(frameBytes.data(), qsizetype(frameBytes.size())));
    api::TelemetryContent content;
    if (!content.ParseFromArray(data, int(size))) {
        if (status != TelemetryFrame::Status::ContentUnreadable || !frame.samples().isEmpty())
            __builtin_trap();
        return 0;
    }
    if (status != TelemetryFrame::Status::Unpacked || frame.timestampMs() != content.timestampms()
        || frame.samples().size() != content.channels_size() || frame.valuesSent() != content.channels_size())
        __builtin_trap();
    for (int i = 0; i < content.channels_size(); ++i) {
        const TelemetrySample &sample = frame.samples()[i];
        const api::ChannelUpdate &expected = content.channels(i);
        if (sample.channelId != expected.channel_id()
            || std::bit_cast<quint64>(sample.value) != std::bit_cast<quint64>(expected.value()))
            __builtin_trap();
    }
    return 0;
}
