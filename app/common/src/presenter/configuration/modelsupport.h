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

// Moves a model from its current root to another, announces the new one and has the model
// resolve itself again; nothing happens when the root is the current one. Every connection
// of the old root to the model goes. The new root's replacement of its message reaches
// reload, its changes in place, insertions and removals the model's root slots (the
// announcements before an insertion or removal only where the model has slots for them).
template<typename Model>
void followRoot(Model *model, QPointer<ConfigRoot> &current, ConfigRoot *root, void (Model::*reload)())
{
    if (root == current)
        return;
    if (current)
        QObject::disconnect(current, nullptr, model, nullptr);
    current = root;
    if (root) {
        QObject::connect(root, &ConfigRoot::messageChanged, model, reload);
        QObject::connect(root, &ConfigRoot::dataChanged, model, &Model::rootDataChanged);
        QObject::connect(root, &ConfigRoot::endInsertRows, model, &Model::rootEndInsertRows);
        QObject::connect(root, &ConfigRoot::endRemoveRows, model, &Model::rootEndRemoveRows);
        if constexpr (requires { &Model::rootBeginInsertRows; }) {
            QObject::connect(root, &ConfigRoot::beginInsertRows, model, &Model::rootBeginInsertRows);
            QObject::connect(root, &ConfigRoot::beginRemoveRows, model, &Model::rootBeginRemoveRows);
        }
    }
    emit model->rootChanged(root);
    (model->*reload)();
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

// How a path the root notified stands to a model's own path, both with their negative
// indexes already resolved. The empty path (the whole message) lies above every other.
PathRelation resolvedRelation(const QString &notifiedPath, const QString &ownPath);

// The same, negative indexes counted in both as they resolve now.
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
