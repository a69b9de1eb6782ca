#include "service/device/streamconversions.h"

#include "messages.pb.h"

#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Invalid UTF-8 in string fields makes the parser log an error for every such input.
    google::protobuf::SetLogHandler(nullptr);
    return 0;
}

namespace {

template <class Message>
bool parse(Message &message, const uint8_t *data, size_t size)
{
    return message.ParseFromArray(data, int(size));
}

} // namespace

// Stream messages come from the device: the first byte picks the stream, the rest is the
// message. Converting any message that parses must not crash and must keep its shape.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t stream = data[0] % 4;
    ++data;
    --size;
    switch (stream) {
    case 0: {
        api::SignalValues message;
        if (!parse(message, data, size))
            return 0;
        static LiveValues values; // reused, as on the live path
        values.clear();
        vardix::device::appendLiveValues(message, values);
        if (values.size() != message.livevalue_size())
            __builtin_trap();
        for (qsizetype i = 0; i < values.size(); ++i) {
            const bool text = values.at(i).second.typeId() == QMetaType::QString;
            if (text != values.at(i).first.isString() || values.at(i).first.raw() != message.livevalue(int(i)).channelid())
                __builtin_trap();
        }
        break;
    }
    case 1: {
        api::CANRxMsgGroup message;
        if (!parse(message, data, size))
            return 0;
        for (const api::CANRxMsg &received : message.msgs()) {
            const vardix::device::CanFrame frame = vardix::device::toCanFrame(received);
            const qsizetype kept = std::min(qsizetype(received.msg().data().size()), vardix::device::MaxCanDataBytes);
            if (frame.data.size() != kept || frame.device.contains(QChar(u'\0'))
                || frame.device.size() > vardix::device::MaxCanDeviceNameBytes)
                __builtin_trap();
            for (const uint byte : frame.data) {
                if (byte > 255)
                    __builtin_trap();
            }
        }
        break;
    }
    case 2: {
        api::Notification message;
        if (!parse(message, data, size))
            return 0;
        bool isNumber = false;
        if (vardix::device::toNotification(message).type.toInt(&isNumber) != int(message.type()) || !isNumber)
            __builtin_trap();
        break;
    }
    default: {
        api::Rs232Payload message;
        if (!parse(message, data, size))
            return 0;
        if (vardix::device::toSerialBytes(message).size() != message.data_size())
            __builtin_trap();
        break;
    }
    }
    return 0;
}
