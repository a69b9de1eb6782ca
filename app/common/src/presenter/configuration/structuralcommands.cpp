// Edit, Append, Remove, Resize, Duplicate and Move.

#include "presenter/configuration/commandhandlers.h"
#include "presenter/configuration/configroot.h"
#include "presenter/configuration/protobufreflection.h"

#include <QtCore/QDebug>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cmath>

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace vardix::reflection;

// Growing a list by Resize allocates every new element at once: a request from QML is
// refused above this count.
constexpr int MaxResizeCount = 1 << 16;

// Null covers both an unknown name and a singular field, so one test by the caller keeps singular
// fields away from the repeated-field reflection calls, which abort on them.
const FieldDescriptor *repeatedField(const Message &message, QStringView name)
{
    const FieldDescriptor *field = findField(*message.GetDescriptor(), name);
    return field && field->is_repeated() ? field : nullptr;
}

// Index 3 of the list grid.rows gives grid.rows[3].
QString elementPath(const QString &listPath, int index)
{
    return listPath + u'[' + QString::number(index) + u']';
}

// One element of a list, named by the path's last component as name[i].
struct ListElement
{
    Message *message = nullptr; // holds the list; null when there is no such element
    const FieldDescriptor *field = nullptr;
    QString list;
    int index = 0;
    int size = 0;
};

// The element a Remove, Duplicate or Move works on; a field that is not repeated is
// logged under the operation's name, an index outside the list is passed over silently.
ListElement listElement(const vardix::commands::Target &target, const char *operation)
{
    if (!target.message)
        return {};
    // A component without an index splits to an empty name, which matches no field, so it ends in
    // the log below.
    const auto [name, index] = splitIndex(target.last);
    const FieldDescriptor *field = repeatedField(*target.message, name);
    if (!field) {
        qInfo().nospace() << "Illegal " << operation << " on non-repeated field :  " << target.last;
        return {};
    }
    const int size = fieldSize(*target.message, field);
    // This is the last component, so a negative index is not counted from the end: -1 is refused
    // like size itself. Callers can therefore use index without checking it again.
    if (index < 0 || index >= size)
        return {};
    return {target.message, field, vardix::commands::listPath(target.parent, name), index, size};
}

// Whether a write left a field as it was. A NaN over a NaN changes nothing, though the
// two never compare equal: counted as a change, it would be recorded and announced anew
// at every such edit.
bool sameFieldValue(const QVariant &before, const QVariant &after)
{
    const auto isNaN = [](const QVariant &value) {
        const int type = value.metaType().id();
        return (type == QMetaType::Double || type == QMetaType::Float) && std::isnan(value.toDouble());
    };
    return before == after || (isNaN(before) && isNaN(after));
}

// Sets the fields of a freshly added element from a map, in ascending key order.
void editElementFields(ConfigRoot &root, const QString &elementPath, const QVariantMap &fields)
{
    // A key may be a dotted path into a sub-message, since it is simply appended to the element's
    // path. The edits are unannounced because the callers run this between beginInsertRows and
    // endInsertRows, which already tell listeners of the new row. A key that resolves to no field
    // is skipped.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        vardix::commands::editField(root, elementPath + u'.' + it.key(), it.value(), false);
}

// Drops the elements from count on.
void shrinkList(CommandRequest &request, Message &message, const FieldDescriptor *field, int size, int count)
{
    // Needs count below size, or the announced range would be inverted. The range is inclusive:
    // shrinking 5 elements to 2 announces rows 2 to 4, and the loop then removes three times from
    // the end.
    emit request.root.beginRemoveRows(request.path, count, size - 1);
    for (int removed = 0; removed < size - count; ++removed)
        message.GetReflection()->RemoveLast(&message, field);
    emit request.root.endRemoveRows(request.path);
    request.shifts.append({request.path, count});
}

// Puts a message list back as undo kept it: its length, and the elements it lost.
bool restoreListTail(CommandRequest &request, const ListTail &tail)
{
    const vardix::commands::Target target = vardix::commands::resolveTarget(request.root, request.path);
    const FieldDescriptor *field = target.message ? repeatedField(*target.message, target.last) : nullptr;
    // Checked before the first signal, so a refused tail changes and announces nothing.
    if (!field || field->type() != FieldDescriptor::TYPE_MESSAGE || tail.count < 0 || tail.count > MaxResizeCount)
        return true;
    Message &message = *target.message;
    const int size = fieldSize(message, field);
    // The list grew after the tail was kept, so undoing it only cuts the list back to its former
    // length.
    if (tail.count < size) {
        shrinkList(request, message, field, size, tail.count);
    } else if (tail.count > size) {
        emit request.root.beginInsertRows(request.path, size, tail.count - 1);
        for (int added = size; added < tail.count; ++added) {
            Message *element = message.GetReflection()->AddMessage(&message, field);
            // The kept elements start at tail.from, not at 0. For a list of 5 cut to 2, from is 2
            // and elements holds the old 2, 3 and 4, so row 3 takes entry 1. Outside the kept
            // range value() gives an empty array, and the new element stays at its defaults.
            const QByteArray kept = tail.elements.value(added - tail.from);
            element->ParseFromArray(kept.constData(), int(kept.size()));
        }
        emit request.root.endInsertRows(request.path);
        request.shifts.append({request.path, size});
    }
    return true;
}

} // namespace

namespace vardix::commands {

// Returns whether the stored value changed, which is found by reading the field before and after
// the write. With announce false the caller must tell listeners itself.
bool editField(ConfigRoot &root, const QString &path, const QVariant &value, bool announce)
{
    const auto [target, parent, last] = resolveTarget(root, path);
    if (!target)
        return false;
    const NamedField named = namedField(*target, last);
    if (!named.field)
        return false;
    const QVariant before = readNamedField(*target, named);
    if (named.isElement)
        setRepeatedFieldValue(*target, named.field, named.index, value);
    else
        setFieldValue(*target, named.field, value);
    // Compares what was stored, not what was passed: a value that converts to the one already
    // there, or that the setters do not write, counts as no change.
    const bool changed = !sameFieldValue(before, readNamedField(*target, named));
    if (changed && announce)
        emit root.dataChanged(path);
    return changed;
}

// Passes on whether the value changed, unlike the other handlers here, which return true even when
// they refuse the request.
bool edit(CommandRequest &request)
{
    return editField(request.root, request.path, request.value, true);
}

// Adds one element at the end. For a message list the request's value is a map of field values for
// the new element; for a number list it is the number.
bool append(CommandRequest &request)
{
    const Target target = resolveTarget(request.root, request.path);
    if (!target.message)
        return true;
    Message &message = *target.message;
    const FieldDescriptor *field = repeatedField(message, target.last);
    if (!field) {
        qInfo() << "Illegal append on non-repeated field : " << target.last;
        return true;
    }
    const google::protobuf::Reflection *reflection = message.GetReflection();
    const int size = fieldSize(message, field);
    // Each supported type emits beginInsertRows itself, so that the unsupported case can leave
    // without a begin that no end follows.
    switch (field->type()) {
    case FieldDescriptor::TYPE_MESSAGE:
        emit request.root.beginInsertRows(request.path, size, size);
        reflection->AddMessage(&message, field);
        // The old size is the new element's index. Its fields are filled before endInsertRows, so
        // listeners find a complete row when the insertion is reported done.
        editElementFields(request.root, elementPath(request.path, size), request.value.toMap());
        break;
    case FieldDescriptor::TYPE_DOUBLE:
        emit request.root.beginInsertRows(request.path, size, size);
        reflection->AddDouble(&message, field, request.value.toDouble());
        break;
    case FieldDescriptor::TYPE_UINT32:
        emit request.root.beginInsertRows(request.path, size, size);
        reflection->AddUInt32(&message, field, request.value.toUInt());
        break;
    default:
        qInfo() << "Unsupported field type for append" << int(field->type());
        return true;
    }
    emit request.root.endInsertRows(request.path);
    request.shifts.append({request.path, size});
    return true;
}

bool remove(CommandRequest &request)
{
    const Target target = resolveTarget(request.root, request.path);
    // A path that names a whole field is dropped here, before listElement would log it.
    if (!target.last.isEmpty() && !target.last.endsWith(u']'))
        return true;
    const auto [message, field, list, index, size] = listElement(target, "remove");
    if (!message)
        return true;
    const google::protobuf::Reflection *reflection = message->GetReflection();
    emit request.root.beginRemoveRows(list, index, index);
    // Reflection removes only the last element, so the doomed one is swapped step by step to the
    // end, which keeps the others in order: removing index 1 of a, b, c, d gives a, c, d, b, and
    // then b is dropped.
    for (int position = index; position + 1 < size; ++position)
        reflection->SwapElements(message, field, position, position + 1);
    reflection->RemoveLast(message, field);
    emit request.root.endRemoveRows(list);
    request.shifts.append({list, index});
    return true;
}

// Captures what a resize to count would lose, in the form restoreListTail takes back; it has to
// run before that resize. Lists of anything but messages give nullopt.
std::optional<ListTail> messageListTail(ConfigRoot &root, const QString &path, int count)
{
    const auto [target, parent, last] = resolveTarget(root, path);
    const FieldDescriptor *field = target ? repeatedField(*target, last) : nullptr;
    if (!field || field->type() != FieldDescriptor::TYPE_MESSAGE)
        return std::nullopt;
    ListTail tail;
    tail.count = fieldSize(*target, field);
    // For 5 elements, a count of 2 keeps elements 2 to 4. A count above 5 keeps none, as growing
    // loses nothing and the old length is enough to undo it; a negative count keeps them all.
    tail.from = std::clamp(count, 0, tail.count);
    const google::protobuf::Reflection *reflection = target->GetReflection();
    for (int index = tail.from; index < tail.count; ++index) {
        std::string bytes;
        // Serialized bytes are independent of the message tree, so they outlive the elements they
        // came from.
        reflection->GetRepeatedMessage(*target, field, index).SerializeToString(&bytes);
        tail.elements.append(QByteArray::fromStdString(bytes));
    }
    return tail;
}

// Takes either a new element count or a ListTail, which puts back an earlier state.
bool resize(CommandRequest &request)
{
    // Must come before the number conversion, which would turn a ListTail away as no number.
    if (request.value.metaType() == QMetaType::fromType<ListTail>())
        return restoreListTail(request, request.value.value<ListTail>());
    const Target target = resolveTarget(request.root, request.path);
    if (!target.message)
        return true;
    Message &message = *target.message;
    // Looked up without the repeated test, so that an unknown name passes silently while a
    // singular field is logged.
    const FieldDescriptor *field = findField(*message.GetDescriptor(), target.last);
    if (!field)
        return true;
    if (!field->is_repeated()) {
        qInfo() << "Invalid field" << target.last;
        return true;
    }
    // Read as 0, a value that is no number would empty the list.
    bool isNumber = false;
    const int count = request.value.toInt(&isNumber);
    const int size = fieldSize(message, field);
    // With an equal count gone, the row ranges announced below are never empty or inverted.
    if (!isNumber || count == size || count < 0)
        return true;
    const google::protobuf::Reflection *reflection = message.GetReflection();
    if (count < size) {
        shrinkList(request, message, field, size, count);
        return true;
    }
    // Shrinking works for every element type, but growing must add a value of the right type, and
    // only these two have a branch in the loop below.
    const bool growable = field->type() == FieldDescriptor::TYPE_DOUBLE || field->type() == FieldDescriptor::TYPE_MESSAGE;
    if (!growable) {
        qInfo() << "Unsupported field type for resize" << int(field->type());
        return true;
    }
    if (count > MaxResizeCount) {
        qInfo() << "Resize count too large" << count;
        return true;
    }
    // Growing from 2 to 5 announces rows 2 to 4.
    emit request.root.beginInsertRows(request.path, size, count - 1);
    for (int added = size; added < count; ++added) {
        if (field->type() == FieldDescriptor::TYPE_DOUBLE)
            reflection->AddDouble(&message, field, 0.0);
        else
            reflection->AddMessage(&message, field);
    }
    emit request.root.endInsertRows(request.path);
    request.shifts.append({request.path, size});
    return true;
}

// The copy goes to the end of the list, not next to its source.
bool duplicate(CommandRequest &request)
{
    const auto [message, field, list, index, size] = listElement(resolveTarget(request.root, request.path), "duplicate");
    if (!message)
        return true;
    if (field->type() != FieldDescriptor::TYPE_MESSAGE) {
        qInfo() << "Unsupported field type for duplicate" << int(field->type());
        return true;
    }
    const google::protobuf::Reflection *reflection = message->GetReflection();
    emit request.root.beginInsertRows(list, size, size);
    Message *copy = reflection->AddMessage(message, field);
    // The index lies below the old size, so it still designates the source after the new element
    // was added.
    copy->CopyFrom(reflection->GetRepeatedMessage(*message, field, index));
    // Values from the request go on top of the copied ones, so they win where both set a field.
    editElementFields(request.root, elementPath(list, size), request.value.toMap());
    emit request.root.endInsertRows(list);
    request.shifts.append({list, size});
    return true;
}

// The request's value is the index the element should end up at.
bool move(CommandRequest &request)
{
    const auto [message, field, list, from, size] = listElement(resolveTarget(request.root, request.path), "move");
    if (!message)
        return true;
    bool isNumber = false;
    const int to = request.value.toInt(&isNumber);
    if (!isNumber || to == from || to < 0 || to >= size)
        return true;
    const google::protobuf::Reflection *reflection = message->GetReflection();
    const int step = to > from ? 1 : -1;
    // Swapping neighbours shifts the elements in between by one place and keeps their order:
    // moving 0 to 2 in a, b, c gives b, a, c and then b, c, a. One direct swap would give c, b, a.
    for (int position = from; position != to; position += step)
        reflection->SwapElements(message, field, position, position + step);
    // A move is announced as a change of the whole list, without row signals.
    emit request.root.dataChanged(list);
    // Only indexes between the two ends are affected: a move from 3 to 1 records 1 to 3, in either
    // direction with the lower one first.
    request.shifts.append({list, std::min(from, to), std::max(from, to), false});
    return true;
}

} // namespace vardix::commands
