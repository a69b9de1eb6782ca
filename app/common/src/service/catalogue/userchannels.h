#pragma once

#include "service/catalogue/channelrecord.h"
#include "service/catalogue/enumerationtable.h"

#include <QtCore/QHash>
#include <QtCore/QList>

namespace api {
class Channels;
class ChannelProperties;
class UserEnums;
class EnumAssociations;
} // namespace api

// The user's own channels, events and enumerations, as the device configuration
// defines them, in the catalogue's in-memory form.
namespace vardix::userchannels {

// Bit 20 marks an enumeration as the user's own.
constexpr quint32 userEnumerationBit = 0x100000u;

// Channels first, then events, in message order; the event and string flags
// come from the identifier, not from the list a message sits in.
QList<ChannelRecord> records(const api::Channels &channels);

// Enumerations without an id or without values are left out.
EnumerationTable enumerations(const api::UserEnums &userEnums);

// Channel identifier to enumeration identifier; a later association wins.
QHash<VardixId, quint32> associations(const api::EnumAssociations &associations);

} // namespace vardix::userchannels
