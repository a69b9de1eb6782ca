/*
 * Builds the text of a DBC file by appending to one growing string. Both dbcText overloads run the
 * same groupText template, which passes over the group twice: first to collect node names and
 * count signals for the header and the reserved size, then to write each message and its signals.
 * What receive and transmit messages differ in is settled by the messageId and dataLength
 * overloads. One CatalogueNames cache serves a whole group, while dbcSignalText writes its single
 * line with the same appendSignal and a cache of its own.
 */
#include "service/candatabase/dbcwriter.h"

#include "service/candatabase/dbcconventions.h"
#include "service/catalogue/channelmanagercommon.h"

#include "messages.pb.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>
#include <cmath>

namespace {

using namespace vardix::dbc;

const QString NoNode = QStringLiteral("Vector__XXX");

constexpr const char *SymbolKeywords[] = {
    "NS_DESC_", "CM_",      "BA_DEF_",      "BA_",        "VAL_",          "CAT_DEF_",   "CAT_",
    "FILTER",   "BA_DEF_DEF_", "EV_DATA_",  "ENVVAR_DATA_", "SGTYPE_",     "SGTYPE_VAL_", "BA_DEF_SGTYPE_",
    "BA_SGTYPE_", "SIG_TYPE_REF_", "VAL_TABLE_", "SIG_GROUP_", "SIG_VALTYPE_", "SIGTYPE_VALTYPE_",
};

// Ten significant digits in the shorter of fixed and exponent form. Whole numbers of up to
// ten digits read the same in integer form, which is much cheaper to write.
QString number(double value)
{
    // Below this limit the cast to qint64 cannot overflow. NaN and infinities fail the comparisons
    // and take the general form. A negative zero becomes plain 0 here, and 1e10 itself is written
    // as 1e+10.
    constexpr double WholeLimit = 1e10;
    if (value > -WholeLimit && value < WholeLimit && value == std::trunc(value))
        return QString::number(qint64(value));
    return QString::number(value, 'g', 10);
}

// What the two forms of message differ in.
quint32 messageId(const api::CanRxConfig &message)
{
    return quint32(message.canid());
}

// The flag becomes part of the number, so it shows in the BO_ line and also in the fallback names
// made from the identifier.
quint32 messageId(const api::CanTxConfig &message)
{
    return quint32(message.canid()) | (message.extendedid() ? ExtendedIdFlag : 0u);
}

int dataLength(const api::CanRxConfig &)
{
    return 8;
}

int dataLength(const api::CanTxConfig &message)
{
    return message.length();
}

QString trimmedName(const std::string &name)
{
    return QString::fromStdString(name).trimmed();
}

// The catalogue's variable name and units of each channel, asked once per channel: many
// signals carry no channel (id 0) or the same one.
class CatalogueNames
{
public:
    struct Names
    {
        QString variableName;
        QString units;
    };

    explicit CatalogueNames(const ChannelManagerCommon *catalogue) : m_catalogue(catalogue) {}

    // The returned reference points into m_names, and a later call that inserts another channel
    // may move it, so finish with it before the next lookup. Without a catalogue, empty names are
    // cached and the caller falls back to the stored ones.
    const Names &of(quint32 channelId)
    {
        auto known = m_names.find(channelId);
        if (known == m_names.end()) {
            Names names;
            if (m_catalogue)
                names = {m_catalogue->variableName(channelId), m_catalogue->units(channelId)};
            known = m_names.insert(channelId, names);
        }
        return *known;
    }

private:
    const ChannelManagerCommon *m_catalogue;
    QHash<quint32, Names> m_names;
};

// The texts are appended to one string, so that a file of a megabyte is built without a
// copy per line.
void appendSignal(QString &text, const api::SignalConfig &signal, quint32 messageId, CatalogueNames &catalogue)
{
    const CatalogueNames::Names &channel = catalogue.of(signal.channelid());
    QString name = channel.variableName;
    if (name.isEmpty())
        name = QString::fromStdString(signal.dbcsignalname());
    // The fallback uses the stored bit start, not the converted one below: message 256 with bit
    // start 8 gives SIG_256_8.
    if (name.isEmpty())
        name = QStringLiteral("SIG_%1_%2").arg(messageId).arg(signal.bitstart());
    QString unit = channel.units;
    if (unit.isEmpty())
        unit = QString::fromStdString(signal.dbcunits());

    const bool bigEndian = signal.endianness() == api::BigEndian;
    // DBC places a big-endian signal by its most significant bit, so the stored start is converted
    // using the length. A little-endian start is written as stored.
    const qint64 startBit = bigEndian ? bigEndianMsbFromLsb(signal.bitstart(), signal.length()) : signal.bitstart();
    text += QLatin1StringView("  SG_ ");
    text += name;
    text += QLatin1StringView(" : ");
    text += QString::number(startBit);
    text += u'|';
    text += QString::number(signal.length());
    text += u'@';
    // In DBC, 0 after the @ means big-endian and 1 little-endian; the sign character that follows
    // is - for signed and + for unsigned values.
    text += bigEndian ? u'0' : u'1';
    text += signal.issigned() ? u'-' : u'+';
    text += QLatin1StringView(" (");
    text += number(dbcFactor(signal.factor()));
    text += u',';
    // DBC adds its offset after scaling, so the sign is turned: a stored offset of 40 is written
    // as -40.
    text += number(-signal.offset());
    text += QLatin1StringView(") [0|65535] \"");
    text += unit;
    text += QLatin1StringView("\" ");
    text += NoNode;
}

template<typename Message>
void appendMessage(QString &text, const Message &message, CatalogueNames &catalogue)
{
    const quint32 id = messageId(message);
    QString name = trimmedName(message.name());
    // A blank name is replaced using the identifier in hexadecimal, so 256 gives MSG_100. The name
    // is written a second time as the sender, which is why groupText gathers message names as
    // nodes.
    if (name.isEmpty())
        name = QStringLiteral("MSG_") + QString::number(id, 16);
    text += QLatin1StringView("BO_ ");
    text += QString::number(id);
    text += u' ';
    text += name;
    text += QLatin1StringView(": ");
    text += QString::number(dataLength(message));
    text += u' ';
    text += name;
    text += u'\n';
    for (const api::SignalConfig &signal : message.signalconfigs()) {
        appendSignal(text, signal, id, catalogue);
        text += u'\n';
    }
    text += u'\n';
}

template<typename Group>
QString groupText(const Group &group, const ChannelManagerCommon *catalogue)
{
    // The set drops repeated names, but its order is unspecified; the sorting in dbcHeaderText
    // keeps the output stable.
    QSet<QString> nodes;
    qsizetype signalCount = 0;
    for (const auto &message : group.configs()) {
        const QString name = trimmedName(message.name());
        if (!name.isEmpty())
            nodes.insert(name);
        signalCount += message.signalconfigs_size();
    }
    QString text = dbcHeaderText(nodes.values());
    // Only an estimate to avoid repeated reallocation: 10 messages with 40 signals reserve 480 +
    // 3840 characters beyond the header. Longer names just make the string grow.
    text.reserve(text.size() + group.configs_size() * 48 + signalCount * 96);
    CatalogueNames names(catalogue);
    for (const auto &message : group.configs())
        appendMessage(text, message, names);
    if (!group.note().empty()) {
        text += QLatin1StringView("\nCM_ \"");
        text += QString::fromStdString(group.note());
        text += QLatin1StringView("\";\n");
    }
    return text;
}

} // namespace

namespace vardix::dbc {

QString dbcText(const api::CanRxMessageGroup &group, const ChannelManagerCommon *catalogue)
{
    return groupText(group, catalogue);
}

QString dbcText(const api::CanTxMessageGroup &group, const ChannelManagerCommon *catalogue)
{
    return groupText(group, catalogue);
}

// The list is taken by value, so sorting and appending leave the caller's list alone. Even with no
// names the node line holds NoNode, which the signal lines name as their receiver.
QString dbcHeaderText(QStringList nodeNames)
{
    std::sort(nodeNames.begin(), nodeNames.end());
    if (!nodeNames.contains(NoNode))
        nodeNames.append(NoNode);
    QString text = QStringLiteral("VERSION \"\"\n\nNS_ :\n");
    for (const char *keyword : SymbolKeywords) {
        text += QLatin1StringView(keyword);
        text += u'\n';
    }
    text += QStringLiteral("BS_:\n\nBU_: ");
    text += nodeNames.join(u' ');
    text += QStringLiteral("\n\n");
    return text;
}

QString dbcSignalText(const api::SignalConfig &signal, quint32 messageId, const ChannelManagerCommon *catalogue)
{
    QString text;
    CatalogueNames names(catalogue);
    appendSignal(text, signal, messageId, names);
    return text;
}

} // namespace vardix::dbc
