#pragma once

#include "presenter/configuration/configroot.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QPointer>
#include <QtCore/QString>

namespace google::protobuf {
class EnumDescriptor;
}

// The values of one enumeration of a configuration root's schema, by the enumeration's
// short name, as rows of a number and a readable text ("VisibleOnHover" reads "Visible On
// Hover"), for combo boxes that edit an enum field. Only the schema is read: the list does
// not follow the root's configuration message.
class ConfigEnumListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY nameChanged)
    Q_PROPERTY(ConfigRoot *root READ root WRITE set_root NOTIFY rootChanged)

public:
    enum Role {
        NumberRole = Qt::UserRole,
        TextRole,
    };

    explicit ConfigEnumListModel(QObject *parent = nullptr);

    QString name() const;
    ConfigRoot *root() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void nameChanged(const QString &name);
    void rootChanged(ConfigRoot *root);

public slots:
    bool set_name(const QString &name);
    bool set_root(ConfigRoot *root);
    // The readable text of the value with that number; empty when there is none.
    QString numberToText(int number) const;
    // The number of the value so named, spaces ignored (both "Visible On Hover" and
    // "VisibleOnHover" name it); -1 when there is none.
    int textToNumber(const QString &text) const;

private:
    void updateEnum();

    QString m_name;
    QPointer<ConfigRoot> m_root;
    const google::protobuf::EnumDescriptor *m_enum = nullptr;
};

namespace vardix::configuration {

// A value name as words: a space before an upper-case letter that follows no upper-case
// one, before a digit that follows no digit, and before a letter that follows a digit.
QString readableEnumText(const QString &valueName);

} // namespace vardix::configuration
