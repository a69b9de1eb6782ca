#pragma once

#include "presenter/configuration/configroot.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariantList>

// A repeated message field of a configuration root copied into a list of maps, one per
// element with its singular non-message fields by name: a plain script array in QML, for
// small tables that scripts walk whole (the points of a curve). Every announcement at or
// below the list, or above it, rebuilds the list; listChanged only tells of a list that
// differs.
class ConfigVariantListModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(QVariantList list READ list NOTIFY listChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)

public:
    explicit ConfigVariantListModel(QObject *parent = nullptr);

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const;
    QVariantList list() const;
    bool valid() const;

signals:
    void pathChanged(const QString &path);
    void listChanged(const QVariantList &list);
    void validChanged(bool valid);
    void rootChanged(ConfigRoot *root);

public slots:
    bool set_path(const QString &path);
    void rootEndInsertRows(const QString &path);
    void rootEndRemoveRows(const QString &path);
    void rootDataChanged(const QString &path);

private:
    void rebuildList();
    void setValid(bool valid);

    QString m_path;
    QVariantList m_list;
    bool m_valid = false;
    QPointer<ConfigRoot> m_root;
};
