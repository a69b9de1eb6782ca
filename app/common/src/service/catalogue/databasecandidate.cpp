/*
 * Tries out offered database bytes before they replace a file, and returns a refusal or, when they
 * pass, nothing. The bytes are first judged by themselves, then written to a temporary copy beside
 * the target and opened over a separate connection, so that the target stays untouched. A
 * catalogue must be undamaged and yield its channels; preferences must attach to an in-memory
 * database. Cause Data blames the bytes, cause Trial the circumstances of the test.
 */
#include "service/catalogue/databasecandidate.h"

#include "service/catalogue/catalogueconnection.h"
#include "service/catalogue/cataloguereader.h"
#include "service/catalogue/databasefile.h"
#include "service/channels/sqlrows.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>
#include <QtSql/QSqlDatabase>

namespace {

using vardix::databasecandidate::Refusal;

Refusal badData(const QString &reason)
{
    return {Refusal::Cause::Data, reason};
}

// The offered bytes in a temporary file beside the target: the same file
// system and folder rights as the file they would replace. Removed with the
// object.
class TrialCopy
{
public:
    // QTemporaryFile replaces the X's, so a target main.db gets a copy named like
    // main-Ab12Cd.trial.
    TrialCopy(const QByteArray &bytes, const QString &targetPath)
        : m_file(QFileInfo(targetPath).absoluteDir().filePath(QFileInfo(targetPath).completeBaseName()
                                                              + QStringLiteral("-XXXXXX.trial")))
    {
        const QDir folder = QFileInfo(targetPath).absoluteDir();
        // flush() belongs to the test because write() may only fill a buffer, and a full disk
        // would go unnoticed.
        if (!folder.exists())
            m_error = QCoreApplication::translate("ChannelManager", "the folder %1 does not exist")
                          .arg(QDir::toNativeSeparators(folder.path()));
        else if (!m_file.open() || m_file.write(bytes) != bytes.size() || !m_file.flush())
            m_error = QCoreApplication::translate("ChannelManager", "cannot write beside %1: %2")
                          .arg(QDir::toNativeSeparators(targetPath), m_file.errorString());
        // Closing keeps the file on disk and its name valid, so SQLite can open it by path until
        // this object goes.
        m_file.close();
    }

    // Why the copy could not be made; empty when it was.
    QString errorString() const { return m_error; }
    QString path() const { return m_file.fileName(); }

private:
    QTemporaryFile m_file;
    QString m_error;
};

// A connection of its own on `databaseName`, removed with the object.
class TrialConnection
{
public:
    explicit TrialConnection(const QString &databaseName)
        : m_database(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName))
    {
        m_database.setDatabaseName(databaseName);
        // A failure is not reported here; refuseCatalogueCopy() asks isOpen().
        m_database.open();
    }

    ~TrialConnection()
    {
        // The order matters: Qt wants no handle left on a connection when its name is removed, so
        // the member is emptied first.
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    }

    TrialConnection(const TrialConnection &) = delete;
    TrialConnection &operator=(const TrialConnection &) = delete;

    QSqlDatabase &database() { return m_database; }

private:
    // The name is fixed, so only one trial connection may exist at a time: adding a second under
    // the same name would replace the first.
    static inline const QString connectionName = QStringLiteral("database-candidate");
    QSqlDatabase m_database;
};

std::optional<Refusal> refuseNonDatabase(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return badData(QCoreApplication::translate("ChannelManager", "it is empty"));
    if (!vardix::databasefile::isDatabaseImage(bytes))
        return badData(QCoreApplication::translate("ChannelManager", "it is not an SQLite database"));
    return std::nullopt;
}

// Bytes that start as a database does, copied beside the target and handed
// to `check` by the copy's path.
template <typename Check>
std::optional<Refusal> refuseOnTrial(const QByteArray &bytes, const QString &targetPath, Check check)
{
    if (std::optional<Refusal> refusal = refuseNonDatabase(bytes))
        return refusal;
    // Lives until check() has returned and closed its connection, so the file is no longer open
    // when it is deleted, which some platforms insist on.
    const TrialCopy copy(bytes, targetPath);
    if (!copy.errorString().isEmpty())
        return Refusal{Refusal::Cause::Trial, copy.errorString()};
    return check(copy.path());
}

std::optional<Refusal> refuseCatalogueCopy(const QString &path, const QString &tablePrefix,
                                           const QString &language)
{
    // Declared first and so destroyed last, after the reader that works on it.
    TrialConnection connection(path);
    QSqlDatabase &database = connection.database();
    // SQLite opens a file without reading its content, so success here says little and the steps
    // below do the judging.
    if (!database.isOpen())
        return badData(vardix::sql::reason(database.lastError()));
    if (const std::optional<QString> damage = vardix::sql::damage(database, QStringLiteral("main")))
        return badData(QCoreApplication::translate("ChannelManager", "it is damaged (%1)").arg(*damage));
    // The channel query joins the preference tables; empty ones in memory let
    // it run without touching the user's.
    QString problem;
    if (!vardix::catalogueconnection::attachPreferences(database, QStringLiteral(":memory:"), &problem))
        return Refusal{Refusal::Cause::Trial, problem};
    // An intact database can still lack the tables or columns that the channel query needs, which
    // shows when the channels are read.
    const CatalogueReader reader(database, tablePrefix, language);
    if (!reader.readChannels())
        return badData(QCoreApplication::translate("ChannelManager", "its channels cannot be read (%1)")
                           .arg(reader.errorString()));
    return std::nullopt;
}

std::optional<Refusal> refusePreferencesCopy(const QString &path)
{
    // Here the offered copy is itself what gets attached, so a failure counts as bad data; for a
    // catalogue the attached database is an empty one in memory, and a failure counts against the
    // trial.
    TrialConnection connection(QStringLiteral(":memory:"));
    QString problem;
    if (!vardix::catalogueconnection::attachPreferences(connection.database(), path, &problem))
        return badData(problem);
    return std::nullopt;
}

} // namespace

namespace vardix::databasecandidate {

std::optional<Refusal> refuseCatalogue(const QByteArray &bytes, const QString &targetPath,
                                       const QString &tablePrefix, const QString &language)
{
    qInfo() << "Checking the replacement catalogue";
    // The references captured here stay valid because refuseOnTrial() calls the check before it
    // returns.
    return refuseOnTrial(bytes, targetPath,
                         [&](const QString &copy) { return refuseCatalogueCopy(copy, tablePrefix, language); });
}

std::optional<Refusal> refusePreferences(const QByteArray &bytes, const QString &targetPath)
{
    // Empty bytes are accepted here, ahead of refuseNonDatabase(), which would refuse them; SQLite
    // takes an empty file for a database without tables.
    if (bytes.isEmpty())
        return std::nullopt;
    qInfo() << "Checking the replacement preferences";
    return refuseOnTrial(bytes, targetPath, refusePreferencesCopy);
}

} // namespace vardix::databasecandidate
