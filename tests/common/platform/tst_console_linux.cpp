#include "platform/console.h"

#include <QtCore/QTemporaryFile>
#include <QtTest/QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <unistd.h>

// What the console remembers is fixed for the whole process, so the one case this
// process can show is a start without standard output but with standard error.
class ConsoleTest : public QObject
{
    Q_OBJECT

private slots:
    void streamMissingAtStartStaysSilentAndKeepsItsNumber();
    void readerThatHasGoneFailsTheWriteOnly();
    void anyWriteToAReaderThatHasGoneFailsOnly();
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

// A pipe whose reader has gone would raise SIGPIPE and end the process; the text is lost
// and the write reports it, nothing more.
void ConsoleTest::readerThatHasGoneFailsTheWriteOnly()
{
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    ::close(ends[0]);
    std::fflush(stderr);
    const int testError = ::dup(STDERR_FILENO);
    QVERIFY(testError != -1);
    ::dup2(ends[1], STDERR_FILENO);
    ::close(ends[1]);

    const bool printed = vardix::printToStderr("%s", "nobody reads this\n");
    sigset_t pending;
    sigpending(&pending);
    const bool sigpipeLeftPending = sigismember(&pending, SIGPIPE) == 1;

    std::clearerr(stderr);
    ::dup2(testError, STDERR_FILENO);
    ::close(testError);

    QVERIFY(!printed);
    QVERIFY(!sigpipeLeftPending);
}

// Not only the console's own texts: every write, such as the framework's messages to standard
// error once Ctrl+C has ended the reader of the pipe the program writes them to.
void ConsoleTest::anyWriteToAReaderThatHasGoneFailsOnly()
{
    vardix::prepareConsole();
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    ::close(ends[0]);

    errno = 0;
    const ssize_t written = ::write(ends[1], "x", 1);
    const int error = errno;
    ::close(ends[1]);

    QCOMPARE(written, ssize_t(-1));
    QCOMPARE(error, EPIPE);
}

QTEST_GUILESS_MAIN(ConsoleTest)
#include "tst_console_linux.moc"
