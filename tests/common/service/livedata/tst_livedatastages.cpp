/*
 * Feeds timestamped batches to the stages of the live data path, one stage at a time: dispatcher,
 * low-pass filter, mux, throttle and coalescer. What a stage emits is caught by a signal spy or a
 * connected receiver and compared with the expected batches, their order included. Time is mostly
 * under the tests' control: the filter reads a clock passed in as a function, the throttle is
 * ticked by hand, and the coalescer's turn is ended by delivering its posted events. Only the test
 * of the throttle's own timer waits for real time to pass.
 */
#include "livebatches.h"
#include "loadedcatalogue.h"
#include "service/livedata/livedatacoalescer.h"
#include "service/livedata/livedatafilter.h"
#include "service/livedata/livedatamux.h"
#include "service/livedata/livedatathrottle.h"
#include "service/livedata/livevaluedispatcher.h"
#include "waitceiling.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// These ids serve the stages that are built without a catalogue. The filter tests use channels of
// the sample catalogue instead, since the filter takes its time constants from there.
constexpr VardixId::Raw valueA = 0x01000010;
constexpr VardixId::Raw valueB = 0x01000020;
constexpr VardixId::Raw valueC = 0x01000030;
constexpr VardixId::Raw textD = 0x41000040;
constexpr VardixId::Raw eventE = 0x21000B30;
constexpr VardixId::Raw eventF = 0x21000B31;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

using QueuedBatches = QList<CaughtBatch>;
// Batches as they come, turn after turn of the event loop.
using Turns = QList<QueuedBatches>;

// A filter on the sample catalogue, on a wall clock the test moves.
struct FilterFixture
{
    // The order of members matters. The filter is given the address of the catalogue's manager and
    // the spy watches the filter, so each must be built after, and destroyed before, what it
    // refers to.
    LoadedCatalogue catalogue;
    qint64 wallClockMs = 1'700'000'000'000;
    // The clock function captures this and so reads the fixture's own wallClockMs; a copied or
    // moved fixture would leave the filter reading the old object.
    LiveDataFilter filter{&catalogue.manager, nullptr, [this] { return wallClockMs; }};
    QSignalSpy output{&filter, &LiveDataFilter::outputValues};
};

} // namespace

// Makes the lists usable as test data columns. The macro specialises a Qt template and therefore
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QueuedBatches)
Q_DECLARE_METATYPE(Turns)

class TstLiveDataStages : public QObject
{
    Q_OBJECT

private slots:
    void dispatchesEventsBeforeValues_data();
    void dispatchesEventsBeforeValues();
    void filterSmoothsNumbers();
    void filterPassesTextsAndNonFiniteNumbers();
    void filterFollowsALowpassOverride();
    void filterRefillsOnlyBatchesLetGo();
    void muxPassesTheChosenInput_data();
    void muxPassesTheChosenInput();
    void throttleMergesQueuedBatches_data();
    void throttleMergesQueuedBatches();
    void throttleCompletesEachTickOnItsOwn();
    void throttleRate_data();
    void throttleRate();
    void throttleTicksByItself();
    void coalescerHoldsWhatQueuesUpInATurn_data();
    void coalescerHoldsWhatQueuesUpInATurn();
};

void TstLiveDataStages::dispatchesEventsBeforeValues_data()
{
    QTest::addColumn<LiveValues>("batch");
    QTest::addColumn<QStringList>("expected"); // "events"/"values" per emission, in order
    QTest::addColumn<LiveValues>("events");
    QTest::addColumn<LiveValues>("values");

    // valueA comes twice to show that repeats survive the split and that each kind keeps its
    // order: A1 E2 B3 F4 A5 becomes E2 F4, then A1 B3 A5.
    const LiveValues mixed = liveValues({{valueA, 1.0}, {eventE, 2.0}, {valueB, 3.0}, {eventF, 4.0}, {valueA, 5.0}});
    QTest::newRow("values and events, interleaved")
        << mixed << QStringList{"events", "values"} << liveValues({{eventE, 2.0}, {eventF, 4.0}})
        << liveValues({{valueA, 1.0}, {valueB, 3.0}, {valueA, 5.0}});
    // Only one emission is expected: a kind that is absent from the batch must not be announced
    // with an empty list.
    QTest::newRow("values only") << liveValues({{valueA, 1.0}, {valueB, 2.0}}) << QStringList{"values"}
                                 << LiveValues() << liveValues({{valueA, 1.0}, {valueB, 2.0}});
    QTest::newRow("events only") << liveValues({{eventE, 1.0}}) << QStringList{"events"}
                                 << liveValues({{eventE, 1.0}}) << LiveValues();
    // The id decides whether an entry is an event, not the type of its value.
    QTest::newRow("text event is an event") << liveValues({{0x61000B40, QStringLiteral("Oil")}, {valueC, 1.0}})
                                            << QStringList{"events", "values"}
                                            << liveValues({{0x61000B40, QStringLiteral("Oil")}})
                                            << liveValues({{valueC, 1.0}});
    QTest::newRow("empty batch") << LiveValues() << QStringList() << LiveValues() << LiveValues();
}

void TstLiveDataStages::dispatchesEventsBeforeValues()
{
    QFETCH(LiveValues, batch);
    QFETCH(QStringList, expected);
    QFETCH(LiveValues, events);
    QFETCH(LiveValues, values);

    LiveValueDispatcher dispatcher;
    QStringList emitted;
    // QCOMPARE in a lambda returns from the lambda only. The test is marked as failed all the
    // same, and the skipped append shows up in the final comparison as well. Both connections end
    // with the local dispatcher, so the captured references do not outlive their row.
    connect(&dispatcher, &LiveValueDispatcher::liveEventsRecieved, this,
            [&](qulonglong timestampMs, const LiveValues &list) {
                QCOMPARE(timestampMs, 1234u);
                QCOMPARE(list, events);
                emitted.append("events");
            });
    connect(&dispatcher, &LiveValueDispatcher::liveDataValuesRecieved, this,
            [&](qulonglong timestampMs, const LiveValues &list) {
                QCOMPARE(timestampMs, 1234u);
                QCOMPARE(list, values);
                emitted.append("values");
            });
    dispatcher.updateLiveValues(1234, batch);
    // No event loop runs between the call and this check, so both signals must have been emitted
    // before updateLiveValues returned.
    QCOMPARE(emitted, expected);
}

void TstLiveDataStages::filterSmoothsNumbers()
{
    FilterFixture fixture;
    // The names bind to the members by position and must follow the order of declaration. They are
    // references, so adding to wallClockMs moves the clock the filter reads.
    auto &[catalogue, wallClockMs, filter, output] = fixture;
    QVERIFY(catalogue.prepared);

    // Engine speed is filtered at 20 Hz; GPS latitude not at all.
    using namespace vardix::samplechannel;
    const double timeConstant = catalogue.manager.lowpassTimeConstant(VardixId(engineSpeed));
    // In seconds: 1 / (2 pi f), about 0.00796 at 20 Hz.
    QCOMPARE(timeConstant, 1 / (2 * std::numbers::pi * 20));
    // The first number of a channel has no predecessor to be mixed with and passes unchanged.
    filter.inputValues(7, liveValues({{engineSpeed, 1000.0}, {gpsLatitude, 46.5}}));
    wallClockMs += 10;
    // The batch timestamps advance by 1 but the clock by 10 ms, and it is the clock that sets the
    // strength of the smoothing. Here alpha is about 0.557, which turns 2000 after 1000 into about
    // 1557.
    filter.inputValues(8, liveValues({{engineSpeed, 2000.0}, {gpsLatitude, 46.6}}));
    // Within the same millisecond the value passes as it is and becomes the state.
    filter.inputValues(9, liveValues({{engineSpeed, 3000.0}}));
    wallClockMs += 10;
    // 3000 comes out as 3000 only because the state was replaced in the step before. Had it still
    // been about 1557, the result would be near 2360.
    filter.inputValues(10, liveValues({{engineSpeed, 3000.0}}));
    // The state follows the channel, not its place in the batch.
    wallClockMs += 10;
    filter.inputValues(11, liveValues({{gpsLatitude, 46.7}, {engineSpeed, 4000.0}}));

    // The weight of the new value, elapsed / (time constant + elapsed). The time constant is in
    // seconds and is scaled to milliseconds to match the 10 ms step.
    const double alpha = 10.0 / (timeConstant * 1000.0 + 10.0);
    const QList<CaughtBatch> expected{
        {7, liveValues({{engineSpeed, 1000.0}, {gpsLatitude, 46.5}})},
        {8, liveValues({{engineSpeed, (1 - alpha) * 1000.0 + alpha * 2000.0}, {gpsLatitude, 46.6}})},
        {9, liveValues({{engineSpeed, 3000.0}})},
        {10, liveValues({{engineSpeed, 3000.0}})},
        {11, liveValues({{gpsLatitude, 46.7}, {engineSpeed, (1 - alpha) * 3000.0 + alpha * 4000.0}})},
    };
    QCOMPARE(caughtBatches(output), expected);
}

void TstLiveDataStages::filterPassesTextsAndNonFiniteNumbers()
{
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.prepared);
    qint64 wallClockMs = 5000;
    LiveDataFilter filter(&catalogue.manager, nullptr, [&] { return wallClockMs; });
    QSignalSpy output(&filter, &LiveDataFilter::outputValues);

    using namespace vardix::samplechannel;
    filter.inputValues(1, liveValues({{engineSpeed, 1000.0}}));
    // After 10 ms an ordinary engine speed would be smoothed, so an unchanged output really means
    // that the value was passed by.
    wallClockMs += 10;
    // driverName appears with a text and with a number; both must come through with their type.
    // The three non-finite numbers sit on a channel that is filtered.
    const LiveValues untouched = liveValues({{driverName, QStringLiteral("Ann")},
                                             {driverName, 12.5},
                                             {engineSpeed, notANumber},
                                             {engineSpeed, infinity},
                                             {engineSpeed, -infinity}});
    filter.inputValues(2, untouched);
    // The non-finite values left the filter's state alone: 1000 is still the last output.
    filter.inputValues(3, liveValues({{engineSpeed, 1000.0}}));

    QCOMPARE(output.count(), 3);
    const LiveValues passed = caughtBatch(output.at(1)).values;
    QCOMPARE(passed.size(), untouched.size());
    QCOMPARE(passed.at(0), untouched.at(0));
    QCOMPARE(passed.at(1), untouched.at(1));
    // NaN is not equal to itself, so this entry is checked on its own and the comparison of the
    // rest starts behind it.
    QVERIFY(std::isnan(passed.at(2).second.toDouble()));
    QCOMPARE(passed.mid(3), untouched.mid(3));
    QCOMPARE(caughtBatch(output.at(2)).values, liveValues({{engineSpeed, 1000.0}}));
}

void TstLiveDataStages::filterFollowsALowpassOverride()
{
    FilterFixture fixture;
    auto &[catalogue, wallClockMs, filter, output] = fixture;
    QVERIFY(catalogue.prepared);

    using namespace vardix::samplechannel;
    filter.inputValues(1, liveValues({{engineSpeed, 1000.0}}));
    // The override is keyed by the base id, not by the full channel id the batches carry.
    const quint16 baseId = VardixId(engineSpeed).baseId();
    // Set between two batches to show that the filter takes up a new frequency while running and
    // keeps its state. At 2 Hz alpha is about 0.112, so 2000 after 1000 gives about 1112.
    QVERIFY(catalogue.manager.setLowpassFilterOverride(baseId, 2));
    wallClockMs += 10;
    filter.inputValues(2, liveValues({{engineSpeed, 2000.0}}));
    // Back to the catalogue's own frequency.
    QVERIFY(catalogue.manager.clearLowpassFilterOverride(baseId));
    wallClockMs += 10;
    // Back at 20 Hz the smoothing goes on from the 1112 of the step before, not from the raw 2000,
    // and 3000 gives about 2163.
    filter.inputValues(3, liveValues({{engineSpeed, 3000.0}}));

    // 1000 / (2 pi hz) is the time constant in milliseconds; 10 is the clock step between the
    // batches.
    const auto alphaAt = [](double hz) { return 10.0 / (1000.0 / (2 * std::numbers::pi * hz) + 10.0); };
    const double second = (1 - alphaAt(2)) * 1000.0 + alphaAt(2) * 2000.0;
    const QList<CaughtBatch> expected{
        {1, liveValues({{engineSpeed, 1000.0}})},
        {2, liveValues({{engineSpeed, second}})},
        {3, liveValues({{engineSpeed, (1 - alphaAt(20)) * second + alphaAt(20) * 3000.0}})},
    };
    QCOMPARE(caughtBatches(output), expected);
}

void TstLiveDataStages::filterRefillsOnlyBatchesLetGo()
{
    // No spy: it would hold every batch.
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.prepared);
    qint64 wallClockMs = 5000;
    LiveDataFilter filter(&catalogue.manager, nullptr, [&] { return wallClockMs; });
    LettingGoReceiver receiver;
    // The receiver is called during the emission itself, so whether it keeps the batch is settled
    // before the filter handles the next one.
    QObject::connect(&filter, &LiveDataFilter::outputValues, &filter,
                     [&](qulonglong t, const LiveValues &batch) { receiver.receive(t, batch); });

    // Unfiltered channels, so each batch passes as it came. From batch to batch a
    // place changes from number to text and back, and batches grow and shrink; more
    // batches are held at once than the filter keeps lists.
    using namespace vardix::samplechannel;
    QList<LiveValues> sent;
    for (int i = 0; i < 16; ++i) {
        const double x = i;
        const QString text = QString::number(i);
        // The shapes have 2, 3, 1 and 4 entries. The second and fourth, which are the ones the
        // receiver keeps, contain the number i, so a held batch overwritten by a later one would
        // no longer match.
        const QList<LiveValues> shapes{
            liveValues({{gpsLatitude, x}, {driverName, text}}),
            liveValues({{driverName, text}, {gpsLatitude, x}, {gpsLatitude, infinity}}),
            liveValues({{gpsLatitude, -infinity}}),
            liveValues({{driverName, x}, {gpsLatitude, x}, {driverName, text}, {gpsLatitude, x + 0.5}}),
        };
        sent.append(shapes.at(i % shapes.size()));
        filter.inputValues(qulonglong(i), sent.constLast());
        wallClockMs += 10;
    }

    // What was read at the moment of each emission, held or not, must equal what was sent.
    QCOMPARE(receiver.read, sent);
    // The receiver holds every second batch, 8 of the 16: held 0 is batch 1 and held 7 is batch
    // 15. They are compared only after all batches have passed, when any reuse of a list still
    // held would have changed its contents.
    QCOMPARE(receiver.held.size(), sent.size() / 2);
    for (qsizetype i = 0; i < receiver.held.size(); ++i)
        QCOMPARE(receiver.held.at(i), sent.at(2 * i + 1));
}

void TstLiveDataStages::muxPassesTheChosenInput_data()
{
    QTest::addColumn<bool>("primaryInput");

    QTest::newRow("live values") << true;
    QTest::newRow("historic values") << false;
}

void TstLiveDataStages::muxPassesTheChosenInput()
{
    QFETCH(bool, primaryInput);

    LiveDataMux mux;
    QCOMPARE(mux.primaryInput(), true);
    QSignalSpy changes(&mux, &LiveDataMux::primaryInputChanged);
    QSignalSpy output(&mux, &LiveDataMux::outputValues);
    // The setter reports whether anything changed. Choosing the primary input again, which is the
    // default, returns false and emits nothing.
    QCOMPARE(mux.set_primaryInput(primaryInput), !primaryInput);
    QCOMPARE(changes.count(), primaryInput ? 0 : 1);

    const LiveValues live = liveValues({{valueA, 1.0}});
    const LiveValues historic = liveValues({{valueA, 2.0}});
    // Both inputs are fed whatever the choice. Timestamp and value differ between them, so the
    // single expected batch shows which one passed and that the other was dropped, not merged or
    // kept for later.
    mux.inputValuesPrimary(10, live);
    mux.inputValuesSecondary(20, historic);
    const QList<CaughtBatch> expected{primaryInput ? CaughtBatch{10, live} : CaughtBatch{20, historic}};
    QCOMPARE(caughtBatches(output), expected);
}

void TstLiveDataStages::throttleMergesQueuedBatches_data()
{
    QTest::addColumn<QueuedBatches>("queued");
    QTest::addColumn<QueuedBatches>("expected");

    QTest::newRow("nothing queued: nothing sent") << QueuedBatches() << QueuedBatches();
    QTest::newRow("one batch passes whole")
        << QueuedBatches{{5, liveValues({{valueA, 1.0}, {valueA, 2.0}})}}
        << QueuedBatches{{5, liveValues({{valueA, 1.0}, {valueA, 2.0}})}};
    // The result starts with the newest batch, C3, and walks back: batch 2 adds A2, batch 1 adds
    // B1, and its A1 is skipped because A is already there. The timestamp is the newest batch's.
    QTest::newRow("newest completed by older batches")
        << QueuedBatches{{1, liveValues({{valueA, 1.0}, {valueB, 1.0}})},
                         {2, liveValues({{valueA, 2.0}})},
                         {3, liveValues({{valueC, 3.0}})}}
        << QueuedBatches{{3, liveValues({{valueC, 3.0}, {valueA, 2.0}, {valueB, 1.0}})}};
    // The newest batch is taken over whole, so A5 and A6 both stay. Of the older batch only
    // channels still absent are added, and B2 finds B1 already present.
    QTest::newRow("repeats of the newest kept, first repeat of an older batch wins")
        << QueuedBatches{{1, liveValues({{valueB, 1.0}, {valueB, 2.0}})},
                         {2, liveValues({{valueA, 5.0}, {valueA, 6.0}})}}
        << QueuedBatches{{2, liveValues({{valueA, 5.0}, {valueA, 6.0}, {valueB, 1.0}})}};
    QTest::newRow("timestamps not ordered: the last queued is the newest")
        << QueuedBatches{{9, liveValues({{valueA, 1.0}})}, {4, liveValues({{valueB, 2.0}})}}
        << QueuedBatches{{4, liveValues({{valueB, 2.0}, {valueA, 1.0}})}};
    // An empty batch still counts as the newest: its timestamp 2 goes out with the older value.
    QTest::newRow("empty newest batch")
        << QueuedBatches{{1, liveValues({{valueA, 1.0}})}, {2, LiveValues()}}
        << QueuedBatches{{2, liveValues({{valueA, 1.0}})}};
}

void TstLiveDataStages::throttleMergesQueuedBatches()
{
    QFETCH(QueuedBatches, queued);
    QFETCH(QueuedBatches, expected);

    LiveDataThrottle throttle;
    QSignalSpy output(&throttle, &LiveDataThrottle::outputValues);
    for (const CaughtBatch &batch : queued)
        throttle.inputValues(batch.timestampMs, batch.values);
    // Input alone sends nothing. The throttle's timer cannot interfere, because no event loop runs
    // here and ticks come only from the calls below.
    QCOMPARE(output.count(), 0);
    throttle.outputTick();
    QCOMPARE(caughtBatches(output), expected);

    // The queue is empty again.
    throttle.outputTick();
    // A tick without new input must not repeat the last batch.
    QCOMPARE(output.count(), expected.size());
}

void TstLiveDataStages::throttleCompletesEachTickOnItsOwn()
{
    // Thousands of channels in batches of changing order and extent, through one
    // throttle: a channel one tick took must still complete the next one.
    constexpr VardixId::Raw firstChannel = 0x01000010;
    constexpr int channelCount = 3000;
    // Each value is the batch's base plus the channel number, so the fraction tells which batch of
    // a tick an entry came from: channel 6 is 6.0 in the first batch and 6.5 in the second. With
    // backwards set, the batch starts at channel 2999.
    const auto batch = [](auto takes, double value, bool backwards = false) {
        LiveValues values;
        for (int i = 0; i < channelCount; ++i) {
            const int channel = backwards ? channelCount - 1 - i : i;
            if (takes(channel))
                values.append({VardixId(firstChannel + channel), value + channel});
        }
        return values;
    };
    const auto every = [](int) { return true; };
    const auto even = [](int channel) { return channel % 2 == 0; };
    const auto odd = [](int channel) { return channel % 2 == 1; };
    const auto third = [](int channel) { return channel % 3 == 0; };
    const auto notThird = [](int channel) { return channel % 3 != 0; };

    LiveDataThrottle throttle;
    QSignalSpy output(&throttle, &LiveDataThrottle::outputValues);
    const auto tick = [&](const QueuedBatches &queued) {
        for (const CaughtBatch &queuedBatch : queued)
            throttle.inputValues(queuedBatch.timestampMs, queuedBatch.values);
        throttle.outputTick();
    };
    tick({{1, batch(every, 0.0)}, {2, batch(even, 0.5)}});
    tick({{3, batch(every, 1.0, true)}, {4, batch(third, 1.5)}});
    // Only odd channels are queued. The even ones, though seen in both earlier ticks, must not be
    // filled in from there.
    tick({{5, batch(odd, 2.0)}});
    // The even and odd batches together cover every channel, so the oldest batch has nothing left
    // to add.
    tick({{6, batch(every, 3.0)}, {7, batch(odd, 3.25)}, {8, batch(even, 3.5)}});

    // In each sum the newest batch comes first and the additions follow in the order of their own
    // batch, which is why the second line's additions run backwards.
    const QueuedBatches expected{
        {2, batch(even, 0.5) + batch(odd, 0.0)},
        {4, batch(third, 1.5) + batch(notThird, 1.0, true)},
        {5, batch(odd, 2.0)},
        {8, batch(even, 3.5) + batch(odd, 3.25)},
    };
    QCOMPARE(caughtBatches(output), expected);
}

void TstLiveDataStages::throttleRate_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("intervalMs");

    // The interval is 1000 / rate in whole milliseconds, so 33.3 becomes 33.
    QTest::newRow("30 Hz") << 30 << true << 33;
    QTest::newRow("1000 Hz") << 1000 << true << 1;
    // The division gives 0, which a QTimer takes as firing whenever the event loop has nothing
    // else to do.
    QTest::newRow("above 1000 Hz") << 1500 << true << 0;
    QTest::newRow("the same rate") << 25 << false << 40;
    // A refused rate leaves the default of 25 Hz and its 40 ms in place.
    QTest::newRow("zero refused") << 0 << false << 40;
    QTest::newRow("negative refused") << -4 << false << 40;
}

void TstLiveDataStages::throttleRate()
{
    QFETCH(int, rate);
    QFETCH(bool, taken);
    QFETCH(int, intervalMs);

    LiveDataThrottle throttle;
    // The timer is looked up among the throttle's child objects; without a QTimer as child the
    // test stops at the next check.
    const auto *timer = throttle.findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(throttle.outputRateHz(), 25);
    QCOMPARE(timer->interval(), 40);
    QSignalSpy changes(&throttle, &LiveDataThrottle::outputRateHzChanged);

    QCOMPARE(throttle.set_outputRateHz(rate), taken);
    QCOMPARE(changes.count(), taken ? 1 : 0);
    QCOMPARE(throttle.outputRateHz(), taken ? rate : 25);
    QCOMPARE(timer->interval(), intervalMs);
    // The timer has to keep running whether the rate was taken or refused.
    QVERIFY(timer->isActive());
}

void TstLiveDataStages::throttleTicksByItself()
{
    LiveDataThrottle throttle;
    QSignalSpy output(&throttle, &LiveDataThrottle::outputValues);
    throttle.inputValues(1, liveValues({{valueA, 1.0}}));
    throttle.inputValues(2, liveValues({{valueB, 2.0}}));
    // Waiting runs the event loop, which lets the throttle's own timer fire. The wait ends with
    // the first output, so the ceiling costs time only when none comes.
    QVERIFY(output.wait(vardix::testwait::ceilingMs));
    QCOMPARE(caughtBatches(output), QList<CaughtBatch>({{2, liveValues({{valueB, 2.0}, {valueA, 1.0}})}}));
}

void TstLiveDataStages::coalescerHoldsWhatQueuesUpInATurn_data()
{
    QTest::addColumn<Turns>("turns");
    // What passed on while each turn's batches came, then what passed at its end.
    QTest::addColumn<Turns>("passed");

    const CaughtBatch first{1, liveValues({{valueA, 1.0}, {valueB, 1.0}})};
    const CaughtBatch second{2, liveValues({{valueA, 2.0}, {eventE, 2.0}})};
    const CaughtBatch third{3, liveValues({{valueC, 3.0}})};
    // Every turn has two entries in the second column: what passed during the input, and what
    // passed at the end. An empty entry stands for no output.
    QTest::newRow("one batch a turn: each passes at once, as it came")
        << Turns{{first}, {second}, {third}} << Turns{{first}, {}, {second}, {}, {third}, {}};
    // The first batch is already out when the others are held, so the merged one contains A2 and
    // C3 but not the B1 of the first.
    QTest::newRow("batches behind the first: one batch at the turn's end")
        << Turns{{first, {2, liveValues({{valueA, 2.0}})}, third}}
        << Turns{{first}, {{3, liveValues({{valueA, 2.0}, {valueC, 3.0}})}}};
    // Events are appended one by one, so E appears twice, while a value overwrites the channel's
    // earlier entry in place: A2 becomes A3 in second position. The throttle, by contrast, starts
    // from the newest batch.
    QTest::newRow("every event in order, each channel's newest value where it first came")
        << Turns{{first,
                  {2, liveValues({{eventE, 1.0}, {valueA, 2.0}, {eventF, 2.0}, {valueB, 2.0}})},
                  {3, liveValues({{valueB, 3.0}, {eventE, 3.0}, {valueC, 3.0}, {valueA, 3.0}})}}}
        << Turns{{first},
                 {{3, liveValues({{eventE, 1.0}, {valueA, 3.0}, {eventF, 2.0}, {valueB, 3.0}, {eventE, 3.0},
                                  {valueC, 3.0}})}}};
    // Unlike in the throttle's newest batch, the repeat is not kept: A6 replaces A5.
    QTest::newRow("a channel repeated in a held batch: its last value")
        << Turns{{first, {2, liveValues({{valueA, 5.0}, {valueA, 6.0}})}}}
        << Turns{{first}, {{2, liveValues({{valueA, 6.0}})}}};
    QTest::newRow("texts and numbers replace each other")
        << Turns{{{1, liveValues({{textD, QStringLiteral("Oil")}})},
                  {2, liveValues({{textD, QStringLiteral("Fuel")}, {valueA, 1.0}})},
                  {3, liveValues({{textD, 4.0}, {valueA, QStringLiteral("n/a")}})}}}
        << Turns{{{1, liveValues({{textD, QStringLiteral("Oil")}})}},
                 {{3, liveValues({{textD, 4.0}, {valueA, QStringLiteral("n/a")}})}}};
    QTest::newRow("timestamps not ordered: the last batch held is the newest")
        << Turns{{first, {9, liveValues({{valueA, 1.0}})}, {4, liveValues({{valueB, 2.0}})}}}
        << Turns{{first}, {{4, liveValues({{valueA, 1.0}, {valueB, 2.0}})}}};
    // The first turn held something, so the second passes nothing on arrival and C4 replaces C3 by
    // its end. The third is held for the same reason, and its empty batch still goes out with its
    // timestamp.
    QTest::newRow("still behind: the next turn's batches are held as well")
        << Turns{{first, second}, {third, {4, liveValues({{valueC, 4.0}})}}, {{5, LiveValues()}}}
        << Turns{{first}, {second}, {}, {{4, liveValues({{valueC, 4.0}})}}, {}, {{5, LiveValues()}}};
    QTest::newRow("a turn without batches: caught up, the next passes at once")
        << Turns{{first, second}, {}, {third}} << Turns{{first}, {second}, {}, {}, {third}, {}};
}

void TstLiveDataStages::coalescerHoldsWhatQueuesUpInATurn()
{
    QFETCH(Turns, turns);
    QFETCH(Turns, passed);

    LiveDataCoalescer coalescer;
    QSignalSpy output(&coalescer, &LiveDataCoalescer::outputValues);
    Turns seen;
    // Appends an entry even when nothing was caught, which keeps seen aligned with the two entries
    // per turn of the expected column. Clearing the spy keeps a batch from being counted twice.
    const auto takeOutput = [&] {
        seen.append(caughtBatches(output));
        output.clear();
    };
    for (const QueuedBatches &turn : std::as_const(turns)) {
        for (const CaughtBatch &batch : turn)
            coalescer.inputValues(batch.timestampMs, batch.values);
        // Taken before the turn ends, so that output sent directly from inputValues is told apart
        // from output that was deferred.
        takeOutput();
        // The turn ends: what was posted meanwhile is delivered, and nothing it posts.
        QCoreApplication::sendPostedEvents(&coalescer, QEvent::MetaCall);
        takeOutput();
    }
    QCOMPARE(seen, passed);
}

// Sets up a QCoreApplication without a GUI, which is enough for the timers and posted events the
// stages rely on.
QTEST_GUILESS_MAIN(TstLiveDataStages)
#include "tst_livedatastages.moc"
