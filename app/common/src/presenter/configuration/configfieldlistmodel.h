#pragma once

#include "presenter/configuration/configroot.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QPointer>
#include <QtCore/QString>

namespace google::protobuf {
class FieldDescriptor;
class Message;
} // namespace google::protobuf

// The elements of one repeated scalar field of a configuration root (the column headers
// of a table, say) as list rows, one value each under the display role. It only reads:
// elements are edited through the presenter at the model's path followed by "[i]".
// Notifications about the list are matched by the text of their paths; a change above
// the list makes the model resolve its path again, so that it never reads through an
// element that moved or went.
class ConfigFieldListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)

public:
    explicit ConfigFieldListModel(QObject *parent = nullptr);

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const;
    bool valid() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

signals:
    void pathChanged(const QString &path);
    void validChanged(bool valid);
    void rootChanged(ConfigRoot *root);

public slots:
    bool set_path(const QString &path);
    void rootBeginInsertRows(const QString &path, int first, int last);
    void rootEndInsertRows(const QString &path);
    void rootBeginRemoveRows(const QString &path, int first, int last);
    void rootEndRemoveRows(const QString &path);
    void rootDataChanged(const QString &path);

private:
    void reload();
    void clear();
    void setValid(bool valid);
    bool isResolved() const;
    // The notification names the list in another spelling (an index counted from the end
    // above it) or lies above it: what the model resolved may be stale.
    bool needsReload(const QString &notifiedPath) const;
    void updateElements(const QString &notifiedPath);

    QString m_path;
    bool m_valid = false;
    google::protobuf::Message *m_message = nullptr;
    const google::protobuf::FieldDescriptor *m_field = nullptr;
    QPointer<ConfigRoot> m_root;
    bool m_insertAnnounced = false;
    bool m_removeAnnounced = false;
};
