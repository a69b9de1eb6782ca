// The system's request to end, SIGTERM, reaches the program from its event loop, once
// for every request, instead of ending it; the handling before is back once the
// requests are no longer taken.

#include "platform/terminationrequests.h"
#include "waitceiling.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <csignal>

#include <unistd.h>

class TstTerminationRequests : public QObject
{
    Q_OBJECT

private slots:
    void everyRequestIsToldInsteadOfEndingTheProgram();
    void theEarlierHandlingIsBackAfterwards();
};

void TstTerminationRequests::everyRequestIsToldInsteadOfEndingTheProgram()
{
    TerminationRequests requests;
    QSignalSpy told(&requests, &TerminationRequests::requested);
    for (int request = 1; request <= 2; ++request) {
        QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), request, vardix::testwait::ceilingMs);
    }
}

void TstTerminationRequests::theEarlierHandlingIsBackAfterwards()
{
    struct sigaction ignoring = {};
    ignoring.sa_handler = SIG_IGN;
    struct sigaction before = {};
    QCOMPARE(::sigaction(SIGTERM, &ignoring, &before), 0);
    {
        TerminationRequests requests;
        struct sigaction taken = {};
        QCOMPARE(::sigaction(SIGTERM, nullptr, &taken), 0);
        QVERIFY(taken.sa_handler != SIG_IGN);
    }
    struct sigaction after = {};
    QCOMPARE(::sigaction(SIGTERM, nullptr, &after), 0);
    QVERIFY(after.sa_handler == SIG_IGN);
    // Ignored again, as before: the test goes on.
    QCOMPARE(::kill(::getpid(), SIGTERM), 0);
    {
        // Taken again by a new one.
        TerminationRequests again;
        QSignalSpy told(&again, &TerminationRequests::requested);
        QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        QVERIFY(told.wait(vardix::testwait::ceilingMs));
    }
    QCOMPARE(::sigaction(SIGTERM, &before, nullptr), 0);
}

QTEST_GUILESS_MAIN(TstTerminationRequests)
#include "tst_terminationrequests_linux.moc"
