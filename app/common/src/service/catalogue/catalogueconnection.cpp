/*
 * Keeps one SQLite connection under Qt's default name and points it at a catalogue file with a
 * preference file attached. open() closes what was open, sets the new path, opens it and hands
 * over to attachPreferences(), which attaches, checks and creates tables in that order. The
 * connection itself lives in Qt's registry, so database(), isOpen() and close() look it up by name
 * on each call.
 */
#include "service/catalogue/catalogueconnection.h"

#include "service/catalogue/preferenceschema.h"
#include "service/channels/sqlrows.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

namespace {

const QString connectionName = QString::fromLatin1(QSqlDatabase::defaultConnection);

// Adds the connection on the first call and reuses it afterwards. Adding the same name again would
// make Qt drop the registered connection while handles to it may still be around.
QSqlDatabase registeredConnection()
{
    if (QSqlDatabase::contains(connectionName))
        return QSqlDatabase::database(connectionName, false);
    return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
}

bool attach(QSqlDatabase &database, const QString &preferencesPath, QString *problem)
{
    // Bound, not spliced into the text: a path may contain quotes.
    QSqlQuery attach(database);
    const QString statement = QStringLiteral("attach ? as prefs;");
    if (attach.prepare(statement)) {
        attach.addBindValue(preferencesPath);
        if (attach.exec())
            return true;
    }
    qInfo() << "Prefs attach failed" << statement << preferencesPath << attach.lastError();
    *problem = QCoreApplication::translate("ChannelManager", "it cannot be opened (%1)")
                   .arg(vardix::sql::reason(attach.lastError()));
    return false;
}

} // namespace

namespace vardix::catalogueconnection {

bool open(const QString &cataloguePath, const QString &preferencesPath)
{
    qInfo() << "Setting up database" << cataloguePath;
    QSqlDatabase database = registeredConnection();
    // A new file name takes effect only at the next open. Closing also ends the earlier
    // attachment, so "prefs" is free to be attached again.
    database.close();
    database.setDatabaseName(cataloguePath);
    // The driver would create an empty catalogue where none exists and the load
    // would then "succeed" with no channels; a missing file is a failed load.
    if (!QFileInfo(cataloguePath).isFile() || !database.open()) {
        qInfo() << "Failed to open database : " << cataloguePath;
        return false;
    }
    if (attachPreferences(database, preferencesPath))
        return true;
    // Half set up, it would answer preference queries with errors about "prefs".
    database.close();
    return false;
}

bool attachPreferences(QSqlDatabase &database, const QString &preferencesPath, QString *problem)
{
    QString found;
    if (attach(database, preferencesPath, &found)) {
        // The check runs before the creation, so no tables are added to a file already found
        // unusable. When either step fails the schema stays attached, and closing the connection
        // is left to the caller.
        if (const std::optional<QString> unusable = vardix::preferenceschema::problem(database)) {
            qInfo() << "The preferences cannot be used:" << preferencesPath << *unusable;
            found = *unusable;
        } else if (vardix::preferenceschema::create(database)) {
            return true;
        } else {
            found = QCoreApplication::translate("ChannelManager", "its tables cannot be created");
        }
    }
    if (problem)
        *problem = found;
    return false;
}

void close()
{
    database().close();
}

bool isOpen()
{
    return database().isOpen();
}

QSqlDatabase database()
{
    return QSqlDatabase::database(connectionName, false);
}

} // namespace vardix::catalogueconnection
