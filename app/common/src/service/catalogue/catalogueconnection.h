#pragma once

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

// The catalogue's database connection: Qt's default connection on the catalogue
// file, with the preference database attached as schema "prefs" and its tables
// in place. GUI thread only.
namespace vardix::catalogueconnection {

// Opens (or reopens) the connection; false, with the reason logged, when the
// catalogue file is missing or cannot be opened, or the preferences cannot be
// attached, are not a sound preference database or cannot be prepared. Whether
// the catalogue's pages are sound is for its reader to check.
bool open(const QString &cataloguePath, const QString &preferencesPath);

// Attaches the preference database at `preferencesPath` to `database` as
// schema "prefs", checks it and creates its missing tables; false, with the
// reason logged and in `problem` when given, when any of that fails.
bool attachPreferences(QSqlDatabase &database, const QString &preferencesPath, QString *problem = nullptr);

// Closes the connection so its files can be replaced.
void close();

bool isOpen();

// The connection as it is; never reopens a closed one (that would bring it
// back without "prefs").
QSqlDatabase database();

} // namespace vardix::catalogueconnection
