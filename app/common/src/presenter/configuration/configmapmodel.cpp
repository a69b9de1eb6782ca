/*
 * Finds one element of a list by key and publishes it again when something it depends on changes.
 * A new path, key or key field runs resolvePath, which stores pointers into the root's message and
 * emits pathResolved; lookupKey answers that signal, searches the list and hands a match to
 * publishElement. A path or key field that does not fit ends in clear, while a key that is merely
 * absent does not. The stored pointers are not owned, so a change above the list must go through
 * resolvePath before the next lookup.
 */
#include "presenter/configuration/configmapmodel.h"

#include "presenter/configuration/modelsupport.h"
#include "presenter/configuration/protobufreflection.h"
#include "service/channels/propertysetter.h"

#include <QtCore/QDebug>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace vardix::configuration;

} // namespace

ConfigMapModel::ConfigMapModel(QObject *parent) : QObject(parent)
{
    connect(this, &ConfigMapModel::pathChanged, this, &ConfigMapModel::resolvePath);
    // A new key resolves the path again as well, so the properties can be set in any order and the
    // lookup that follows starts from current pointers.
    connect(this, &ConfigMapModel::keyChanged, this, &ConfigMapModel::resolvePath);
    connect(this, &ConfigMapModel::keyFieldChanged, this, &ConfigMapModel::resolvePath);
    connect(this, &ConfigMapModel::pathResolved, this, &ConfigMapModel::lookupKey);
}

ConfigRoot *ConfigMapModel::root() const
{
    return m_root;
}

void ConfigMapModel::setRoot(ConfigRoot *root)
{
    followRoot(this, m_root, root, &ConfigMapModel::resolvePath);
}

QString ConfigMapModel::path() const
{
    return m_path;
}

bool ConfigMapModel::set_path(const QString &path)
{
    return updateProperty(m_path, path, this, &ConfigMapModel::pathChanged);
}

QString ConfigMapModel::keyField() const
{
    return m_keyField;
}

bool ConfigMapModel::set_keyField(const QString &keyField)
{
    return updateProperty(m_keyField, keyField, this, &ConfigMapModel::keyFieldChanged);
}

QVariant ConfigMapModel::key() const
{
    return m_key;
}

bool ConfigMapModel::set_key(const QVariant &key)
{
    return updateProperty(m_key, key, this, &ConfigMapModel::keyChanged);
}

QQmlPropertyMap *ConfigMapModel::data() const
{
    return m_data;
}

bool ConfigMapModel::set_data(QQmlPropertyMap *data)
{
    return updateProperty(m_data, data, this, &ConfigMapModel::dataChanged);
}

bool ConfigMapModel::valid() const
{
    return m_valid;
}

QString ConfigMapModel::dataPath() const
{
    return m_dataPath;
}

int ConfigMapModel::length() const
{
    return m_length;
}

bool ConfigMapModel::missingKey() const
{
    return m_missingKey;
}

void ConfigMapModel::resolvePath()
{
    const FieldAtPath resolved = fieldAtPath(m_root, m_path);
    if (!resolved.field) {
        clear();
        return;
    }
    // Both pointers are stored before the signal, because lookupKey runs inside the emission and
    // reads them.
    m_message = resolved.message;
    m_field = resolved.field;
    emit pathResolved();
}

void ConfigMapModel::lookupKey()
{
    if (!m_message || !m_field) {
        clear();
        return;
    }
    if (!m_field->is_repeated()) {
        qInfo() << "ConfigMapModel must point at a repeated field";
        clear();
        return;
    }
    // A list of scalars has no key field to ask its element type for.
    const google::protobuf::Descriptor *elementType = m_field->message_type();
    const FieldDescriptor *keyField =
        elementType ? vardix::reflection::findField(*elementType, m_keyField) : nullptr;
    if (!keyField) {
        qInfo() << "Failed to get key field descriptor, invalid key name?";
        clear();
        return;
    }
    const google::protobuf::Reflection *reflection = m_message->GetReflection();
    const int count = reflection->FieldSize(*m_message, m_field);
    // Set before the search, so length counts the whole list even when no element holds the key.
    setLength(count);
    for (int index = 0; index < count; ++index) {
        const Message &element = reflection->GetRepeatedMessage(*m_message, m_field, index);
        // The first match ends the search: with keys 4, 7, 7 and m_key 7, index 1 is published and
        // index 2 is not reached.
        if (vardix::reflection::getFieldValue(element, keyField) == m_key) {
            publishElement(element, index);
            setMissingKey(false);
            return;
        }
    }
    setMissingKey(true);
}

void ConfigMapModel::publishElement(const Message &element, int index)
{
    // A fresh map for each match cannot carry values over from the element found before. The
    // replaced map is deleted from the event loop, so bindings that still read it while
    // dataChanged is handled do not lose it under their hands.
    auto *map = new QQmlPropertyMap(this);
    insertInto(*map, singularScalarFields(element));
    if (m_data)
        m_data->deleteLater();
    m_data = map;
    emit dataChanged(map);
    setValid(true);
    // Index 2 of the path maps gives maps[2]. The path is set after dataChanged, whose handlers
    // therefore still read the previous dataPath.
    setDataPath(m_path + u'[' + QString::number(index) + u']');
}

// The map stays: it belongs to the model and goes with it.
void ConfigMapModel::clear()
{
    // The pointers go first: handlers of the signals below then find no resolution, and a later
    // lookupKey stops at its null check.
    m_message = nullptr;
    m_field = nullptr;
    setValid(false);
    setDataPath(QString());
    setMissingKey(false);
    setLength(0);
}

void ConfigMapModel::setValid(bool valid)
{
    updateProperty(m_valid, valid, this, &ConfigMapModel::validChanged);
}

void ConfigMapModel::setDataPath(const QString &dataPath)
{
    updateProperty(m_dataPath, dataPath, this, &ConfigMapModel::dataPathChanged);
}

void ConfigMapModel::setLength(int length)
{
    updateProperty(m_length, length, this, &ConfigMapModel::lengthChanged);
}

void ConfigMapModel::setMissingKey(bool missingKey)
{
    updateProperty(m_missingKey, missingKey, this, &ConfigMapModel::missingKeyChanged);
}

void ConfigMapModel::rootEndInsertRows(const QString &path)
{
    // An insertion changes the length and may shift the element. One found at index 2 moves to 3
    // when a row goes in before it, and the new lookup corrects dataPath.
    rootDataChanged(path);
}

void ConfigMapModel::rootEndRemoveRows(const QString &path)
{
    rootDataChanged(path);
}

// A change above the list re-resolves it; one within it looks the key up in the list
// already resolved.
void ConfigMapModel::rootDataChanged(const QString &path)
{
    if (m_root && changesAncestor(*m_root, path, m_path))
        resolvePath();
    else if (path.startsWith(m_path))
        lookupKey();
}
