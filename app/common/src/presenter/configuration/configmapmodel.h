#pragma once

#include "presenter/configuration/configroot.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtQml/QQmlPropertyMap>

namespace google::protobuf {
class FieldDescriptor;
class Message;
} // namespace google::protobuf

// A repeated message field of a configuration root read as a map: the first element whose
// key field holds the key, its singular non-message fields published as a property map
// (data.value) and its path (dataPath) for edits. When no element holds the key,
// missingKey turns true while data, valid and dataPath keep what the last lookup found; an
// editor then appends an element with the key through the presenter, and the model finds it
// as the root announces the insertion. Every announcement below the list looks the key up
// again; one above it resolves the path again, since the list may have moved or gone.
class ConfigMapModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(QString keyField READ keyField WRITE set_keyField NOTIFY keyFieldChanged)
    Q_PROPERTY(QVariant key READ key WRITE set_key NOTIFY keyChanged)
    Q_PROPERTY(QQmlPropertyMap *data READ data WRITE set_data NOTIFY dataChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(QString dataPath READ dataPath NOTIFY dataPathChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(bool missingKey READ missingKey NOTIFY missingKeyChanged)

public:
    explicit ConfigMapModel(QObject *parent = nullptr);

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const;
    QString keyField() const;
    QVariant key() const;
    QQmlPropertyMap *data() const;
    bool valid() const;
    QString dataPath() const;
    int length() const;
    bool missingKey() const;

signals:
    void pathChanged(const QString &path);
    void keyFieldChanged(const QString &keyField);
    void keyChanged(const QVariant &key);
    void dataChanged(QQmlPropertyMap *data);
    void validChanged(bool valid);
    void dataPathChanged(const QString &dataPath);
    void lengthChanged(int length);
    void missingKeyChanged(bool missingKey);
    void rootChanged(ConfigRoot *root);
    void pathResolved();

public slots:
    bool set_path(const QString &path);
    bool set_keyField(const QString &keyField);
    bool set_key(const QVariant &key);
    // Takes no ownership and releases no earlier map.
    bool set_data(QQmlPropertyMap *data);

    void rootEndInsertRows(const QString &path);
    void rootEndRemoveRows(const QString &path);
    void rootDataChanged(const QString &path);

private:
    void resolvePath();
    void lookupKey();
    void clear();
    void publishElement(const google::protobuf::Message &element, int index);
    void setValid(bool valid);
    void setDataPath(const QString &dataPath);
    void setLength(int length);
    void setMissingKey(bool missingKey);

    QString m_path;
    QString m_keyField;
    QVariant m_key;
    QPointer<QQmlPropertyMap> m_data;
    bool m_valid = false;
    QString m_dataPath;
    int m_length = 0;
    bool m_missingKey = false;
    google::protobuf::Message *m_message = nullptr;
    const google::protobuf::FieldDescriptor *m_field = nullptr;
    QPointer<ConfigRoot> m_root;
};
