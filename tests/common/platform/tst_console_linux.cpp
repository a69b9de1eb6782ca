#include "platform/console.h"

#include <QtCore/QTemporaryFile>
#include <QtTest/QTest>

#include <cstdio>

#include <unistd.h>

// What the console remembers is fixed for the whole process, so the one case this
// process can show is a start without standard output but with standard error.
class ConsoleTest : public QObject
{
    Q_OBJECT

private slots:
    void streamMissingAtStartStaysSilentAndKeepsItsNumber();
};

void ConsoleTest::streamMissingAtStartStaysSilentAndKeepsItsNumber()
{
    std::fflush(stdout);
    const int testOutput = ::dup(STDOUT_FILENO);
    QVERIFY(testOutput != -1);
    ::close(STDOUT_FILENO);

    vardix::prepareConsole();
    QTemporaryFile laterFile;
    const bool laterFileOpened = laterFile.open();
    const bool printedToOutput = vardix::printToStdout("%s", "lost");

    // Restores the test's own output before anything is checked, so failures are seen.
    ::dup2(testOutput, STDOUT_FILENO);
    ::close(testOutput);

    QVERIFY(laterFileOpened);
    QVERIFY(laterFile.handle() != STDOUT_FILENO);
    QVERIFY(!printedToOutput);
    QCOMPARE(laterFile.size(), qint64(0));
    QVERIFY(vardix::printToStderr("%s", ""));
}

QTEST_GUILESS_MAIN(ConsoleTest)
#include "tst_console_linux.moc"
