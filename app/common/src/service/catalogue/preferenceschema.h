#pragma once

#include <QtCore/QString>

#include <optional>

class QSqlDatabase;

// The layout of the channel preference database, attached to a connection as
// schema "prefs": four tables, created where missing.
namespace vardix::preferenceschema {

// Why schema "prefs" of `database` cannot hold the user's channel preferences,
// or nothing when it can. It can when it holds no tables yet (a new file) or
// holds the preference tables, each with its columns, and every page and row
// of it reads soundly. Another program's database is refused before anything
// is written into it.
std::optional<QString> problem(const QSqlDatabase &database);

// Creates the tables that schema "prefs" lacks; false, with the failing
// statement logged, when one cannot be created.
bool create(const QSqlDatabase &database);

} // namespace vardix::preferenceschema
