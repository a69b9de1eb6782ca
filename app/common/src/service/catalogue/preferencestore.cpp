#include "service/catalogue/preferencestore.h"

#include <QtCore/QDebug>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <initializer_list>
#include <utility>

namespace {

using Binding = std::pair<QString, QVariant>;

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
               {{QStringLiteral(":channel_base_id"), uint(baseId)}, {QStringLiteral(":unit_name"), unitSymbol}});
}

bool PreferenceStore::store(const PreferenceColumn &preference, quint16 baseId, const QVariant &value) const
{
    const QString column = QLatin1String(preference.column);
    return run(QStringLiteral("INSERT INTO prefs.%1 (channel_base_id, %2) SELECT :channel_base_id, :%2 "
                              "ON CONFLICT(channel_base_id) DO UPDATE SET %2=:%2")
                   .arg(QLatin1String(preference.table), column),
               {{QStringLiteral(":channel_base_id"), uint(baseId)}, {QStringLiteral(":") + column, value}});
}

bool PreferenceStore::clear(const PreferenceColumn &preference, quint16 baseId) const
{
    return run(QStringLiteral("DELETE FROM prefs.%1 WHERE channel_base_id=:channel_base_id")
                   .arg(QLatin1String(preference.table)),
               {{QStringLiteral(":channel_base_id"), uint(baseId)}});
}

bool PreferenceStore::clearAll(const PreferenceColumn &preference) const
{
    return run(QStringLiteral("DELETE FROM prefs.%1").arg(QLatin1String(preference.table)));
}

bool PreferenceStore::storeExportEnabled(VardixId id, bool enabled) const
{
    QSqlQuery query;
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
PreferenceStore::values(const PreferenceColumn &preference, std::optional<quint16> baseId) const
{
    QString statement = QStringLiteral("SELECT %1.qualified_id, prefs.%2.%3 %4 from %1 LEFT JOIN "
                                       "prefs.%2 on %1.base_id = prefs.%2.channel_base_id")
                            .arg(m_baseView, QLatin1String(preference.table),
                                 QLatin1String(preference.column), QLatin1String(preference.alias));
    if (baseId)
        statement += QStringLiteral(" WHERE %1.base_id = :channel_base_id").arg(m_baseView);
    QSqlQuery query;
    query.setForwardOnly(true);
    const bool ran = baseId ? run(query, statement, {{QStringLiteral(":channel_base_id"), uint(*baseId)}})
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
