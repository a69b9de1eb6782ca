/*
 * Works out once, from a type's descriptor, which fields a flat property map shows, and then reads
 * them from messages of that type. The constructor appends to m_keys and m_sources in pairs, so
 * the value at an index in valuesOf belongs to the key at the same index. A layout made without a
 * type has no keys.
 */
#include "presenter/configuration/messagemaplayout.h"

#include "presenter/configuration/protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

using google::protobuf::FieldDescriptor;

MessageMapLayout::MessageMapLayout(const google::protobuf::Descriptor *type) : m_type(type)
{
    if (!type)
        return;
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor *field = type->field(i);
        const QByteArray name = QByteArray::fromStdString(field->name());
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            m_keys.append(name);
            m_sources.append(Source{field, nullptr});
            continue;
        }
        if (field->is_repeated())
            continue;
        // Noted before its fields are looked at, so that a sub-message with only repeated fields
        // is listed too.
        m_subMessages.append(field);
        const google::protobuf::Descriptor *subType = field->message_type();
        for (int k = 0; k < subType->field_count(); ++k) {
            const FieldDescriptor *subField = subType->field(k);
            if (subField->is_repeated())
                continue;
            // A field min in a sub-message limits gives limits_min. The descent ends here: a
            // message inside the sub-message gets one key for itself.
            m_keys.append(name + '_' + QByteArray::fromStdString(subField->name()));
            m_sources.append(Source{field, subField});
        }
    }
}

const google::protobuf::Descriptor *MessageMapLayout::type() const
{
    return m_type;
}

const QList<QByteArray> &MessageMapLayout::keys() const
{
    return m_keys;
}

QVariantList MessageMapLayout::valuesOf(google::protobuf::Message &message) const
{
    // The stored field descriptors fit only this type's reflection.
    Q_ASSERT(message.GetDescriptor() == m_type);
    const google::protobuf::Reflection *reflection = message.GetReflection();
    // Done before the reading, so this call can change the message: sub-messages that were absent
    // are present afterwards.
    for (const FieldDescriptor *field : m_subMessages)
        reflection->MutableMessage(&message, field);
    QVariantList values;
    values.reserve(m_sources.size());
    for (const Source &source : m_sources) {
        const google::protobuf::Message &holder = source.subField ? reflection->GetMessage(message, source.field) : message;
        values.append(vardix::reflection::getFieldValue(holder, source.subField ? source.subField : source.field));
    }
    return values;
}
