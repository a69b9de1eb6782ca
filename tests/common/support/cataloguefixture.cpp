/*
 * Builds a throwaway SQLite catalogue by running a script file on a database in a temporary
 * folder. The constructor and execute() both go through runOnCatalogue(), which opens and closes a
 * connection for each script. Validity is nothing more than an empty m_error, so a failed
 * execute() also makes a well-built fixture invalid, and a later success does not clear the error.
 */
#include "cataloguefixture.h"

#include "sqlscript.h"

#include <QtCore/QFile>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

namespace {

// Runs a script on the catalogue file through a connection of its own, closed
// again before returning, so the test's own connections see a quiet file.
bool runOnCatalogue(const QString &path, const QString &script, QString *error)
{
    // A fresh name for each call, because addDatabase() replaces a connection that already has the
    // name.
    const QString connection = QUuid::createUuid().toString();
    bool done = false;
    {
        // The handle lives in this inner block so that it is gone before removeDatabase(), which
        // otherwise warns that the connection is still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        if (database.open())
            done = vardix::sqlscript::execute(database, script, error);
        else
            *error = QStringLiteral("cannot open %1").arg(path);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return done;
}

} // namespace

CatalogueFixture::CatalogueFixture()
{
    if (!m_folder.isValid()) {
        m_error = m_folder.errorString();
        return;
    }
    QFile script(scriptPath());
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_error = QStringLiteral("cannot read %1: %2").arg(scriptPath(), script.errorString());
        return;
    }
    runOnCatalogue(cataloguePath(), QString::fromUtf8(script.readAll()), &m_error);
}

bool CatalogueFixture::isValid() const
{
    return m_error.isEmpty();
}

QString CatalogueFixture::errorString() const
{
    return m_error;
}

QString CatalogueFixture::folder() const
{
    return m_folder.path();
}

QString CatalogueFixture::cataloguePath() const
{
    return m_folder.filePath(QStringLiteral("channels.db"));
}

QString CatalogueFixture::preferencesPath() const
{
    return m_folder.filePath(QStringLiteral("channels-prefs.db"));
}

bool CatalogueFixture::execute(const QString &script)
{
    QString error;
    if (runOnCatalogue(cataloguePath(), script, &error))
        return true;
    m_error = error;
    return false;
}

QString CatalogueFixture::scriptPath()
{
    return QStringLiteral(QUILLARC_CHANNELS_SQL);
}
