#include "service/catalogue/preferencestore.h"

#include <QtCore/QDebug>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <initializer_list>
#include <utility>

namespace {

using Binding = std::pair<const char *, QVariant>;

bool run(QSqlQuery &query, const QString &statement, std::initializer_list<Binding> bindings)
{
    if (query.prepare(statement)) {
        for (const auto &[placeholder, value] : bindings)
            query.bindValue(QLatin1String(placeholder), value);
        if (query.exec())
            return true;
    }
    return false;
}

// Runs a statement whose failure is only worth a log line.
bool run(const QString &statement, std::initializer_list<Binding> bindings = {})
{
    QSqlQuery query;
    if (run(query, statement, bindings))
        return true;
    qInfo() << query.lastError();
    return false;
}

} // namespace

PreferenceStore::PreferenceStore(QString tablePrefix)
    : m_baseView(std::move(tablePrefix) + QStringLiteral("base"))
{
}

bool PreferenceStore::storeUnitsOverride(quint16 baseId, const QString &unitSymbol) const
{
    return run(QStringLiteral(
                   "INSERT INTO prefs.units_override (channel_base_id, units_id) SELECT "
                   ":channel_base_id, id FROM units WHERE symbol=:unit_name ON "
                   "CONFLICT(channel_base_id) DO UPDATE SET units_id=(SELECT id FROM units WHERE "
                   "symbol=:unit_name)"),
               {{":channel_base_id", uint(baseId)}, {":unit_name", unitSymbol}});
}

std::optional<PreferenceStore::InstanceValues> PreferenceStore::unitsOverrides(quint16 baseId) const
{
    return readInstances(QStringLiteral("units_override"), QStringLiteral("units_id"),
                         QStringLiteral("override_units_id"), baseId);
}

bool PreferenceStore::storeDecimalPlacesOffset(quint16 baseId, qint32 offset) const
{
    return run(QStringLiteral(
                   "INSERT INTO prefs.decimal_places_override (channel_base_id, dec_places_offset) "
                   "SELECT :channel_base_id, :dec_places_offset ON CONFLICT(channel_base_id) DO "
                   "UPDATE SET dec_places_offset=:dec_places_offset"),
               {{":channel_base_id", uint(baseId)}, {":dec_places_offset", offset}});
}

bool PreferenceStore::clearDecimalPlacesOffset(quint16 baseId) const
{
    return run(QStringLiteral(
                   "DELETE FROM prefs.decimal_places_override WHERE channel_base_id=:channel_base_id"),
               {{":channel_base_id", uint(baseId)}});
}

std::optional<PreferenceStore::InstanceValues> PreferenceStore::decimalPlacesOffsets() const
{
    return readInstances(QStringLiteral("decimal_places_override"),
                         QStringLiteral("dec_places_offset"), QStringLiteral("dec_places_offset"));
}

bool PreferenceStore::storeLowpassFrequency(quint16 baseId, double hz) const
{
    return run(QStringLiteral(
                   "INSERT INTO prefs.lowpass_filter_override (channel_base_id, lowpass_frequency_hz) "
                   "SELECT :channel_base_id, :lowpass_frequency_hz ON CONFLICT(channel_base_id) DO "
                   "UPDATE SET lowpass_frequency_hz=:lowpass_frequency_hz"),
               {{":channel_base_id", uint(baseId)}, {":lowpass_frequency_hz", hz}});
}

bool PreferenceStore::clearLowpassFrequency(quint16 baseId) const
{
    return run(QStringLiteral(
                   "DELETE FROM prefs.lowpass_filter_override WHERE channel_base_id=:channel_base_id"),
               {{":channel_base_id", uint(baseId)}});
}

bool PreferenceStore::clearAllLowpassFrequencies() const
{
    return run(QStringLiteral("DELETE FROM prefs.lowpass_filter_override"));
}

std::optional<PreferenceStore::InstanceValues> PreferenceStore::lowpassFrequencies() const
{
    return readInstances(QStringLiteral("lowpass_filter_override"),
                         QStringLiteral("lowpass_frequency_hz"),
                         QStringLiteral("lowpass_frequency_override_hz"));
}

bool PreferenceStore::storeExportEnabled(VardixId id, bool enabled) const
{
    QSqlQuery query;
    const bool stored = run(query,
                            enabled ? QStringLiteral("INSERT OR IGNORE INTO prefs.export_enabled "
                                                     "(channel_id) VALUES (:id)")
                                    : QStringLiteral("DELETE FROM prefs.export_enabled WHERE "
                                                     "channel_id = :id"),
                            {{":id", id.raw()}});
    if (!stored)
        qInfo() << "Failed to set export enabled for channel" << id << query.lastError();
    return stored;
}

std::optional<QSet<VardixId::Raw>> PreferenceStore::exportedChannels() const
{
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT channel_id FROM prefs.export_enabled"))) {
        qInfo() << "Failed to get exported channels" << query.lastError();
        return std::nullopt;
    }
    QSet<VardixId::Raw> exported;
    while (query.next())
        exported.insert(query.value(0).toUInt());
    return exported;
}

std::optional<PreferenceStore::InstanceValues>
PreferenceStore::readInstances(const QString &table, const QString &column, const QString &alias,
                               std::optional<quint16> baseId) const
{
    QString statement = QStringLiteral("SELECT %1.qualified_id, prefs.%2.%3 %4 from %1 LEFT JOIN "
                                       "prefs.%2 on %1.base_id = prefs.%2.channel_base_id")
                            .arg(m_baseView, table, column, alias);
    if (baseId)
        statement += QStringLiteral(" WHERE %1.base_id = :channel_base_id").arg(m_baseView);
    QSqlQuery query;
    query.setForwardOnly(true);
    const bool ran = baseId ? run(query, statement, {{":channel_base_id", uint(*baseId)}})
                            : run(query, statement, {});
    if (!ran) {
        qInfo() << query.lastError();
        return std::nullopt;
    }
    InstanceValues instances;
    while (query.next())
        instances.append({VardixId(VardixId::Raw(query.value(0).toLongLong())), query.value(1)});
    return instances;
}
