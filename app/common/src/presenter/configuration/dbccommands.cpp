// DBCExport and DBCImport: CAN message groups and user enumerations to and from CAN
// database files.

#include "presenter/configuration/commandhandlers.h"
#include "presenter/configuration/configroot.h"
#include "presenter/configuration/protobufreflection.h"
#include "service/candatabase/dbcfiles.h"
#include "service/catalogue/channelmanager.h"

#include "messages.pb.h"

#include <QtCore/QDebug>
#include <QtCore/QUrl>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <limits>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace vardix::reflection;

// One direction of a CAN message group: its type, its file functions and log texts.
struct GroupForm
{
    // A function and not the descriptor itself: descriptors exist only at run time, while the
    // forms below are constants.
    const Descriptor *(*type)();
    bool (*write)(const Message &group, const QString &file, const ChannelManagerCommon *catalogue);
    // Returns null when the file gives no group; importGroup then leaves the list as it is.
    std::shared_ptr<Message> (*read)(const QString &file, const ChannelManagerCommon *catalogue);
    const char *exported;
    const char *exportFailed;
    const char *imported;
    const char *importFailed;
};

// The group must really be a Group, because the result of the cast is dereferenced at once.
// dbcExport ensures this by comparing descriptors before it calls a form's write.
template<typename Group>
bool writeGroup(const Message &group, const QString &file, const ChannelManagerCommon *catalogue)
{
    return vardix::dbc::exportDbc(*google::protobuf::DynamicCastToGenerated<Group>(&group), file, catalogue);
}

// The import function is a template argument, so each instantiation is a plain function that fits
// GroupForm::read, and its result converts to a pointer to the base Message.
template<auto import>
std::shared_ptr<Message> readGroup(const QString &file, const ChannelManagerCommon *catalogue)
{
    return import(file, catalogue, QString());
}

constexpr GroupForm TransmitForm{&api::CanTxMessageGroup::descriptor,
                                 writeGroup<api::CanTxMessageGroup>,
                                 readGroup<vardix::dbc::importDbcAsTxGroup>,
                                 "Successfully exported CAN Tx data set to DBC format:",
                                 "Failed to export CAN Tx data set to DBC format:",
                                 "Successfully imported DBC file as new Tx message group:",
                                 "Failed to import DBC file as TX:"};
constexpr GroupForm ReceiveForm{&api::CanRxMessageGroup::descriptor,
                                writeGroup<api::CanRxMessageGroup>,
                                readGroup<vardix::dbc::importDbcAsRxGroup>,
                                "Successfully exported CAN Rx data set to DBC format:",
                                "Failed to export CAN Rx data set to DBC format:",
                                "Successfully imported DBC file as new Rx message group:",
                                "Failed to import DBC file as RX:"};

// DBC import appends to a list only what the list holds: a copy into another type aborts.
bool holds(const FieldDescriptor *list, const Descriptor *elementType)
{
    // Descriptors are compared by address, as a message type has one descriptor in its pool. A
    // field that holds no messages has a null message_type and so ends in the warning too.
    if (list->message_type() == elementType)
        return true;
    qWarning() << "Field" << QString::fromStdString(list->name()) << "does not hold"
               << QString::fromStdString(elementType->full_name());
    return false;
}

// Appends copies of the new elements to the list, announced as one insertion.
void appendElements(CommandRequest &request, Message &target, const FieldDescriptor *list,
                    const QList<const Message *> &elements)
{
    const google::protobuf::Reflection *reflection = target.GetReflection();
    const int size = reflection->FieldSize(target, list);
    // The range is inclusive and must be announced before the list grows: with 3 elements present
    // and 2 new ones it runs from 3 to 4. The elements must not be empty, or the last row would
    // come before the first.
    emit request.root.beginInsertRows(request.path, size, size + int(elements.size()) - 1);
    for (const Message *element : elements)
        reflection->AddMessage(&target, list)->CopyFrom(*element);
    emit request.root.endInsertRows(request.path);
    // Records where the new elements begin, index 3 in a list that held 3.
    request.shifts.append({request.path, size});
}

// Numbers the new enumerations on from the largest id the target's list holds.
void importEnums(CommandRequest &request, Message &target, const FieldDescriptor *list, const QString &file)
{
    // Checked before the file is read, so that a wrong target costs no parsing.
    if (!holds(list, api::UserEnum::descriptor()))
        return;
    // Counted in 64 bits, so that one past the largest 32-bit id is still a distinct number and
    // does not wrap to 0.
    constexpr qint64 LargestId = std::numeric_limits<quint32>::max();
    // Ids start at 1 when the list is empty. With ids 4 and 9 present the loop ends at 10; gaps
    // such as 5 to 8 are not filled.
    qint64 firstId = 1;
    if (const auto *userEnums = google::protobuf::DynamicCastToGenerated<api::UserEnums>(&target)) {
        for (const api::UserEnum &enumeration : userEnums->enums())
            firstId = std::max<qint64>(firstId, qint64(enumeration.id()) + 1);
    }
    // Reached when the list already holds the largest id: the cast to quint32 below would turn the
    // next one into 0.
    if (firstId > LargestId) {
        qWarning() << "No enumeration ids left after" << LargestId << "for DBC file:" << file;
        return;
    }
    const api::UserEnums enums = vardix::dbc::importDbcEnums(file, quint32(firstId));
    const int count = enums.enums_size();
    // Leaves before appendElements, which cannot announce an empty range.
    if (count == 0) {
        qWarning() << "No enums found in DBC file:" << file;
        return;
    }
    // The last new id must still fit: from 4294967290 on, 6 enumerations end exactly at
    // 4294967295, while a seventh would pass it. Nothing has been added at this point, so a
    // refusal leaves the list whole.
    if (firstId + count - 1 > LargestId) {
        qWarning() << "Enumeration ids would pass" << LargestId << "for DBC file:" << file;
        return;
    }
    // The pointers lead into enums, which stays alive and unchanged until appendElements has
    // copied the elements.
    QList<const Message *> added;
    for (const api::UserEnum &enumeration : enums.enums())
        added.append(&enumeration);
    appendElements(request, target, list, added);
    qInfo() << "Successfully imported" << count << "enums from DBC file:" << file << "(starting from ID" << firstId
            << ")";
}

// Adds one group per file at the end of the list. The type check comes first, and a failed read
// returns before any announcement, so the models see either a complete insertion or none.
void importGroup(CommandRequest &request, Message &target, const FieldDescriptor *list, const QString &file,
                 const GroupForm &form)
{
    if (!holds(list, form.type()))
        return;
    const std::shared_ptr<Message> group = form.read(file, request.channelManager);
    if (!group) {
        qWarning() << form.importFailed << file;
        return;
    }
    appendElements(request, target, list, {group.get()});
    qInfo() << form.imported << file;
}

} // namespace

namespace vardix::commands {

// Returns true on every path, also when nothing was exported: success and failure are told only in
// the log.
bool dbcExport(CommandRequest &request)
{
    const Message *target = messageAtPath(*request.root.mutableMessage(), request.path);
    if (!target) {
        qWarning() << "Invalid path" << request.path;
        return true;
    }
    const Descriptor *type = target->GetDescriptor();
    // The type of the message at the path picks the form, not the path's wording; a message that
    // is neither kind of group falls through to the warning.
    for (const GroupForm *form : {&TransmitForm, &ReceiveForm}) {
        if (type != form->type())
            continue;
        const QString file = request.value.toString();
        if (form->write(*target, file, request.channelManager))
            qInfo() << form->exported << file;
        else
            qWarning() << form->exportFailed << file;
        return true;
    }
    qWarning() << "Unsupported message type for DBC export:" << QString::fromStdString(type->name());
    return true;
}

// Like dbcExport, returns true on every path and tells the outcome only in the log.
bool dbcImport(CommandRequest &request)
{
    QString file = request.value.toString();
    if (file.startsWith(u"file://"))
        file = QUrl(file).toLocalFile();
    if (file.isEmpty()) {
        qWarning() << "Invalid filename for DBC import:" << request.value.toString();
        return true;
    }
    // The path names the list itself, so it is split: the parent leads to the message that owns
    // the list, the last component to the field in it.
    const auto [parent, last] = splitLastComponent(request.path);
    Message *target = messageAtPath(*request.root.mutableMessage(), parent);
    if (!target) {
        qWarning() << "Invalid base path for DBC import:" << parent.toString();
        return true;
    }
    const FieldDescriptor *list = findField(*target->GetDescriptor(), last);
    if (!list || !list->is_repeated()) {
        qWarning() << "Field" << last.toString() << "is not a repeated field";
        return true;
    }
    // The field's name chooses the importer: exactly "enums" in any case, then a name containing
    // "tx" or "transmit", and all others as receive groups. A name that leads to the wrong
    // importer changes nothing, since holds compares the element type before the file is read.
    if (last.compare(u"enums", Qt::CaseInsensitive) == 0)
        importEnums(request, *target, list, file);
    else if (last.contains(u"tx", Qt::CaseInsensitive) || last.contains(u"transmit", Qt::CaseInsensitive))
        importGroup(request, *target, list, file, TransmitForm);
    else
        importGroup(request, *target, list, file, ReceiveForm);
    return true;
}

} // namespace vardix::commands
