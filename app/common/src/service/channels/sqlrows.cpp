#include "service/channels/sqlrows.h"

#include <QtCore/QDebug>
#include <QtSql/QSqlDatabase>

namespace vardix::sql {

QString reason(const QSqlError &error)
{
    const QString own = error.databaseText().trimmed();
    return own.isEmpty() ? error.text().trimmed() : own;
}

std::optional<QString> damage(const QSqlDatabase &database, const QString &schema)
{
    QSqlQuery check(database);
    check.setForwardOnly(true);
    // The schema name cannot be bound; it is one of ours, never the user's.
    if (!check.exec(QStringLiteral("PRAGMA %1.quick_check").arg(schema)))
        return reason(check.lastError());
    // One row "ok" when sound, else one row per fault found.
    QString found;
    const bool complete = forEachRow(check, [&] {
        const QString line = check.value(0).toString();
        if (found.isEmpty() && line != QLatin1String("ok"))
            found = line;
    });
    if (!complete)
        return reason(check.lastError());
    if (!found.isEmpty())
        return found;
    return std::nullopt;
}

} // namespace vardix::sql
