/*
 * Converts the protobuf messages for channels, events, enumerations and their associations into
 * the catalogue's containers. The three public functions share no state and can be called in any
 * order. Channels and events go through the same recordFrom(), so both lists get identical
 * treatment of decimals and enumeration texts.
 */
#include "service/catalogue/userchannels.h"

#include "messages.pb.h"
#include "service/channels/decimalplaces.h"

namespace {

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

ChannelRecord recordFrom(const api::ChannelProperties &message)
{
    ChannelRecord record;
    record.id = VardixId(message.id());
    record.name = text(message.name());
    record.abbreviation = text(message.abbreviation());
    record.units = text(message.units());
    record.unitsId = message.unitsid();
    record.quantity = text(message.quantity());
    record.category = text(message.category());
    record.variableName = text(message.variablename());
    record.isEvent = record.id.isEvent();
    record.isString = record.id.isString();
    record.isRuntime = true;
    // The message may carry any count; bounded() brings it into 0..15, so 40 becomes 15 and -2
    // becomes 0.
    record.decPlaces = vardix::decimals::bounded(message.decplaces());
    record.displayMin = message.displaymin();
    record.displayMax = message.displaymax();
    record.warningMin = message.warningmin();
    record.warningMax = message.warningmax();
    record.interpolate = message.interpolate();
    // Trimmed first, so a text of blanks counts as empty and gives an empty map without the
    // parser's format warning. When a value repeats, its last name wins.
    record.enumValues = EnumParser::parseToMap(text(message.enumerationtext()).trimmed());
    record.lowpassFrequencyHz = message.lowpassfrequencyhz();
    record.setLowpassFrequencyOverride(message.lowpassfrequencyoverridehz());
    return record;
}

} // namespace

namespace vardix::userchannels {

QList<ChannelRecord> records(const api::Channels &channels)
{
    QList<ChannelRecord> records;
    records.reserve(channels.channels_size() + channels.events_size());
    for (const api::ChannelProperties &channel : channels.channels())
        records.append(recordFrom(channel));
    for (const api::ChannelProperties &event : channels.events())
        records.append(recordFrom(event));
    return records;
}

EnumerationTable enumerations(const api::UserEnums &userEnums)
{
    EnumerationTable enumerations;
    for (const api::UserEnum &userEnum : userEnums.enums()) {
        if (userEnum.id() == 0 || userEnum.values_size() == 0)
            continue;
        EnumEntries entries;
        entries.reserve(size_t(userEnum.values_size()));
        // The empty third field is the description, which is not filled from the message.
        for (const api::EnumValue &value : userEnum.values())
            entries.push_back(EnumEntry{value.value(), text(value.name()), {}, text(value.shortname())});
        // Keeps the low 20 bits of the id and sets bit 20: id 5 is stored under 0x100005. Ids that
        // differ only above bit 19 therefore share a key.
        enumerations.insert((userEnum.id() & 0xFFFFFu) | userEnumerationBit, text(userEnum.name()),
                            entries);
    }
    return enumerations;
}

QHash<VardixId, quint32> associations(const api::EnumAssociations &associations)
{
    QHash<VardixId, quint32> byChannel;
    // The enumeration id is stored as received, without the masking and marker bit that
    // enumerations() applies to its keys.
    for (const api::EnumAssociation &association : associations.associations())
        byChannel.insert(VardixId(association.channelid()), association.enumid());
    return byChannel;
}

} // namespace vardix::userchannels
