/*
 * Splits one channel query over rowid ranges and runs the parts at the same time. filesOf() first
 * asks SQLite which files back the connection, since further connections can open only what is on
 * disk. Each range after the first then gets a thread with its own connection, while the calling
 * thread reads the first range over the given one. The results land in a list with one slot per
 * range, and read() returns once the threads have finished.
 */
#include "service/catalogue/parallelchannelread.h"

#include "service/catalogue/readonlyconnection.h"

#include <QtCore/QDebug>
#include <QtCore/QThread>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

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
    // Each row holds a number, the schema name and its file path. An in-memory schema has an empty
    // path, which the check after the loop turns into no result.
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

ChannelQueryRun readRange(const QSqlDatabase &database, const QString &text, const vardix::rowidranges::Range &range)
{
    QSqlQuery query(database);
    return vardix::channelrows::run(query, text,
                                    {{QStringLiteral(":first"), range.first}, {QStringLiteral(":last"), range.last}},
                                    vardix::channelrows::Texts::AsBytes);
}

// Opens the connection inside the worker thread, because a QSqlDatabase connection may be used
// only in the thread that created it. A connection that does not open gives a default-constructed
// run.
ChannelQueryRun readRangeOnOwnConnection(const CatalogueFiles &files, const QString &text,
                                         const vardix::rowidranges::Range &range)
{
    const ReadOnlyConnection connection(files.catalogue, files.preferences);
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
    qInfo() << "Reading the channels in" << ranges.size() << "parts";
    QList<ChannelQueryRun> runs(ranges.size());
    // Each thread writes only its own run, found before any of them starts.
    ChannelQueryRun *const results = runs.data();
    std::vector<std::unique_ptr<QThread>> threads;
    threads.reserve(std::size_t(ranges.size()));
    // Starts at 1 because part 0 is read on this thread: three ranges start two threads, a single
    // range none.
    for (qsizetype part = 1; part < ranges.size(); ++part) {
        // The files and the text are captured by reference, which holds because read() waits for
        // the threads before leaving. The range and the slot pointer differ per pass and are
        // captured by value.
        threads.emplace_back(QThread::create([&files, &text, range = ranges.at(part), result = results + part] {
            *result = readRangeOnOwnConnection(*files, text, range);
        }));
        threads.back()->start();
    }
    results[0] = readRange(database, text, ranges.first());
    // Must come before the return: the threads write into the list through a raw pointer, and a
    // QThread may not be destroyed while it runs.
    for (const std::unique_ptr<QThread> &thread : threads)
        thread->wait();
    return runs;
}

} // namespace vardix::parallelchannelread
