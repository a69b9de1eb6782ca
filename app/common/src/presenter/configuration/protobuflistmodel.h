#pragma once

#include <QtCore/QAbstractListModel>

#include <memory>

namespace google::protobuf {
class FieldDescriptor;
class Message;
class Reflection;
} // namespace google::protobuf

// The elements of one repeated message field of a message held directly (not through a
// configuration root) as list rows, one role per singular field of the element type, from
// 256 on in declaration order. It only reads, and it publishes a new length only when a
// message is set or dropped.
class ProtobufListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)

public:
    Q_INVOKABLE explicit ProtobufListModel(QObject *parent = nullptr);
    ~ProtobufListModel() override;

    int length() const;

    // Shows the repeated field of that name; a name that names no repeated field leaves
    // the model empty, with a warning.
    void setMessage(std::shared_ptr<google::protobuf::Message> message, const char *fieldName);
    void reset();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void lengthChanged(int length);

private:
    void buildRoles();
    void setLength(int length);

    int m_length = 0;
    std::shared_ptr<google::protobuf::Message> m_message;
    const google::protobuf::FieldDescriptor *m_field = nullptr;
    const google::protobuf::Reflection *m_reflection = nullptr;
    QHash<int, const google::protobuf::FieldDescriptor *> m_roleFields;
};
