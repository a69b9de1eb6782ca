#include "service/chat/refusalbody.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace vardix::chat {
namespace {

// The start of a cut-off JSON object closed after its last member that ended within it;
// empty when no member ended. Only the nesting outside strings is followed: whether the
// result is valid JSON is left to the parser.
QByteArray closedAfterLastWholeMember(const QByteArray &bodyStart)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    qsizetype lastMemberEnd = -1;
    for (qsizetype i = 0; i < bodyStart.size(); ++i) {
        const char c = bodyStart.at(i);
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '{':
        case '[':
            ++depth;
            break;
        case '}':
        case ']':
            if (--depth == 0)
                return bodyStart.left(i + 1);
            break;
        case ',':
            if (depth == 1)
                lastMemberEnd = i;
            break;
        default:
            break;
        }
    }
    return lastMemberEnd < 0 ? QByteArray() : bodyStart.left(lastMemberEnd) + '}';
}

} // namespace

QString refusalText(const QByteArray &bodyStart, bool cutOff)
{
    const QJsonDocument document = QJsonDocument::fromJson(cutOff ? closedAfterLastWholeMember(bodyStart) : bodyStart);
    const QString error = document.object().value(QLatin1StringView("error")).toString();
    if (document.isObject() && !error.isEmpty())
        return error;
    return QCoreApplication::translate("TextClient", "Connection failed");
}

} // namespace vardix::chat
