// RecursizeOverwrite and the table commands TableResize, TableSortColumns and TableSortRows.

#include "presenter/configuration/commandhandlers.h"
#include "presenter/configuration/configroot.h"
#include "presenter/configuration/protobufreflection.h"
#include "presenter/configuration/tableoperations.h"

#include "messages.pb.h"

#include <QtCore/QDebug>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <memory>

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace vardix::reflection;
using vardix::commands::resolveTarget;
using vardix::commands::Target;

// The table the path's last component names, created when absent; null, without a log,
// when that is no singular field holding an api::Table.
api::Table *tableAt(CommandRequest &request)
{
    const Target target = resolveTarget(request.root, request.path);
    if (!target.message)
        return nullptr;
    const FieldDescriptor *field = findField(*target.message->GetDescriptor(), target.last);
    if (!field || field->is_repeated() || field->message_type() != api::Table::descriptor())
        return nullptr;
    return google::protobuf::DynamicCastToGenerated<api::Table>(
        target.message->GetReflection()->MutableMessage(target.message, field));
}

bool changeTable(CommandRequest &request, void (*change)(api::Table &))
{
    if (api::Table *table = tableAt(request)) {
        change(*table);
        emit request.root.dataChanged(request.path);
    }
    return true;
}

} // namespace

namespace vardix::commands {

bool recursizeOverwrite(CommandRequest &request)
{
    if (request.value.metaType().id() != QMetaType::QString) {
        qInfo() << "Invalid destination path type" << request.value;
        return true;
    }
    // The destination is announced, and listeners compare paths as text: it is held to the
    // source's spelling rules and announced with its indexes counted from the front.
    const QString requestedPath = request.value.toString();
    if (!isWellFormedPath(requestedPath)) {
        qInfo() << "Invalid path" << requestedPath;
        return true;
    }
    Message &rootMessage = *request.root.mutableMessage();
    const QString destinationPath = resolveMessagePath(rootMessage, requestedPath);
    const Message *source = messageAtPath(rootMessage, request.path);
    Message *destination = messageAtPath(rootMessage, destinationPath);
    if (!source || !destination)
        return true;
    if (source->GetDescriptor() != destination->GetDescriptor()) {
        qInfo() << "Overwrite refused, the messages differ in type:"
                << QString::fromStdString(source->GetDescriptor()->full_name())
                << QString::fromStdString(destination->GetDescriptor()->full_name());
        return true;
    }
    // Through a copy: the destination may be the source itself, and clearing it first
    // would leave nothing to copy.
    const std::unique_ptr<Message> copy(source->New());
    copy->CopyFrom(*source);
    destination->CopyFrom(*copy);
    emit request.root.dataChanged(destinationPath);
    return true;
}

bool tableResize(CommandRequest &request)
{
    api::Table *table = tableAt(request);
    if (!table)
        return true;
    const QSize size = request.value.toSize();
    if (!resizeTable(*table, size)) {
        qInfo() << "Table size too large" << size;
        return true;
    }
    emit request.root.dataChanged(request.path);
    return true;
}

bool tableSortColumns(CommandRequest &request)
{
    return changeTable(request, sortTableColumnHeaders);
}

bool tableSortRows(CommandRequest &request)
{
    return changeTable(request, sortTableRowHeaders);
}

} // namespace vardix::commands
