#include "service/catalogue/rowidranges.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <optional>

namespace {

// A single answer of a query, or nothing when it fails or answers nothing.
std::optional<QVariant> singleValue(QSqlQuery &query)
{
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0);
}

// Any table name, quoted as an identifier.
QString quoted(const QString &identifier)
{
    QString text = identifier;
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

bool isRowidTable(const QSqlDatabase &database, const QString &table)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // A view reads NULL as rowid; a table without one has no "_rowid_", and
    // one with a column of that name reads the column instead.
    if (!query.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?")))
        return false;
    query.bindValue(0, table);
    if (singleValue(query).value_or(0).toInt() != 1)
        return false;
    if (!query.prepare(QStringLiteral("SELECT count(*) FROM pragma_table_info(?) WHERE name = '_rowid_' "
                                      "COLLATE NOCASE")))
        return false;
    query.bindValue(0, table);
    const std::optional<QVariant> shadowing = singleValue(query);
    return shadowing && shadowing->toInt() == 0;
}

// Whether SQLite steps `query` as one plain scan of `table` in its outermost
// loop, which visits the rows in rowid order (rather than, say, through a
// covering index).
bool scansInRowidOrder(const QSqlDatabase &database, const QString &table, const QString &query)
{
    QSqlQuery plan(database);
    plan.setForwardOnly(true);
    if (!plan.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + query) || !plan.next())
        return false;
    const QString step = plan.value(plan.record().indexOf(QStringLiteral("detail"))).toString();
    // Older SQLite writes "SCAN TABLE".
    return step == QStringLiteral("SCAN ") + table || step == QStringLiteral("SCAN TABLE ") + table;
}

} // namespace

namespace vardix::rowidranges {

QList<Range> plan(const QSqlDatabase &database, const QString &table, const QString &query, int maxParts,
                  qint64 minRows)
{
    const QList<Range> whole{Range()};
    if (maxParts < 2 || !isRowidTable(database, table) || !scansInRowidOrder(database, table, query))
        return whole;
    QSqlQuery rows(database);
    rows.setForwardOnly(true);
    if (!rows.prepare(QStringLiteral("SELECT count(*) FROM %1").arg(quoted(table))))
        return whole;
    const qint64 rowCount = singleValue(rows).value_or(0).toLongLong();
    const qint64 parts = std::clamp<qint64>(rowCount / std::max<qint64>(minRows, 1), 1, maxParts);
    if (parts < 2)
        return whole;

    QSqlQuery boundary(database);
    boundary.setForwardOnly(true);
    if (!boundary.prepare(QStringLiteral("SELECT _rowid_ FROM %1 ORDER BY _rowid_ LIMIT 1 OFFSET ?")
                              .arg(quoted(table))))
        return whole;
    QList<Range> ranges{Range()};
    for (qint64 part = 1; part < parts; ++part) {
        boundary.bindValue(0, rowCount * part / parts);
        const std::optional<QVariant> first = singleValue(boundary);
        bool isRowid = false;
        const qint64 rowid = first ? first->toLongLong(&isRowid) : 0;
        // Rows may have gone since they were counted; the ranges still cover
        // every rowid, only less evenly.
        if (!isRowid || rowid <= ranges.last().first)
            break;
        ranges.last().last = rowid - 1;
        ranges.append(Range{rowid, Range().last});
    }
    return ranges;
}

} // namespace vardix::rowidranges
