#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// The body of a refused login: a JSON object whose "error" string is the text to show.
namespace vardix::chat {

// Most of a refusal's body the client keeps; the rest is never read.
constexpr qsizetype maxRefusalBodyBytes = 64 * 1024;

// The text to show for a refused login: the body's non-empty "error" string, else
// "Connection failed". `cutOff` tells that the body went on past `bodyStart`; then the
// members of the object that ended within it count, so an "error" text ahead of a long
// remainder still shows.
QString refusalText(const QByteArray &bodyStart, bool cutOff);

} // namespace vardix::chat
