#pragma once

#include "presenter/configuration/configurationcommands.h"

#include <QtCore/QStringView>
#include <QtCore/QVariant>

#include <optional>

namespace google::protobuf {
class FieldDescriptor;
class Message;
} // namespace google::protobuf

// The command handlers behind the presenter's dispatch table, and what they share.
namespace vardix::commands {

// What most handlers work on: the message at the path's parent part and the path's last
// component, which names a field of it (with or without an index).
struct Target
{
    google::protobuf::Message *message = nullptr;
    QStringView parent;
    QStringView last;
};

// Logs "Invalid path" followed by the path when the parent part designates no message.
Target resolveTarget(ConfigRoot &root, const QString &path);

// The message the whole path designates; logs "Invalid path" followed by the path when
// there is none.
google::protobuf::Message *messageAt(ConfigRoot &root, const QString &path);

// What a path's last component names in its target message: a field, or with [i] one
// element of it.
struct NamedField
{
    const google::protobuf::FieldDescriptor *field = nullptr; // null when the message has none of that name
    bool isElement = false;
    int index = 0;
};

// Logs "Invalid field" followed by the component when the message has no such field.
NamedField namedField(const google::protobuf::Message &message, QStringView last);
QVariant readNamedField(const google::protobuf::Message &message, const NamedField &named);

// The path of the list named in parent: the name alone for an empty parent.
QString listPath(QStringView parent, QStringView name);

// Writes one value and tells whether it changed; announces the change on the root only
// when asked, since changes inside a new element are covered by its insertion.
bool editField(ConfigRoot &root, const QString &path, const QVariant &value, bool announce);

// The message list at path as undo keeps it before a Resize to count (or before replaying
// one): its length and the elements beyond count. Nothing when path names no list of messages.
std::optional<ListTail> messageListTail(ConfigRoot &root, const QString &path, int count);

bool edit(CommandRequest &request);
bool append(CommandRequest &request);
bool remove(CommandRequest &request);
bool resize(CommandRequest &request);
bool duplicate(CommandRequest &request);
bool move(CommandRequest &request);

bool copy(CommandRequest &request);
bool paste(CommandRequest &request);
bool fileLoad(CommandRequest &request);
bool fileSave(CommandRequest &request);

bool recursizeOverwrite(CommandRequest &request);
bool tableResize(CommandRequest &request);
bool tableSortColumns(CommandRequest &request);
bool tableSortRows(CommandRequest &request);
bool dbcExport(CommandRequest &request);
bool dbcImport(CommandRequest &request);

} // namespace vardix::commands
