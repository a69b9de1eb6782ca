#include "service/chat/chatline.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace vardix::chat {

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
    return ChatLine{name.isString() ? name.toString() : QStringLiteral("Unknown"),
                    text.isString() ? text.toString() : QString()};
}

} // namespace vardix::chat
