/*
 * Checks how the application's log file is opened: rotated when too large, otherwise kept, and
 * left closed when its folder cannot be used. All of this happens in the constructor, so the tests
 * prepare files first, construct the log and then look at the disk. Each test and each data row
 * gets a temporary folder of its own, and sizes stand in for content in the rotation cases.
 */
#include "service/shell/applogfile.h"

#include <QtTest/QtTest>

namespace {

// No real file has this size, so a missing file stays distinct from an empty one, which has size
// 0.
constexpr qint64 Absent = -1;

// Sparse files make the 32 MiB cases cheap.
void createFile(const QString &path, qint64 size)
{
    if (size == Absent)
        return;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

// Takes a path to its size, or to Absent if nothing is there, so that one comparison covers both
// existence and size.
qint64 sizeOf(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : Absent;
}

} // namespace

class TestAppLogFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row. emplace() destroys the folder used before, which
    // deletes it from disk, so no log is carried over.
    void init()
    {
        m_folder.emplace();
        QVERIFY(m_folder->isValid());
    }

    void rotation_data()
    {
        QTest::addColumn<qint64>("logSize");
        QTest::addColumn<qint64>("oldLogSize");
        QTest::addColumn<qint64>("expectedLogSize");
        QTest::addColumn<qint64>("expectedOldLogSize");

        const qint64 limit = AppLogFile::RotationThreshold;
        // 32 * 1024 * 1024 = 33554432 bytes, written out so that a change of the threshold is
        // noticed.
        QCOMPARE(limit, qint64(33554432));

        QTest::newRow("first run creates an empty log") << Absent << Absent << qint64(0) << Absent;
        QTest::newRow("small log is kept") << qint64(100) << Absent << qint64(100) << Absent;
        // Only a size above the limit rotates: 33554432 bytes stay, while 33554433 in the next row
        // are moved.
        QTest::newRow("log at the limit is kept") << limit << qint64(7) << limit << qint64(7);
        QTest::newRow("log over the limit becomes the old log") << limit + 1 << Absent << qint64(0) << limit + 1;
        // Only one old log is kept: the 7 bytes are gone and the file just over the limit takes
        // their place.
        QTest::newRow("log over the limit replaces the old log") << limit + 1 << qint64(7) << qint64(0) << limit + 1;
    }

    void rotation()
    {
        QFETCH(qint64, logSize);
        QFETCH(qint64, oldLogSize);
        QFETCH(qint64, expectedLogSize);
        QFETCH(qint64, expectedOldLogSize);

        const QDir folder(m_folder->path());
        const QString logPath = folder.filePath(QStringLiteral("app.log"));
        const QString oldLogPath = folder.filePath(QStringLiteral("app.log.old"));
        createFile(logPath, logSize);
        createFile(oldLogPath, oldLogSize);

        const AppLogFile log(folder);

        QVERIFY(log.isOpen());
        QCOMPARE(sizeOf(logPath), expectedLogSize);
        QCOMPARE(sizeOf(oldLogPath), expectedOldLogSize);
    }

    void keepsTheContentOfAnEarlierRun()
    {
        const QDir folder(m_folder->path());
        const QString logPath = folder.filePath(QStringLiteral("app.log"));
        {
            // The block ends the file's life before the log opens, so its text is closed and on
            // disk by then.
            QFile earlier(logPath);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier run\n");
        }

        AppLogFile log(folder);
        QVERIFY(log.isOpen());
        log.close();
        QVERIFY(!log.isOpen());

        QFile file(logPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The earlier text is still there after opening and closing, so opening does not truncate
        // a log under the limit.
        QCOMPARE(file.readAll(), QByteArray("earlier run\n"));
    }

    void unusableFolderLeavesTheLogClosed_data()
    {
        QTest::addColumn<bool>("blockedByFile");
        QTest::newRow("folder missing") << false;
        QTest::newRow("folder is a plain file") << true;
    }

    void unusableFolderLeavesTheLogClosed()
    {
        QFETCH(bool, blockedByFile);
        const QString path = QDir(m_folder->path()).filePath(QStringLiteral("Quillarc"));
        if (blockedByFile)
            createFile(path, 3);

        // Braces are needed here: with round ones the line would declare a function taking a QDir
        // instead of making a log.
        const AppLogFile log{QDir(path)};

        QVERIFY(!log.isOpen());
        // The log neither creates the missing folder nor touches the 3-byte file that stands in
        // its place.
        QCOMPARE(sizeOf(path), blockedByFile ? qint64(3) : Absent);
    }

private:
    std::optional<QTemporaryDir> m_folder;
};

QTEST_GUILESS_MAIN(TestAppLogFile)
#include "tst_applogfile.moc"
