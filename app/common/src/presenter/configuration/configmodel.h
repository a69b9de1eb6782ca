#pragma once

#include "presenter/configuration/configroot.h"
#include "presenter/configuration/messagemaplayout.h"
#include "presenter/configuration/propertymaprecycler.h"
#include "presenter/configuration/protobufreflection.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/QQmlPropertyMap>

namespace google::protobuf {
class Descriptor;
class Message;
} // namespace google::protobuf

// The fields of one message inside a configuration root as a property map for QML
// bindings: data.name, data.columns, data.numericalConfig_channelId. Keys are the
// message's non-message fields (repeated ones as lists) and, for each singular
// sub-message, its non-repeated fields as name_subname. The model only reads: a new map
// is published whenever the root announces a change that concerns the message, and an
// assignment into a map reaches nothing else. A replaced map keeps its values until
// control returns to the event loop, and may be published again after that. The path ""
// or "/" is the root message.
class ConfigModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(QQmlPropertyMap *data READ data WRITE set_data NOTIFY dataChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)

public:
    explicit ConfigModel(QObject *parent = nullptr);

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const;
    QQmlPropertyMap *data() const;
    bool valid() const;

signals:
    void pathChanged(const QString &path);
    void dataChanged(QQmlPropertyMap *data);
    void validChanged(bool valid);
    void rootChanged(ConfigRoot *root);

public slots:
    bool set_path(const QString &path);
    // Takes no ownership and releases no earlier map.
    bool set_data(QQmlPropertyMap *data);

    void rootEndInsertRows(const QString &path);
    void rootEndRemoveRows(const QString &path);
    void rootDataChanged(const QString &path);

private:
    bool isRootPath() const;
    PathRelation relationTo(const QString &notifiedPath) const;
    void refresh();
    void resolveMessage();
    void rebuildData();
    void clearResolution();

    QString m_path;
    QPointer<QQmlPropertyMap> m_data;
    bool m_valid = false;
    google::protobuf::Message *m_message = nullptr;
    const google::protobuf::Descriptor *m_descriptor = nullptr;
    QPointer<ConfigRoot> m_root;
    MessageMapLayout m_layout;
    PropertyMapRecycler m_maps{this};
};
