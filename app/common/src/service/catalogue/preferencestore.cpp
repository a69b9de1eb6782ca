/*
 * Reads and writes the user's channel preferences with SQL built from a PreferenceColumn, which
 * names the table and column and carries the check for stored values. Writers send their
 * statements through run(). Reading joins the catalogue's base view to a preference table and
 * passes each value through a PreferenceScreen, so a value that fails its check comes back as
 * null. The export flag has no value column: the presence of a channel's row is the flag.
 */
#include "service/catalogue/preferencestore.h"

#include "service/channels/decimalplaces.h"
#include "service/channels/sqlrows.h"

#include <QtCore/QDebug>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <cmath>
#include <initializer_list>

namespace {

using Binding = std::pair<QString, QVariant>;

// Stops at the first step that fails and leaves the cause in the query, where the callers pick it
// up with lastError() for the log.
bool run(QSqlQuery &query, const QString &statement, std::initializer_list<Binding> bindings)
{
    if (query.prepare(statement)) {
        for (const auto &[placeholder, value] : bindings)
            query.bindValue(placeholder, value);
        if (query.exec())
            return true;
    }
    return false;
}

std::optional<QVariant> unitsId(const QVariant &stored)
{
    // Whether the catalogue can show a channel in it is decided per record.
    return stored;
}

// Hands on the integer that offsetFrom() yields rather than the stored variant, so the records get
// one type whatever the file held.
std::optional<QVariant> decimalPlacesOffset(const QVariant &stored)
{
    const std::optional<qint32> offset = vardix::decimals::offsetFrom(stored);
    return offset ? std::optional<QVariant>(*offset) : std::nullopt;
}

std::optional<QVariant> lowpassFrequency(const QVariant &stored)
{
    bool isNumber = false;
    const double hz = stored.toDouble(&isNumber);
    // Zero passes, as does text that reads as a number: "40" becomes 40.0. A value of -1, an
    // infinity or a NaN is refused.
    if (!isNumber || !std::isfinite(hz) || hz < 0)
        return std::nullopt;
    return hz;
}

} // namespace

namespace vardix::preference {
// PreferenceScreen tells preferences apart by the address of these objects, so pass them by
// reference; a copy would count as another preference.
const PreferenceColumn Units{"units_override", "units_id", "override_units_id", unitsId};
const PreferenceColumn DecimalPlacesOffset{"decimal_places_override", "dec_places_offset", "dec_places_offset",
                                           decimalPlacesOffset};
const PreferenceColumn LowpassFrequency{"lowpass_filter_override", "lowpass_frequency_hz",
                                        "lowpass_frequency_override_hz", lowpassFrequency};
} // namespace vardix::preference

QVariant PreferenceScreen::applicable(const PreferenceColumn &preference, quint16 baseId, const QVariant &stored)
{
    // Null is what the left join in values() gives for a channel without a stored row, so it is no
    // reason to log anything.
    if (stored.isNull())
        return {};
    if (std::optional<QVariant> value = preference.read(stored))
        return *value;
    // The key pairs the preference with the base identifier: a bad offset on a channel with 20
    // instances is logged once, yet a bad lowpass frequency on the same channel still gets its own
    // line.
    if (!m_skipped.contains({&preference, baseId})) {
        m_skipped.insert({&preference, baseId});
        qInfo().noquote() << "Skipping the stored" << preference.column << stored.toString() << "of channel"
                          << baseId << "(out of range)";
    }
    return {};
}

PreferenceStore::PreferenceStore(QSqlDatabase database, const QString &tablePrefix)
    : m_database(std::move(database))
    , m_baseView(tablePrefix + QStringLiteral("base"))
{
}

// Inserts the first preference of a channel and overwrites it later through the conflict on the
// primary key, so a channel has at most one row per table. Table and column names cannot be bound
// and are put into the text from the PreferenceColumn. For Units the placeholder becomes
// ":units_id", which stands in two places and is bound once by name.
bool PreferenceStore::store(const PreferenceColumn &preference, quint16 baseId, const QVariant &value) const
{
    const QString column = QLatin1String(preference.column);
    QSqlQuery query(m_database);
    if (run(query,
            QStringLiteral("INSERT INTO prefs.%1 (channel_base_id, %2) SELECT :channel_base_id, :%2 "
                           "ON CONFLICT(channel_base_id) DO UPDATE SET %2=:%2")
                .arg(QLatin1String(preference.table), column),
            {{QStringLiteral(":channel_base_id"), uint(baseId)}, {QStringLiteral(":") + column, value}}))
        return true;
    qInfo() << query.lastError();
    return false;
}

// Deleting a row that does not exist also succeeds, so true does not mean that a preference was
// stored.
bool PreferenceStore::clear(const PreferenceColumn &preference, quint16 baseId) const
{
    QSqlQuery query(m_database);
    if (run(query,
            QStringLiteral("DELETE FROM prefs.%1 WHERE channel_base_id=:channel_base_id")
                .arg(QLatin1String(preference.table)),
            {{QStringLiteral(":channel_base_id"), uint(baseId)}}))
        return true;
    qInfo() << query.lastError();
    return false;
}

bool PreferenceStore::clearAll(const PreferenceColumn &preference) const
{
    QSqlQuery query(m_database);
    if (run(query, QStringLiteral("DELETE FROM prefs.%1").arg(QLatin1String(preference.table)), {}))
        return true;
    qInfo() << query.lastError();
    return false;
}

// Both directions can be repeated without error: OR IGNORE passes over a row that is already
// there, and deleting an absent row changes nothing.
bool PreferenceStore::storeExportEnabled(VardixId id, bool enabled) const
{
    QSqlQuery query(m_database);
    const bool stored = run(query,
                            enabled ? QStringLiteral("INSERT OR IGNORE INTO prefs.export_enabled "
                                                     "(channel_id) VALUES (:id)")
                                    : QStringLiteral("DELETE FROM prefs.export_enabled WHERE "
                                                     "channel_id = :id"),
                            {{QStringLiteral(":id"), id.raw()}});
    if (!stored)
        qInfo() << "Failed to set export enabled for channel" << id << query.lastError();
    return stored;
}

std::optional<QSet<VardixId::Raw>> PreferenceStore::exportedChannels() const
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    QSet<VardixId::Raw> exported;
    // An empty set means that no channel is exported; a failed or broken-off read returns nothing
    // instead, so callers can tell the two apart.
    if (!query.exec(QStringLiteral("SELECT channel_id FROM prefs.export_enabled"))
        || !vardix::sql::forEachRow(query, [&] { exported.insert(query.value(0).toUInt()); })) {
        qInfo() << "Failed to get exported channels" << query.lastError();
        return std::nullopt;
    }
    return exported;
}

// The left join starts from the catalogue view, so instances without a preference are kept with a
// null value, and stored rows whose base identifier the catalogue lacks do not appear. A base
// identifier with three instances and one stored offset gives three entries with that offset.
std::optional<PreferenceStore::InstanceValues>
PreferenceStore::values(const PreferenceColumn &preference, std::optional<quint16> baseId) const
{
    QString statement = QStringLiteral("SELECT %1.qualified_id, prefs.%2.%3 %4 from %1 LEFT JOIN "
                                       "prefs.%2 on %1.base_id = prefs.%2.channel_base_id")
                            .arg(m_baseView, QLatin1String(preference.table),
                                 QLatin1String(preference.column), QLatin1String(preference.alias));
    if (baseId)
        statement += QStringLiteral(" WHERE %1.base_id = :channel_base_id").arg(m_baseView);
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    // The placeholder exists only together with the WHERE clause, so the binding has to depend on
    // the same condition.
    const bool ran = baseId ? run(query, statement, {{QStringLiteral(":channel_base_id"), uint(*baseId)}})
                            : run(query, statement, {});
    InstanceValues instances;
    // One screen serves the whole read, which keeps the log to one line per skipped value; the
    // next call starts a new one and logs again.
    PreferenceScreen screen;
    // Rows are stepped through only if the statement ran, and an error midway discards the
    // instances gathered so far.
    if (!ran || !vardix::sql::forEachRow(query, [&] {
            const VardixId id(VardixId::Raw(query.value(0).toLongLong()));
            instances.append({id, screen.applicable(preference, id.baseId(), query.value(1))});
        })) {
        qInfo() << query.lastError();
        return std::nullopt;
    }
    return instances;
}
