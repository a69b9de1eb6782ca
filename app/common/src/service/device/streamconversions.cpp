/*
 * Copies received protobuf messages into Qt values, so a result stays valid when the next read
 * refills the message object. DataStreams calls these functions just before it emits the matching
 * signal. They keep no state between calls, and oversized CAN fields are cut rather than refused.
 */
#include "service/device/streamconversions.h"

#include "messages.pb.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace vardix::device {
namespace {

// The device fills its bus names into fixed buffers, so a name ends at its first NUL.
QString deviceName(const std::string &text)
{
    const std::size_t scanned = std::min(text.size(), std::size_t(MaxCanDeviceNameBytes));
    // Without a NUL in the scanned part, the whole part is the name: both "can0" and "can0"
    // followed by NULs give 4 characters.
    const auto *end = static_cast<const char *>(std::memchr(text.data(), '\0', scanned));
    const qsizetype length = end ? end - text.data() : qsizetype(scanned);
    return QString::fromUtf8(text.data(), length);
}

} // namespace

void appendLiveValues(const api::SignalValues &message, LiveValues &values)
{
    // Adds to what the list already holds; DataStreams::publish() clears its reused batch first.
    values.reserve(values.size() + message.livevalue_size());
    for (const api::SignalValue &value : message.livevalue()) {
        const VardixId id(value.channelid());
        if (id.isString())
            values.emplaceBack(id, QVariant(QString::fromStdString(value.valuestr())));
        else
            values.emplaceBack(id, QVariant(value.value()));
    }
}

CanFrame toCanFrame(const api::CANRxMsg &message)
{
    const api::CANBusMsg &frame = message.msg();
    CanFrame converted;
    converted.device = deviceName(frame.device());
    converted.address = static_cast<int>(frame.id());
    // 100 bytes are cut to 64 before the copy, 8 stay 8.
    const std::string_view bytes = std::string_view(frame.data()).substr(0, std::size_t(MaxCanDataBytes));
    converted.data.reserve(qsizetype(bytes.size()));
    // char may be signed: without the cast, byte 0xFF would arrive as 4294967295 instead of 255.
    for (const char byte : bytes)
        converted.data.append(static_cast<unsigned char>(byte));
    return converted;
}

DeviceNotification toNotification(const api::Notification &message)
{
    return {QString::number(static_cast<int>(message.type())), QString::fromStdString(message.message())};
}

QByteArray toSerialBytes(const api::Rs232Payload &message)
{
    QByteArray bytes;
    bytes.reserve(message.data_size());
    for (const quint32 value : message.data())
        bytes.append(static_cast<char>(value & 0xFFu));
    return bytes;
}

} // namespace vardix::device
