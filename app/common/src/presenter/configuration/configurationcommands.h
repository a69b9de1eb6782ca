#pragma once

#include "presenter/configuration/configurationcommand.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <limits>

class ChannelManager;
class ConfigRoot;

// Elements of the list at listPath that a command moved or removed: those at indexes
// first to last (the end of the list when last is the largest int). sizeChanged when the
// command changed the element count, which moves every element counted from the end.
struct ListShift
{
    static constexpr int ToTheEnd = std::numeric_limits<int>::max();

    QString listPath;
    int first = 0;
    int last = ToTheEnd;
    bool sizeChanged = true;
};

// What undo keeps of a list of messages that a Resize changed: the length it had, and its
// elements from `from` on, serialized, which the list lacks once shorter. Given to Resize
// as its value, it puts the list back to that length and those elements. QML cannot make
// one: only the undo history hands it over.
struct ListTail
{
    int count = 0;
    int from = 0;
    QList<QByteArray> elements;
};

// One command on one root, as a handler sees it. Handlers work on the root's message in
// place, report problems through the log, and list every shift of list elements they make.
struct CommandRequest
{
    ConfigRoot &root;
    const QString &path;
    const QVariant &value;
    QList<ListShift> &shifts;
    // The catalogue the DBC commands name signals by; may be null.
    ChannelManager *channelManager = nullptr;
    // What the user is told afterwards: the file a command wrote, or why it failed.
    QString savedFile;
    QString userError;
};

// Returns false only for an Edit that changed nothing.
using CommandHandler = bool (*)(CommandRequest &request);

Q_DECLARE_METATYPE(ListTail)

namespace vardix::configuration {

// The handler of a command; null for values that are no command, which change nothing.
CommandHandler commandHandler(int cmd);

} // namespace vardix::configuration
