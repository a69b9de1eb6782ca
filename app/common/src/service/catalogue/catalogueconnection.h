#pragma once

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

// The catalogue's database connection: Qt's default connection on the catalogue
// file, with the preference database attached as schema "prefs" and its tables
// in place. GUI thread only.
namespace CatalogueConnection {

// Opens (or reopens) the connection; false, with the reason logged, when the
// catalogue file is missing or cannot be opened, or the preferences cannot be
// attached or prepared.
bool open(const QString &cataloguePath, const QString &preferencesPath);

// Attaches the preference database at `preferencesPath` to `database` as
// schema "prefs" and creates its tables where missing; false, with the reason
// logged, when either fails.
bool attachPreferences(QSqlDatabase &database, const QString &preferencesPath);

// Closes the connection so its files can be replaced.
void close();

bool isOpen();

// The connection as it is; never reopens a closed one (that would bring it
// back without "prefs").
QSqlDatabase database();

} // namespace CatalogueConnection
