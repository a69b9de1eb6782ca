/*
 * Checks how a store of live channel values keeps the latest value of a channel, derives a status
 * from the value's age, and announces changes. Each test works on a new fixture, which joins a
 * loaded sample catalogue, the store and a clock that moves only when a test adds to it. Batches
 * go in through realtimeChannelValuesUpdate(); results are read back as values and statuses or
 * counted as signals. No test runs an event loop, so scans happen only where a test calls them.
 */
#include "livebatches.h"
#include "loadedcatalogue.h"
#include "service/livedata/realtimechanneldata.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace vardix::samplechannel;

namespace {

constexpr VardixId::Raw unknownChannel = 0x01003000;

// Real-time data over the sample catalogue, aged on a clock the test moves.
struct Fixture
{
    // The clock callback captures this, so a fixture must stay at the address where it was built.
    Fixture()
        : data(&catalogue.manager, nullptr, [this] { return clockMs; })
    {
    }

    QTimer *scanTimer() const { return data.findChild<QTimer *>(); }

    RealtimeChannelData::ChannelStatus status(VardixId::Raw id) const { return data.channelStatus(VardixId(id)); }

    // Member order matters: the store takes a pointer to the catalogue's manager and reads clockMs
    // through its callback, so both are declared before it and outlive it.
    LoadedCatalogue catalogue;
    qint64 clockMs = 100'000;
    RealtimeChannelData data;
};

} // namespace

class TstRealtimeChannelData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void announcesStatusBeforeValues_data();
    void announcesStatusBeforeValues();
    void keepsTheLatestValue();
    void emptyBatchIsAnnouncedOnly();
    void statusByAge_data();
    void statusByAge();
    void scanRecordsChangesOnce();
    void pauseFreezesAges();

private:
    std::unique_ptr<Fixture> m_fixture;
};

// One catalogue at a time: each owns the default database connection.
void TstRealtimeChannelData::cleanup()
{
    // The old fixture has to go here: the assignment in init() builds the new one before it
    // releases the old, so two catalogues would exist at once.
    m_fixture.reset();
}

void TstRealtimeChannelData::init()
{
    m_fixture = std::make_unique<Fixture>();
    QVERIFY(m_fixture->catalogue.prepared);
}

void TstRealtimeChannelData::announcesStatusBeforeValues_data()
{
    QTest::addColumn<VardixId::Raw>("channel");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("ordinary channel: timed out to active") << engineSpeed << QStringList{"status", "values"};
    QTest::newRow("channel the catalogue lacks") << unknownChannel << QStringList{"status", "values"};
    // Its status is active before any value arrives, so the first value changes nothing and only
    // the values signal is due.
    QTest::newRow("never-stale channel was active already") << loggingStatus << QStringList{"values"};
}

void TstRealtimeChannelData::announcesStatusBeforeValues()
{
    QFETCH(VardixId::Raw, channel);
    QFETCH(QStringList, expected);

    Fixture &f = *m_fixture;
    QCOMPARE(f.data.getChannelValue(channel), QVariant());
    QCOMPARE(f.status(channel), channel == loggingStatus ? RealtimeChannelData::Active : RealtimeChannelData::TimedOut);

    QStringList emitted;
    const LiveValues batch = liveValues({{channel, 3.0}});
    connect(&f.data, &RealtimeChannelData::realtimeChannelStatusChanged, this, [&] { emitted.append("status"); });
    // A failed comparison leaves only this lambda, before "values" is appended, so the order check
    // below fails too.
    connect(&f.data, &RealtimeChannelData::realtimeChannelValuesChanged, this,
            [&](qulonglong timestampMs, const LiveValues &values) {
                QCOMPARE(timestampMs, 77u);
                QCOMPARE(values, batch);
                emitted.append("values");
            });
    f.data.realtimeChannelValuesUpdate(77, batch);
    QCOMPARE(emitted, expected);
    QCOMPARE(f.data.getChannelValue(channel), QVariant(3.0));
    QCOMPARE(f.status(channel), RealtimeChannelData::Active);
    QVERIFY(f.scanTimer()->isActive());
}

void TstRealtimeChannelData::keepsTheLatestValue()
{
    Fixture &f = *m_fixture;
    QSignalSpy statusChanges(&f.data, &RealtimeChannelData::realtimeChannelStatusChanged);
    // The list names engineSpeed twice: the later 2.0 must win, and the batch as a whole gives one
    // status signal.
    f.data.realtimeChannelValuesUpdate(1, liveValues({{engineSpeed, 1.0}, {driverName, QStringLiteral("Ann")},
                                                      {engineSpeed, 2.0}}));
    QCOMPARE(statusChanges.count(), 1);
    QCOMPARE(f.data.getChannelValue(engineSpeed), QVariant(2.0));
    QCOMPARE(f.data.getChannelValue(driverName), QVariant(QStringLiteral("Ann")));

    // A channel already active changes no status.
    f.data.realtimeChannelValuesUpdate(2, liveValues({{engineSpeed, 3.0}}));
    QCOMPARE(statusChanges.count(), 1);
    QCOMPARE(f.data.getChannelValue(engineSpeed), QVariant(3.0));
}

void TstRealtimeChannelData::emptyBatchIsAnnouncedOnly()
{
    Fixture &f = *m_fixture;
    QSignalSpy values(&f.data, &RealtimeChannelData::realtimeChannelValuesChanged);
    QSignalSpy statusChanges(&f.data, &RealtimeChannelData::realtimeChannelStatusChanged);
    f.data.realtimeChannelValuesUpdate(5, {});
    QCOMPARE(values.count(), 1);
    QCOMPARE(caughtBatch(values.at(0)), CaughtBatch({5, {}}));
    QCOMPARE(statusChanges.count(), 0);
    // The scan timer stays idle while no value has arrived; a first batch with a value starts it.
    QVERIFY(!f.scanTimer()->isActive());
}

void TstRealtimeChannelData::statusByAge_data()
{
    QTest::addColumn<VardixId::Raw>("channel");
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<RealtimeChannelData::ChannelStatus>("status");

    // The rows sit on both sides of each threshold: an age of exactly 1500 ms is already stale,
    // and exactly 5000 ms already timed out.
    QTest::newRow("1499 ms") << engineSpeed << qint64(1499) << RealtimeChannelData::Active;
    QTest::newRow("1500 ms") << engineSpeed << qint64(1500) << RealtimeChannelData::Stale;
    QTest::newRow("4999 ms") << engineSpeed << qint64(4999) << RealtimeChannelData::Stale;
    QTest::newRow("5000 ms") << engineSpeed << qint64(5000) << RealtimeChannelData::TimedOut;
    // A negative age, here a clock at 99'990 for a value stored at 100'000, counts as fresh.
    QTest::newRow("clock went back") << engineSpeed << qint64(-10) << RealtimeChannelData::Active;
    QTest::newRow("never stale, an hour") << loggingStatus << qint64(3'600'000) << RealtimeChannelData::Active;
    QTest::newRow("text channel, never stale") << driverName << qint64(6000) << RealtimeChannelData::Active;
    QTest::newRow("unknown to the catalogue") << unknownChannel << qint64(5000) << RealtimeChannelData::TimedOut;
}

void TstRealtimeChannelData::statusByAge()
{
    QFETCH(VardixId::Raw, channel);
    QFETCH(qint64, ageMs);
    QFETCH(RealtimeChannelData::ChannelStatus, status);

    Fixture &f = *m_fixture;
    f.data.realtimeChannelValuesUpdate(1, liveValues({{channel, 1.0}}));
    // The status follows from the clock at the moment of asking, with no scan in between: 100'000
    // + 1500 reads as stale at 101'500.
    f.clockMs += ageMs;
    QCOMPARE(f.status(channel), status);
}

void TstRealtimeChannelData::scanRecordsChangesOnce()
{
    Fixture &f = *m_fixture;
    f.data.realtimeChannelValuesUpdate(1, liveValues({{engineSpeed, 1.0}, {coolantTemperature, 80.0}}));
    f.clockMs += 1000;
    f.data.realtimeChannelValuesUpdate(2, liveValues({{oilPressure, 300.0}}));
    // Created after both batches, so the signals of their arrival are not counted.
    QSignalSpy statusChanges(&f.data, &RealtimeChannelData::realtimeChannelStatusChanged);

    // Nothing crossed a threshold: the scan stays quiet.
    f.data.scanChannelStatus();
    QCOMPARE(statusChanges.count(), 0);

    // Two channels turn stale at once: one signal.
    f.clockMs += 500;
    // At 101'500 the first two channels are 1500 ms old and oilPressure only 500 ms. Repeating the
    // scan at the same time must stay silent, as the change is already recorded.
    f.data.scanChannelStatus();
    QCOMPARE(statusChanges.count(), 1);
    f.data.scanChannelStatus();
    QCOMPARE(statusChanges.count(), 1);

    // The third follows later; then all time out together.
    f.clockMs += 1000;
    // At 102'500 oilPressure reaches 1500 ms, while the other two, at 2500 ms, remain stale and
    // add no signal.
    f.data.scanChannelStatus();
    QCOMPARE(statusChanges.count(), 2);
    f.clockMs += 10'000;
    f.data.scanChannelStatus();
    QCOMPARE(statusChanges.count(), 3);
    QCOMPARE(f.status(oilPressure), RealtimeChannelData::TimedOut);

    // A fresh value of a timed-out channel announces the change at once.
    f.data.realtimeChannelValuesUpdate(3, liveValues({{oilPressure, 310.0}}));
    QCOMPARE(statusChanges.count(), 4);
}

void TstRealtimeChannelData::pauseFreezesAges()
{
    Fixture &f = *m_fixture;
    f.data.realtimeChannelValuesUpdate(1, liveValues({{engineSpeed, 1.0}}));
    f.clockMs += 1000;
    f.data.setStatusAgingPaused(true);
    f.clockMs += 500;
    // Were the pause moved to this call, engineSpeed would stand at 1500 ms and read as stale
    // below, instead of at 1000 ms.
    f.data.setStatusAgingPaused(true); // the first pause time holds
    QSignalSpy statusChanges(&f.data, &RealtimeChannelData::realtimeChannelStatusChanged);

    // While paused the clock stands: scans change nothing, statuses stay as they were.
    f.clockMs += 9500;
    // The clock reads 111'000, so without the pause engineSpeed would be 11'000 ms old and timed
    // out.
    f.data.scanChannelStatus();
    QCOMPARE(statusChanges.count(), 0);
    QCOMPARE(f.status(engineSpeed), RealtimeChannelData::Active);

    // A value stored while paused counts as stored at the pause.
    f.data.realtimeChannelValuesUpdate(2, liveValues({{coolantTemperature, 80.0}}));

    // Resumed 10 s after the pause: ages go on from where they stood.
    f.data.setStatusAgingPaused(false);
    // A second resume must change nothing: engineSpeed goes on from 1000 ms, turning stale 500 ms
    // later, and coolantTemperature from 0, turning stale after 1500 ms.
    f.data.setStatusAgingPaused(false);
    QCOMPARE(statusChanges.count(), 1); // only the new channel's arrival
    QCOMPARE(f.status(engineSpeed), RealtimeChannelData::Active);
    f.clockMs += 499;
    QCOMPARE(f.status(engineSpeed), RealtimeChannelData::Active);
    f.clockMs += 1;
    QCOMPARE(f.status(engineSpeed), RealtimeChannelData::Stale);
    QCOMPARE(f.status(coolantTemperature), RealtimeChannelData::Active);
    f.clockMs += 1000;
    QCOMPARE(f.status(coolantTemperature), RealtimeChannelData::Stale);
    // Both channels turned stale at different times since the last scan, yet this scan reports
    // them with one signal.
    f.data.scanChannelStatus();
    QCOMPARE(statusChanges.count(), 2);
}

QTEST_GUILESS_MAIN(TstRealtimeChannelData)
#include "tst_realtimechanneldata.moc"
