/*
 * Holds name and password pairs in a list in memory, shows them to views as rows with two roles,
 * and mirrors them to the settings store as a JSON array. The constructor fills the list from the
 * store; after that add(), update() and remove() change the list, tell the views and then write
 * the whole array back through save(). Row numbers are list positions, checked with holdsRow()
 * where they come from a caller.
 */
#include "presenter/settings/savedcredentialsmodel.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSettings>

namespace {

// Member names of the stored JSON objects, shared by load() and save(): with a new name here,
// entries stored earlier would load as empty texts.
constexpr QLatin1StringView nameMember("name");
constexpr QLatin1StringView passwordMember("password");

} // namespace

SavedCredentialsModel::SavedCredentialsModel(QObject *parent)
    : QAbstractListModel(parent)
{
    load();
}

int SavedCredentialsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_credentials.size());
}

QVariant SavedCredentialsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !holdsRow(index.row()))
        return QVariant();
    const Credential &credential = m_credentials.at(index.row());
    switch (role) {
    case NameRole:
        return credential.name;
    case PasswordRole:
        return credential.password;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SavedCredentialsModel::roleNames() const
{
    return {{NameRole, "name"}, {PasswordRole, "password"}};
}

void SavedCredentialsModel::add(const QString &name, const QString &password)
{
    for (int row = 0; row < m_credentials.size(); ++row) {
        if (m_credentials.at(row).name == name) {
            m_credentials[row].password = password;
            // Only the password role is announced: the name matched and stays.
            emit dataChanged(index(row), index(row), {PasswordRole});
            save();
            return;
        }
    }
    const int row = int(m_credentials.size());
    beginInsertRows(QModelIndex(), row, row);
    m_credentials.append({name, password});
    endInsertRows();
    save();
}

void SavedCredentialsModel::update(int index, const QString &name, const QString &password)
{
    if (!holdsRow(index))
        return;
    m_credentials[index] = {name, password};
    // An empty role list tells views that all roles may have changed. The parameter hides the
    // model's own index(), hence this->.
    emit dataChanged(this->index(index), this->index(index), {});
    save();
}

void SavedCredentialsModel::remove(int index)
{
    if (!holdsRow(index))
        return;
    beginRemoveRows(QModelIndex(), index, index);
    m_credentials.removeAt(index);
    endRemoveRows();
    save();
}

QString SavedCredentialsModel::nameAt(int index) const
{
    return holdsRow(index) ? m_credentials.at(index).name : QString();
}

QString SavedCredentialsModel::passwordAt(int index) const
{
    return holdsRow(index) ? m_credentials.at(index).password : QString();
}

void SavedCredentialsModel::load()
{
    // Stored as bytes, but a settings import leaves text there: both read as bytes.
    const QByteArray stored = QSettings().value(storeKey).toByteArray();
    // Text that is not JSON, or holds no array, gives an empty array and so an empty list. An
    // entry that is no object still becomes a row, with empty name and password.
    const QJsonArray entries = QJsonDocument::fromJson(stored).array();
    for (const QJsonValue &entry : entries) {
        const QJsonObject credential = entry.toObject();
        m_credentials.append({credential.value(nameMember).toString(), credential.value(passwordMember).toString()});
    }
}

void SavedCredentialsModel::save() const
{
    QJsonArray entries;
    for (const Credential &credential : m_credentials)
        entries.append(QJsonObject{{nameMember, credential.name}, {passwordMember, credential.password}});
    QSettings().setValue(storeKey, QJsonDocument(entries).toJson(QJsonDocument::Compact));
}
