/*
 * Cuts an SQL script into single statements and runs them in order inside one transaction. The
 * splitter makes one pass with a shared position: quoted parts are copied whole, comments become a
 * blank, and a semicolon met outside both ends the statement collected so far. The first statement
 * that fails rolls back those before it.
 */
#include "sqlscript.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

namespace {

// Splits statement by statement, tracking quotes and comments by hand.
class StatementSplitter
{
public:
    explicit StatementSplitter(const QString &script)
        : m_script(script)
    {
    }

    QStringList split()
    {
        while (m_at < m_script.size()) {
            const QChar c = m_script.at(m_at);
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                copyQuoted(c);
            } else if (startsWith("--")) {
                skipPast(QStringLiteral("\n"));
            } else if (startsWith("/*")) {
                skipPast(QStringLiteral("*/"));
            } else {
                if (c == QLatin1Char(';'))
                    finishStatement();
                else
                    m_current.append(c);
                ++m_at;
            }
        }
        // Picks up a last statement that has no closing semicolon.
        finishStatement();
        return m_statements;
    }

private:
    bool startsWith(const char *token) const
    {
        return QStringView(m_script).mid(m_at).startsWith(QLatin1String(token));
    }

    // A comment reads as a blank, so it still separates the words around it.
    void skipPast(const QString &end)
    {
        const qsizetype found = m_script.indexOf(end, m_at + 2);
        m_at = found < 0 ? m_script.size() : found + end.size();
        m_current.append(QLatin1Char(' '));
    }

    // A doubled quote inside a quoted part is the quote itself: reading it as
    // an end followed by a new start gives the same text.
    void copyQuoted(QChar quote)
    {
        // For 'it''s' the first call copies 'it' and the next copies 's', which together restore
        // the original text.
        const qsizetype end = m_script.indexOf(quote, m_at + 1);
        const qsizetype stop = end < 0 ? m_script.size() : end + 1;
        m_current.append(QStringView(m_script).mid(m_at, stop - m_at));
        m_at = stop;
    }

    void finishStatement()
    {
        // Blank pieces are dropped, so ";;" or a trailing comment gives no empty statement.
        const QString statement = m_current.trimmed();
        if (!statement.isEmpty())
            m_statements.append(statement);
        m_current.clear();
    }

    // Held by reference: the script must outlive the splitter.
    const QString &m_script;
    qsizetype m_at = 0;
    QString m_current;
    QStringList m_statements;
};

} // namespace

namespace vardix::sqlscript {

QStringList statements(const QString &script)
{
    return StatementSplitter(script).split();
}

bool execute(QSqlDatabase &database, const QString &script, QString *error)
{
    // The message is built before the rollback, so it holds the error that caused the failure.
    const auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        database.rollback();
        return false;
    };

    if (!database.transaction())
        return fail(database.lastError().text());
    for (const QString &statement : statements(script)) {
        QSqlQuery query(database);
        if (!query.exec(statement))
            return fail(QStringLiteral("%1\n-> %2").arg(statement, query.lastError().text()));
    }
    if (!database.commit())
        return fail(database.lastError().text());
    return true;
}

} // namespace vardix::sqlscript
