// Edit, Append, Remove, Resize, Duplicate and Move.

#include "presenter/configuration/commandhandlers.h"
#include "presenter/configuration/configroot.h"
#include "presenter/configuration/protobufreflection.h"

#include <QtCore/QDebug>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace vardix::reflection;

// Growing a list by Resize allocates every new element at once: a request from QML is
// refused above this count.
constexpr int MaxResizeCount = 1 << 16;

const FieldDescriptor *repeatedField(const Message &message, QStringView name)
{
    const FieldDescriptor *field = findField(*message.GetDescriptor(), name);
    return field && field->is_repeated() ? field : nullptr;
}

QString elementPath(const QString &listPath, int index)
{
    return listPath + u'[' + QString::number(index) + u']';
}

// Sets the fields of a freshly added element from a map, in ascending key order.
void editElementFields(ConfigRoot &root, const QString &elementPath, const QVariantMap &fields)
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        vardix::commands::editField(root, elementPath + u'.' + it.key(), it.value(), false);
}

} // namespace

namespace vardix::commands {

bool editField(ConfigRoot &root, const QString &path, const QVariant &value, bool announce)
{
    const auto [target, parent, last] = resolveTarget(root, path);
    if (!target)
        return false;
    QVariant before;
    QVariant after;
    if (last.contains(u'[')) {
        const auto [name, index] = splitIndex(last);
        const FieldDescriptor *field = findField(*target->GetDescriptor(), name);
        if (!field) {
            qInfo() << "Invalid field" << last;
            return false;
        }
        before = getRepeatedFieldValue(*target, field, index);
        setRepeatedFieldValue(*target, field, index, value);
        after = getRepeatedFieldValue(*target, field, index);
    } else {
        const FieldDescriptor *field = findField(*target->GetDescriptor(), last);
        if (!field) {
            qInfo() << "Invalid field" << last;
            return false;
        }
        before = getFieldValue(*target, field);
        setFieldValue(*target, field, value);
        after = getFieldValue(*target, field);
    }
    const bool changed = before != after;
    if (changed && announce)
        emit root.dataChanged(path);
    return changed;
}

bool edit(CommandRequest &request)
{
    return editField(request.root, request.path, request.value, true);
}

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
    switch (field->type()) {
    case FieldDescriptor::TYPE_MESSAGE:
        emit request.root.beginInsertRows(request.path, size, size);
        reflection->AddMessage(&message, field);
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
    if (!target.message || (!target.last.isEmpty() && !target.last.endsWith(u']')))
        return true;
    Message &message = *target.message;
    const auto [name, index] = splitIndex(target.last);
    const FieldDescriptor *field = repeatedField(message, name);
    if (!field) {
        qInfo() << "Illegal remove on non-repeated field : " << target.last;
        return true;
    }
    const int size = fieldSize(message, field);
    if (index < 0 || index >= size)
        return true;
    const QString list = listPath(target.parent, name);
    const google::protobuf::Reflection *reflection = message.GetReflection();
    emit request.root.beginRemoveRows(list, index, index);
    for (int position = index; position + 1 < size; ++position)
        reflection->SwapElements(&message, field, position, position + 1);
    reflection->RemoveLast(&message, field);
    emit request.root.endRemoveRows(list);
    request.shifts.append({list, index});
    return true;
}

bool resize(CommandRequest &request)
{
    const Target target = resolveTarget(request.root, request.path);
    if (!target.message)
        return true;
    Message &message = *target.message;
    const FieldDescriptor *field = findField(*message.GetDescriptor(), target.last);
    if (!field)
        return true;
    if (!field->is_repeated()) {
        qInfo() << "Invalid field" << target.last;
        return true;
    }
    const int count = request.value.toInt();
    const int size = fieldSize(message, field);
    if (count == size || count < 0)
        return true;
    const google::protobuf::Reflection *reflection = message.GetReflection();
    if (count < size) {
        emit request.root.beginRemoveRows(request.path, count, size - 1);
        for (int removed = 0; removed < size - count; ++removed)
            reflection->RemoveLast(&message, field);
        emit request.root.endRemoveRows(request.path);
        request.shifts.append({request.path, count});
        return true;
    }
    const bool growable = field->type() == FieldDescriptor::TYPE_DOUBLE || field->type() == FieldDescriptor::TYPE_MESSAGE;
    if (!growable) {
        qInfo() << "Unsupported field type for resize" << int(field->type());
        return true;
    }
    if (count > MaxResizeCount) {
        qInfo() << "Resize count too large" << count;
        return true;
    }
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

bool duplicate(CommandRequest &request)
{
    const Target target = resolveTarget(request.root, request.path);
    if (!target.message)
        return true;
    Message &message = *target.message;
    const QString list = request.path.left(request.path.lastIndexOf(u'['));
    const auto [name, index] = splitIndex(target.last);
    const FieldDescriptor *field = repeatedField(message, name);
    if (!field) {
        qInfo() << "Illegal duplicate on non-repeated field : " << target.last;
        return true;
    }
    const int size = fieldSize(message, field);
    if (index < 0 || index >= size)
        return true;
    if (field->type() != FieldDescriptor::TYPE_MESSAGE) {
        qInfo() << "Unsupported field type for duplicate" << int(field->type());
        return true;
    }
    const google::protobuf::Reflection *reflection = message.GetReflection();
    emit request.root.beginInsertRows(list, size, size);
    Message *copy = reflection->AddMessage(&message, field);
    copy->CopyFrom(reflection->GetRepeatedMessage(message, field, index));
    editElementFields(request.root, elementPath(list, size), request.value.toMap());
    emit request.root.endInsertRows(list);
    request.shifts.append({list, size});
    return true;
}

bool move(CommandRequest &request)
{
    const Target target = resolveTarget(request.root, request.path);
    if (!target.message)
        return true;
    Message &message = *target.message;
    const auto [name, from] = splitIndex(target.last);
    const FieldDescriptor *field = repeatedField(message, name);
    if (!field) {
        qInfo() << "Illegal move on non-repeated field : " << target.last;
        return true;
    }
    bool isNumber = false;
    const int to = request.value.toInt(&isNumber);
    const int size = fieldSize(message, field);
    if (!isNumber || to == from || from < 0 || from >= size || to < 0 || to >= size)
        return true;
    const google::protobuf::Reflection *reflection = message.GetReflection();
    const int step = to > from ? 1 : -1;
    for (int position = from; position != to; position += step)
        reflection->SwapElements(&message, field, position, position + step);
    const QString list = listPath(target.parent, name);
    emit request.root.dataChanged(list);
    request.shifts.append({list, std::min(from, to), std::max(from, to), false});
    return true;
}

} // namespace vardix::commands
