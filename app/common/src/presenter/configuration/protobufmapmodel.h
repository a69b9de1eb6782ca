#pragma once

#include <QtCore/QPointer>
#include <QtQml/QQmlPropertyMap>

#include <memory>

namespace google::protobuf {
class Message;
}

// The singular scalar fields of a message held directly (not through a configuration
// root) as keys of a property map; a value QML assigns is written back into the message
// and announced through userEdited. Keys are never removed: those of an earlier message
// stay with their last values.
class ProtobufMapModel : public QQmlPropertyMap
{
    Q_OBJECT
    Q_PROPERTY(QQmlPropertyMap *data READ data WRITE set_data NOTIFY dataChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)

public:
    Q_INVOKABLE explicit ProtobufMapModel(QObject *parent = nullptr);
    ~ProtobufMapModel() override;

    QQmlPropertyMap *data() const;
    bool valid() const;

    void setMessage(std::shared_ptr<google::protobuf::Message> message);

signals:
    void dataChanged(QQmlPropertyMap *data);
    void validChanged(bool valid);
    void userEdited(std::shared_ptr<google::protobuf::Message> message);

public slots:
    // A stored pointer the model itself never uses.
    bool set_data(QQmlPropertyMap *data);
    void modifyProtobufObject(const QString &key, const QVariant &value);

private:
    void setValid(bool valid);

    QPointer<QQmlPropertyMap> m_data;
    bool m_valid = false;
    std::shared_ptr<google::protobuf::Message> m_message;
};
