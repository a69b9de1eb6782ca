/*
 * Parses DBC text line by line into CAN messages with their signals, and value descriptions into
 * enumerations. readDbcMessages feeds message and signal lines to one MessageReader, whose current
 * message decides where a signal goes, so the order of lines matters. Positions and factors are
 * converted to the configuration's conventions on the way, and signal names found in the
 * ChannelNameIndex become channel ids. receiveGroup and transmitGroup then repack the list.
 * Reaching a limit on messages, signals or tables ends in a warning, not in a failed read.
 */
#include "service/candatabase/dbcreader.h"

#include "service/candatabase/dbcconventions.h"
#include "service/catalogue/channelmanager.h"

#include "messages.pb.h"

#include <QtCore/QDebug>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringDecoder>

#include <bitset>
#include <cmath>
#include <limits>

namespace {

using namespace vardix::dbc;

// The DBC patterns, searched in a trimmed line that starts with the keyword.
struct Patterns
{
    // Groups: identifier, name, length in bytes, sender. The white space after BO_ keeps out
    // statements such as BO_TX_BU_, which readMessageLine also receives.
    const QRegularExpression message{QStringLiteral(R"(BO_\s+(\d+)\s+(\w+)\s*:\s*(\d+)\s+(.+))")};
    // Groups 1 to 7 are name, start bit, length, byte order (0 big-endian, 1 little-endian), sign,
    // factor and offset; 10 is the unit. The limits in 8 and 9 must be present, yet they and the
    // receivers in 11 are not used. A matching line: SG_ Speed : 7|16@0+ (0.1,0) [0|6553.5] "km/h"
    // ECU
    const QRegularExpression signal{QStringLiteral(
        R"(SG_\s+(\w+)\s*:\s*(\d+)\|(\d+)@([01])([+-])\s*\(([^,]+),([^)]+)\)\s*\[([^\|]+)\|([^\]]+)\]\s*\"([^\"]*)\"\s*(.*))")};
    // A multiplexor (M) or multiplexed (m<n>, m<n>M) signal: its indicator stands between
    // the name and the colon.
    const QRegularExpression multiplexedSignal{QStringLiteral(R"(SG_\s+(\w+)\s+(?:M|m\d+M?)\s*:)")};
    // The greedy third group runs to the last semicolon of the line, so one inside a quoted label
    // does not cut the pairs short. The digits required after VAL_ keep out VAL_TABLE_ lines.
    const QRegularExpression valueTable{QStringLiteral(R"(VAL_\s+(\d+)\s+(\w+)\s+(.+);)")};
    const QRegularExpression valuePair{QStringLiteral(R"((-?\d+)\s+\"([^\"]*)\")")};
};

const Patterns &patterns()
{
    static const Patterns instance;
    return instance;
}

// Calls visit with every line of the text, trimmed. A line ends at CRLF, LF or a lone CR.
template<typename Visit>
void forEachLine(QStringView text, Visit visit)
{
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        visit(text.sliced(start, end - start).trimmed());
        // Steps over the CR of a pair, so that CRLF ends one line rather than two: in A CR LF B,
        // end moves from 1 to 2 and the next line starts at 3.
        if (end + 1 < size && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
}

// SG_ and white space: other statements share the keyword's first letters (SG_MUL_VAL_).
bool isSignalLine(QStringView line)
{
    return line.size() > 3 && line.startsWith(u"SG_") && line.at(3).isSpace();
}

double doubleOrZero(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// The message whose signals are being read, with the bits its signals already cover.
struct CurrentMessage
{
    qsizetype index = -1; // -1: no message yet, or the last one was left out
    // Set for a message skipped on purpose, whose signals are then dropped silently. Without it,
    // index -1 means that a signal line came before any message, which is worth a warning.
    bool leftOut = false;
    std::bitset<MaxDbcSignalsPerMessage> usedBits;
    bool capped = false;
};

// The bits of one signal as DBC positions, from its most significant bit for big-endian
// and its least significant one for little-endian. Step n lies in byte (first + n) / 8 in
// either byte order.
struct SignalExtent
{
    bool bigEndian;
    qint64 first; // transmission index of the MSB (big-endian), position of the LSB (little-endian)
    qint64 length;

    // A big-endian signal starting at 7 has first 0; its steps 0 to 7 give positions 7 down to 0,
    // and step 8 gives 15.
    qint64 position(qint64 step) const { return bigEndian ? transmissionIndex(first + step) : first + step; }
    bool fitsFrame(qint64 frameBits) const { return length >= 1 && first >= 0 && first + length <= frameBits; }
};

class MessageReader
{
public:
    explicit MessageReader(const ChannelNameIndex &channels) : m_channels(channels) {}

    void readMessageLine(QStringView line);
    void readSignalLine(QStringView line);

    QList<api::CanTxConfig> messages;

private:
    QString currentName() const { return QString::fromStdString(messages.at(m_current.index).name()); }
    void warnSkippedSignal(QStringView line) const;
    void checkPlacement(const QString &signalName, const SignalExtent &extent);

    const ChannelNameIndex &m_channels;
    CurrentMessage m_current;
    bool m_messagesCapped = false;
};

void MessageReader::readMessageLine(QStringView line)
{
    const QRegularExpressionMatch match = patterns().message.match(line);
    if (!match.hasMatch())
        return; // the signals that follow still go to the message before
    const quint32 id = match.capturedView(1).toUInt(); // 0 when it does not fit
    const QString name = match.captured(2);
    // Reset before the checks below, so that the signals of a message left out are not added to
    // the one before it.
    m_current = CurrentMessage{};
    if (id & UnassignedIdFlag) {
        qWarning() << "DBC message skipped with its signals, no identifier assigned:" << name << id;
        m_current.leftOut = true;
        return;
    }
    if (messages.size() >= MaxDbcMessages) {
        if (!m_messagesCapped)
            qWarning() << "DBC messages beyond" << MaxDbcMessages << "skipped from:" << name;
        m_messagesCapped = true;
        m_current.leftOut = true;
        return;
    }
    if (!(id & ExtendedIdFlag) && id > LargestStandardId)
        qWarning() << "DBC standard identifier wider than 11 bits:" << name << id;
    api::CanTxConfig &message = messages.emplace_back();
    // The identifier keeps DBC's extended flag in bit 31, so it can be negative here;
    // transmitGroup takes the flag off.
    message.set_canid(qint32(id));
    message.set_name(name.toStdString());
    message.set_length(match.capturedView(3).toInt());
    message.set_triggertype(api::Periodic50Hz);
    // An index rather than a pointer, because the list may move its messages in memory as it
    // grows.
    m_current.index = messages.size() - 1;
}

void MessageReader::warnSkippedSignal(QStringView line) const
{
    const QRegularExpressionMatch multiplexed = patterns().multiplexedSignal.match(line);
    if (multiplexed.hasMatch())
        qWarning() << "DBC signal skipped, multiplexed:" << currentName() << multiplexed.captured(1);
    else
        qWarning() << "DBC signal skipped, unreadable:" << currentName() << line.left(120).toString();
}

void MessageReader::readSignalLine(QStringView line)
{
    if (m_current.leftOut)
        return;
    if (m_current.index < 0) {
        qWarning() << "DBC signal skipped, no message before it:" << line.left(120).toString();
        return;
    }
    const QRegularExpressionMatch match = patterns().signal.match(line);
    if (!match.hasMatch()) {
        warnSkippedSignal(line);
        return;
    }
    const QString name = match.captured(1);
    api::CanTxConfig &message = messages[m_current.index];
    if (message.signalconfigs_size() >= MaxDbcSignalsPerMessage) {
        if (!m_current.capped)
            qWarning() << "DBC signals beyond" << MaxDbcSignalsPerMessage << "skipped:" << currentName() << name;
        m_current.capped = true;
        return;
    }
    // Numbers that do not fit an int read as 0.
    const int start = match.capturedView(2).toInt();
    const int length = match.capturedView(3).toInt();
    const bool bigEndian = match.capturedView(4) == u"0";
    const qint64 bitStart = bigEndian ? bigEndianLsbFromMsb(start, length) : start;
    // Neither start nor length can be negative here, so only the upper end can fail, when a
    // big-endian start near 2^31 is followed by a long length. Start 7 with length 16 gives 8.
    if (bitStart > std::numeric_limits<qint32>::max()) {
        qWarning() << "DBC signal skipped, start bit out of range:" << currentName() << name;
        return;
    }
    checkPlacement(name, {bigEndian, bigEndian ? transmissionIndex(start) : start, length});

    api::SignalConfig &signal = *message.add_signalconfigs();
    signal.set_bitstart(qint32(bitStart));
    signal.set_length(length);
    signal.set_endianness(bigEndian ? api::BigEndian : api::LittleEndian);
    signal.set_issigned(match.capturedView(5) != u"+");
    // A factor of 0.1 in the file is stored as 10, since a configuration divides by it.
    signal.set_factor(configFactor(doubleOrZero(match.capturedView(6))));
    signal.set_offset(0.0 - doubleOrZero(match.capturedView(7))); // never a negative zero
    // 0 means that no channel has this name; the DBC name and unit are then kept in the signal
    // itself.
    if (const quint32 channelId = m_channels.channelId(name)) {
        signal.set_channelid(channelId);
    } else {
        signal.set_dbcsignalname(name.toStdString());
        signal.set_dbcunits(match.captured(10).toStdString());
    }
}

// Signals outside their frame and overlapping ones are kept, but named.
void MessageReader::checkPlacement(const QString &signalName, const SignalExtent &extent)
{
    const qint64 frameBits = 8 * qint64(std::max(messages.at(m_current.index).length(), 0));
    if (!extent.fitsFrame(frameBits)) {
        qWarning() << "DBC signal outside its frame:" << currentName() << signalName;
        return;
    }
    // Only the bits of the first 64 bytes are tracked, so a frame the DLC declares huge costs
    // no more than a real one.
    bool overlaps = false;
    // The cap also keeps every position inside the bitset, whose test throws beyond its size. A
    // signal that starts past the tracked bits gets a negative count, and the loop does not run.
    const qint64 steps = std::min<qint64>(extent.length, MaxDbcSignalsPerMessage - extent.first);
    for (qint64 step = 0; step < steps; ++step) {
        const auto position = std::size_t(extent.position(step));
        // A little-endian signal on bits 0 to 7 and a big-endian one from 7 with length 16 share
        // byte 0, so whichever comes second is reported, once.
        overlaps = overlaps || m_current.usedBits.test(position);
        m_current.usedBits.set(position);
    }
    if (overlaps)
        qWarning() << "DBC signal overlaps another:" << currentName() << signalName;
}

// One value table line as an enumeration, its pairs in line order.
api::UserEnum valueTable(const QRegularExpressionMatch &line)
{
    api::UserEnum enumeration;
    const QString name = line.captured(2);
    enumeration.set_name(name.toStdString());
    QRegularExpressionMatchIterator pairs = patterns().valuePair.globalMatch(line.capturedView(3));
    while (pairs.hasNext()) {
        const QRegularExpressionMatch pair = pairs.next();
        bool fits = false;
        const int value = pair.capturedView(1).toInt(&fits);
        if (!fits) {
            qWarning() << "DBC value skipped, beyond 32 bits:" << name << pair.captured(1);
            continue;
        }
        if (enumeration.values_size() >= MaxDbcValuePairs) {
            qWarning() << "DBC value pairs beyond" << MaxDbcValuePairs << "skipped:" << name;
            break;
        }
        api::EnumValue &entry = *enumeration.add_values();
        entry.set_value(value);
        entry.set_name(pair.captured(2).toStdString());
    }
    return enumeration;
}

} // namespace

namespace vardix::dbc {

ChannelNameIndex::ChannelNameIndex(const ChannelManagerCommon *catalogue)
{
    // The cast gives null for a null catalogue as for one of another class; the index then stays
    // empty and every name counts as unknown.
    const auto *manager = qobject_cast<const ChannelManager *>(catalogue);
    if (!manager)
        return;
    // Fixed channels come first and the first entry for a name is kept, so a user channel of the
    // same name does not replace a fixed one.
    for (const ChannelManager::ChannelList list : {ChannelManager::ChannelList::Fixed, ChannelManager::ChannelList::User}) {
        for (const ChannelRecord &record : manager->records(list)) {
            if (!record.variableName.isEmpty() && !m_ids.contains(record.variableName))
                m_ids.insert(record.variableName, record.id.raw());
        }
    }
}

quint32 ChannelNameIndex::channelId(const QString &variableName) const
{
    return m_ids.value(variableName, 0);
}

QString decodeDbcText(QByteArrayView bytes)
{
    static constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");
    // Taken off before either decoding: read as Latin-1, the mark would become three characters
    // and hide the keyword of the first line.
    if (bytes.startsWith(ByteOrderMark))
        bytes = bytes.sliced(ByteOrderMark.size());
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // One invalid sequence, such as a lone 0xB0 byte for a degree sign, makes the whole text
    // Latin-1. The error state is known only after the conversion to QString above, which does the
    // decoding.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QList<api::CanTxConfig> readDbcMessages(QStringView text, const ChannelNameIndex &channels)
{
    MessageReader reader(channels);
    forEachLine(text, [&reader](QStringView line) {
        if (line.startsWith(u"BO_"))
            reader.readMessageLine(line);
        else if (isSignalLine(line))
            reader.readSignalLine(line);
    });
    return std::move(reader.messages);
}

// Takes the list by value and moves the signals out of it into the new group. Length and trigger
// type are not carried over, and the identifier keeps its extended flag.
api::CanRxMessageGroup receiveGroup(QList<api::CanTxConfig> messages)
{
    api::CanRxMessageGroup group;
    for (api::CanTxConfig &message : messages) {
        api::CanRxConfig &config = *group.add_configs();
        config.set_canid(message.canid());
        config.set_name(message.name());
        config.set_hasmultiplexor(message.hasmultiplexor());
        config.set_groupname_obsolete(message.groupname_obsolete());
        *config.mutable_signalconfigs() = std::move(*message.mutable_signalconfigs());
    }
    return group;
}

api::CanTxMessageGroup transmitGroup(QList<api::CanTxConfig> messages)
{
    api::CanTxMessageGroup group;
    for (api::CanTxConfig &message : messages) {
        api::CanTxConfig &config = *group.add_configs();
        config = std::move(message);
        const quint32 id = quint32(config.canid());
        // 0x80000400 becomes 0x400 with extendedid set; an identifier without the flag is left as
        // it is.
        if (id & ExtendedIdFlag) {
            config.set_canid(qint32(id & ExtendedIdMask));
            config.set_extendedid(true);
        }
        qInfo() << "Added TX config:" << QString::fromStdString(config.name()) << "Length:" << config.length();
    }
    return group;
}

QList<api::UserEnum> readDbcValueTables(QStringView text)
{
    QList<api::UserEnum> tables;
    QHash<QString, qsizetype> positions;
    bool capped = false;
    forEachLine(text, [&](QStringView line) {
        if (!line.startsWith(u"VAL_"))
            return;
        const QRegularExpressionMatch match = patterns().valueTable.match(line);
        if (!match.hasMatch())
            return;
        api::UserEnum enumeration = valueTable(match);
        // Stands before the lookup, so that a line without usable pairs does not wipe an earlier
        // table of the same name.
        if (enumeration.values_size() == 0)
            return;
        const QString name = QString::fromStdString(enumeration.name());
        const auto known = positions.constFind(name);
        // The message identifier in the line plays no part: a signal name used in two messages
        // gives one table, at the first one's place with the last one's values. Replacing still
        // works once the limit is reached, since only new names add a table.
        if (known != positions.cend()) {
            tables[*known] = std::move(enumeration);
        } else if (tables.size() < MaxDbcValueTables) {
            positions.insert(name, tables.size());
            tables.append(std::move(enumeration));
        } else if (!capped) {
            capped = true;
            qWarning() << "DBC value tables beyond" << MaxDbcValueTables << "skipped from:" << name;
        }
    });
    return tables;
}

} // namespace vardix::dbc
