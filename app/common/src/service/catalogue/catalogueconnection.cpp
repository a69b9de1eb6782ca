#include "service/catalogue/catalogueconnection.h"

#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <array>

namespace {

// The statements are part of the preference file's format: keep them verbatim.
constexpr std::array preferenceTables{
    "CREATE TABLE IF NOT EXISTS prefs.units_override (     channel_base_id INTEGER PRIMARY KEY"
    "                             NOT NULL,     units_id         INTEGER NOT NULL )",
    "CREATE TABLE IF NOT EXISTS prefs.lowpass_filter_override (channel_base_id INTEGER PRIMARY KEY "
    "NOT NULL, lowpass_frequency_hz REAL NOT NULL )",
    "CREATE TABLE IF NOT EXISTS prefs.decimal_places_override (channel_base_id INTEGER PRIMARY KEY "
    "NOT NULL, dec_places_offset INTEGER NOT NULL )",
    "CREATE TABLE IF NOT EXISTS prefs.export_enabled (channel_id INTEGER PRIMARY KEY NOT NULL )",
};

const QString connectionName = QString::fromLatin1(QSqlDatabase::defaultConnection);

QSqlDatabase registeredConnection()
{
    if (QSqlDatabase::contains(connectionName))
        return QSqlDatabase::database(connectionName, false);
    return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
}

bool attach(QSqlDatabase &database, const QString &preferencesPath)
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
    return false;
}

bool createPreferenceTables(QSqlDatabase &database)
{
    QSqlQuery create(database);
    for (const char *statement : preferenceTables) {
        if (!create.exec(QString::fromLatin1(statement))) {
            qInfo() << "Prefs create table failed" << statement << create.lastError();
            return false;
        }
    }
    return true;
}

} // namespace

namespace CatalogueConnection {

bool open(const QString &cataloguePath, const QString &preferencesPath)
{
    qInfo() << "Setting up database" << cataloguePath;
    QSqlDatabase database = registeredConnection();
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

bool attachPreferences(QSqlDatabase &database, const QString &preferencesPath)
{
    return attach(database, preferencesPath) && createPreferenceTables(database);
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

} // namespace CatalogueConnection
