/*
 * Writes the offered bytes to a temporary file and runs on it the same channel read that a load
 * runs; the bytes pass only if that read gives a result. The connection is added inside the helper
 * and removed by its caller, once the helper's handles to it are gone.
 */
#include "service/catalogue/cataloguecandidate.h"

#include "service/catalogue/catalogueconnection.h"
#include "service/catalogue/cataloguereader.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>
#include <QtSql/QSqlDatabase>

namespace {

const QString connectionName = QStringLiteral("catalogue-candidate");

bool readsAsCatalogue(const QString &path, const QString &tablePrefix, const QString &language)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database.setDatabaseName(path);
    if (!database.open()) {
        qInfo() << "Failed to open the replacement catalogue" << path;
        return false;
    }
    // The channel query joins the preference tables; empty ones in memory let
    // it run without touching the user's.
    const bool readable = CatalogueConnection::attachPreferences(database, QStringLiteral(":memory:"))
                          && CatalogueReader(database, tablePrefix, language).readChannels().has_value();
    database.close();
    return readable;
}

} // namespace

namespace CatalogueCandidate {

bool isReadable(const QByteArray &bytes, const QString &targetPath, const QString &tablePrefix,
                const QString &language)
{
    qInfo() << "Checking the replacement catalogue";
    QTemporaryFile copy(QFileInfo(targetPath).absoluteDir().filePath(QStringLiteral("channels-XXXXXX.db")));
    // A short write, say 4096 of 8192 bytes on a full disk, counts as a failure. The flush is
    // needed because SQLite opens the file by its name and would not see bytes still held in the
    // buffer.
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
        qInfo() << "Failed to write the replacement catalogue beside" << targetPath << copy.errorString();
        return false;
    }
    copy.close();
    const bool readable = readsAsCatalogue(copy.fileName(), tablePrefix, language);
    // Has to wait until the helper has returned: Qt wants no live QSqlDatabase of that name when
    // it is removed.
    QSqlDatabase::removeDatabase(connectionName);
    return readable;
}

} // namespace CatalogueCandidate
