/*
 * Runs the same oversized write in a child process, once after prepareFileWrites() and once
 * without it. The child's end tells the outcome: a success when the write came up short with the
 * expected error text, or death by SIGXFSZ.
 */
#include "platform/filewrites.h"
#include "sizelimitedchild.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <csignal>

// A write past the file-size limit: left to the system it ends the process; prepared, it
// fails with words for the user.
class FileWritesTest : public QObject
{
    Q_OBJECT

private slots:
    void writeBeyondTheSizeLimit_data();
    void writeBeyondTheSizeLimit();
};

void FileWritesTest::writeBeyondTheSizeLimit_data()
{
    QTest::addColumn<bool>("prepared");
    QTest::newRow("prepared") << true;
    QTest::newRow("left to the system") << false;
}

void FileWritesTest::writeBeyondTheSizeLimit()
{
    QFETCH(bool, prepared);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("big.bin")));

    const vardix::testfiles::ChildEnd end = vardix::testfiles::runUnderFileSizeLimit(4096, [&] {
        if (prepared)
            vardix::prepareFileWrites();
        // Twice the limit of 4096, so the bytes cannot all fit. Unbuffered, the failure shows in
        // write() itself and not in a later flush.
        const QByteArray bytes(8192, 'x');
        return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) < bytes.size()
               && vardix::lastFileErrorText() == QStringLiteral("File too large");
    });

    if (prepared) {
        QVERIFY2(end.succeeded(), qPrintable(end.describe()));
    } else {
        // The signal ends the child inside write(), so the lambda's result is never reached.
        QVERIFY(!end.exited);
        QCOMPARE(end.statusOrSignal, SIGXFSZ);
    }
}

QTEST_GUILESS_MAIN(FileWritesTest)
#include "tst_filewrites_linux.moc"
