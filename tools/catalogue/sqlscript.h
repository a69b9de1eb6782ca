#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class QSqlDatabase;

// Runs an SQL script (several statements) through Qt's SQL layer, which
// executes one statement per query. Statements end at ";" outside quotes and
// comments; comments are dropped. Bodies containing ";" (triggers) are not
// supported.
namespace vardix::sqlscript {

QStringList statements(const QString &script);

// Runs every statement in one transaction. On failure nothing is kept and
// error (when given) names the failing statement and the driver's message.
bool execute(QSqlDatabase &database, const QString &script, QString *error = nullptr);

} // namespace vardix::sqlscript
