#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringView>

class ChannelManagerCommon;

namespace api {
class CanRxMessageGroup;
class CanTxConfig;
class CanTxMessageGroup;
class UserEnum;
} // namespace api

// Reading CAN databases (DBC text): a line-by-line pattern matcher, not a full parser. It
// takes the message lines (BO_) with the signal lines (SG_) that follow them, and the value
// tables (VAL_); everything else is ignored. Lines may end in CRLF, LF or a lone CR and be
// indented with spaces or tabs.
//
// The input comes from other tools and is trusted in nothing: counts are capped, numbers
// that do not fit become 0 or skip what they describe, and every message or signal left
// out or doubtful is named in a warning (multiplexed or unreadable signal lines, signals
// outside their frame or overlapping, parked signals, standard identifiers over 11 bits).
namespace vardix::dbc {

inline constexpr qint64 MaxDbcFileSize = 32 * 1024 * 1024;
inline constexpr int MaxDbcMessages = 16384;
// A 64-byte frame holds at most this many one-bit signals.
inline constexpr int MaxDbcSignalsPerMessage = 512;
inline constexpr int MaxDbcValueTables = 16384;
inline constexpr int MaxDbcValuePairs = 4096;

// The variable names of the catalogue's channels, for finding the channel a signal of that
// name carries without scanning the catalogue per signal. It finds what the catalogue's
// own lookup finds (the first fixed channel or event, then the first user one); only the
// concrete channel manager is asked, any other catalogue (or none) gives no channels.
class ChannelNameIndex
{
public:
    ChannelNameIndex() = default;
    explicit ChannelNameIndex(const ChannelManagerCommon *catalogue);

    // 0 for a name no channel has.
    quint32 channelId(const QString &variableName) const;

private:
    QHash<QString, quint32> m_ids;
};

// The text of a DBC file: UTF-8 when the bytes are valid UTF-8, Latin-1 otherwise (older
// tools write their code page); a leading byte-order mark is dropped.
QString decodeDbcText(QByteArrayView bytes);

// The messages, in file order, each with the signals whose lines follow its own. A message
// is a CanTxConfig with the BO_ line's identifier (0 when it does not fit 32 bits; DBC's
// extended mark stays in the identifier), name and DLC, triggered at 50 Hz. A signal carries
// the channel of its name, or else its DBC name and unit.
QList<api::CanTxConfig> readDbcMessages(QStringView text, const ChannelNameIndex &channels);

// The messages as the messages of an unnamed receive group: identifier, name and signals.
api::CanRxMessageGroup receiveGroup(QList<api::CanTxConfig> messages);
// The messages as the messages of an unnamed transmit group, DBC's extended identifiers
// turned into their low 29 bits with extendedId set.
api::CanTxMessageGroup transmitGroup(QList<api::CanTxConfig> messages);

// The value tables as enumerations named after their signals, without ids: each with its
// value pairs in line order. A later table for a signal of the same name replaces the
// earlier one in its place; a table without pairs is left out.
QList<api::UserEnum> readDbcValueTables(QStringView text);

} // namespace vardix::dbc
