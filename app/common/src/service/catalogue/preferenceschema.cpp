/*
 * Checks and creates the channel preference tables from one list that holds each table's name,
 * columns and CREATE statement. problem() goes from broad to narrow: the table names, a damage
 * check of the whole schema, then the columns and rows of each known table; the first finding ends
 * it and is returned as text for the user. create() runs the statements of the same list. Both
 * need the preference database to be attached as "prefs" beforehand.
 */
#include "service/catalogue/preferenceschema.h"

#include "service/channels/sqlrows.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QSet>
#include <QtSql/QSqlDatabase>

#include <array>

namespace {

struct PreferenceTable
{
    const char *name;
    std::array<const char *, 2> columns; // unused places are null
    // Part of the file's format: keep verbatim.
    const char *create;
};

// The columns listed here must match those in the CREATE text, since missingColumn() looks for
// them in tables which create() made.
constexpr std::array preferenceTables{
    PreferenceTable{"units_override",
                    {"channel_base_id", "units_id"},
                    "CREATE TABLE IF NOT EXISTS prefs.units_override (     channel_base_id INTEGER PRIMARY KEY"
                    "                             NOT NULL,     units_id         INTEGER NOT NULL )"},
    PreferenceTable{"lowpass_filter_override",
                    {"channel_base_id", "lowpass_frequency_hz"},
                    "CREATE TABLE IF NOT EXISTS prefs.lowpass_filter_override (channel_base_id INTEGER PRIMARY KEY "
                    "NOT NULL, lowpass_frequency_hz REAL NOT NULL )"},
    PreferenceTable{"decimal_places_override",
                    {"channel_base_id", "dec_places_offset"},
                    "CREATE TABLE IF NOT EXISTS prefs.decimal_places_override (channel_base_id INTEGER PRIMARY KEY "
                    "NOT NULL, dec_places_offset INTEGER NOT NULL )"},
    PreferenceTable{"export_enabled",
                    {"channel_id", nullptr},
                    "CREATE TABLE IF NOT EXISTS prefs.export_enabled (channel_id INTEGER PRIMARY KEY NOT NULL )"},
};

// The context "ChannelManager" is part of the key under which translations are found, so changing
// it would lose the translated text.
QString damaged(const QString &reason)
{
    return QCoreApplication::translate("ChannelManager", "it is damaged (%1)").arg(reason);
}

// Names from the first column of every row of `statement`, or the reason it failed.
std::optional<QSet<QString>> names(const QSqlDatabase &database, const QString &statement, QString *failure)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    QSet<QString> found;
    // Running the statement and stepping through its rows can each fail; a read that breaks off
    // midway gives the reason, not a partial set.
    if (!query.exec(statement)
        || !vardix::sql::forEachRow(query, [&] { found.insert(query.value(0).toString()); })) {
        *failure = vardix::sql::reason(query.lastError());
        return std::nullopt;
    }
    return found;
}

std::optional<QString> missingColumn(const QSqlDatabase &database, const PreferenceTable &table)
{
    QString failure;
    const std::optional<QSet<QString>> columns = names(
        database, QStringLiteral("SELECT name FROM pragma_table_info('%1', 'prefs')").arg(QLatin1String(table.name)),
        &failure);
    if (!columns)
        return damaged(failure);
    // Only absent columns are reported, so a table with extra ones passes. The null place of
    // export_enabled is skipped.
    for (const char *column : table.columns) {
        if (column && !columns->contains(QLatin1String(column)))
            return QCoreApplication::translate("ChannelManager", "table %1 has no column %2")
                .arg(QLatin1String(table.name), QLatin1String(column));
    }
    return std::nullopt;
}

// The rows are thrown away: the point is that SQLite has to fetch each one, which brings out a
// read error before the file is relied on.
std::optional<QString> unreadableRow(const QSqlDatabase &database, const PreferenceTable &table)
{
    QSqlQuery rows(database);
    rows.setForwardOnly(true);
    if (rows.exec(QStringLiteral("SELECT * FROM prefs.%1").arg(QLatin1String(table.name)))
        && vardix::sql::forEachRow(rows, [] {}))
        return std::nullopt;
    return damaged(vardix::sql::reason(rows.lastError()));
}

} // namespace

namespace vardix::preferenceschema {

std::optional<QString> problem(const QSqlDatabase &database)
{
    QString failure;
    const std::optional<QSet<QString>> tables = names(
        database, QStringLiteral("SELECT name FROM prefs.sqlite_master WHERE type = 'table'"), &failure);
    if (!tables)
        return damaged(failure);
    if (const std::optional<QString> damage = vardix::sql::damage(database, QStringLiteral("prefs")))
        return damaged(*damage);
    bool holdsPreferences = false;
    for (const PreferenceTable &table : preferenceTables) {
        // A missing table is no problem, as create() adds it: a file with only a sound
        // units_override table passes.
        if (!tables->contains(QLatin1String(table.name)))
            continue;
        holdsPreferences = true;
        if (std::optional<QString> missing = missingColumn(database, table))
            return missing;
        if (std::optional<QString> unreadable = unreadableRow(database, table))
            return unreadable;
    }
    // A file whose only table is "notes" is refused here, while one that holds "notes" and a sound
    // units_override passes. With no tables at all the file counts as new.
    if (!tables->isEmpty() && !holdsPreferences)
        return QCoreApplication::translate("ChannelManager", "it holds none of the channel preference tables");
    return std::nullopt;
}

// IF NOT EXISTS leaves present tables and their rows alone, so this can run on a file already in
// use. It also leaves a table with wrong columns as it is, which is why problem() has to check
// them. The first failure ends the loop without undoing the tables created before it.
bool create(const QSqlDatabase &database)
{
    QSqlQuery create(database);
    for (const PreferenceTable &table : preferenceTables) {
        if (!create.exec(QString::fromLatin1(table.create))) {
            qInfo() << "Prefs create table failed" << table.create << create.lastError();
            return false;
        }
    }
    return true;
}

} // namespace vardix::preferenceschema
