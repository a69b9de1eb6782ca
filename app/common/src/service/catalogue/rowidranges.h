#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <limits>

class QSqlDatabase;

// Consecutive ranges of the rowids of a table: read one after the other, they
// give its rows in the order of a scan of the whole table.
namespace vardix::rowidranges {

struct Range
{
    qint64 first = std::numeric_limits<qint64>::min();
    qint64 last = std::numeric_limits<qint64>::max();
};

// Up to `maxParts` ranges of at least `minRows` rows each that together cover
// every rowid of `table`, for a query whose outermost loop is `table`.
// One range only (all rowids) when the table is too small, or when the query
// does not visit its rows in rowid order: when SQLite plans `query` other
// than as a plain scan of `table`, or `table` has no rowid of its own.
QList<Range> plan(const QSqlDatabase &database, const QString &table, const QString &query, int maxParts,
                  qint64 minRows);

} // namespace vardix::rowidranges
