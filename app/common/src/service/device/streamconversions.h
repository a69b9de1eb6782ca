#pragma once

#include "service/channels/livevalues.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace api {
class CANRxMsg;
class Notification;
class Rs232Payload;
class SignalValues;
} // namespace api

// What the messages of the device's four streams become on the Qt side.
namespace vardix::device {

// Appends one pair per value of the message, in order: the text of a string-valued channel
// (its identifier carries the string bit), the number otherwise.
void appendLiveValues(const api::SignalValues &message, LiveValues &values);

// The largest payload a CAN frame carries; a device message may hold far more bytes.
inline constexpr qsizetype MaxCanDataBytes = 64;
// Bus names are short; every frame carries one, and the monitor keeps one per device.
inline constexpr qsizetype MaxCanDeviceNameBytes = 256;

struct CanFrame
{
    QString device;
    int address = 0;
    QList<uint> data; // one byte 0-255 per entry, at most MaxCanDataBytes
};

// A frame without a bus message reads as an empty frame of no device at address 0. Bytes
// beyond MaxCanDataBytes, and of the name beyond MaxCanDeviceNameBytes, are left out.
CanFrame toCanFrame(const api::CANRxMsg &message);

struct DeviceNotification
{
    QString type; // the decimal number of the notification type
    QString message;
};

DeviceNotification toNotification(const api::Notification &message);

// One byte per entry: the low eight bits of each received value.
QByteArray toSerialBytes(const api::Rs232Payload &message);

} // namespace vardix::device
