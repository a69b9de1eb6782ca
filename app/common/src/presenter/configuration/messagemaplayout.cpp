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
        const QString name = QString::fromStdString(field->name());
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            m_keys.append({field, nullptr, name});
            continue;
        }
        if (field->is_repeated())
            continue;
        m_subMessages.append(field);
        const google::protobuf::Descriptor *subType = field->message_type();
        for (int k = 0; k < subType->field_count(); ++k) {
            const FieldDescriptor *subField = subType->field(k);
            if (!subField->is_repeated())
                m_keys.append({field, subField, name + u'_' + QString::fromStdString(subField->name())});
        }
    }
}

const google::protobuf::Descriptor *MessageMapLayout::type() const
{
    return m_type;
}

QVariantHash MessageMapLayout::entriesOf(google::protobuf::Message &message) const
{
    Q_ASSERT(message.GetDescriptor() == m_type);
    const google::protobuf::Reflection *reflection = message.GetReflection();
    for (const FieldDescriptor *field : m_subMessages)
        reflection->MutableMessage(&message, field);
    QVariantHash entries;
    entries.reserve(m_keys.size());
    for (const Key &key : m_keys) {
        const google::protobuf::Message &source =
            key.subField ? reflection->GetMessage(message, key.field) : message;
        entries.insert(key.name, vardix::reflection::getFieldValue(source, key.subField ? key.subField : key.field));
    }
    return entries;
}
