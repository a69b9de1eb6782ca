#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QString>

// The saved log-in pairs (a vehicle name and its password) that the settings pages offer
// for the three network clients. Kept in the default settings store under
// "credentials/saved" as compact JSON, passwords as plain text; read once, at
// construction, and written after every change.
class SavedCredentialsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        NameRole = Qt::UserRole + 1,
        PasswordRole,
    };
    Q_ENUM(Roles)

    static constexpr QLatin1StringView storeKey{"credentials/saved"};

    explicit SavedCredentialsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Changes the password of the first entry with exactly that name, or appends one.
    Q_INVOKABLE void add(const QString &name, const QString &password);
    // Replaces both; another entry may then have the same name.
    Q_INVOKABLE void update(int index, const QString &name, const QString &password);
    Q_INVOKABLE void remove(int index);
    // Empty for a row that does not exist.
    Q_INVOKABLE QString nameAt(int index) const;
    Q_INVOKABLE QString passwordAt(int index) const;

private:
    struct Credential
    {
        QString name;
        QString password;
    };

    bool holdsRow(int index) const { return index >= 0 && index < m_credentials.size(); }
    void load();
    void save() const;

    QList<Credential> m_credentials;
};
