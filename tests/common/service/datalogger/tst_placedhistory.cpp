// The placed samples the time line remembers: a ring as long as a recording, from which
// the newest may be forgotten to be placed again, wrapped or not.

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

QTEST_APPLESS_MAIN(TstPlacedHistory)
#include "tst_placedhistory.moc"
