/*
 * Mirrors a message's singular scalar fields in a QQmlPropertyMap and writes edits back.
 * setMessage fills the keys from the message; a value assigned from QML raises valueChanged, which
 * modifyProtobufObject turns into a write to the same shared message.
 */
#include "presenter/configuration/protobufmapmodel.h"

#include "presenter/configuration/modelsupport.h"
#include "presenter/configuration/protobufreflection.h"
#include "service/channels/propertysetter.h"

#include <QtCore/QDebug>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

// Handing this to the base constructor lets the map's meta-object include the properties, signals
// and slots declared in this class.
ProtobufMapModel::ProtobufMapModel(QObject *parent) : QQmlPropertyMap(this, parent)
{
    connect(this, &QQmlPropertyMap::valueChanged, this, &ProtobufMapModel::modifyProtobufObject);
}

ProtobufMapModel::~ProtobufMapModel() = default;

QQmlPropertyMap *ProtobufMapModel::data() const
{
    return m_data;
}

bool ProtobufMapModel::set_data(QQmlPropertyMap *data)
{
    return updateProperty(m_data, data, this, &ProtobufMapModel::dataChanged);
}

bool ProtobufMapModel::valid() const
{
    return m_valid;
}

void ProtobufMapModel::setValid(bool valid)
{
    updateProperty(m_valid, valid, this, &ProtobufMapModel::validChanged);
}

void ProtobufMapModel::setMessage(std::shared_ptr<google::protobuf::Message> message)
{
    m_message = std::move(message);
    if (!m_message) {
        setValid(false);
        return;
    }
    // Values inserted from C++ do not raise valueChanged, so filling the map does not come back as
    // an edit.
    vardix::configuration::insertInto(*this, vardix::configuration::singularScalarFields(*m_message));
    setValid(true);
}

void ProtobufMapModel::modifyProtobufObject(const QString &key, const QVariant &value)
{
    if (!m_message)
        return;
    const google::protobuf::FieldDescriptor *field =
        vardix::reflection::findField(*m_message->GetDescriptor(), key);
    if (!field) {
        qWarning() << "Could not find field: " << key;
        return;
    }
    vardix::reflection::setFieldValue(*m_message, field, value);
    // Receivers get the shared message itself, already changed, not a copy.
    emit userEdited(m_message);
}
