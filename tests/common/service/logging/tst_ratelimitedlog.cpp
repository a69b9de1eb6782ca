/*
 * Feeds timed messages to a rate-limited log and compares what reaches the message log. The log
 * takes its time from a function handed to it, so the data-driven test moves a plain number
 * forward instead of waiting. Each data row pairs the messages sent with the lines expected,
 * including the note on how many were held back. A second test checks that debug, info and warning
 * calls all arrive.
 */
#include "messagelog.h"
#include "service/logging/ratelimitedlog.h"

#include <QtTest/QTest>

namespace {

// One message handed to the log at a moment of the test's clock.
struct Step
{
    // Time on the test's clock, counted from 0, not a pause since the step before; the rows list
    // their steps in rising or equal times.
    qint64 atMs;
    QString kind;
    QString message;
};

using Steps = QList<Step>;

} // namespace

// Lets QFETCH and addColumn carry the steps in a QVariant. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Steps)

class TstRateLimitedLog : public QObject
{
    Q_OBJECT

private slots:
    void writesOnePerIntervalAndKind_data();
    void writesOnePerIntervalAndKind();
    void writesAtTheLevelAsked();
};

void TstRateLimitedLog::writesOnePerIntervalAndKind_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("first of each kind") << Steps{{0, "a", "A1"}, {0, "b", "B1"}} << QStringList{"A1", "B1"};
    // At 999 ms the interval is still running; the next row shows that at 1000 ms it is over.
    QTest::newRow("others within the interval are held back")
        << Steps{{0, "a", "A1"}, {500, "a", "A2"}, {999, "a", "A3"}} << QStringList{"A1"};
    // A2 and A3 are held back, so A4, exactly 1000 ms after A1, reports 2. Held back messages do
    // not restart the interval.
    QTest::newRow("the next after the interval says how many were left out")
        << Steps{{0, "a", "A1"}, {10, "a", "A2"}, {20, "a", "A3"}, {1000, "a", "A4"}}
        << QStringList{"A1", "A4 (2 more like this left out)"};
    // A3 reports the one message left out, A2. Nothing is held back between A3 and A4, so A4
    // carries no note.
    QTest::newRow("the count starts again once told")
        << Steps{{0, "a", "A1"}, {1, "a", "A2"}, {1000, "a", "A3"}, {2000, "a", "A4"}}
        << QStringList{"A1", "A3 (1 more like this left out)", "A4"};
    // Only A2 is held back, so the note goes with A3 and not with B2, though both are sent at 1000
    // ms.
    QTest::newRow("kinds are limited and counted apart")
        << Steps{{0, "a", "A1"}, {0, "b", "B1"}, {1, "a", "A2"}, {1000, "b", "B2"}, {1000, "a", "A3"}}
        << QStringList{"A1", "B1", "B2", "A3 (1 more like this left out)"};
    QTest::newRow("a kind quiet for long is written at once")
        << Steps{{0, "a", "A1"}, {60'000, "a", "A2"}} << QStringList{"A1", "A2"};

    // 200 unreadable frames in 5 s: a line a second.
    Steps flood;
    // Steps of 25 ms give 5000 / 25 = 200 frames. Between two written lines lie the frames at 25
    // to 975 ms after the first, which makes 39. Those after 4000 ms go unreported, as no later
    // frame is written.
    for (qint64 atMs = 0; atMs < 5000; atMs += 25)
        flood.append({atMs, "frame", QStringLiteral("frame at %1").arg(atMs)});
    QTest::newRow("a flood of 200 in 5 s")
        << flood
        << QStringList{"frame at 0", "frame at 1000 (39 more like this left out)",
                       "frame at 2000 (39 more like this left out)", "frame at 3000 (39 more like this left out)",
                       "frame at 4000 (39 more like this left out)"};
}

void TstRateLimitedLog::writesOnePerIntervalAndKind()
{
    QFETCH(Steps, steps);
    QFETCH(QStringList, written);

    qint64 nowMs = 0;
    // The clock is captured by reference, so each assignment in the loop is seen by the log. It is
    // declared before the log and therefore outlives it.
    RateLimitedLog log([&nowMs] { return nowMs; });
    const MessageLog messages;
    for (const Step &step : steps) {
        nowMs = step.atMs;
        log.warning(step.kind, step.message);
    }
    QCOMPARE(messages.allMessages(), written);
}

void TstRateLimitedLog::writesAtTheLevelAsked()
{
    // The clock stands still, so only the three different kinds let all three messages through.
    RateLimitedLog log([] { return qint64(0); });
    const MessageLog messages;
    log.debug("d", "as debug");
    log.info("i", "as info");
    log.warning("w", "as warning");
    QCOMPARE(messages.allMessages(), QStringList({"as debug", "as info", "as warning"}));
    QCOMPARE(messages.infoMessages(), QStringList({"as info"}));
}

QTEST_GUILESS_MAIN(TstRateLimitedLog)
#include "tst_ratelimitedlog.moc"
