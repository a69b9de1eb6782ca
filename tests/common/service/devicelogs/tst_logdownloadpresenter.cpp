// Device logs through a local stub of the device's web interface: requests, the list,
// downloads that succeed, fail, are cancelled or outlived, and the commands.

#include "service/devicelogs/logdownloadlistmodel.h"
#include "service/devicelogs/logdownloadpresenter.h"

#include "filesizelimit.h"
#include "loghttpstub.h"
#include "messagelog.h"
#include "rawfile.h"
#include "waitceiling.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <xxhash.h>

#include <optional>

using vardix::testfiles::readRaw;
using vardix::testfiles::writeRaw;

namespace {

// Runs a presenter against a local HTTP stub and a temporary folder, so that requests, the list,
// transfers and files on disk can be checked together. Each test gets a new stub, presenter and
// folder from init(); it prepares the stub's answers first, usually calls refresh() to fill the
// model, then starts an operation and waits on signals in the event loop. A download's outcome is
// judged by its finished signal, the row's status and the folder's contents, where an earlier copy
// has to survive a failure.
constexpr int WaitMs = vardix::testwait::ceilingMs;

// Pads to 16 lower-case hex digits. Without the zeros, a hash with a small top digit would be
// shorter than the form the presenter compares with.
QString xxh64(const QByteArray &data)
{
    return QStringLiteral("%1").arg(quint64(XXH64(data.constData(), std::size_t(data.size()), 0)), 16, 16,
                                    QLatin1Char('0'));
}

// Gives a list entry whose size and hash both belong to the contents, as an honest device would;
// tests that need a mismatch pass other contents or change the entry.
LogHttpStub::ListedLog listed(const QString &name, const QByteArray &contents)
{
    return {name, contents.size(), xxh64(contents)};
}

// Lets one table drive the different presenter calls; requestTargets() maps each value to its
// call.
enum class Operation { List, Download, DeleteOne, DeleteAll, Finish };

using vardix::testfiles::FileSizeLimit;

} // namespace

// QtTest stores column values in QVariant, so types used as columns have to be known to the
// meta-type system.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(LogHttpStub::Framing)

class LogDownloadPresenterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requestTargets_data();
    void requestTargets();
    void webInterfaceLinkIsTheHost();
    void listSetsRowsStorageAndStatuses();
    void localCheckOfManyRowsSetsEachNamesFirstRow();
    void listFailuresKeepState_data();
    void listFailuresKeepState();
    void overlappingRefreshesAreAllHandled();
    void downloadSucceeds();
    void downloadOfUnlistedNameStillWritesTheFile();
    void httpErrorKeepsEarlierCopy();
    void lengthOfTheListDecidesWhetherALogArrivedWhole_data();
    void lengthOfTheListDecidesWhetherALogArrivedWhole();
    void unusableListedSizesNeedAnotherProofOfTheEnd_data();
    void unusableListedSizesNeedAnotherProofOfTheEnd();
    void cancelKeepsEarlierCopy();
    void slowSendReportsProgress();
    void refreshDuringDownload();
    void refusedNames_data();
    void refusedNames();
    void startFailures();
    void writeFailureAbortsAndKeepsEarlierCopy_data();
    void writeFailureAbortsAndKeepsEarlierCopy();
    void commandsRefreshOnSuccess();
    void failedFinishCommandIsLogged();
    void presenterEndDiscardsRunningDownloads();

private:
    void makePresenter(const QString &basePathAndQuery = {});
    void refresh();
    QString folderPath(const QString &name = {}) const;
    QStringList folderEntries() const;
    // A field of the log row of that name, "<no row>" without one.
    QString fieldOf(const QString &name, QString LogFileEntry::*field) const;
    QString statusOf(const QString &name) const;
    QString rowIdOf(const QString &name) const;
    // Sends 100 bytes at a time, which leaves room to act in the middle of a transfer: 20000 bytes
    // take 200 pieces.
    void throttle() { m_stub->setThrottle(100, 20); }

    // Optionals let init() build the objects anew for each test and let a test end the presenter
    // early. The presenter needs the other two: its address comes from the stub and its target
    // lies in the folder.
    std::optional<QTemporaryDir> m_dir;
    std::optional<LogHttpStub> m_stub;
    std::optional<LogDownloadPresenter> m_presenter;
};

// The stub has to listen before makePresenter() asks it for its base address.
void LogDownloadPresenterTest::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    m_stub.emplace();
    QVERIFY(m_stub->listen());
    makePresenter();
}

// The presenter goes first, while the stub it talks to and the folder it writes to still exist.
void LogDownloadPresenterTest::cleanup()
{
    m_presenter.reset();
    m_stub.reset();
    m_dir.reset();
}

// The suffix is joined as text before parsing, so it can bring a path and a query at once. Tests
// call this again for another base, which replaces the presenter from init(). The download folder
// is set but not created.
void LogDownloadPresenterTest::makePresenter(const QString &basePathAndQuery)
{
    m_presenter.reset();
    m_presenter.emplace(QUrl(m_stub->baseUrl().toString() + basePathAndQuery));
    m_presenter->set_localDownloadPath(QUrl::fromLocalFile(folderPath()));
}

// Triggers one list request and returns once the presenter is idle. The flag has to be set before
// the call returns, or the wait could end before it began. A failed check in here leaves only this
// helper; the calling test goes on.
void LogDownloadPresenterTest::refresh()
{
    // Counted beforehand because earlier requests, such as a running download, are in the same
    // list.
    const qsizetype before = m_stub->requests().size();
    m_presenter->refreshAvailableLogs();
    QVERIFY(m_presenter->refreshing());
    QTRY_VERIFY_WITH_TIMEOUT(!m_presenter->refreshing(), WaitMs);
    QCOMPARE(m_stub->requests().size(), before + 1);
}

// The folder lies one level below the temporary one and is not created here, so tests can check
// when the presenter creates it.
QString LogDownloadPresenterTest::folderPath(const QString &name) const
{
    const QString folder = m_dir->filePath(QStringLiteral("downloads"));
    return name.isEmpty() ? folder : folder + u'/' + name;
}

// Hidden entries are included so that a temporary file left over from a download would show up in
// the comparison.
QStringList LogDownloadPresenterTest::folderEntries() const
{
    return QDir(folderPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// Takes a pointer to member so that status and id share one search. The first row of the name
// wins, and the marker text keeps a missing row apart from an empty field.
QString LogDownloadPresenterTest::fieldOf(const QString &name, QString LogFileEntry::*field) const
{
    for (const LogFileEntry &row : m_presenter->availableLogsModel()->logEntries()) {
        if (row.name == name)
            return row.*field;
    }
    return QStringLiteral("<no row>");
}

QString LogDownloadPresenterTest::statusOf(const QString &name) const
{
    return fieldOf(name, &LogFileEntry::syncStatus);
}

QString LogDownloadPresenterTest::rowIdOf(const QString &name) const
{
    return fieldOf(name, &LogFileEntry::downloadId);
}

void LogDownloadPresenterTest::requestTargets_data()
{
    // A plain literal streamed into a row becomes a QString, so the byte array column needs
    // explicit QByteArray values.
    QTest::addColumn<QString>("base");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QByteArray>("target");

    QTest::newRow("list, no base path") << "" << Operation::List << "" << QByteArray("/logs.json");
    QTest::newRow("list, base path") << "/dev" << Operation::List << "" << QByteArray("/dev/logs.json");
    // The presenter asks for "//logs.json"; Qt's HTTP layer merges the slashes on the wire.
    QTest::newRow("list, base path /") << "/" << Operation::List << "" << QByteArray("/logs.json");
    // The path is appended before the query: "/dev?k=v" gives "/dev/logs.json?k=v". The delete row
    // below differs, as there the command's own query takes the place of the base query.
    QTest::newRow("list keeps base query") << "/dev?k=v" << Operation::List << "" << QByteArray("/dev/logs.json?k=v");
    QTest::newRow("download with space") << "" << Operation::Download << "a b.zrl" << QByteArray("/logs/a%20b.zrl");
    QTest::newRow("download plain") << "/dev" << Operation::Download << "x-1s-20240102-030405.zrl"
                                    << QByteArray("/dev/logs/x-1s-20240102-030405.zrl");
    // "+" and "!" are encoded as %2B and %21, while "~" and "_" are unreserved and stay as they
    // are.
    QTest::newRow("download reserved characters") << "" << Operation::Download << "a+b!~_.zrl"
                                                   << QByteArray("/logs/a%2Bb%21~_.zrl");
    QTest::newRow("delete one") << "" << Operation::DeleteOne << "x-10s-20240102-030405.zrl"
                                << QByteArray("/logs-clear?file=x-10s-20240102-030405.zrl");
    QTest::newRow("delete one replaces base query") << "/dev?k=v" << Operation::DeleteOne << "a"
                                                    << QByteArray("/dev/logs-clear?file=a");
    QTest::newRow("delete all") << "/dev" << Operation::DeleteAll << "" << QByteArray("/dev/logs-clear");
    QTest::newRow("finish") << "" << Operation::Finish << "" << QByteArray("/log-control?action=finish");
}

void LogDownloadPresenterTest::requestTargets()
{
    QFETCH(QString, base);
    QFETCH(Operation, operation);
    QFETCH(QString, argument);
    makePresenter(base);
    // With a success answer a command would be followed by a list request; status 500 keeps the
    // command as the one request of the test.
    m_stub->setCommandStatus(500); // no refresh follows
    QSignalSpy requests(&*m_stub, &LogHttpStub::requestReceived);
    // Made before the operation starts, so that a warning arriving during the waits is collected.
    const MessageLog log;
    switch (operation) {
    case Operation::List:
        m_presenter->refreshAvailableLogs();
        break;
    case Operation::Download:
        QVERIFY(!m_presenter->startDownload(argument).isEmpty());
        break;
    case Operation::DeleteOne:
        m_presenter->deleteLog(argument);
        break;
    case Operation::DeleteAll:
        m_presenter->deleteAllLogs();
        break;
    case Operation::Finish:
        m_presenter->finishCurrentLog();
        break;
    }
    // Nothing is sent until the event loop runs, so the spy cannot miss a request started above.
    QVERIFY(requests.wait(WaitMs));
    QCOMPARE(m_stub->requests().first().method, QByteArray("GET"));
    QTEST(m_stub->requests().first().target, "target");
    // A failed finish command logs a warning. Waiting for it keeps the message inside this row
    // instead of leaving the answer open when the presenter is torn down.
    if (operation == Operation::Finish) {
        // The warning follows the answer.
        const QRegularExpression warning(QStringLiteral("^logdownload: network error sending start command"));
        QTRY_VERIFY_WITH_TIMEOUT(!log.allMessages().filter(warning).isEmpty(), WaitMs);
    }
}

void LogDownloadPresenterTest::webInterfaceLinkIsTheHost()
{
    // Scheme, host and port stay; path, query and fragment are replaced by a single slash.
    const LogDownloadPresenter presenter(QUrl(QStringLiteral("http://device.local:8080/dev?q=1#top")));
    QCOMPARE(presenter.webInterfaceLink(), QStringLiteral("http://device.local:8080/"));
    QVERIFY(presenter.availableLogsModel());
    // The presenter is the model's QObject parent, so the model ends with it.
    QCOMPARE(presenter.availableLogsModel()->parent(), &presenter);
}

void LogDownloadPresenterTest::listSetsRowsStorageAndStatuses()
{
    // A folder with a log's name is not a local copy and has to count as not downloaded.
    QVERIFY(QDir().mkpath(folderPath(QStringLiteral("dir.zrl"))));
    QVERIFY(writeRaw(folderPath(QStringLiteral("same.zrl")), "same"));
    QVERIFY(writeRaw(folderPath(QStringLiteral("other.zrl")), "local"));
    QVERIFY(writeRaw(folderPath(QStringLiteral("upper.zrl")), "upper"));
    QVERIFY(writeRaw(folderPath(QStringLiteral("empty.zrl")), ""));
    QVERIFY(writeRaw(folderPath(QStringLiteral("unlisted.zrl")), "x"));
    // A regular file whose reading fails: the process's own memory at address 0 (Linux).
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), folderPath(QStringLiteral("unreadable.zrl"))));
    LogHttpStub::ListedLog upper = listed(QStringLiteral("upper.zrl"), "upper");
    // The digits are the same but in upper case. The comparison with the local hash is exact, so
    // this row ends as NotSynced.
    upper.xxhash = upper.xxhash.toUpper();
    // One row for each outcome: equal and different contents, no file, a folder, a hash in upper
    // case, an empty file and one that cannot be read. The local "unlisted.zrl" must not add a
    // row.
    m_stub->setLogList(100, 1000,
                       {listed(QStringLiteral("same.zrl"), "same"), listed(QStringLiteral("other.zrl"), "device"),
                        listed(QStringLiteral("missing.zrl"), "m"), listed(QStringLiteral("dir.zrl"), "d"), upper,
                        listed(QStringLiteral("empty.zrl"), ""), listed(QStringLiteral("unreadable.zrl"), "u")});
    QSignalSpy used(&*m_presenter, &LogDownloadPresenter::bytesUsedChanged);
    QSignalSpy refreshing(&*m_presenter, &LogDownloadPresenter::refreshingChanged);
    refresh();

    QCOMPARE(m_presenter->bytesUsed(), 100);
    QCOMPARE(m_presenter->bytesTotal(), 1000);
    // Used bytes change once, from their start value to 100; the refreshing flag changes twice, on
    // and off again.
    QCOMPARE(used.size(), 1);
    QCOMPARE(refreshing.size(), 2);
    QCOMPARE(m_presenter->availableLogsModel()->rowCount(), 7);
    QCOMPARE(statusOf(QStringLiteral("same.zrl")), QStringLiteral("Synced"));
    QCOMPARE(statusOf(QStringLiteral("other.zrl")), QStringLiteral("NotSynced"));
    QCOMPARE(statusOf(QStringLiteral("missing.zrl")), QStringLiteral("NotDownloaded"));
    QCOMPARE(statusOf(QStringLiteral("dir.zrl")), QStringLiteral("NotDownloaded"));
    QCOMPARE(statusOf(QStringLiteral("upper.zrl")), QStringLiteral("NotSynced"));
    QCOMPARE(statusOf(QStringLiteral("empty.zrl")), QStringLiteral("Synced"));
    QCOMPARE(statusOf(QStringLiteral("unreadable.zrl")), QStringLiteral("Error"));

    // A change of folder checks again at once.
    m_presenter->set_localDownloadPath(QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("elsewhere"))));
    QCOMPARE(statusOf(QStringLiteral("same.zrl")), QStringLiteral("Synced")); // folder missing: unchanged
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("other"))));
    m_presenter->set_localDownloadPath(QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("other"))));
    QCOMPARE(statusOf(QStringLiteral("same.zrl")), QStringLiteral("NotDownloaded"));
}

void LogDownloadPresenterTest::localCheckOfManyRowsSetsEachNamesFirstRow()
{
    QList<LogHttpStub::ListedLog> logs;
    for (int i = 0; i < 2000; ++i)
        logs.append(listed(QStringLiteral("log-%1.zrl").arg(i), QByteArray::number(i)));
    // Rows of one name: the last one's hash decides the status of the first.
    logs.append(listed(QStringLiteral("log-7.zrl"), "other"));
    QVERIFY(QDir().mkpath(folderPath()));
    for (const int i : {3, 7, 1999})
        QVERIFY(writeRaw(folderPath(QStringLiteral("log-%1.zrl").arg(i)), QByteArray::number(i)));
    m_stub->setLogList(1, 2, logs);
    refresh();
    const LogDownloadListModel *model = m_presenter->availableLogsModel();
    QCOMPARE(model->rowCount(), 2001);

    // Written after the refresh, so only the explicit check below can turn row 5 to Synced.
    QVERIFY(writeRaw(folderPath(QStringLiteral("log-5.zrl")), "5"));
    QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
    m_presenter->checkLocalFiles();
    // 2001 rows hold 2000 different names, and each name is announced once. The last change is row
    // 1999; row 2000, a repeated name, gets none and keeps its first status.
    QCOMPARE(changes.size(), 2000);
    QCOMPARE(changes.last().at(0).toModelIndex(), model->index(1999));
    QCOMPARE(model->logEntries().at(3).syncStatus, QStringLiteral("Synced"));
    QCOMPARE(model->logEntries().at(5).syncStatus, QStringLiteral("Synced"));
    QCOMPARE(model->logEntries().at(7).syncStatus, QStringLiteral("NotSynced"));
    QCOMPARE(model->logEntries().at(1999).syncStatus, QStringLiteral("Synced"));
    QCOMPARE(model->logEntries().at(2000).syncStatus, QStringLiteral("NotDownloaded"));
    QCOMPARE(model->logEntries().at(4).syncStatus, QStringLiteral("NotDownloaded"));
}

void LogDownloadPresenterTest::listFailuresKeepState_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<int>("rowsAfter");

    QTest::newRow("not JSON") << QByteArray("<html>oops</html>") << 200 << true << 1;
    QTest::newRow("cut short") << QByteArray("{\"fileInfo\": [") << 200 << true << 1;
    // "{}" is valid JSON and would empty the list if it were read, so the remaining row shows that
    // the body of an error answer is ignored.
    QTest::newRow("HTTP error") << QByteArray("{}") << 500 << false << 1;
    // Valid JSON of the wrong shape counts as a list without logs: no warning, and the rows go.
    QTest::newRow("not an object") << QByteArray("[{\"name\": \"a\"}]") << 200 << false << 0;
    // The body is valid JSON, an array with one long string. If it were parsed the rows would go,
    // as in the case above; the row that stays shows that the 17 MiB answer was dropped.
    QTest::newRow("beyond 16 MiB") << "[\"" + QByteArray(17 * 1024 * 1024, 'x') + "\"]" << 200 << false << 1;
}

void LogDownloadPresenterTest::listFailuresKeepState()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, warning);
    QFETCH(int, rowsAfter);
    // A first good list gives the state to keep: one row, 7 bytes used and 9 in total.
    m_stub->setLogList(7, 9, {listed(QStringLiteral("a.zrl"), "a")});
    refresh();

    m_stub->setLogListBody(body, status);
    // Has to be announced before the refresh. The test also fails if the warning does not come.
    if (warning)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^logdownload: failed to parse logs.json .+"));
    refresh();
    QCOMPARE(m_presenter->availableLogsModel()->rowCount(), rowsAfter);
    // The storage figures stay even in the case where the rows are emptied.
    QCOMPARE(m_presenter->bytesUsed(), 7);
    QCOMPARE(m_presenter->bytesTotal(), 9);
}

void LogDownloadPresenterTest::overlappingRefreshesAreAllHandled()
{
    m_stub->setLogList(1, 2, {listed(QStringLiteral("a.zrl"), "a")});
    // The second call comes while the first is still open. Both have to reach the stub, and the
    // flag has to drop in the end, which it would not if one of the answers were lost.
    m_presenter->refreshAvailableLogs();
    m_presenter->refreshAvailableLogs();
    QTRY_COMPARE_WITH_TIMEOUT(m_stub->requests().size(), 2, WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_presenter->refreshing(), WaitMs);
    QCOMPARE(m_presenter->availableLogsModel()->rowCount(), 1);
}

void LogDownloadPresenterTest::downloadSucceeds()
{
    const QString name = QStringLiteral("run-5s-20240102-030405.zrl");
    const QByteArray contents(300 * 1024, 'z');
    m_stub->setLogList(1, 2, {listed(name, contents)});
    m_stub->setLogFile(name, contents);
    refresh();
    // Reading the list must not create the folder; starting a download does.
    QVERIFY(!QDir(folderPath()).exists());

    QSignalSpy progress(&*m_presenter, &LogDownloadPresenter::downloadProgress);
    QSignalSpy finished(&*m_presenter, &LogDownloadPresenter::downloadFinished);
    const QString id = m_presenter->startDownload(name);
    // The id is up to eight hex digits, a dash and a decimal number. The row carries it as soon as
    // the call returns, so progress can be matched from the first signal on.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{1,8}-[0-9]+$")).match(id).hasMatch());
    QCOMPARE(rowIdOf(name), id);
    QVERIFY(finished.wait(WaitMs));

    const QList<QVariant> result = finished.first();
    QCOMPARE(result.at(0).toString(), id);
    QCOMPARE(result.at(1).toUrl(), QUrl::fromLocalFile(folderPath(name)));
    QCOMPARE(result.at(2).toBool(), true);
    QCOMPARE(result.at(3).toString(), QString());
    QVERIFY(!progress.isEmpty());
    // The last progress signal has to report the full size, both as received and as total.
    QCOMPARE(progress.last().at(1).toLongLong(), contents.size());
    QCOMPARE(progress.last().at(2).toLongLong(), contents.size());
    QCOMPARE(readRaw(folderPath(name)), contents);
    // The finished log is the one entry in the folder: no temporary file may remain beside it.
    QCOMPARE(folderEntries(), QStringList{name});
    QCOMPARE(statusOf(name), QStringLiteral("Synced"));

    // The finished row shows its id for a while, then none, keeping its counters.
    QCOMPARE(rowIdOf(name), id);
    // The id disappears through a later event, not with the finished signal, hence the wait. A
    // view can use the time between to show the completed download.
    QTRY_COMPARE_WITH_TIMEOUT(rowIdOf(name), QString(), WaitMs);
    QCOMPARE(m_presenter->availableLogsModel()->logEntries().first().progress, 1.0);
}

void LogDownloadPresenterTest::downloadOfUnlistedNameStillWritesTheFile()
{
    // No list is loaded, so there is no row, size or hash for this name; the transfer must not
    // depend on one.
    m_stub->setLogFile(QStringLiteral("new.zrl"), "new");
    QSignalSpy finished(&*m_presenter, &LogDownloadPresenter::downloadFinished);
    QVERIFY(!m_presenter->startDownload(QStringLiteral("new.zrl")).isEmpty());
    QVERIFY(finished.wait(WaitMs));
    QCOMPARE(finished.first().at(2).toBool(), true);
    QCOMPARE(readRaw(folderPath(QStringLiteral("new.zrl"))), QByteArray("new"));
}

void LogDownloadPresenterTest::httpErrorKeepsEarlierCopy()
{
    const QString name = QStringLiteral("a.zrl");
    QVERIFY(QDir().mkpath(folderPath()));
    QVERIFY(writeRaw(folderPath(name), "good"));
    m_stub->setLogList(1, 2, {listed(name, "good")});
    // The error page has a body of its own, which must not replace the earlier copy. Since the
    // list gives the hash of "good", the row has to be Synced afterwards as well.
    m_stub->setLogFile(name, "<html>not found</html>", 404);
    refresh();

    QSignalSpy finished(&*m_presenter, &LogDownloadPresenter::downloadFinished);
    const QString id = m_presenter->startDownload(name);
    QVERIFY(finished.wait(WaitMs));
    QCOMPARE(finished.first().at(0).toString(), id);
    QCOMPARE(finished.first().at(2).toBool(), false);
    QVERIFY(!finished.first().at(3).toString().isEmpty());
    QCOMPARE(readRaw(folderPath(name)), QByteArray("good"));
    QCOMPARE(folderEntries(), QStringList{name});
    QCOMPARE(statusOf(name), QStringLiteral("Synced"));
}

void LogDownloadPresenterTest::lengthOfTheListDecidesWhetherALogArrivedWhole_data()
{
    QTest::addColumn<QByteArray>("sent"); // without a length: the connection's end ends it
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("error");

    const QByteArray onDevice(300 * 1024, 'z');
    // Builds the expected message with QLocale, as the numbers are shown in the user's format with
    // its digit grouping.
    const auto incomplete = [](qint64 arrived) {
        return QStringLiteral("The log arrived incomplete: %1 of %2 bytes.")
            .arg(QLocale().toString(arrived), QLocale().toString(300 * 1024));
    };
    QTest::newRow("cut short") << onDevice.left(100 * 1024) << false << incomplete(100 * 1024);
    QTest::newRow("nothing") << QByteArray() << false << incomplete(0);
    // 307199 of 307200 bytes is still incomplete; there is no tolerance.
    QTest::newRow("one byte short") << onDevice.chopped(1) << false << incomplete(300 * 1024 - 1);
    QTest::newRow("whole") << onDevice << true << QString();
    // The log being written grows after the list was read: all it held then arrived.
    QTest::newRow("grown since the list") << onDevice + "more" << true << QString();
}

// The device's web interface may send a log without its length and close the connection
// early: only the size in the list tells such a cut log from a whole one.
void LogDownloadPresenterTest::lengthOfTheListDecidesWhetherALogArrivedWhole()
{
    QFETCH(QByteArray, sent);
    QFETCH(bool, whole);
    QFETCH(QString, error);
    const QString name = QStringLiteral("run-5s-20240102-030405.zrl");
    const QByteArray onDevice(300 * 1024, 'z');
    QVERIFY(QDir().mkpath(folderPath()));
    QVERIFY(writeRaw(folderPath(name), "earlier"));
    m_stub->setLogList(1, 2, {listed(name, onDevice)});
    m_stub->setLogFile(name, sent);
    // With the end of the connection as the end of the log, the network layer sees a cut transfer
    // as a normal one. The refusal therefore has to come from the comparison with the listed size.
    m_stub->setFraming(LogHttpStub::Framing::ConnectionClose);
    refresh();

    QSignalSpy finished(&*m_presenter, &LogDownloadPresenter::downloadFinished);
    QVERIFY(!m_presenter->startDownload(name).isEmpty());
    QVERIFY(finished.wait(WaitMs));
    QCOMPARE(finished.first().at(2).toBool(), whole);
    QCOMPARE(finished.first().at(3).toString(), error);
    // A whole log replaces the earlier copy, including the bytes added since the list was read; a
    // cut one leaves it untouched.
    QCOMPARE(readRaw(folderPath(name)), whole ? sent : QByteArray("earlier"));
    QCOMPARE(folderEntries(), QStringList{name});
}

void LogDownloadPresenterTest::unusableListedSizesNeedAnotherProofOfTheEnd_data()
{
    QTest::addColumn<QByteArray>("size"); // JSON text of the listed size; empty: no size
    QTest::addColumn<QByteArray>("onDevice"); // the list gives its hash
    QTest::addColumn<LogHttpStub::Framing>("framing");
    QTest::addColumn<bool>("cut"); // the connection closes after a third of the log
    QTest::addColumn<QString>("error"); // empty: any error of the network layer

    const QByteArray log(300 * 1024, 'z');
    const QString unchecked = QStringLiteral("The log may have arrived incomplete: the device sent it without its "
                                             "length and listed no size to check it against.");
    // The connection closes after a third of the log: 307200 / 3 = 102400 bytes.
    const QString incomplete = QStringLiteral("The log arrived incomplete: %1 of %2 bytes.")
                                   .arg(QLocale().toString(100 * 1024), QLocale().toString(300 * 1024));
    // The sizes are JSON text so that values no integer parameter could carry reach the parser.
    // 2^63 is one more than a qint64 holds, 2^50 fits but is still no usable size, and 307200.5
    // lies next to the real size but is not a whole number.
    const QList<std::pair<const char *, QByteArray>> unusable{
        {"2^63", "9223372036854775808"}, {"-1", "-1"},         {"0", "0"},
        {"null", "null"},                {"text", "\"big\""}, {"1e300", "1e300"},
        {"2^50", "1125899906842624"},    {"fraction", "307200.5"}, {"missing", ""},
    };
    const QList<std::pair<const char *, LogHttpStub::Framing>> framings{
        {"length", LogHttpStub::Framing::Length},
        {"chunks", LogHttpStub::Framing::Chunked},
        {"no length", LogHttpStub::Framing::ConnectionClose},
        {"length -1", LogHttpStub::Framing::NegativeLength},
    };
    // A cut announced by its framing may be reported by the network layer, in its words.
    for (const auto &[framingName, framing] : framings) {
        // These two framings give no usable length, so the network layer cannot notice a cut. The
        // presenter has to refuse it in its own words, which the table can then state exactly.
        const bool endUntold
            = framing == LogHttpStub::Framing::ConnectionClose || framing == LogHttpStub::Framing::NegativeLength;
        // 9 sizes with 4 framings, each whole and cut, make 72 rows; 4 more for each framing and
        // the single one at the end bring it to 89.
        for (const auto &[sizeName, size] : unusable) {
            // Whole, a log without its length is known whole by its hash alone.
            QTest::addRow("size %s, %s, whole", sizeName, framingName) << size << log << framing << false << QString();
            QTest::addRow("size %s, %s, cut", sizeName, framingName)
                << size << log << framing << true << (endUntold ? unchecked : QString());
        }
        QTest::addRow("honest size, %s, whole", framingName) << QByteArray("307200") << log << framing << false
                                                              << QString();
        QTest::addRow("honest size, %s, cut", framingName)
            << QByteArray("307200") << log << framing << true << (endUntold ? incomplete : QString());
        // 76800 is a quarter of the log, so the transfer passes the listed size without being cut.
        QTest::addRow("grown since the list, %s, whole", framingName) << QByteArray("76800") << log << framing
                                                                       << false << QString();
        // A listed 0 is right here. Nothing arrives, and the hash of empty contents in the list
        // confirms it.
        QTest::addRow("empty log, %s", framingName) << QByteArray("0") << QByteArray() << framing << false
                                                     << QString();
    }
    // Beyond the listed size of a log that grew, only the announced length tells the cut.
    QTest::newRow("grown since the list, length, cut") << QByteArray("76800") << log << LogHttpStub::Framing::Length
                                                       << true << QString();
}

// A size in the list that could not be a log's, or 0, which any download reaches, proves
// no download whole: the transfer's own end or the list's hash must, or the earlier copy
// stays.
void LogDownloadPresenterTest::unusableListedSizesNeedAnotherProofOfTheEnd()
{
    QFETCH(QByteArray, size);
    QFETCH(QByteArray, onDevice);
    QFETCH(LogHttpStub::Framing, framing);
    QFETCH(bool, cut);
    QFETCH(QString, error);
    const QString name = QStringLiteral("run-5s-20240102-030405.zrl");
    // The explicit length keeps the NUL in the middle, so the comparison at the end covers all 12
    // bytes of the earlier copy.
    const QByteArray earlier("earlier\0copy", 12);
    QVERIFY(QDir().mkpath(folderPath()));
    QVERIFY(writeRaw(folderPath(name), earlier));
    // The field is spliced in as raw text or left out altogether, which setLogList() with its
    // typed entries cannot express.
    const QByteArray sizeField = size.isEmpty() ? QByteArray() : ", \"size\": " + size;
    m_stub->setLogListBody(R"({"bytesUsed": 1, "bytesTotal": 2, "fileInfo": [{"name": ")" + name.toUtf8() + '"'
                           + sizeField + R"(, "xxhash": ")" + xxh64(onDevice).toLatin1() + "\"}]}");
    refresh();
    // An unusable size must not cost the log its row.
    QCOMPARE(m_presenter->availableLogsModel()->rowCount(), 1);
    m_stub->setLogFile(name, onDevice);
    m_stub->setFraming(framing);
    m_stub->setCutAfter(cut ? onDevice.size() / 3 : -1);

    QSignalSpy finished(&*m_presenter, &LogDownloadPresenter::downloadFinished);
    QVERIFY(!m_presenter->startDownload(name).isEmpty());
    QVERIFY(finished.wait(WaitMs));
    const QString reported = finished.first().at(3).toString();
    QCOMPARE(finished.first().at(2).toBool(), !cut);
    // For a cut that the network layer may report, the wording is not fixed, so it is enough that
    // there is some error text.
    if (!cut || !error.isEmpty())
        QCOMPARE(reported, error);
    else
        QVERIFY(!reported.isEmpty());
    QCOMPARE(readRaw(folderPath(name)), cut ? earlier : onDevice);
    QCOMPARE(folderEntries(), QStringList{name});
    // The list holds the hash of the full log, so after a cut the earlier copy does not match it
    // and the row reads NotSynced.
    QCOMPARE(statusOf(name), cut ? QStringLiteral("NotSynced") : QStringLiteral("Synced"));
}

void LogDownloadPresenterTest::cancelKeepsEarlierCopy()
{
    const QString name = QStringLiteral("a.zrl");
    QVERIFY(QDir().mkpath(folderPath()));
    QVERIFY(writeRaw(folderPath(name), "good"));
    m_stub->setLogList(1, 2, {listed(name, "good")});
    // The device's log differs from "good", so the check at the end would notice if any received
    // part had reached the file.
    m_stub->setLogFile(name, QByteArray(20000, 'n'));
    throttle();
    refresh();

    QSignalSpy progress(&*m_presenter, &LogDownloadPresenter::downloadProgress);
    QSignalSpy finished(&*m_presenter, &LogDownloadPresenter::downloadFinished);
    const QString id = m_presenter->startDownload(name);
    // Cancelling has to hit a transfer that has already delivered bytes, not one that is still
    // connecting.
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(1).toLongLong() > 0, WaitMs);
    m_presenter->cancelDownload(id);
    // The signal comes from within cancelDownload(): no event loop runs between the call and this
    // check. The row's id is gone at once as well, unlike after a success, where it stays for a
    // while.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first(), (QList<QVariant>{id, QUrl::fromLocalFile(folderPath(name)), false, "Cancelled"}));
    QCOMPARE(rowIdOf(name), QString());

    m_presenter->cancelDownload(id); // no longer running: nothing
    m_presenter->cancelDownload(QStringLiteral("unknown"));
    // Gives the aborted reply time to end; its own end must not produce a second finished signal.
    QTest::qWait(100);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(readRaw(folderPath(name)), QByteArray("good"));
    QCOMPARE(folderEntries(), QStringList{name});
}

void LogDownloadPresenterTest::slowSendReportsProgress()
{
    // 2000 bytes in pieces of 100 make 20 sends, enough for several progress signals.
    const QByteArray contents(2000, 's');
    m_stub->setLogFile(QStringLiteral("slow.zrl"), contents);
    throttle();
    QSignalSpy progress(&*m_presenter, &LogDownloadPresenter::downloadProgress);
    QSignalSpy finished(&*m_presenter, &LogDownloadPresenter::downloadFinished);
    m_presenter->startDownload(QStringLiteral("slow.zrl"));
    QVERIFY(finished.wait(WaitMs));
    QCOMPARE(finished.first().at(2).toBool(), true);
    // Qt reports progress at most every few tens of milliseconds.
    QVERIFY2(progress.size() >= 3, qPrintable(QString::number(progress.size())));
    // Starting at -1 lets a first report of 0 bytes pass. Equal values are allowed, falling ones
    // are not.
    qint64 previous = -1;
    for (const auto &step : progress) {
        QVERIFY(step.at(1).toLongLong() >= previous);
        previous = step.at(1).toLongLong();
    }
    QCOMPARE(readRaw(folderPath(QStringLiteral("slow.zrl"))), contents);
}

void LogDownloadPresenterTest::refreshDuringDownload()
{
    const QString name = QStringLiteral("a.zrl");
    const QByteArray contents(3000, 'r');
    m_stub->setLogList(1, 2, {listed(name, contents)});
    m_stub->setLogFile(name, contents);
    refresh();
    // Set after the first refresh, so that only the requests from here on are slowed.
    throttle();

    QSignalSpy progress(&*m_presenter, &LogDownloadPresenter::downloadProgress);
    QSignalSpy finished(&*m_presenter, &LogDownloadPresenter::downloadFinished);
    const QString id = m_presenter->startDownload(name);
    // Progress proves that the stub has received the download request. Otherwise that request
    // could arrive during refresh() and upset its count of one new request.
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), WaitMs);
    refresh();
    // The refresh builds new rows, so the id is lost and progress no longer shows in the list. The
    // transfer itself continues and keeps sending its signals.
    QCOMPARE(rowIdOf(name), QString());
    QCOMPARE(statusOf(name), QStringLiteral("NotDownloaded"));
    const qsizetype progressBefore = progress.size();

    QVERIFY(finished.wait(WaitMs));
    QCOMPARE(finished.first().at(2).toBool(), true);
    QVERIFY(progress.size() > progressBefore);
    // The row gets its status by name, so the finished download is recorded even in a row that
    // never had its id.
    QCOMPARE(statusOf(name), QStringLiteral("Synced"));
    QTest::qWait(2200); // the id's clearing finds no row with it
    QCOMPARE(rowIdOf(name), QString());
}

void LogDownloadPresenterTest::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("parent path") << "../escape.zrl";
    QTest::newRow("absolute") << "/tmp/escape.zrl";
    QTest::newRow("backslash") << "..\\escape.zrl";
    // The length of 6 covers the "a", the NUL and ".zrl"; without it the text would end at the NUL
    // and be a harmless "a".
    QTest::newRow("NUL") << QString::fromUtf8("a\0.zrl", 6);
}

void LogDownloadPresenterTest::refusedNames()
{
    QFETCH(QString, name);
    QSignalSpy finished(&*m_presenter, &LogDownloadPresenter::downloadFinished);
    // A refusal is reported twice: an empty return value and a finished signal sent before the
    // call returns. The signal carries an id of its own although none is returned, and an empty
    // URL since no target was formed.
    QCOMPARE(m_presenter->startDownload(name), QString());
    QCOMPARE(finished.size(), 1);
    QVERIFY(!finished.first().at(0).toString().isEmpty());
    QCOMPARE(finished.first().at(1).toUrl(), QUrl());
    QCOMPARE(finished.first().at(2).toBool(), false);
    QCOMPARE(finished.first().at(3).toString(), QStringLiteral("Invalid log name"));
    // Lets a request that was sent by mistake reach the stub before the list of requests is
    // checked.
    QTest::qWait(50);
    QVERIFY(m_stub->requests().isEmpty());
    QVERIFY(!QDir(folderPath()).exists());
}

// Goes through the failures before any request in the order the presenter meets them: no folder
// set, folder not creatable, file not openable. The later the failure, the more the signal
// carries: first neither id nor URL, then an id, finally the URL of the target too. takeFirst()
// empties the spy for the next step, so other fields are read before it.
void LogDownloadPresenterTest::startFailures()
{
    QSignalSpy finished(&*m_presenter, &LogDownloadPresenter::downloadFinished);

    m_presenter->set_localDownloadPath(QUrl());
    QCOMPARE(m_presenter->startDownload(QStringLiteral("a.zrl")), QString());
    QCOMPARE(finished.takeFirst(), (QList<QVariant>{QString(), QUrl(), false, "Local download path not set"}));

    // A regular file stands where a parent folder would be needed, so creating "file/sub" has to
    // fail.
    QVERIFY(writeRaw(m_dir->filePath(QStringLiteral("file")), "x"));
    m_presenter->set_localDownloadPath(QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("file/sub"))));
    QCOMPARE(m_presenter->startDownload(QStringLiteral("a.zrl")), QString());
    QVERIFY(!finished.first().at(0).toString().isEmpty());
    QCOMPARE(finished.first().at(1).toUrl(), QUrl());
    QCOMPARE(finished.takeFirst().at(3).toString(), QStringLiteral("Cannot create destination directory"));

    m_presenter->set_localDownloadPath(QUrl::fromLocalFile(folderPath()));
    // A folder with the log's name occupies the target, so it cannot be opened for writing.
    QVERIFY(QDir().mkpath(folderPath(QStringLiteral("a.zrl"))));
    QCOMPARE(m_presenter->startDownload(QStringLiteral("a.zrl")), QString());
    QCOMPARE(finished.first().at(1).toUrl(), QUrl::fromLocalFile(folderPath(QStringLiteral("a.zrl"))));
    QCOMPARE(finished.takeFirst().at(3).toString(), QStringLiteral("Unable to open destination file"));
    QTest::qWait(50);
    QVERIFY(m_stub->requests().isEmpty());
}

void LogDownloadPresenterTest::writeFailureAbortsAndKeepsEarlierCopy_data()
{
    QTest::addColumn<qint64>("logBytes");
    QTest::addColumn<qint64>("limitBytes"); // no file may grow beyond it
    QTest::addColumn<qint64>("chunkBytes"); // sent at a time, 0: flat out

    QTest::newRow("far beyond the limit") << qint64(4 * 1024 * 1024) << qint64(256 * 1024) << qint64(0);
    // Arriving in small pieces, the last bytes would wait in a buffer for the end, where
    // a failure to write them went unnoticed.
    QTest::newRow("just beyond the limit") << qint64(66036) << qint64(65536) << qint64(500);
}

void LogDownloadPresenterTest::writeFailureAbortsAndKeepsEarlierCopy()
{
    QFETCH(qint64, logBytes);
    QFETCH(qint64, limitBytes);
    QFETCH(qint64, chunkBytes);
    const QString name = QStringLiteral("big.zrl");
    QVERIFY(QDir().mkpath(folderPath()));
    QVERIFY(writeRaw(folderPath(name), "good"));
    // No list is loaded here, so a listed size cannot be the reason for the failure; the error has
    // to come from writing.
    m_stub->setSyntheticLogFile(name, logBytes);
    m_stub->setThrottle(chunkBytes, 1);
    QSignalSpy finished(&*m_presenter, &LogDownloadPresenter::downloadFinished);
    {
        // The limit lives in this block only, so it covers the download and not the checks that
        // follow.
        const FileSizeLimit limit{rlim_t(limitBytes)};
        if (!limit.isActive())
            QSKIP("the file size limit cannot be set here");
        QVERIFY(!m_presenter->startDownload(name).isEmpty());
        QVERIFY(finished.wait(WaitMs));
    }
    QCOMPARE(finished.first().at(2).toBool(), false);
    QCOMPARE(finished.first().at(3).toString(), QStringLiteral("Unable to write destination file"));
    // The failed write must not have touched the target, and the partly written data must be gone
    // from the folder.
    QCOMPARE(readRaw(folderPath(name)), QByteArray("good"));
    QCOMPARE(folderEntries(), QStringList{name});
}

void LogDownloadPresenterTest::commandsRefreshOnSuccess()
{
    m_stub->setLogList(1, 2, {});
    QSignalSpy requests(&*m_stub, &LogHttpStub::requestReceived);
    m_presenter->deleteLog(QStringLiteral("a.zrl"));
    m_presenter->deleteAllLogs();
    m_presenter->finishCurrentLog();
    // Three commands, each followed by one list request, make 6.
    QTRY_COMPARE_WITH_TIMEOUT(requests.size(), 6, WaitMs);
    QStringList targets;
    for (const auto &request : requests)
        targets.append(QString::fromLatin1(request.first().toByteArray()));
    // The first three requests are the commands, as all of them start before any answer can be
    // handled; the rest have to be list requests.
    QCOMPARE(targets.mid(3), (QStringList(3, QStringLiteral("/logs.json"))));
}

void LogDownloadPresenterTest::failedFinishCommandIsLogged()
{
    m_stub->setCommandStatus(500);
    QSignalSpy requests(&*m_stub, &LogHttpStub::requestReceived);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^logdownload: network error sending start command .+"));
    m_presenter->finishCurrentLog();
    m_presenter->deleteLog(QStringLiteral("a.zrl"));
    QTRY_COMPARE_WITH_TIMEOUT(requests.size(), 2, WaitMs);
    // Leaves time for a refresh that must not come: after a failed command the count stays at the
    // 2 commands.
    QTest::qWait(800);
    QCOMPARE(requests.size(), 2);
}

void LogDownloadPresenterTest::presenterEndDiscardsRunningDownloads()
{
    const QString name = QStringLiteral("a.zrl");
    QVERIFY(QDir().mkpath(folderPath()));
    QVERIFY(writeRaw(folderPath(name), "good"));
    m_stub->setLogFile(name, QByteArray(20000, 'n'));
    throttle();
    QSignalSpy progress(&*m_presenter, &LogDownloadPresenter::downloadProgress);
    QSignalSpy finished(&*m_presenter, &LogDownloadPresenter::downloadFinished);
    m_presenter->startDownload(name);
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(1).toLongLong() > 0, WaitMs);
    // Ends the presenter in the middle of the transfer. From here on only helpers that look at the
    // folder may be used, since statusOf() and rowIdOf() go through the presenter.
    m_presenter.reset();
    QTest::qWait(100);
    // A presenter that ends reports nothing, neither success nor cancellation, and takes its
    // partial file with it.
    QCOMPARE(finished.size(), 0);
    QCOMPARE(readRaw(folderPath(name)), QByteArray("good"));
    QCOMPARE(folderEntries(), QStringList{name});
}

QTEST_GUILESS_MAIN(LogDownloadPresenterTest)
#include "tst_logdownloadpresenter.moc"
