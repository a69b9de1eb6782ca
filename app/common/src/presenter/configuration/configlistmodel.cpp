/*
 * Exposes a repeated field of the configuration as rows whose roles are generated from the
 * element's message type. Setting the path or root reloads: the path is resolved to message, field
 * and reflection, the roles are numbered, and length and valid are refreshed. Root notifications
 * are first compared with the model's path by classify(). They then become row signals, a change
 * of one element or of all rows, or, when they come from above the list, a new reload. Row changes
 * arrive as begin and end calls, tied together by a flag.
 */
#include "presenter/configuration/configlistmodel.h"

#include "presenter/configuration/configroot.h"
#include "presenter/configuration/modelsupport.h"
#include "presenter/configuration/rootnotifications.h"
#include "service/channels/propertysetter.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace vardix::reflection;
using namespace vardix::configuration;

// A field of the element by its plain name: a repeated one gives its first element.
QVariant plainFieldValue(const Message &message, QStringView name)
{
    const FieldDescriptor *field = findField(*message.GetDescriptor(), name);
    if (!field)
        return {};
    return field->is_repeated() ? getRepeatedFieldValue(message, field, 0) : getFieldValue(message, field);
}

} // namespace

ConfigListModel::ConfigListModel(QObject *parent) : QAbstractListModel(parent)
{
    connect(this, &ConfigListModel::pathChanged, this, &ConfigListModel::reload);
}

ConfigRoot *ConfigListModel::root() const
{
    return m_root;
}

void ConfigListModel::setRoot(ConfigRoot *root)
{
    followRoot(this, m_root, root, &ConfigListModel::reload);
}

QString ConfigListModel::path() const
{
    return m_path;
}

bool ConfigListModel::set_path(const QString &path)
{
    return updateProperty(m_path, path, this, &ConfigListModel::pathChanged);
}

bool ConfigListModel::valid() const
{
    return m_valid;
}

int ConfigListModel::length() const
{
    return m_length;
}

bool ConfigListModel::isResolved() const
{
    return m_message && m_field && m_reflection;
}

int ConfigListModel::elementCount() const
{
    return isResolved() ? fieldSize(*m_message, m_field) : 0;
}

int ConfigListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : elementCount();
}

QHash<int, QByteArray> ConfigListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (auto it = m_roles.cbegin(); it != m_roles.cend(); ++it)
        names.insert(it.key(), it->name);
    return names;
}

QVariant ConfigListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !isResolved())
        return {};
    const int row = index.row();
    // The path is built from the row number alone, so it is answered before the range check. With
    // path rows, row 2 gives rows[2].
    if (role == PathRole)
        return m_path + u'[' + QString::number(row) + u']';
    if (row >= elementCount())
        return {};
    if (role == ModelDataRole)
        return getRepeatedFieldValue(*m_message, m_field, row);
    const auto fieldRole = m_roles.constFind(role);
    // Lists of scalars have no field roles; their values are read through ModelDataRole.
    if (fieldRole == m_roles.cend() || m_field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return {};
    // The element is taken mutable because looking up a sub-message below may create it.
    Message *element = m_reflection->MutableRepeatedMessage(m_message, m_field, row);
    const QStringList &parts = fieldRole->parts;
    // One part names a field of the element itself; two parts, as in limits_max, name a
    // sub-message and a field in it.
    if (parts.size() == 1)
        return plainFieldValue(*element, parts.first());
    if (parts.size() != 2)
        return {};
    // Reading makes an absent sub-message present, empty.
    const Message *subElement = subMessage(*element, parts.first()).message;
    return subElement ? plainFieldValue(*subElement, parts.last()) : QVariant();
}

QVariant ConfigListModel::value(const QString &role, int row) const
{
    if (!isResolved() || !m_field->is_repeated() || m_field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return {};
    if (row < 0 || row >= elementCount())
        return {};
    // Here the name is looked up as one plain field and not split into sub-message and field. The
    // read is const, so unlike data() it creates nothing.
    return plainFieldValue(m_reflection->GetRepeatedMessage(*m_message, m_field, row), role);
}

FieldAtPath ConfigListModel::resolution() const
{
    return isWellFormedPath(m_path) ? fieldAtPath(m_root, m_path) : FieldAtPath();
}

void ConfigListModel::resolve()
{
    // The three members are replaced together, with null where the path does not resolve. They
    // point into the root's message, so a change above the list calls for resolving again.
    const FieldAtPath resolved = resolution();
    m_message = resolved.message;
    m_field = resolved.field;
    m_reflection = m_message ? m_message->GetReflection() : nullptr;
}

// Gives roles to the element's fields in descriptor order. An element with name and a sub-message
// limits holding min and max gets name, limits_min and limits_max at FirstFieldRole, +1 and +2.
// Repeated message fields get none.
void ConfigListModel::buildRoleNames()
{
    m_roles.clear();
    if (!isResolved())
        return;
    // These two have no parts because data() answers them before it looks at the role table.
    m_roles.insert(PathRole, {"path", {}});
    m_roles.insert(ModelDataRole, {"modelData", {}});
    const google::protobuf::Descriptor *type = m_field->message_type();
    // A scalar list has no message type and keeps only the two general roles.
    if (!type)
        return;
    // Numbers are handed out without gaps; updateElement() relies on this when it searches upwards
    // until a role is missing.
    int next = FirstFieldRole;
    const auto add = [&](const std::string &name) {
        const QString text = QString::fromStdString(name);
        m_roles.insert(next++, {text.toUtf8(), text.split(u'_')});
    };
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor *field = type->field(i);
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            add(field->name());
        } else if (!field->is_repeated()) {
            const google::protobuf::Descriptor *subType = field->message_type();
            for (int k = 0; k < subType->field_count(); ++k)
                add(field->name() + '_' + subType->field(k)->name());
        }
    }
}

void ConfigListModel::reload()
{
    // Roles change inside the reset as well, since views ask for the role names anew after one.
    // resolve() must come first because buildRoleNames() reads the new field.
    beginResetModel();
    resolve();
    buildRoleNames();
    endResetModel();
    // When the list resolves, the length is set before valid, so a validChanged handler sees the
    // right length. When it does not, valid falls first, so the length drops to 0 on a list
    // already marked invalid.
    if (isResolved()) {
        updateLength();
        updateValid();
    } else {
        updateValid();
        updateLength();
    }
}

// Something above the list changed: what the path names may have moved, gone or, for a
// path that did not resolve, come into existence (the first group of a view shown while
// there was none). An unresolved path that still does not resolve announces nothing.
void ConfigListModel::followAncestorChange()
{
    // resolution() only tries the path and leaves the members alone, so a list that was and stays
    // unresolved is not reset.
    if (m_valid || resolution().field)
        reload();
}

void ConfigListModel::updateLength()
{
    updateProperty(m_length, elementCount(), this, &ConfigListModel::lengthChanged);
}

void ConfigListModel::updateValid()
{
    updateProperty(m_valid, m_field != nullptr, this, &ConfigListModel::validChanged);
}

// Rewrites negative indices in both paths before comparing, so with four rows rows[-1].columns and
// rows[3].columns count as the same list. It uses the root's message, so callers check that the
// root is valid first.
ConfigListModel::Notification ConfigListModel::classify(const QString &notifiedPath) const
{
    Message &rootMessage = *m_root->mutableMessage();
    Notification notification{resolveNegativeIndices(rootMessage, notifiedPath),
                              resolveNegativeIndices(rootMessage, m_path), PathRelation::Unrelated};
    notification.relation = resolvedRelation(notification.path, notification.ownPath);
    return notification;
}

void ConfigListModel::announceAllRows(const QList<int> &roles)
{
    // An empty list has no last row to build an index from, so nothing is emitted.
    const int count = rowCount();
    if (count > 0)
        emit dataChanged(index(0), index(count - 1), roles);
}

void ConfigListModel::rootBeginInsertRows(const QString &path, int first, int last)
{
    Q_ASSERT(namesTheList(path));
    // Runs before the root's message changes, as beginInsertRows requires. Notifications for other
    // paths leave the flag unset, and the end slot then decides whether they concern this list.
    if (m_valid && m_root->isValid() && classify(path).relation == PathRelation::Same) {
        beginInsertRows(QModelIndex(), first, last);
        m_insertAnnounced = true;
    }
}

void ConfigListModel::rootEndInsertRows(const QString &path)
{
    Q_ASSERT(namesTheList(path));
    // The flag stands for the match made at the begin, so the path is not compared again.
    if (m_insertAnnounced) {
        m_insertAnnounced = false;
        endInsertRows();
        // Rows behind the inserted ones have moved, and their paths contain the row number: after
        // an insertion at 0, the former rows[0] reads rows[1].
        announceAllRows({PathRole});
        updateLength();
    } else if (m_root->isValid() && isAncestor(classify(path).relation)) {
        followAncestorChange();
    }
}

void ConfigListModel::rootBeginRemoveRows(const QString &path, int first, int last)
{
    Q_ASSERT(namesTheList(path));
    // As with insertion, the rows are announced while they still exist.
    if (m_valid && m_root->isValid() && classify(path).relation == PathRelation::Same) {
        beginRemoveRows(QModelIndex(), first, last);
        m_removeAnnounced = true;
    }
}

void ConfigListModel::rootEndRemoveRows(const QString &path)
{
    Q_ASSERT(namesTheList(path));
    if (m_removeAnnounced) {
        m_removeAnnounced = false;
        endRemoveRows();
        // The rows after the gap moved up, so their paths changed. If the last row went, nothing
        // is emitted.
        announceAllRows({PathRole});
        updateLength();
    } else if (m_root->isValid() && isAncestor(classify(path).relation)) {
        followAncestorChange();
    }
}

void ConfigListModel::rootDataChanged(const QString &path)
{
    if (!m_root->isValid())
        return;
    const Notification notification = classify(path);
    switch (notification.relation) {
    case PathRelation::Same:
        // An empty role list tells views that every role may have changed.
        announceAllRows({});
        break;
    case PathRelation::ChildLevel1:
    case PathRelation::ChildLevel2:
        updateElement(notification);
        break;
    case PathRelation::ParentLevel1:
    case PathRelation::ParentLevel2:
    case PathRelation::ParentLevel3OrMore:
        // A change above may have replaced the message the stored pointers refer to, so the path
        // is resolved again rather than the rows refreshed.
        followAncestorChange();
        break;
    default:
        break;
    }
}

// A change one or two levels below the list: [row].field or [row].sub.field. The row
// alone is announced when the field has a role, every row and role otherwise.
void ConfigListModel::updateElement(const Notification &notification)
{
    const int count = rowCount();
    if (count == 0)
        return;
    // Both paths have their indices resolved, so cutting off the list's own length leaves the
    // element part: rows[2].limits.max with list rows leaves [2].limits.max.
    const ElementChange change = elementChange(QStringView(notification.path).mid(notification.ownPath.size()));
    int row = change.row;
    if (row < 0)
        row += count;
    if (row < 0)
        return;
    // Role names join a sub-message and its field with an underscore, so limits.max is searched as
    // limits_max.
    const QByteArray roleName = change.field.toUtf8().replace('.', '_');
    int role = FirstFieldRole;
    // Stops at the matching name or at the first unused number, which means that the field has no
    // role.
    while (m_roles.contains(role) && m_roles.value(role).name != roleName)
        ++role;
    // One row and role are announced only if the change was recognised, the role exists and the
    // row is in range; otherwise all rows are refreshed.
    if (change.matched && m_roles.contains(role) && row < count)
        emit dataChanged(index(row), index(row), {role});
    else
        announceAllRows({});
    updateLength();
}
