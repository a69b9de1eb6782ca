#pragma once

#include <QtCore/QString>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <optional>

class QSqlDatabase;

// Reading SQLite files that may be damaged. SQLite reports a damaged page only
// when a statement reaches it, so a loop over rows that simply ends may have
// read half a table.
namespace vardix::sql {

// Steps `query` through its remaining rows, calling `row` for each; false when
// it broke off before the last one.
template <typename Row>
bool forEachRow(QSqlQuery &query, Row &&row)
{
    while (query.next())
        row();
    return !query.lastError().isValid();
}

// The database's own words for an error when it gave any, else Qt's.
QString reason(const QSqlError &error);

// What SQLite's quick integrity check of one schema of the connection ("main",
// "prefs") finds wrong, or nothing when every page of it reads soundly.
std::optional<QString> damage(const QSqlDatabase &database, const QString &schema);

} // namespace vardix::sql
