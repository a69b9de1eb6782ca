#include "service/chat/chatline.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace vardix::chat {
namespace {

// How many units of the line the character of a JSON string at `at` takes: one, or an
// escape sequence.
qsizetype writtenLength(QStringView line, qsizetype at)
{
    if (line[at] != u'\\')
        return 1;
    return at + 1 < line.size() && line[at + 1] == u'u' ? 6 : 2;
}

// The line with each of its strings cut to its first `characters` characters, cut between
// characters only: still JSON where the line was. (Half a surrogate pair left at a cut is
// read as a character of its own.)
QString withStringsCut(QStringView line, qsizetype characters)
{
    QString cut;
    bool inString = false;
    qsizetype kept = 0;
    for (qsizetype at = 0; at < line.size();) {
        if (line[at] == u'"' || !inString) {
            // Outside strings everything is kept; a quote opens or closes one.
            if (line[at] == u'"')
                inString = !inString;
            kept = 0;
            cut += line[at++];
            continue;
        }
        const qsizetype length = writtenLength(line, at);
        if (kept++ < characters)
            cut += line.mid(at, length);
        at += length;
    }
    return cut;
}

} // namespace

QString unknownSender()
{
    return QStringLiteral("Unknown");
}

QByteArray outgoingLine(const QString &messageText, const QString &displayName)
{
    // QJsonObject writes its keys sorted, which is the wire order "msg", "name".
    const QJsonObject line{{QStringLiteral("msg"), messageText}, {QStringLiteral("name"), displayName}};
    return QJsonDocument(line).toJson(QJsonDocument::Compact);
}

std::optional<ChatLine> readIncomingLine(const QByteArray &utf8)
{
    const QJsonDocument document = QJsonDocument::fromJson(utf8);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue name = object.value(QLatin1StringView("name"));
    const QJsonValue text = object.value(QLatin1StringView("msg"));
    return ChatLine{name.isString() ? name.toString() : unknownSender(),
                    text.isString() ? text.toString() : QString()};
}

std::optional<ChatLine> readCutLine(QStringView line, qsizetype charactersPerString)
{
    return readIncomingLine(withStringsCut(line, charactersPerString).toUtf8());
}

} // namespace vardix::chat
