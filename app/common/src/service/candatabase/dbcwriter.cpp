#include "service/candatabase/dbcwriter.h"

#include "service/candatabase/dbcconventions.h"
#include "service/catalogue/channelmanagercommon.h"

#include "messages.pb.h"

#include <QtCore/QSet>

#include <algorithm>

namespace {

using namespace vardix::dbc;

const QString NoNode = QStringLiteral("Vector__XXX");

constexpr const char *SymbolKeywords[] = {
    "NS_DESC_", "CM_",      "BA_DEF_",      "BA_",        "VAL_",          "CAT_DEF_",   "CAT_",
    "FILTER",   "BA_DEF_DEF_", "EV_DATA_",  "ENVVAR_DATA_", "SGTYPE_",     "SGTYPE_VAL_", "BA_DEF_SGTYPE_",
    "BA_SGTYPE_", "SIG_TYPE_REF_", "VAL_TABLE_", "SIG_GROUP_", "SIG_VALTYPE_", "SIGTYPE_VALTYPE_",
};

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

// What the two forms of message differ in.
quint32 messageId(const api::CanRxConfig &message)
{
    return quint32(message.canid());
}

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

template<typename Message>
QString messageText(const Message &message, const ChannelManagerCommon *catalogue)
{
    const quint32 id = messageId(message);
    QString name = trimmedName(message.name());
    if (name.isEmpty())
        name = QStringLiteral("MSG_") + QString::number(id, 16);
    // One pass, so that a name holding "%3" stays as it is.
    QString text = QStringLiteral("BO_ %1 %2: %3 %4\n").arg(QString::number(id), name, QString::number(dataLength(message)), name);
    for (const api::SignalConfig &signal : message.signalconfigs()) {
        text += dbcSignalText(signal, id, catalogue);
        text += u'\n';
    }
    text += u'\n';
    return text;
}

template<typename Group>
QString groupText(const Group &group, const ChannelManagerCommon *catalogue)
{
    QSet<QString> nodes;
    for (const auto &message : group.configs()) {
        const QString name = trimmedName(message.name());
        if (!name.isEmpty())
            nodes.insert(name);
    }
    QString text = dbcHeaderText(nodes.values());
    for (const auto &message : group.configs())
        text += dbcMessageText(message, catalogue);
    if (!group.note().empty())
        text += QStringLiteral("\nCM_ \"%1\";\n").arg(QString::fromStdString(group.note()));
    return text;
}

QString catalogueText(const ChannelManagerCommon *catalogue, QString (ChannelManagerCommon::*lookup)(VardixId::Raw) const,
                      quint32 channelId)
{
    return catalogue ? (catalogue->*lookup)(channelId) : QString();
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

QString dbcMessageText(const api::CanRxConfig &message, const ChannelManagerCommon *catalogue)
{
    return messageText(message, catalogue);
}

QString dbcMessageText(const api::CanTxConfig &message, const ChannelManagerCommon *catalogue)
{
    return messageText(message, catalogue);
}

QString dbcSignalText(const api::SignalConfig &signal, quint32 messageId, const ChannelManagerCommon *catalogue)
{
    QString name = catalogueText(catalogue, &ChannelManagerCommon::variableName, signal.channelid());
    if (name.isEmpty())
        name = QString::fromStdString(signal.dbcsignalname());
    if (name.isEmpty())
        name = QStringLiteral("SIG_%1_%2").arg(messageId).arg(signal.bitstart());
    QString unit = catalogueText(catalogue, &ChannelManagerCommon::units, signal.channelid());
    if (unit.isEmpty())
        unit = QString::fromStdString(signal.dbcunits());

    const bool bigEndian = signal.endianness() == api::BigEndian;
    const qint64 startBit = bigEndian ? bigEndianMsbFromLsb(signal.bitstart(), signal.length()) : signal.bitstart();
    return QStringLiteral("  SG_ ") + name + QStringLiteral(" : ") + QString::number(startBit) + u'|'
           + QString::number(signal.length()) + u'@' + (bigEndian ? u'0' : u'1') + (signal.issigned() ? u'-' : u'+')
           + QStringLiteral(" (") + number(dbcFactor(signal.factor())) + u',' + number(-signal.offset())
           + QStringLiteral(") [0|65535] \"") + unit + QStringLiteral("\" ") + NoNode;
}

} // namespace vardix::dbc
