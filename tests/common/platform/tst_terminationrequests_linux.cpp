// The requests to end, SIGTERM from the system and SIGINT and SIGHUP from the terminal,
// reach the program from its event loop, once for every request and naming who asked,
// instead of ending it; the handling before is back once the requests are no longer taken,
// and a request the program was started to ignore stays ignored.

#include "platform/terminationrequests.h"
#include "waitceiling.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <atomic>
#include <csignal>

#include <unistd.h>

namespace {

std::atomic<int> earlierHandlerCalls{0};

extern "C" void countInEarlierHandler(int)
{
    ++earlierHandlerCalls;
}

// Sets the signal's handling for the length of a test, and puts the one before back.
class SignalHandling
{
public:
    SignalHandling(int signalNumber, void (*handler)(int))
        : m_signalNumber(signalNumber)
    {
        struct sigaction handling = {};
        handling.sa_handler = handler;
        sigemptyset(&handling.sa_mask);
        m_set = ::sigaction(m_signalNumber, &handling, &m_before) == 0;
    }
    ~SignalHandling() { ::sigaction(m_signalNumber, &m_before, nullptr); }
    SignalHandling(const SignalHandling &) = delete;
    SignalHandling &operator=(const SignalHandling &) = delete;

    bool isSet() const { return m_set; }

private:
    int m_signalNumber;
    struct sigaction m_before = {};
    bool m_set = false;
};

void (*handlerOf(int signalNumber))(int)
{
    struct sigaction current = {};
    ::sigaction(signalNumber, nullptr, &current);
    return current.sa_handler;
}

void addSignalRows()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<TerminationRequests::Source>("source");
    QTest::newRow("SIGTERM") << SIGTERM << TerminationRequests::Source::System;
    QTest::newRow("SIGINT") << SIGINT << TerminationRequests::Source::Interrupt;
    QTest::newRow("SIGHUP") << SIGHUP << TerminationRequests::Source::TerminalClosed;
}

} // namespace

class TstTerminationRequests : public QObject
{
    Q_OBJECT

private slots:
    void everyRequestIsToldInsteadOfEndingTheProgram_data() { addSignalRows(); }
    void everyRequestIsToldInsteadOfEndingTheProgram();
    void theEarlierHandlingIsBackAfterwards_data() { addSignalRows(); }
    void theEarlierHandlingIsBackAfterwards();
    void aRequestIgnoredAtStartStaysIgnored_data() { addSignalRows(); }
    void aRequestIgnoredAtStartStaysIgnored();
};

void TstTerminationRequests::everyRequestIsToldInsteadOfEndingTheProgram()
{
    QFETCH(int, signalNumber);
    QFETCH(TerminationRequests::Source, source);
    TerminationRequests requests;
    QSignalSpy told(&requests, &TerminationRequests::requested);
    for (int request = 1; request <= 2; ++request) {
        QCOMPARE(::kill(::getpid(), signalNumber), 0);
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), request, vardix::testwait::ceilingMs);
        QCOMPARE(told.last().first().value<TerminationRequests::Source>(), source);
    }
}

void TstTerminationRequests::theEarlierHandlingIsBackAfterwards()
{
    QFETCH(int, signalNumber);
    const SignalHandling earlier(signalNumber, countInEarlierHandler);
    QVERIFY(earlier.isSet());
    earlierHandlerCalls = 0;
    {
        TerminationRequests requests;
        QSignalSpy told(&requests, &TerminationRequests::requested);
        QCOMPARE(::kill(::getpid(), signalNumber), 0);
        QVERIFY(told.wait(vardix::testwait::ceilingMs));
        QCOMPARE(earlierHandlerCalls.load(), 0);
    }
    QVERIFY(handlerOf(signalNumber) == countInEarlierHandler);
    QCOMPARE(::kill(::getpid(), signalNumber), 0);
    QTRY_COMPARE_WITH_TIMEOUT(earlierHandlerCalls.load(), 1, vardix::testwait::ceilingMs);
    {
        // Taken again by a new one.
        TerminationRequests again;
        QSignalSpy told(&again, &TerminationRequests::requested);
        QCOMPARE(::kill(::getpid(), signalNumber), 0);
        QVERIFY(told.wait(vardix::testwait::ceilingMs));
    }
}

// As nohup starts a program, or a shell one it starts in the background: the request does
// not end it, and so does not close it either.
void TstTerminationRequests::aRequestIgnoredAtStartStaysIgnored()
{
    QFETCH(int, signalNumber);
    QFETCH(TerminationRequests::Source, source);
    const SignalHandling ignoring(signalNumber, SIG_IGN);
    QVERIFY(ignoring.isSet());
    TerminationRequests requests;
    QVERIFY(handlerOf(signalNumber) == SIG_IGN);
    QSignalSpy told(&requests, &TerminationRequests::requested);
    // Ignored: the test goes on. A request of another kind comes through, and only it.
    QCOMPARE(::kill(::getpid(), signalNumber), 0);
    const int other = signalNumber == SIGTERM ? SIGINT : SIGTERM;
    QCOMPARE(::kill(::getpid(), other), 0);
    QVERIFY(told.wait(vardix::testwait::ceilingMs));
    QCOMPARE(told.count(), 1);
    QVERIFY(told.first().first().value<TerminationRequests::Source>() != source);
}

QTEST_GUILESS_MAIN(TstTerminationRequests)
#include "tst_terminationrequests_linux.moc"
