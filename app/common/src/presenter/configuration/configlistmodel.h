#pragma once

#include "presenter/configuration/configroot.h"
#include "presenter/configuration/modelsupport.h"
#include "presenter/configuration/protobufreflection.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QPointer>
#include <QtCore/QStringList>

namespace google::protobuf {
class FieldDescriptor;
class Message;
class Reflection;
} // namespace google::protobuf

// The elements of one repeated message field inside a configuration root, as list rows
// for QML. Role 256 "path" is the row's path (gridGroups[1]), 257 "modelData" the element
// as a map, and from 258 on one role per field of the element type in declaration order:
// a plain field by its name, the fields of a singular sub-message as name_subname,
// repeated message fields none. The model only reads; it follows the root's change
// notifications, so views update without polling.
class ConfigListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)

public:
    enum Role {
        PathRole = Qt::UserRole,
        ModelDataRole,
        FirstFieldRole,
    };

    explicit ConfigListModel(QObject *parent = nullptr);

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const;
    bool valid() const;
    int length() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void pathChanged(const QString &path);
    void validChanged(bool valid);
    void lengthChanged(int length);
    void rootChanged(ConfigRoot *root);

public slots:
    bool set_path(const QString &path);
    // One field of one element, by its plain name.
    QVariant value(const QString &role, int row) const;

    void rootBeginInsertRows(const QString &path, int first, int last);
    void rootEndInsertRows(const QString &path);
    void rootBeginRemoveRows(const QString &path, int first, int last);
    void rootEndRemoveRows(const QString &path);
    void rootDataChanged(const QString &path);

private:
    // Resolves the path again and resets the model.
    void reload();
    struct FieldRole
    {
        QByteArray name;
        QStringList parts; // the name split at "_"
    };

    vardix::configuration::FieldAtPath resolution() const;
    void resolve();
    void followAncestorChange();
    void buildRoleNames();
    bool isResolved() const;
    int elementCount() const;
    // The notified path and the model's own, negative indexes resolved in both, and how
    // the first stands to the second.
    struct Notification
    {
        QString path;
        QString ownPath;
        PathRelation relation;
    };
    Notification classify(const QString &notifiedPath) const;
    void announceAllRows(const QList<int> &roles);
    void updateElement(const Notification &notification);
    void updateLength();
    void updateValid();

    QString m_path;
    bool m_valid = false;
    int m_length = 0;
    google::protobuf::Message *m_message = nullptr;
    const google::protobuf::FieldDescriptor *m_field = nullptr;
    const google::protobuf::Reflection *m_reflection = nullptr;
    QHash<int, FieldRole> m_roles;
    QPointer<ConfigRoot> m_root;
    bool m_insertAnnounced = false;
    bool m_removeAnnounced = false;
};
