#include "service/catalogue/parallelchannelread.h"

#include <QtCore/QThread>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// The files behind a catalogue connection, for further connections to open.
struct CatalogueFiles
{
    QString catalogue;
    QString preferences; // attached as schema "prefs"
};

// The files of `database`, or nothing when the catalogue or its preferences
// live only in that connection.
std::optional<CatalogueFiles> filesOf(const QSqlDatabase &database)
{
    QSqlQuery schemas(database);
    schemas.setForwardOnly(true);
    if (!schemas.exec(QStringLiteral("PRAGMA database_list")))
        return std::nullopt;
    CatalogueFiles files;
    while (schemas.next()) {
        const QString schema = schemas.value(1).toString();
        if (schema == QLatin1String("main"))
            files.catalogue = schemas.value(2).toString();
        else if (schema == QLatin1String("prefs"))
            files.preferences = schemas.value(2).toString();
    }
    if (files.catalogue.isEmpty() || files.preferences.isEmpty())
        return std::nullopt;
    return files;
}

// A read-only connection of the calling thread to the catalogue with its
// preferences attached, under a name of its own; removed with the object.
class ReadOnlyConnection
{
public:
    explicit ReadOnlyConnection(const CatalogueFiles &files)
        : m_name(QStringLiteral("catalogue-part-%1").arg(s_created.fetch_add(1)))
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        database.setDatabaseName(files.catalogue);
        if (!database.open())
            return;
        // Attached databases open as the main one does: read-only.
        QSqlQuery attach(database);
        if (attach.prepare(QStringLiteral("attach ? as prefs;"))) {
            attach.addBindValue(files.preferences);
            m_open = attach.exec();
        }
    }

    ~ReadOnlyConnection()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }

    ReadOnlyConnection(const ReadOnlyConnection &) = delete;
    ReadOnlyConnection &operator=(const ReadOnlyConnection &) = delete;

    bool isOpen() const { return m_open; }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    static inline std::atomic<quint64> s_created = 0;
    QString m_name;
    bool m_open = false;
};

ChannelQueryRun readRange(const QSqlDatabase &database, const QString &text, const vardix::rowidranges::Range &range)
{
    QSqlQuery query(database);
    return vardix::channelrows::run(query, text,
                                    {{QStringLiteral(":first"), range.first}, {QStringLiteral(":last"), range.last}},
                                    vardix::channelrows::Texts::AsBytes);
}

ChannelQueryRun readRangeOnOwnConnection(const CatalogueFiles &files, const QString &text,
                                         const vardix::rowidranges::Range &range)
{
    const ReadOnlyConnection connection(files);
    if (!connection.isOpen())
        return {};
    return readRange(connection.database(), text, range);
}

} // namespace

namespace vardix::parallelchannelread {

std::optional<QList<ChannelQueryRun>> read(const QSqlDatabase &database, const QString &text,
                                           const QList<rowidranges::Range> &ranges)
{
    const std::optional<CatalogueFiles> files = filesOf(database);
    if (!files || ranges.isEmpty())
        return std::nullopt;
    QList<ChannelQueryRun> runs(ranges.size());
    // Each thread writes only its own run, found before any of them starts.
    ChannelQueryRun *const results = runs.data();
    std::vector<std::unique_ptr<QThread>> threads;
    threads.reserve(std::size_t(ranges.size()));
    for (qsizetype part = 1; part < ranges.size(); ++part) {
        threads.emplace_back(QThread::create([&files, &text, range = ranges.at(part), result = results + part] {
            *result = readRangeOnOwnConnection(*files, text, range);
        }));
        threads.back()->start();
    }
    results[0] = readRange(database, text, ranges.first());
    for (const std::unique_ptr<QThread> &thread : threads)
        thread->wait();
    return runs;
}

} // namespace vardix::parallelchannelread
