#pragma once

#include "presenter/configuration/configroot.h"
#include "presenter/configuration/protobufreflection.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariantMap>
#include <QtQml/QQmlPropertyMap>

#include <utility>

namespace google::protobuf {
class FieldDescriptor;
class Message;
} // namespace google::protobuf

// What the configuration models share in following a configuration root.
namespace vardix::configuration {

// Moves a model from its current root to another: every connection of the old root to the
// model goes, and connectRoot makes those of the new one (when it is not null). False,
// with nothing changed, when the root is the current one.
template<typename Model, typename ConnectRoot>
bool switchRoot(Model *model, QPointer<ConfigRoot> &current, ConfigRoot *root, ConnectRoot connectRoot)
{
    if (root == current)
        return false;
    if (current)
        QObject::disconnect(current, nullptr, model, nullptr);
    current = root;
    if (root)
        connectRoot(root);
    return true;
}

// The field a model's path names, in the message at the path's parent part; both null
// when the root holds no message or the path does not resolve (the field alone null when
// the parent has no field of that name).
struct FieldAtPath
{
    google::protobuf::Message *message = nullptr;
    const google::protobuf::FieldDescriptor *field = nullptr;
};
FieldAtPath fieldAtPath(const ConfigRoot *root, const QString &path);

// How a path the root notified stands to a model's own path, negative indexes counted in
// both as they resolve now. The empty path (the whole message) lies above every other.
PathRelation notifiedRelation(const ConfigRoot &root, const QString &notifiedPath, const QString &ownPath);

// Whether such a change lies above the model's path, so that what the model resolved may
// have moved or gone.
bool changesAncestor(const ConfigRoot &root, const QString &notifiedPath, const QString &ownPath);

// The singular fields of a message that are not messages, with their names, in
// declaration order.
using NamedValues = QList<std::pair<QString, QVariant>>;
NamedValues singularScalarFields(const google::protobuf::Message &message);

// Puts the values into a property map, or into a plain map.
void insertInto(QQmlPropertyMap &map, const NamedValues &values);
QVariantMap toVariantMap(const NamedValues &values);

} // namespace vardix::configuration
