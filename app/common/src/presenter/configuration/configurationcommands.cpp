/*
 * Maps command numbers to handler functions and gives the handlers common helpers for finding what
 * a path names. A list of pairs is turned into an array indexed by command number at compile time,
 * so a lookup is a range check and one read. The path helpers form a chain: a path is split into
 * parent message and last component, the component becomes a field with an optional index, and
 * that is read. A step that finds nothing logs it and leaves a null pointer in its result, which
 * the caller tests before going on.
 */
#include "presenter/configuration/configurationcommands.h"

#include "presenter/configuration/commandhandlers.h"
#include "presenter/configuration/configroot.h"
#include "presenter/configuration/protobufreflection.h"

#include <QtCore/QDebug>

#include <array>

namespace {

using Cmd = ConfigurationCommand::Cmd;

struct Entry
{
    Cmd cmd;
    CommandHandler handler;
};

// Commands without an entry are no commands: they change nothing.
constexpr Entry Handlers[] = {
    {ConfigurationCommand::Append, vardix::commands::append},
    {ConfigurationCommand::Remove, vardix::commands::remove},
    {ConfigurationCommand::Edit, vardix::commands::edit},
    {ConfigurationCommand::Resize, vardix::commands::resize},
    {ConfigurationCommand::Copy, vardix::commands::copy},
    {ConfigurationCommand::Paste, vardix::commands::paste},
    {ConfigurationCommand::Duplicate, vardix::commands::duplicate},
    {ConfigurationCommand::Move, vardix::commands::move},
    {ConfigurationCommand::FileLoad, vardix::commands::fileLoad},
    {ConfigurationCommand::FileSave, vardix::commands::fileSave},
    {ConfigurationCommand::TableResize, vardix::commands::tableResize},
    {ConfigurationCommand::TableSortColumns, vardix::commands::tableSortColumns},
    {ConfigurationCommand::TableSortRows, vardix::commands::tableSortRows},
    {ConfigurationCommand::RecursizeOverwrite, vardix::commands::recursizeOverwrite},
    {ConfigurationCommand::DBCExport, vardix::commands::dbcExport},
    {ConfigurationCommand::DBCImport, vardix::commands::dbcImport},
};

// DBCImport has the highest number, 16, which gives 17 slots, 0 to 16. A new command with a higher
// number has to take its place here, or its entry would index past the table.
constexpr int CommandCount = ConfigurationCommand::DBCImport + 1;

// The empty braces set every slot to null first, so a number without an entry, such as None in
// slot 0, looks up as null.
constexpr std::array<CommandHandler, CommandCount> HandlerTable = [] {
    std::array<CommandHandler, CommandCount> table{};
    // The order of the entries does not matter, since each goes to the slot of its own number:
    // FileLoad stands ninth but lands in slot 13. Of two entries for one command the later would
    // win.
    for (const Entry &entry : Handlers)
        table[entry.cmd] = entry.handler;
    return table;
}();

} // namespace

namespace vardix::configuration {

CommandHandler commandHandler(int cmd)
{
    // The range is tested before the conversion to size_t, which would turn -1 into a huge index.
    return cmd >= 0 && cmd < CommandCount ? HandlerTable[std::size_t(cmd)] : nullptr;
}

} // namespace vardix::configuration

namespace vardix::commands {

Target resolveTarget(ConfigRoot &root, const QString &path)
{
    const auto [parent, last] = reflection::splitLastComponent(path);
    google::protobuf::Message *message = reflection::messageAtPath(*root.mutableMessage(), parent);
    if (!message)
        qInfo() << "Invalid path" << path;
    // parent and last are filled in even when the message is null, so only the pointer tells
    // whether the path resolved.
    return {message, parent, last};
}

google::protobuf::Message *messageAt(ConfigRoot &root, const QString &path)
{
    google::protobuf::Message *message = reflection::messageAtPath(*root.mutableMessage(), path);
    if (!message)
        qInfo() << "Invalid path" << path;
    return message;
}

NamedField namedField(const google::protobuf::Message &message, QStringView last)
{
    // A bracket marks one element of a list: "gears[2]" gives the name "gears" and index 2, while
    // "gears" names the whole field and its index is not used.
    const bool isElement = last.contains(u'[');
    const reflection::IndexedName element = isElement ? reflection::splitIndex(last) : reflection::IndexedName{last};
    const google::protobuf::FieldDescriptor *field = reflection::findField(*message.GetDescriptor(), element.name);
    if (!field)
        qInfo() << "Invalid field" << last;
    return {field, isElement, element.index};
}

// Needs a field that was found; readAtPath tests named.field before it calls this.
QVariant readNamedField(const google::protobuf::Message &message, const NamedField &named)
{
    return named.isElement ? reflection::getRepeatedFieldValue(message, named.field, named.index)
                           : reflection::getFieldValue(message, named.field);
}

QString listPath(QStringView parent, QStringView name)
{
    // A list directly in the root message has no parent path and must not start with a dot: "" and
    // "rows" give "rows", "a" and "rows" give "a.rows".
    if (parent.isEmpty())
        return name.toString();
    QString path = parent.toString();
    path += u'.';
    path += name;
    return path;
}

} // namespace vardix::commands
