#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include <optional>

// The chat wire format: every line is one WebSocket text message holding a compact JSON
// object with the text in "msg" and the sender's display name in "name".
namespace vardix::chat {

struct ChatLine
{
    QString senderName;
    QString messageText;
};

// The sender of a line that names none.
QString unknownSender();

// The line a client sends: {"msg":<text>,"name":<display name>}, no spaces.
QByteArray outgoingLine(const QString &messageText, const QString &displayName);

// A received line; nullopt when the text is not a JSON object. A missing or non-string
// "name" reads as "Unknown", a missing or non-string "msg" as empty.
std::optional<ChatLine> readIncomingLine(const QByteArray &utf8);

// A line too long to take whole, read as readIncomingLine reads it with each of its strings
// cut to its first `charactersPerString` characters: enough to tell who sent it, for one
// pass over the line instead of a parse of all of it.
std::optional<ChatLine> readCutLine(QStringView line, qsizetype charactersPerString);

} // namespace vardix::chat
