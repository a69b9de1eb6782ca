#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QVariantList>

namespace google::protobuf {
class Descriptor;
class FieldDescriptor;
class Message;
} // namespace google::protobuf

// The keys of the property map of one message type and the fields they read: each field
// that holds no message by its name (a repeated one as a list), and each non-repeated
// field of a singular sub-message as name_subname. Made once per type, so that filling a
// map composes no key again.
class MessageMapLayout
{
public:
    explicit MessageMapLayout(const google::protobuf::Descriptor *type = nullptr);

    const google::protobuf::Descriptor *type() const;
    // The keys, as UTF-8, in a fixed order.
    const QList<QByteArray> &keys() const;

    // The values of a message of this type, in the order of the keys; every singular
    // sub-message of it is made present on the way, also one that gives no key.
    QVariantList valuesOf(google::protobuf::Message &message) const;

private:
    struct Source
    {
        const google::protobuf::FieldDescriptor *field;
        const google::protobuf::FieldDescriptor *subField; // null for a field of the message itself
    };

    const google::protobuf::Descriptor *m_type;
    QList<QByteArray> m_keys;
    QList<Source> m_sources; // one for each key
    QList<const google::protobuf::FieldDescriptor *> m_subMessages;
};
