#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

// The chat wire format: every line is one WebSocket text message holding a compact JSON
// object with the text in "msg" and the sender's display name in "name".
namespace vardix::chat {

struct ChatLine
{
    QString senderName;
    QString messageText;
};

// The line a client sends: {"msg":<text>,"name":<display name>}, no spaces.
QByteArray outgoingLine(const QString &messageText, const QString &displayName);

// A received line; nullopt when the text is not a JSON object. A missing or non-string
// "name" reads as "Unknown", a missing or non-string "msg" as empty.
std::optional<ChatLine> readIncomingLine(const QByteArray &utf8);

} // namespace vardix::chat
