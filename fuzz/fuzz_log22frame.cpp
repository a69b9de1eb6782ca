#include "service/datalogger/log22.h"
#include "service/datalogger/log22recording.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A device-log frame is untrusted: whatever its bytes, decoding must not crash
// or read beyond the data, and a recording made of it must be whole.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    log22::Log log(std::vector<uint8_t>(data, data + size));
    log.setIdMapping(1, 2);
    std::size_t records = 0;
    log.seek(0);
    while (const log22::Record *record = log.decodeDataFrame()) {
        // Every record takes at least 7 bytes of data that LZ4 cannot have made
        // more than 255 times out of the frame.
        if (++records > 255 * size)
            __builtin_trap();
        for (const auto &[id, value] : record->values) {
            if (id == 1)
                __builtin_trap();
        }
    }

    QString error;
    const std::optional<Recording> recording = vardix::recording::fromLog22(log, &error);
    if (!recording)
        return error.isEmpty() ? (__builtin_trap(), 0) : 0;
    if (recording->timesMs.size() != records)
        __builtin_trap();
    for (const RecordedChannel &channel : recording->channels) {
        if (channel.values.size() != records)
            __builtin_trap();
    }
    return 0;
}
