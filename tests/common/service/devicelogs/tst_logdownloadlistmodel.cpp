// The list of device logs: names split into prefix, duration and local start in the
// process's time zone (the test runs once per zone), and the row operations.

#include "service/devicelogs/logdownloadlistmodel.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// Fills a list model with hand-made rows and checks what it reports through its roles and which
// change signals it sends. Rows are addressed by name for the sync status and for assigning a
// download id; from then on progress and clearing find the row by that id. Names of the expected
// pattern are also split into prefix, duration and a start time converted from UTC to the zone in
// TZ, so the name table has rows per zone. Most tests with row operations watch dataChanged, since
// views depend on its rows and roles.
LogFileEntry entry(const QString &name, const QString &id = {})
{
    LogFileEntry row;
    row.name = name;
    row.syncStatus = QStringLiteral("NotDownloaded");
    row.downloadId = id;
    return row;
}

// Goes through index() and data() as a view would, so a row out of range gives an invalid index
// and not an access past the list.
QVariant value(const LogDownloadListModel &model, int row, LogDownloadListModel::Role role)
{
    return model.data(model.index(row), role);
}

} // namespace

class LogDownloadListModelTest : public QObject
{
    Q_OBJECT

private slots:
    void rolesAndBounds();
    void namesInTheLocalZone_data();
    void namesInTheLocalZone();
    void rowOperationsReachTheFirstMatch();
    void statusesOfManyNamesInOnePass();
    void progress_data();
    void progress();
    void clearingTheIdKeepsTheCounters();
};

void LogDownloadListModelTest::rolesAndBounds()
{
    LogDownloadListModel model;
    // The tester listens to the model from here on and reports broken model rules, such as wrong
    // row counts or signals, as failures of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QHash<int, QByteArray> roles = model.roleNames();
    // The roles run without a gap from 257 (Qt::UserRole + 1) to 268, which makes 12. The numbers
    // are spelled out because the signal checks further down compare against them.
    QCOMPARE(roles.size(), 12);
    QCOMPARE(roles.value(257), QByteArray("name"));
    QCOMPARE(roles.value(263), QByteArray("logDate"));
    QCOMPARE(roles.value(268), QByteArray("total"));

    LogFileEntry row = entry(QStringLiteral("a.zrl"));
    // A size beyond 32 bits shows that it is not narrowed on its way to the role.
    row.size = 1234567890123;
    QList<LogFileEntry> rows(5, row);
    model.setLogs(rows);
    QCOMPARE(model.rowCount(), 5);
    // The rows of a flat list have no children, so any valid parent has to give 0.
    QCOMPARE(model.rowCount(model.index(0)), 0);
    QCOMPARE(value(model, 4, LogDownloadListModel::SizeRole), QVariant(qlonglong(1234567890123)));
    QCOMPARE(value(model, 4, LogDownloadListModel::SyncStatusRole), QVariant(QStringLiteral("NotDownloaded")));
    // Three ways to ask for nothing: a row past the end, a standard role the model does not serve,
    // and the number after its last role.
    QVERIFY(!model.data(model.index(5), LogDownloadListModel::NameRole).isValid());
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(0), LogDownloadListModel::TotalRole + 1).isValid());
}

void LogDownloadListModelTest::namesInTheLocalZone_data()
{
    QTest::addColumn<QString>("zone"); // as in TZ; "*" for every zone
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("extra");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");

    // In POSIX TZ strings the sign counts westward, so "<+10>-10" is ten hours ahead of UTC and
    // "<-05>5" five hours behind. The test compares these texts with TZ literally, so the runs
    // must set exactly these.
    const QString utc = QStringLiteral("UTC0");
    const QString east = QStringLiteral("<+10>-10");
    const QString west = QStringLiteral("<-05>5");
    const QString run = QStringLiteral("run-125s-20240102-030405.zrl");
    // The name holds 03:04:05 in UTC. Ten hours ahead that is 13:04 on the same day; five hours
    // behind it is 22:04 of the day before, so the date has to be converted along with the time.
    QTest::newRow("utc") << utc << run << true << "run" << 125 << "3:04AM" << "Tue 2nd January 2024";
    QTest::newRow("utc+10") << east << run << true << "run" << 125 << "1:04PM" << "Tue 2nd January 2024";
    QTest::newRow("utc-5, day before") << west << run << true << "run" << 125 << "10:04PM" << "Mon 1st January 2024";
    // The prefix may itself contain dashes: duration and date are taken from the end of the name,
    // leaving "a-b".
    const QString dashes = QStringLiteral("a-b-7s-20241111-120000.zrl");
    // 11 and 13 take "th" although 1 and 3 take "st" and "rd"; 21, 22, 23 and 31 in the rows below
    // follow their last digit.
    QTest::newRow("11th") << utc << dashes << true << "a-b" << 7 << "12:00PM" << "Mon 11th November 2024";
    QTest::newRow("11th, evening east") << east << dashes << true << "a-b" << 7 << "10:00PM" << "Mon 11th November 2024";
    QTest::newRow("21st, midnight") << utc << "x-1s-20240121-000000.zrl" << true << "x" << 1 << "12:00AM"
                                    << "Sun 21st January 2024";
    QTest::newRow("22nd") << utc << "x-1s-20240122-000000.zrl" << true << "x" << 1 << "12:00AM"
                          << "Mon 22nd January 2024";
    QTest::newRow("23rd") << utc << "x-1s-20240123-130000.zrl" << true << "x" << 1 << "1:00PM"
                          << "Tue 23rd January 2024";
    QTest::newRow("13th") << utc << "x-1s-20240113-000000.zrl" << true << "x" << 1 << "12:00AM"
                          << "Sat 13th January 2024";
    // 01:00 UTC on 1 February is 20:00 on 31 January in the west, so the month changes too.
    QTest::newRow("31st west") << west << "x-1s-20240201-010000.zrl" << true << "x" << 1 << "8:00PM"
                               << "Wed 31st January 2024";
    // The three names from here do not fit the pattern, so no extra information is offered and
    // each derived role is empty or 0.
    QTest::newRow("capital extension") << "*" << "run-125s-20240102-030405.ZRL" << false << "" << 0 << "" << "";
    QTest::newRow("no s after duration") << "*" << "run-125-20240102-030405.zrl" << false << "" << 0 << "" << "";
    QTest::newRow("plain name") << "*" << "notes.txt" << false << "" << 0 << "" << "";
    // The digits fit the pattern but form no real date or time. Prefix and duration remain
    // available while time and date stay empty.
    QTest::newRow("month 13") << "*" << "run-9s-20241302-030405.zrl" << true << "run" << 9 << "" << "";
    QTest::newRow("hour 25") << "*" << "run-9s-20240102-250405.zrl" << true << "run" << 9 << "" << "";
    QTest::newRow("30th February") << "*" << "run-9s-20240230-030405.zrl" << true << "run" << 9 << "" << "";
    // 99999999999 exceeds the largest int, 2147483647, and gives a duration of 0 without spoiling
    // the other parts.
    QTest::newRow("duration beyond int") << "*" << "run-99999999999s-20240102-030405.zrl" << true << "run" << 0
                                         << "3:04AM" << "Tue 2nd January 2024";
}

void LogDownloadListModelTest::namesInTheLocalZone()
{
    QFETCH(QString, zone);
    QFETCH(QString, name);
    const QString processZone = qEnvironmentVariable("TZ");
    // A row for another zone is skipped, not failed; it counts in the run whose TZ matches.
    if (zone != u"*" && zone != processZone)
        QSKIP("checked in the run for its time zone");

    LogDownloadListModel model;
    model.setLogs({entry(name)});
    QTEST(value(model, 0, LogDownloadListModel::ExtraLogInfoAvailableRole).toBool(), "extra");
    QTEST(value(model, 0, LogDownloadListModel::LogPrefixRole).toString(), "prefix");
    QTEST(value(model, 0, LogDownloadListModel::LogDurationRole).toInt(), "duration");
    if (zone == u"*" && processZone != u"UTC0")
        return; // times of zone-free rows are written for UTC
    QTEST(value(model, 0, LogDownloadListModel::LogTimeRole).toString(), "time");
    QTEST(value(model, 0, LogDownloadListModel::LogDateRole).toString(), "date");
}

void LogDownloadListModelTest::rowOperationsReachTheFirstMatch()
{
    LogDownloadListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Rows 0 and 2 share a name, so every change below has to land on row 0 alone.
    model.setLogs({entry(QStringLiteral("a")), entry(QStringLiteral("b")), entry(QStringLiteral("a"))});
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    // The order matters: the id has to be assigned before progress can find the row by it, and
    // clearing comes last because it removes that key.
    model.updateSyncStatus(QStringLiteral("a"), QStringLiteral("Synced"));
    model.setDownloadId(QStringLiteral("a"), QStringLiteral("id-1"));
    model.updateProgress(QStringLiteral("id-1"), 5, 10);
    model.clearDownloadId(QStringLiteral("id-1"));
    QCOMPARE(changes.size(), 4);
    for (const auto &change : changes) {
        QCOMPARE(change.at(0).toModelIndex(), model.index(0));
        QCOMPARE(change.at(1).toModelIndex(), model.index(0));
    }
    using Roles = QList<int>;
    // The roles show what each call touches: the status alone, the id with its three counters, the
    // counters alone, and the id alone.
    QCOMPARE(changes.at(0).at(2).value<Roles>(), Roles{259});
    QCOMPARE(changes.at(1).at(2).value<Roles>(), (Roles{265, 266, 267, 268}));
    QCOMPARE(changes.at(2).at(2).value<Roles>(), (Roles{266, 267, 268}));
    QCOMPARE(changes.at(3).at(2).value<Roles>(), Roles{265});
    QCOMPARE(model.logEntries().at(2).syncStatus, QStringLiteral("NotDownloaded"));

    // Without a match nothing changes and nothing is said.
    model.updateSyncStatus(QStringLiteral("A"), QStringLiteral("Synced"));
    model.updateProgress(QStringLiteral("id-unknown"), 1, 2);
    // Each row has an empty id by now, so an empty key must count as no match; otherwise row 0
    // would be changed.
    model.clearDownloadId(QString());
    model.updateProgress(QString(), 1, 2);
    QCOMPARE(changes.size(), 4);

    // Unchanged values are still announced.
    model.updateSyncStatus(QStringLiteral("b"), QStringLiteral("NotDownloaded"));
    QCOMPARE(changes.size(), 5);
    QCOMPARE(changes.last().at(0).toModelIndex(), model.index(1));
}

void LogDownloadListModelTest::statusesOfManyNamesInOnePass()
{
    LogDownloadListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setLogs({entry(QStringLiteral("x")), entry(QStringLiteral("a")), entry(QStringLiteral("b")),
                   entry(QStringLiteral("a")), entry(QStringLiteral("c")), entry(QStringLiteral("y"))});
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    // "a" stands in rows 1 and 3 and "c" in row 4, so rows 1 and 4 are touched and the unlisted
    // name is passed over. "c" gets the status it already has.
    model.updateSyncStatuses({{QStringLiteral("a"), QStringLiteral("Synced")},
                              {QStringLiteral("c"), QStringLiteral("NotDownloaded")},
                              {QStringLiteral("unlisted"), QStringLiteral("Error")}});
    QStringList statuses;
    for (const LogFileEntry &row : model.logEntries())
        statuses.append(row.syncStatus);
    QCOMPARE(statuses, (QStringList{"NotDownloaded", "Synced", "NotDownloaded", "NotDownloaded", "NotDownloaded",
                                    "NotDownloaded"}));
    // One change for each name's first row, unchanged values included.
    QCOMPARE(changes.size(), 2);
    // The changes have to arrive in row order, each covering a single row and the status role
    // only.
    for (const auto &[change, row] : {std::pair(changes.at(0), 1), std::pair(changes.at(1), 4)}) {
        QCOMPARE(change.at(0).toModelIndex(), model.index(row));
        QCOMPARE(change.at(1).toModelIndex(), model.index(row));
        QCOMPARE(change.at(2).value<QList<int>>(), QList<int>{259});
    }

    model.updateSyncStatuses({{QStringLiteral("unlisted"), QStringLiteral("Synced")}});
    model.updateSyncStatuses({});
    QCOMPARE(changes.size(), 2);
}

void LogDownloadListModelTest::progress_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<double>("expected");
    QTest::newRow("half") << qint64(50) << qint64(100) << 0.5;
    // A total of 0 must not be divided by, and Qt reports -1 when the length is unknown; both give
    // a progress of 0.
    QTest::newRow("total zero") << qint64(50) << qint64(0) << 0.0;
    QTest::newRow("total unknown") << qint64(50) << qint64(-1) << 0.0;
}

void LogDownloadListModelTest::progress()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    LogDownloadListModel model;
    model.setLogs({entry(QStringLiteral("a"), QStringLiteral("id"))});
    model.updateProgress(QStringLiteral("id"), received, total);
    QTEST(value(model, 0, LogDownloadListModel::ProgressRole).toDouble(), "expected");
    // The counters keep what was passed in, even a total of -1; only the fraction is guarded.
    QCOMPARE(value(model, 0, LogDownloadListModel::ReceivedRole).toLongLong(), received);
    QCOMPARE(value(model, 0, LogDownloadListModel::TotalRole).toLongLong(), total);
}

void LogDownloadListModelTest::clearingTheIdKeepsTheCounters()
{
    LogDownloadListModel model;
    model.setLogs({entry(QStringLiteral("a"))});
    model.setDownloadId(QStringLiteral("a"), QStringLiteral("id"));
    model.updateProgress(QStringLiteral("id"), 30, 40);
    model.clearDownloadId(QStringLiteral("id"));
    QCOMPARE(value(model, 0, LogDownloadListModel::DownloadIdRole).toString(), QString());
    // 30 / 40 = 0.75 survives the clearing, so a finished row can go on showing how far it got.
    QCOMPARE(value(model, 0, LogDownloadListModel::ProgressRole).toDouble(), 0.75);
    QCOMPARE(value(model, 0, LogDownloadListModel::ReceivedRole).toLongLong(), 30);

    // A new id starts a new download, so the counters of the previous one go back to 0.
    model.setDownloadId(QStringLiteral("a"), QStringLiteral("next"));
    QCOMPARE(value(model, 0, LogDownloadListModel::ProgressRole).toDouble(), 0.0);
    QCOMPARE(value(model, 0, LogDownloadListModel::TotalRole).toLongLong(), 0);
}

QTEST_GUILESS_MAIN(LogDownloadListModelTest)
#include "tst_logdownloadlistmodel.moc"
