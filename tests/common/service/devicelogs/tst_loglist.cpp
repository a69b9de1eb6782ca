// The device's list of logs as it arrives, foreign and damaged bodies included, and the
// names that may become local file names.

#include "service/devicelogs/loglist.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

using vardix::devicelogs::LogList;

// Qt Test calls the slot ending in _data first and then its namesake once per row, so the two
// names must stay in step. The parser is called directly on bytes in memory.
class LogListTest : public QObject
{
    Q_OBJECT

private slots:
    void readsRowsAndStorage();
    void fieldsOfOtherTypes_data();
    void fieldsOfOtherTypes();
    void documentThatIsNoObjectListsNothing_data();
    void documentThatIsNoObjectListsNothing();
    void damagedBodyIsAnError();
    void longListIsCut_data();
    void longListIsCut();
    void safeNames_data();
    void safeNames();
};

// Of the five elements only the two objects become rows, in their order; 7, "text" and null are
// skipped without failing the list. The extra keys "other" and "x" do no harm.
void LogListTest::readsRowsAndStorage()
{
    QString error;
    const auto list = vardix::devicelogs::parseLogList(
        R"({"bytesUsed": 2048, "bytesTotal": 1099511627776, "other": 1,
            "fileInfo": [{"name": "a-1s-20240102-030405.zrl", "size": 10, "xxhash": "ef46db3751d8e999", "x": 0},
                         7, "text", null,
                         {"name": "b.zrl"}]})",
        error);
    QVERIFY(list);
    QVERIFY(list->isObject);
    QCOMPARE(list->bytesUsed, 2048);
    // 2^40 does not fit 32 bits, so the storage figures must be held in 64.
    QCOMPARE(list->bytesTotal, 1099511627776);
    QCOMPARE(list->rows.size(), 2);
    QCOMPARE(list->rows.at(0).name, QStringLiteral("a-1s-20240102-030405.zrl"));
    QCOMPARE(list->rows.at(0).size, 10);
    QCOMPARE(list->rows.at(0).xxhash, QStringLiteral("ef46db3751d8e999"));
    // A missing size is unknown, not 0, because 0 is a size a log may really have.
    QCOMPARE(list->rows.at(1).size, UnknownLogSize);
    // The body carries no download state, so every row must leave the parser with these starting
    // values.
    for (const LogFileEntry &row : list->rows) {
        QCOMPARE(row.syncStatus, QStringLiteral("NotDownloaded"));
        QVERIFY(row.downloadId.isEmpty());
        QCOMPARE(row.progress, 0.0);
    }
}

void LogListTest::fieldsOfOtherTypes_data()
{
    QTest::addColumn<QByteArray>("size"); // JSON text of "size" and "bytesUsed"
    QTest::addColumn<qint64>("expected"); // of "bytesUsed"
    QTest::addColumn<qint64>("expectedSize"); // of the log's "size", which must be a log's
    constexpr qint64 unknown = UnknownLogSize;
    const qint64 largest = vardix::devicelogs::MaxPlausibleLogBytes;
    // A value streamed into a row must have exactly its column's type, hence the qint64 casts; a
    // plain int would trip an assertion in Qt Test.
    QTest::newRow("integer") << QByteArray("42") << qint64(42) << qint64(42);
    QTest::newRow("zero") << QByteArray("0") << qint64(0) << qint64(0);
    QTest::newRow("largest log") << QByteArray::number(largest) << largest << largest;
    // The ceiling holds for a log's size only: the same number is kept as bytesUsed and turned
    // into unknown as size.
    QTest::newRow("beyond any log") << QByteArray::number(largest + 1) << largest + 1 << unknown;
    QTest::newRow("negative") << QByteArray("-1") << qint64(-1) << unknown;
    // bytesUsed is rounded, 41.6 to 42, whereas a size has to be a whole number.
    QTest::newRow("fraction") << QByteArray("41.6") << qint64(42) << unknown;
    QTest::newRow("numeric text") << QByteArray("\"17\"") << qint64(17) << qint64(17);
    QTest::newRow("negative text") << QByteArray("\"-17\"") << qint64(-17) << unknown;
    QTest::newRow("text beyond 64 bits") << QByteArray("\"9223372036854775808\"") << qint64(0) << unknown;
    QTest::newRow("other text") << QByteArray("\"big\"") << qint64(0) << unknown;
    QTest::newRow("true") << QByteArray("true") << qint64(1) << unknown;
    QTest::newRow("null") << QByteArray("null") << qint64(0) << unknown;
    QTest::newRow("object") << QByteArray("{}") << qint64(0) << unknown;
    QTest::newRow("2^63") << QByteArray("9223372036854775808") << qint64(0) << unknown;
    QTest::newRow("beyond 64 bits") << QByteArray("1e300") << qint64(0) << unknown;
    QTest::newRow("far below") << QByteArray("-1e300") << qint64(0) << unknown;
    // As a double, 2^63 - 1 would round up to 2^63 and be the same number as in the "2^63" row,
    // which expects 0. Telling the two apart requires reading integers without a detour through
    // double.
    QTest::newRow("largest integer") << QByteArray("9223372036854775807") << std::numeric_limits<qint64>::max()
                                     << unknown;
}

void LogListTest::fieldsOfOtherTypes()
{
    QFETCH(QByteArray, size);
    QFETCH(qint64, expected);
    QFETCH(qint64, expectedSize);
    QString error;
    // The row's text goes in unquoted, so a row that means a JSON string brings its own quotes.
    // The numbers given as name and xxhash come out as empty strings, and the entry still takes a
    // row.
    const auto list = vardix::devicelogs::parseLogList(
        "{\"bytesUsed\": " + size + ", \"fileInfo\": [{\"name\": 5, \"size\": " + size + ", \"xxhash\": 1}]}", error);
    QVERIFY(list);
    QCOMPARE(list->bytesUsed, expected);
    QCOMPARE(list->rows.size(), 1);
    QCOMPARE(list->rows.first().size, expectedSize);
    QCOMPARE(list->rows.first().name, QString());
    QCOMPARE(list->rows.first().xxhash, QString());
}

void LogListTest::documentThatIsNoObjectListsNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("array") << QByteArray(R"([{"name": "a"}])");
    QTest::newRow("fileInfo not an array") << QByteArray(R"({"fileInfo": {"name": "a"}})");
}

void LogListTest::documentThatIsNoObjectListsNothing()
{
    QFETCH(QByteArray, body);
    QString error;
    const auto list = vardix::devicelogs::parseLogList(body, error);
    // Valid JSON of the wrong shape is no error: it yields an empty list, and isObject tells an
    // array from an object whose fileInfo is unusable.
    QVERIFY(list);
    QVERIFY(list->rows.isEmpty());
    QCOMPARE(list->isObject, body.startsWith('{'));
}

void LogListTest::damagedBodyIsAnError()
{
    for (const QByteArray &body : {QByteArray("{\"fileInfo\": ["), QByteArray(), QByteArray("<html>404</html>")}) {
        // A fresh string for each body, so that a message left by the previous one cannot satisfy
        // the check.
        QString error;
        QVERIFY(!vardix::devicelogs::parseLogList(body, error));
        QVERIFY(!error.isEmpty());
    }
}

void LogListTest::longListIsCut_data()
{
    QTest::addColumn<qsizetype>("listed");
    QTest::addColumn<bool>("cut");
    QTest::newRow("at the limit") << vardix::devicelogs::MaxListedLogs << false;
    QTest::newRow("one more") << vardix::devicelogs::MaxListedLogs + 1 << true;
    QTest::newRow("five times as many") << 5 * vardix::devicelogs::MaxListedLogs << true;
}

void LogListTest::longListIsCut()
{
    QFETCH(qsizetype, listed);
    QFETCH(bool, cut);
    // Elements that are no objects take no row and do not count.
    QByteArray body = R"({"fileInfo": [1, "x")";
    for (qsizetype i = 0; i < listed; ++i)
        body += ", {\"name\": \"n" + QByteArray::number(i) + "\"}";
    body += "]}";
    const QRegularExpression warning(QStringLiteral("^logdownload: logs.json lists more than 10000 logs"));
    // Either expectation has to be set before parsing. An ignored message that never comes fails
    // the test too, so both the presence and the absence of the warning are checked.
    if (cut)
        QTest::ignoreMessage(QtWarningMsg, warning);
    else
        QTest::failOnWarning(warning);
    QString error;
    const auto list = vardix::devicelogs::parseLogList(body, error);
    QVERIFY(list);
    QCOMPARE(list->rows.size(), std::min(listed, vardix::devicelogs::MaxListedLogs));
    QCOMPARE(list->rows.first().name, QStringLiteral("n0"));
    // Names carry their index, so this shows that the front of the list is kept: a list cut to
    // 10000 rows would end in n9999.
    QCOMPARE(list->rows.last().name, QStringLiteral("n%1").arg(list->rows.size() - 1));
}

void LogListTest::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("log") << "run-125s-20240102-030405.zrl" << true;
    QTest::newRow("spaces and dots") << "a b..zrl" << true;
    // Only the whole names "." and ".." are refused; dots as part of a longer name are fine.
    QTest::newRow("dots inside") << "..a" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("slash") << "logs/a.zrl" << false;
    QTest::newRow("leading slash") << "/etc/passwd" << false;
    // Expected on every platform, even where a backslash is an ordinary character in file names.
    QTest::newRow("backslash") << "..\\a.zrl" << false;
    // The length is given because the literal would otherwise end at the NUL and test just "a".
    QTest::newRow("NUL") << QString::fromUtf8("a\0b", 3) << false;
}

void LogListTest::safeNames()
{
    QFETCH(QString, name);
    QTEST(vardix::devicelogs::isSafeLogName(name), "safe");
}

QTEST_GUILESS_MAIN(LogListTest)
#include "tst_loglist.moc"
