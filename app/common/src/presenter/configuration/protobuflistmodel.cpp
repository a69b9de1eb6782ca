/*
 * Presents one repeated field of a shared message as a flat list model. setMessage looks the field
 * up by name and derives the roles from its element type; rowCount and data then read straight
 * from the message through reflection on each call. Nothing is copied, so rows follow the message
 * as it stands, while the length property keeps the value last published.
 */
#include "presenter/configuration/protobuflistmodel.h"

#include "presenter/configuration/protobufreflection.h"
#include "service/channels/propertysetter.h"

#include <QtCore/QDebug>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

using google::protobuf::FieldDescriptor;

ProtobufListModel::ProtobufListModel(QObject *parent) : QAbstractListModel(parent) {}

ProtobufListModel::~ProtobufListModel() = default;

int ProtobufListModel::length() const
{
    return m_length;
}

void ProtobufListModel::setLength(int length)
{
    updateProperty(m_length, length, this, &ProtobufListModel::lengthChanged);
}

// A singular field is no list: reflection aborts when asked for its size.
void ProtobufListModel::setMessage(std::shared_ptr<google::protobuf::Message> message, const char *fieldName)
{
    beginResetModel();
    m_message = std::move(message);
    m_field = nullptr;
    m_reflection = nullptr;
    if (m_message) {
        m_reflection = m_message->GetReflection();
        const FieldDescriptor *field = m_message->GetDescriptor()->FindFieldByName(fieldName ? fieldName : "");
        if (field && field->is_repeated())
            m_field = field;
        else
            qWarning() << "Could not find repeated field:" << fieldName;
    }
    // The roles depend on the field just found, so they are rebuilt inside the reset, after which
    // views ask for the role names again.
    buildRoles();
    endResetModel();
    setLength(rowCount());
}

void ProtobufListModel::reset()
{
    beginResetModel();
    m_field = nullptr;
    m_reflection = nullptr;
    m_message.reset();
    m_roleFields.clear();
    setLength(0);
    endResetModel();
}

void ProtobufListModel::buildRoles()
{
    m_roleFields.clear();
    // The element type is null for lists of scalars, which therefore have rows but no roles.
    const google::protobuf::Descriptor *elementType = m_field ? m_field->message_type() : nullptr;
    if (!elementType)
        return;
    int role = Qt::UserRole;
    for (int i = 0; i < elementType->field_count(); ++i) {
        const FieldDescriptor *field = elementType->field(i);
        // Numbers go to singular fields without gaps: for the fields id, tags (repeated) and name,
        // id gets 256 and name 257.
        if (!field->is_repeated())
            m_roleFields.insert(role++, field);
    }
}

int ProtobufListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows of a flat list have no children.
    if (parent.isValid() || !m_message || !m_field)
        return 0;
    return m_reflection->FieldSize(*m_message, m_field);
}

// Only elements that are messages have fields to read.
QVariant ProtobufListModel::data(const QModelIndex &index, int role) const
{
    // The size is read anew here, so an index kept from before the message shrank gives an empty
    // value. Passing this check also means that message, field and reflection are set.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const FieldDescriptor *field = m_roleFields.value(role);
    // Scalar lists leave here for lack of roles, before GetRepeatedMessage, which aborts on
    // elements that are not messages.
    if (!field)
        return {};
    return vardix::reflection::getFieldValue(m_reflection->GetRepeatedMessage(*m_message, m_field, index.row()), field);
}

QHash<int, QByteArray> ProtobufListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (auto it = m_roleFields.cbegin(); it != m_roleFields.cend(); ++it)
        names.insert(it.key(), QByteArray::fromStdString((*it)->name()));
    return names;
}
