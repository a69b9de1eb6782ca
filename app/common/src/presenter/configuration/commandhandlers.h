#pragma once

#include "presenter/configuration/configurationcommands.h"

#include <QtCore/QStringView>

namespace google::protobuf {
class Message;
}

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

// The path of the list named in parent: the name alone for an empty parent.
QString listPath(QStringView parent, QStringView name);

// Writes one value and tells whether it changed; announces the change on the root only
// when asked, since changes inside a new element are covered by its insertion.
bool editField(ConfigRoot &root, const QString &path, const QVariant &value, bool announce);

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
