#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <google/protobuf/message.h>

#include <memory>

namespace google::protobuf {
class EnumDescriptor;
}

// One configuration message tree and the announcements of its changes. The root does not
// edit its message: the configuration presenter's commands change it in place and then
// make the root emit the signal that describes the change, and the configuration models
// listen. Paths in the signals run from the root message.
class ConfigRoot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(google::protobuf::Message *message READ message NOTIFY messageChanged)

public:
    // type is the presenter's ConfigType of this root; package and anchor name the schema
    // in whose pool the models look types up.
    ConfigRoot(int type, const QString &package, const google::protobuf::EnumDescriptor *descriptorAnchor,
               QObject *parent = nullptr);

    google::protobuf::Message *message() const;

    // Shares the given message (no copy), also the one already held; always announces.
    void setMessage(std::shared_ptr<google::protobuf::Message> message);
    void clearMessage();

    bool isValid() const;
    int type() const;
    QString package() const;
    const google::protobuf::EnumDescriptor *descriptorAnchor() const;
    std::shared_ptr<google::protobuf::Message> sharedMessage() const;
    // Only on a valid root.
    google::protobuf::Message *mutableMessage() const;

signals:
    // The message was replaced or dropped: everything derived from it is stale.
    void messageChanged();
    // Elements first to last are about to be inserted into the repeated field at path.
    void beginInsertRows(const QString &path, int first, int last);
    void endInsertRows(const QString &path);
    void beginRemoveRows(const QString &path, int first, int last);
    void endRemoveRows(const QString &path);
    // Something at or below path changed in place.
    void dataChanged(const QString &path);

private:
    const QString m_package;
    const google::protobuf::EnumDescriptor *const m_descriptorAnchor;
    std::shared_ptr<google::protobuf::Message> m_message;
    const int m_type;
};
