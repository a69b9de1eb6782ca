/*
 * Keeps a script-friendly copy of one repeated message field in step with its root. A new root, a
 * new path or an announcement that touches the path leads to rebuildList, which resolves the path
 * again and copies the elements afresh instead of patching single rows. Before the path resolves
 * to a suitable field the model is invalid, which callers read from valid and not from an empty
 * list.
 */
#include "presenter/configuration/configvariantlistmodel.h"

#include "presenter/configuration/modelsupport.h"
#include "service/channels/propertysetter.h"

#include <QtCore/QDebug>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

using google::protobuf::FieldDescriptor;
using namespace vardix::configuration;

ConfigVariantListModel::ConfigVariantListModel(QObject *parent) : QObject(parent)
{
    connect(this, &ConfigVariantListModel::pathChanged, this, &ConfigVariantListModel::rebuildList);
}

// Null once the root has been destroyed: the QPointer follows the root without owning it.
ConfigRoot *ConfigVariantListModel::root() const
{
    return m_root;
}

void ConfigVariantListModel::setRoot(ConfigRoot *root)
{
    followRoot(this, m_root, root, &ConfigVariantListModel::rebuildList);
}

QString ConfigVariantListModel::path() const
{
    return m_path;
}

bool ConfigVariantListModel::set_path(const QString &path)
{
    return updateProperty(m_path, path, this, &ConfigVariantListModel::pathChanged);
}

QVariantList ConfigVariantListModel::list() const
{
    return m_list;
}

bool ConfigVariantListModel::valid() const
{
    return m_valid;
}

void ConfigVariantListModel::setValid(bool valid)
{
    updateProperty(m_valid, valid, this, &ConfigVariantListModel::validChanged);
}

// An invalid model keeps its last list.
void ConfigVariantListModel::rebuildList()
{
    const FieldAtPath resolved = fieldAtPath(m_root, m_path);
    if (!resolved.message) {
        setValid(false);
        return;
    }
    const FieldDescriptor *field = resolved.field;
    // A path can also lead to something other than a list of messages, such as a list of numbers,
    // whose elements have no fields to turn into a map.
    if (!field || !field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
        qInfo() << "ConfigVariantListModel must point at a repeated field which is a message type";
        setValid(false);
        return;
    }
    const google::protobuf::Reflection *reflection = resolved.message->GetReflection();
    QVariantList list;
    const int count = reflection->FieldSize(*resolved.message, field);
    list.reserve(count);
    for (int index = 0; index < count; ++index)
        list.append(toVariantMap(singularScalarFields(reflection->GetRepeatedMessage(*resolved.message, field, index))));
    // The list goes in before the flag, so that a listener to validChanged already reads the new
    // elements.
    updateProperty(m_list, std::move(list), this, &ConfigVariantListModel::listChanged);
    setValid(true);
}

// Only the end of an insertion matters here: the list is a copy, so nothing has to be prepared
// before the rows appear.
void ConfigVariantListModel::rootEndInsertRows(const QString &path)
{
    rootDataChanged(path);
}

void ConfigVariantListModel::rootEndRemoveRows(const QString &path)
{
    rootDataChanged(path);
}

void ConfigVariantListModel::rootDataChanged(const QString &path)
{
    // The first test takes the list itself and what lies below it, the second a change above it
    // that may replace the whole list.
    if (path.startsWith(m_path) || (m_root && changesAncestor(*m_root, path, m_path)))
        rebuildList();
}
