/*
 * Opens an SQLite file read-only under a connection name unique in the process, optionally
 * attaches a second file, and unregisters the name on destruction.
 */
#include "service/catalogue/readonlyconnection.h"

#include <QtSql/QSqlQuery>

#include <atomic>

namespace {

std::atomic<quint64> connectionsMade = 0;

} // namespace

ReadOnlyConnection::ReadOnlyConnection(const QString &path, const QString &preferencesPath)
    : m_name(QStringLiteral("read-only-%1").arg(connectionsMade.fetch_add(1)))
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    database.setDatabaseName(path);
    m_open = database.open();
    if (!m_open || preferencesPath.isEmpty())
        return;
    // Attached databases open as the main one does: read-only.
    QSqlQuery attach(database);
    // A failed attach makes isOpen() false as well, although the main file stays open until the
    // destructor.
    m_open = attach.prepare(QStringLiteral("attach ? as prefs;"));
    if (m_open) {
        attach.addBindValue(preferencesPath);
        m_open = attach.exec();
    }
}

ReadOnlyConnection::~ReadOnlyConnection()
{
    database().close();
    // Qt wants no handle or query of this connection left here, so callers must drop theirs before
    // the object goes.
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase ReadOnlyConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}
