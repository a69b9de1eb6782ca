// The placed samples the time line remembers: a ring as long as a recording, from which
// the newest may be forgotten to be placed again, wrapped or not; and the pace of the
// clock that stamped them.

#include "service/datalogger/placedhistory.h"

#include <QtTest/QTest>

namespace {

PlacedHistory::Placed placedAt(TimestampMs logMs)
{
    return PlacedHistory::Placed{logMs, logMs, logMs, PlacedBy::OwnTime};
}

} // namespace

class TstPlacedHistory : public QObject
{
    Q_OBJECT

private slots:
    void forgottenSamplesArePlacedAgainUnderTheirNumbers_data();
    void forgottenSamplesArePlacedAgainUnderTheirNumbers();
    void aTickHoldingOneMoreStaysUsualWhileTheClockKeepsItsPace_data();
    void aTickHoldingOneMoreStaysUsualWhileTheClockKeepsItsPace();
    void theTickAllowedForIsNoLongerThanTheStepsShow_data();
    void theTickAllowedForIsNoLongerThanTheStepsShow();
};

void TstPlacedHistory::forgottenSamplesArePlacedAgainUnderTheirNumbers_data()
{
    QTest::addColumn<int>("added");
    QTest::addColumn<quint64>("forgetFrom");

    // A ring of four.
    QTest::newRow("not yet full") << 3 << quint64(1);
    QTest::newRow("wrapped, the newest forgotten") << 6 << quint64(4);
    QTest::newRow("wrapped, all but the oldest forgotten") << 6 << quint64(3);
    QTest::newRow("wrapped, from before the oldest held") << 6 << quint64(1);
    QTest::newRow("nothing to forget") << 6 << quint64(6);
}

void TstPlacedHistory::forgottenSamplesArePlacedAgainUnderTheirNumbers()
{
    QFETCH(int, added);
    QFETCH(quint64, forgetFrom);

    PlacedHistory history(4);
    for (int sample = 0; sample < added; ++sample)
        history.add(placedAt(sample));
    history.forgetFrom(forgetFrom);
    QCOMPARE(history.nextNumber(), std::min<std::uint64_t>(forgetFrom, std::uint64_t(added)));
    QVERIFY(!history.holds(history.nextNumber()));

    // Placed again, each under its number, 100 ms later than before; those not
    // forgotten keep their places until the ring runs past them.
    for (std::uint64_t sample = history.nextNumber(); sample < std::uint64_t(added); ++sample)
        history.add(placedAt(TimestampMs(sample) + 100));
    QCOMPARE(history.nextNumber(), std::uint64_t(added));
    QCOMPARE(history.oldestNumber(), std::uint64_t(std::max(added - 4, 0)));
    for (std::uint64_t sample = history.oldestNumber(); sample < history.nextNumber(); ++sample) {
        const TimestampMs expectedMs = TimestampMs(sample) + (sample >= forgetFrom ? 100 : 0);
        QCOMPARE(history.at(sample).logMs, expectedMs);
    }
}

void TstPlacedHistory::aTickHoldingOneMoreStaysUsualWhileTheClockKeepsItsPace_data()
{
    QTest::addColumn<std::vector<qint64>>("ticks");
    QTest::addColumn<qint64>("usual");

    // Samples each tick of a coarse clock held, in order.
    std::vector<qint64> rareThree(200, 2);
    rareThree[10] = 3;
    QTest::newRow("three on one tick of 200, long before") << rareThree << qint64(3);
    std::vector<qint64> outlier(200, 2);
    outlier[10] = 9;
    QTest::newRow("nine on one tick, a standstill, not a tick") << outlier << qint64(2);
    std::vector<qint64> newPace(200, 2);
    newPace[10] = 3;
    std::fill(newPace.begin() + 100, newPace.end(), 4);
    QTest::newRow("a three, then a clock of four a tick") << newPace << qint64(4);
    std::vector<qint64> slower(200, 4);
    slower[10] = 5;
    std::fill(slower.begin() + 100, slower.end(), 2);
    QTest::newRow("a five among fours, then a clock of two a tick") << slower << qint64(2);
}

void TstPlacedHistory::aTickHoldingOneMoreStaysUsualWhileTheClockKeepsItsPace()
{
    QFETCH(std::vector<qint64>, ticks);
    QFETCH(qint64, usual);

    ClockPace pace;
    for (const qint64 samples : ticks)
        pace.learn(1000, samples);
    QVERIFY(pace.isKnown());
    QCOMPARE(pace.samplesOnOneTime(), usual);
}

void TstPlacedHistory::theTickAllowedForIsNoLongerThanTheStepsShow_data()
{
    QTest::addColumn<QList<qint64>>("stepsMs");
    QTest::addColumn<qint64>("tickMs");
    QTest::newRow("no step yet") << QList<qint64>{} << qint64(0);
    // A first step across a gap would let a glitch ahead of as much pass for a tick.
    QTest::newRow("a gap, then a tick") << QList<qint64>{13884, 4628} << qint64(4628);
    QTest::newRow("a tick, then a gap of hours") << QList<qint64>{1197, 72879345} << qint64(1197);
    QTest::newRow("a tick, a gap, a tick") << QList<qint64>{500, 60000, 500} << qint64(500);
    // Known, the usual step: one step shorter than the clock's tick is chance.
    QTest::newRow("the pace known, one short step among them")
        << QList<qint64>{1000, 1000, 1000, 300, 1000, 1000, 1000, 1000, 1000} << qint64(1000);
}

void TstPlacedHistory::theTickAllowedForIsNoLongerThanTheStepsShow()
{
    QFETCH(QList<qint64>, stepsMs);
    QFETCH(qint64, tickMs);
    ClockPace pace;
    for (const qint64 stepMs : stepsMs)
        pace.learn(stepMs, 4);
    QCOMPARE(pace.provisionalTickMs(), tickMs);
}

QTEST_APPLESS_MAIN(TstPlacedHistory)
#include "tst_placedhistory.moc"
