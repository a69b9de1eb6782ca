/*
 * Ties the configuration models to the message a ConfigRoot holds. A model's path is split into a
 * parent part, walked to a message, and a last name, looked up as a field there. A notified path
 * and the model's own path have their negative indexes resolved against the same message before
 * the two texts are compared. The remaining functions copy a message's singular scalar fields into
 * name and value pairs and from there into maps.
 */
#include "presenter/configuration/modelsupport.h"

#include "presenter/configuration/protobufreflection.h"
#include "presenter/configuration/rootnotifications.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace vardix::configuration {

using namespace vardix::reflection;
using google::protobuf::FieldDescriptor;

FieldAtPath fieldAtPath(const ConfigRoot *root, const QString &path)
{
    if (path.isEmpty() || !root || !root->isValid())
        return {};
    const auto [parent, last] = splitLastComponent(path);
    google::protobuf::Message *message = messageAtPath(*root->mutableMessage(), parent);
    if (!message)
        return {};
    // The last part is looked up as it stands, so "items[2]" gives the message but a null field:
    // no field name holds a bracket.
    return {message, findField(*message->GetDescriptor(), last)};
}

PathRelation resolvedRelation(const QString &notifiedPath, const QString &ownPath)
{
    // comparePaths counts dots, which fails for the empty path: it would call "" a sibling of
    // "name".
    if (notifiedPath.isEmpty())
        return ownPath.isEmpty() ? PathRelation::Same : PathRelation::ParentLevel3OrMore;
    return comparePaths(notifiedPath, ownPath);
}

PathRelation notifiedRelation(const ConfigRoot &root, const QString &notifiedPath, const QString &ownPath)
{
    if (!root.isValid())
        return PathRelation::Unrelated;
    google::protobuf::Message &message = *root.mutableMessage();
    return resolvedRelation(resolveNegativeIndices(message, notifiedPath), resolveNegativeIndices(message, ownPath));
}

bool changesAncestor(const ConfigRoot &root, const QString &notifiedPath, const QString &ownPath)
{
    return isAncestor(notifiedRelation(root, notifiedPath, ownPath));
}

NamedValues singularScalarFields(const google::protobuf::Message &message)
{
    NamedValues fields;
    const google::protobuf::Descriptor *type = message.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor *field = type->field(i);
        // The C++ type decides, so groups are left out along with messages, while strings, bytes
        // and enums are kept.
        if (!field->is_repeated() && field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            fields.append({QString::fromStdString(field->name()), getFieldValue(message, field)});
    }
    return fields;
}

void insertInto(QQmlPropertyMap &map, const NamedValues &values)
{
    for (const auto &[name, value] : values)
        map.insert(name, value);
}

QVariantMap toVariantMap(const NamedValues &values)
{
    // The map sorts by key, so declaration order ends here.
    QVariantMap map;
    for (const auto &[name, value] : values)
        map.insert(name, value);
    return map;
}

} // namespace vardix::configuration
