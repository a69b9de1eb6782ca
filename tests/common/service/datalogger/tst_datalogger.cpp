/*
 * Exercises the data logger by logging batches through a fixture and reading them back as series,
 * nearest values, ranges and signals. Two times are at play: the one a batch states, and the
 * fixture's clock, which tells when it arrived; tests move the clock themselves where arrival
 * matters. Series are flat lists in which a time, relative to the end asked for, alternates with a
 * value. Further tests run calls on other threads from within signals, and hold the logger to a
 * memory budget.
 */
#include "livebatches.h"
#include "loadedcatalogue.h"
#include "messagelog.h"
#include "recordings.h"
#include "service/channels/channelfilter.h"
#include "service/datalogger/datalogger.h"
#include "waitceiling.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Channels the catalogue does not know are neither filtered nor converted.
constexpr VardixId::Raw channelA = 0x0100F001;
constexpr VardixId::Raw channelB = 0x0100F002;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// One batch logged at a time; a step without values clears the logger instead.
struct Step
{
    // The time the batch states. The test that plays the steps also sets the clock to it.
    qulonglong timeMs;
    LiveValues values;
};
// The empty values mark it as a clear; its time is not read.
const Step clearing{0, {}};

// A data logger over the sample catalogue, on a clock the test moves.
struct Logger
{
    // The clock function captures `this` and reads `clockMs` at each call, so a test moves the
    // logger's time by assigning the member. The fixture must therefore stay where it was built.
    explicit Logger(qint64 memoryBudgetBytes = LoggedSamples::defaultMemoryBudgetBytes)
        : logger(&catalogue.manager, nullptr, [this] { return clockMs; }, memoryBudgetBytes)
    {
    }

    void log(qulonglong timeMs, const LiveValues &values) { logger.logValues(timeMs, values); }

    // Recording goes off and on with nothing logged between, so the next batch takes the last log
    // time, whatever time it states itself.
    void pauseAndResume()
    {
        logger.set_recordNewData(false);
        logger.set_recordNewData(true);
    }

    std::vector<float> window(VardixId::Raw id, TimestampMs startMs, TimestampMs endMs, TimestampMs marginMs = 0,
                              bool withTime = true) const
    {
        // The vector starts with a stray value: a call that appended to it, or returned without
        // touching it, would fail the comparisons, even those that expect an empty series.
        std::vector<float> out{-1.0f};
        logger.getSeriesInWindow(VardixId(id), startMs, endMs, marginMs, out, withTime);
        return out;
    }

    // The series comes newest first, the reverse of `window`.
    std::vector<float> latest(VardixId::Raw id, TimestampMs endMs, TimestampMs spanMs) const
    {
        std::vector<float> out{-1.0f};
        logger.getLatestSeries(VardixId(id), endMs, spanMs, out, true);
        return out;
    }

    // The order of the members matters: the logger is given a pointer to the catalogue's manager
    // and a function reading `clockMs`, so both are built before it and destroyed after it.
    LoadedCatalogue catalogue;
    qint64 clockMs = 100'000;
    DataLogger logger;
};

// The times of a series with times, relative to its end.
std::vector<float> timesOf(const std::vector<float> &series)
{
    std::vector<float> times;
    // Times stand at the even places, so this suits only series fetched with times.
    for (std::size_t i = 0; i < series.size(); i += 2)
        times.push_back(series[i]);
    return times;
}

// Runs `call` on a thread of its own and tells whether it finished within two
// seconds. It cannot while this thread holds the logger's lock against it; it
// then finishes once the lock is free, and the threads are joined at the end.
class Alongside
{
public:
    ~Alongside()
    {
        for (const auto &thread : m_threads)
            thread->wait();
    }

    // A false result does not stop the thread: it stays in the list and may still run the call
    // later, so whatever `call` refers to must outlive this object.
    bool runs(std::function<void()> call)
    {
        m_threads.emplace_back(QThread::create(std::move(call)));
        m_threads.back()->start();
        return m_threads.back()->wait(QDeadlineTimer(vardix::testwait::ceilingMs));
    }

private:
    std::vector<std::unique_ptr<QThread>> m_threads;
};

} // namespace

// Each test builds its own logger, so nothing recorded in one reaches another. A slot ending in
// `_data` fills the table for the test of the same name, which then runs once per row.
class TstDataLogger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void logTimeRunsOnAcrossPauses();
    void timeGoingBackContinuesByArrival();
    void ringWrapsAfterItsCapacity();
    void channelsWithoutAValueReadNothing();
    void nonFiniteValuesAreNoValue();
    void valueTextsThatAreNoNumberCountAsZero();
    void filtersOnTheLogTime();
    void filtersWithTheCutOffOfTheMoment();
    void valueRanges_data();
    void valueRanges();
    void valuesThatLeftTheRingLeaveTheRange();
    void seriesVisitEverySample();
    void valuesAreDrawnOnlyFromTheirSampleOn_data();
    void valuesAreDrawnOnlyFromTheirSampleOn();
    void seriesAreInTheActiveUnits();
    void longSeriesAreInTheActiveUnits();
    void nearestValueTakesTheOlderOfTwo_data();
    void nearestValueTakesTheOlderOfTwo();
    void historicValues();
    void clearKeepsChannelsAndLastValues();
    void pausedLoggerRecordsNothing();
    void newValuesLoggedComesFromTheEventLoop();
    void receiversMayUseTheLogger();
    void manyNewChannelsAtOnceHoldLittleMemory();
    void channelsThatFallSilentGiveTheirMemoryBack();
    void channelsBeyondTheBudgetAreNotRecorded();
    void recordingAfterALoadKeepsTheChannelsTheBudgetAllows();
};

void TstDataLogger::initTestCase()
{
    // Lets signals that carry a batch be recorded by a QSignalSpy, which needs the argument types
    // registered.
    qRegisterMetaType<LiveValues>();
}

void TstDataLogger::logTimeRunsOnAcrossPauses()
{
    Logger fixture;
    QVERIFY(fixture.catalogue.prepared);
    QSignalSpy newest(&fixture.logger, &DataLogger::newestRecordedDataChanged);

    fixture.log(1000, liveValues({{channelA, 1.0}}));
    fixture.log(1010, liveValues({{channelA, 2.0}}));
    fixture.pauseAndResume();
    fixture.log(5000, liveValues({{channelA, 3.0}})); // continues at the last time
    fixture.log(5020, liveValues({{channelA, 4.0}}));
    fixture.pauseAndResume();
    fixture.log(9000, liveValues({{channelA, 5.0}}));
    fixture.log(9005, liveValues({{channelA, 6.0}}));

    // The stated times 1000, 1010, 5000, 5020, 9000, 9005 become the log times 1000, 1010, 1010,
    // 1030, 1030, 1035. A resumed batch shares the time of the one before the pause, so -25 and -5
    // each appear twice, with both values kept.
    QCOMPARE(fixture.window(channelA, 0, 1035), (std::vector<float>{-35, 1, -25, 2, -25, 3, -5, 4, -5, 5, 0, 6}));
    QList<TimestampMs> newestTimes;
    for (const QList<QVariant> &arguments : newest)
        newestTimes.append(arguments.at(0).toLongLong());
    // Six batches give four signals: the first batch after each pause leaves the newest time where
    // it was.
    QCOMPARE(newestTimes, (QList<TimestampMs>{1000, 1010, 1030, 1035}));
    QCOMPARE(fixture.logger.oldestRecordedData(), 1000);
}

void TstDataLogger::timeGoingBackContinuesByArrival()
{
    Logger fixture;
    const MessageLog messages;
    // A batch every 10 ms: those after the steps back go on by their arrivals.
    const auto logArriving = [&fixture](qulonglong timeMs, double value) {
        fixture.log(timeMs, liveValues({{channelA, value}}));
        // Moving the clock after logging makes the next batch arrive 10 ms later, whatever time it
        // states.
        fixture.clockMs += 10;
    };
    logArriving(5000, 1.0);
    logArriving(5010, 2.0);
    logArriving(100, 3.0); // the device restarted
    logArriving(110, 4.0);
    logArriving(50, 5.0); // and again

    // The batches stating 100, 110 and 50 land at 5020, 5030 and 5040, each 10 ms after the one
    // before, so the log time keeps rising although the stated time fell twice.
    QCOMPARE(fixture.logger.newestRecordedData(), 5040);
    QCOMPARE(fixture.window(channelA, 5000, 5040), (std::vector<float>{-40, 1, -30, 2, -20, 3, -10, 4, 0, 5}));
    // Equally near samples before and after: the oldest of them.
    QCOMPARE(fixture.logger.getValueAtTime(VardixId(channelA), 5015), 2.0);
    int reports = 0;
    for (const QString &message : messages.infoMessages())
        reports += message.contains(QStringLiteral("Time went back")) ? 1 : 0;
    // Time steps back twice here, yet it is reported once.
    QCOMPARE(reports, 1);
}

void TstDataLogger::ringWrapsAfterItsCapacity()
{
    Logger fixture;
    const qsizetype capacity = LoggedSamples::recordingCapacity;
    // The bound is inclusive: one sample more than the ring holds is logged, so just the sample at
    // time 0 is overwritten and the one at 10 becomes the oldest.
    for (qsizetype i = 0; i <= capacity; ++i)
        fixture.log(qulonglong(i) * 10, liveValues({{channelA, double(i)}}));

    QCOMPARE(fixture.logger.newestRecordedData(), capacity * 10);
    QCOMPARE(fixture.logger.oldestRecordedData(), 10);
    // The first sample is gone: the oldest now lies nearest time 0.
    QCOMPARE(fixture.logger.getValueAtTime(VardixId(channelA), 0), 1.0);
    QCOMPARE(fixture.window(channelA, 0, 30), (std::vector<float>{-20, 1, -10, 2, 0, 3}));
    // A sample exactly one span before the end still belongs to the series.
    QCOMPARE(fixture.latest(channelA, capacity * 10, 10),
             (std::vector<float>{0, float(capacity), -10, float(capacity - 1)}));
}

void TstDataLogger::channelsWithoutAValueReadNothing()
{
    Logger fixture;
    fixture.log(1000, liveValues({{channelA, 1.0}}));
    fixture.log(1010, liveValues({{channelA, 2.0}}));
    fixture.log(1020, liveValues({{channelB, 7.0}})); // B arrives late; A is carried on
    fixture.log(1030, liveValues({{channelA, 3.0}}));

    // No made-up zeros before B's first value; carried values where a batch lacks a channel.
    QCOMPARE(fixture.window(channelB, 1000, 1030), (std::vector<float>{-10, 7, 0, 7}));
    QCOMPARE(fixture.window(channelA, 1000, 1030), (std::vector<float>{-30, 1, -20, 2, -10, 2, 0, 3}));
    // The samples at 1000 and 1010 hold nothing for B, so the search goes on to 1020 even though
    // other samples lie nearer.
    QCOMPARE(fixture.logger.getValueAtTime(VardixId(channelB), 1000), 7.0);
    fixture.logger.set_recordNewData(false);
    QSignalSpy historic(&fixture.logger, &DataLogger::historicValuesChanged);
    fixture.logger.emitHistoricValues(1000);
    // The batch for time 1000 likewise gives B the value it first had at 1020.
    QCOMPARE(caughtBatch(historic.at(0)).values, liveValues({{channelA, 1.0f}, {channelB, 7.0f}}));
}

void TstDataLogger::nonFiniteValuesAreNoValue()
{
    Logger fixture;
    fixture.log(1000, liveValues({{channelA, 4.0}}));
    fixture.log(1010, liveValues({{channelA, infinity}}));
    fixture.log(1020, liveValues({{channelA, -infinity}, {channelB, notANumber}}));

    // An infinite value is a gap, unlike a batch that lacks the channel, which carries the value
    // on: there is no point at -10. The 4 at time 0 is the one sample in the window held flat to
    // its end.
    QCOMPARE(fixture.window(channelA, 1000, 1020), (std::vector<float>{-20, 4, 0, 4}));
    QCOMPARE(fixture.window(channelB, 1000, 1020), std::vector<float>()); // no value at all, so no line
    QCOMPARE(fixture.logger.getLastValue(VardixId(channelA)), 4.0);
    // The failed values leave the last value and the range alone. A constant 4 is shown from 0,
    // and 5 % of that width, 0.2, is added on both sides.
    QCOMPARE(fixture.logger.getValueRange(VardixId(channelA)), std::pair(-0.2, 4.2));
    QCOMPARE(fixture.logger.getValueRange(VardixId(channelB)), std::pair(0.0, 100.0));
}

void TstDataLogger::valueTextsThatAreNoNumberCountAsZero()
{
    Logger fixture;
    // Values may arrive as text: one that reads as a number is taken as that number, before
    // anything is stored.
    fixture.log(1000, liveValues({{channelA, QStringLiteral("12.5")}, {channelB, QStringLiteral("Ann")}}));
    QCOMPARE(fixture.logger.getLastValue(VardixId(channelA)), 12.5);
    QCOMPARE(fixture.logger.getLastValue(VardixId(channelB)), 0.0);
}

void TstDataLogger::filtersOnTheLogTime()
{
    Logger fixture;
    const VardixId engineSpeed(vardix::samplechannel::engineSpeed); // 20 Hz
    const double timeConstant = fixture.catalogue.manager.lowpassTimeConstant(engineSpeed);
    // With no smoothing the filtered and the raw values would be equal and the comparisons below
    // would prove nothing.
    QVERIFY(timeConstant > 0);
    fixture.log(1000, liveValues({{engineSpeed.raw(), 1000.0}}));
    fixture.log(1010, liveValues({{engineSpeed.raw(), 2000.0}}));
    fixture.pauseAndResume();
    // After the resume this batch gets log time 1010, that of the batch before. No log time has
    // passed, so the filter lets 5000 through, although the stated times lie almost a minute
    // apart.
    fixture.log(60'000, liveValues({{engineSpeed.raw(), 5000.0}})); // same log time: passes unsmoothed

    ChannelFilterState expected;
    expected.step(1000, 1000.0, timeConstant);
    const double second = expected.step(1010, 2000.0, timeConstant);
    // Two samples share the time 1010 and are equally near to 1009; the older, smoothed one is
    // taken. Samples are kept in single precision, so the expected value is rounded the same way
    // before comparing.
    QCOMPARE(fixture.logger.getValueAtTime(engineSpeed, 1009), double(float(second)));
    QCOMPARE(fixture.logger.getLastValue(engineSpeed), 5000.0);
}

void TstDataLogger::filtersWithTheCutOffOfTheMoment()
{
    // The first value of an unfiltered channel, then a cut-off set while
    // logging, then the cut-off taken back: each value is filtered with the
    // cut-off the catalogue has when it arrives.
    Logger fixture;
    const VardixId engineSpeed(vardix::samplechannel::engineSpeed);
    const quint16 baseId = engineSpeed.baseId();
    // An override of 0 switches the smoothing off for this channel.
    QVERIFY(fixture.catalogue.manager.setLowpassFilterOverride(baseId, 0));
    // The time constant is read before each change of the cut-off, because the catalogue answers
    // for the present moment and the expected values are worked out only at the end.
    const double unfiltered = fixture.catalogue.manager.lowpassTimeConstant(engineSpeed);
    fixture.log(1000, liveValues({{engineSpeed.raw(), 1000.0}}));
    fixture.log(1010, liveValues({{engineSpeed.raw(), 2000.0}}));
    QVERIFY(fixture.catalogue.manager.setLowpassFilterOverride(baseId, 1));
    const double oneHertz = fixture.catalogue.manager.lowpassTimeConstant(engineSpeed);
    QVERIFY(oneHertz > 0);
    fixture.log(1020, liveValues({{engineSpeed.raw(), 3000.0}}));
    QVERIFY(fixture.catalogue.manager.clearLowpassFilterOverride(baseId));
    const double catalogued = fixture.catalogue.manager.lowpassTimeConstant(engineSpeed);
    // If the catalogue's own cut-off equalled the override, taking the override back could not be
    // seen in the last value.
    QVERIFY(catalogued != oneHertz);
    fixture.log(1030, liveValues({{engineSpeed.raw(), 4000.0}}));

    // One filter state runs through all four values, as a changed cut-off goes on from the
    // smoothed value reached so far. Each step alters that state, so the four comparisons must
    // stay in this order.
    ChannelFilterState expected;
    QCOMPARE(fixture.logger.getValueAtTime(engineSpeed, 1000), double(float(expected.step(1000, 1000.0, unfiltered))));
    QCOMPARE(fixture.logger.getValueAtTime(engineSpeed, 1010), double(float(expected.step(1010, 2000.0, unfiltered))));
    QCOMPARE(fixture.logger.getValueAtTime(engineSpeed, 1020), double(float(expected.step(1020, 3000.0, oneHertz))));
    QCOMPARE(fixture.logger.getValueAtTime(engineSpeed, 1030),
             double(float(expected.step(1030, 4000.0, catalogued))));
}

void TstDataLogger::valueRanges_data()
{
    QTest::addColumn<VardixId::Raw>("channel");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QString>("units"); // the coolant temperature's units, when set
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    // The margin is 5 % of the width on each side: 2 to 4 is 2 wide, which adds 0.1 and gives 1.9
    // to 4.1.
    QTest::newRow("varying") << channelA << QList<double>{2, 4, 3} << QString() << 1.9 << 4.1;
    // A constant has no width of its own, so the range is stretched to 0 first: 0 to 3, then 0.15
    // on both sides.
    QTest::newRow("constant positive: from 0") << channelA << QList<double>{3, 3} << QString() << -0.15 << 3.15;
    // A negative constant is stretched up to 1 instead: -2 to 1 is 3 wide, so again 0.15 is added
    // on both sides.
    QTest::newRow("constant negative: to 1") << channelA << QList<double>{-2} << QString() << -2.15 << 1.15;
    QTest::newRow("constant 0") << channelA << QList<double>{0, 0} << QString() << -0.05 << 1.05;
    QTest::newRow("nothing logged") << channelA << QList<double>{} << QString() << 0.0 << 100.0;
    using vardix::samplechannel::coolantTemperature;
    QTest::newRow("default, converted") << coolantTemperature << QList<double>{} << "°F" << 32.0 << 212.0;
    // Margins come before the conversion: a constant 20 °C gives 0 to 20, with margins -1 to 21,
    // which is 30.2 to 69.8 °F. Converting first would give other limits, as 0 °F is not 0 °C.
    QTest::newRow("margins, converted") << coolantTemperature << QList<double>{20, 20} << "°F" << 30.2 << 69.8;
}

void TstDataLogger::valueRanges()
{
    QFETCH(VardixId::Raw, channel);
    QFETCH(QList<double>, values);
    QFETCH(QString, units);
    Logger fixture;
    // Rows with empty units leave the catalogue's units in force.
    if (!units.isEmpty())
        QVERIFY(fixture.catalogue.manager.setUnitsOverride(VardixId(channel).baseId(), units));
    qulonglong timeMs = 1000;
    for (const double value : values)
        fixture.log(timeMs += 10, liveValues({{channel, value}}));

    const auto [low, high] = fixture.logger.getValueRange(VardixId(channel));
    QTEST(low, "low");
    QTEST(high, "high");
}

void TstDataLogger::valuesThatLeftTheRingLeaveTheRange()
{
    Logger fixture;
    fixture.log(0, liveValues({{channelA, 1000.0}, {channelB, 5.0}}));
    const qsizetype capacity = LoggedSamples::recordingCapacity;
    // Stops one short of wrapping: with the sample at time 0 the ring is exactly full, so the 1000
    // still counts. From 1 to 1000 the width is 999 and the margin 49.95.
    for (qsizetype i = 1; i < capacity; ++i)
        fixture.log(qulonglong(i), liveValues({{channelA, double(1 + i % 2)}}));
    QCOMPARE(fixture.logger.getValueRange(VardixId(channelA)), std::pair(1.0 - 49.95, 1000.0 + 49.95));
    // This sample takes the place of the one that held 1000, the only large value, so the range
    // must shrink to 1 to 2 with margins of 0.05.
    fixture.log(qulonglong(capacity), liveValues({{channelA, 2.0}}));
    fixture.log(qulonglong(capacity + 1), liveValues({{channelA, 1.0}}));
    QCOMPARE(fixture.logger.getValueRange(VardixId(channelA)), std::pair(0.95, 2.05));
    // B was sent once, in the sample now overwritten, but its value was carried into the later
    // ones. It still counts as a constant 5: 0 to 5, with margins of 0.25.
    QCOMPARE(fixture.logger.getValueRange(VardixId(channelB)), std::pair(-0.25, 5.25));
}

void TstDataLogger::seriesVisitEverySample()
{
    Logger fixture;
    // An unknown channel has no series at all, not even the fallback line.
    QCOMPARE(fixture.window(channelA, 0, 100), std::vector<float>());

    fixture.log(1000, liveValues({{channelA, 5.0}}));
    QCOMPARE(fixture.latest(channelA, 1000, 100), (std::vector<float>{0, 5}));
    // A window holding one sample draws its value from its time to the window's end.
    QCOMPARE(fixture.window(channelA, 900, 1100), (std::vector<float>{-100, 5, 0, 5}));

    fixture.log(1010, liveValues({{channelA, 6.0}}));
    fixture.log(1020, liveValues({{channelA, 7.0}}));
    QCOMPARE(fixture.window(channelA, 1000, 1020), (std::vector<float>{-20, 5, -10, 6, 0, 7}));
    // With a margin of 5 the window reaches from 1006 to 1020. It takes in the samples at 1010 and
    // 1020, the latter just on the edge, and times past the window's end come out positive.
    QCOMPARE(timesOf(fixture.window(channelA, 1011, 1015, 5)), (std::vector<float>{-5, 5})); // margins both sides
    QCOMPARE(fixture.window(channelA, 1000, 1020, 0, false), (std::vector<float>{5, 6, 7}));
    // The span reaches back from 1030 to 1010, so the sample at 1000 is left out. The times are
    // relative to 1030, where no sample lies.
    QCOMPARE(fixture.latest(channelA, 1030, 20), (std::vector<float>{-10, 7, -20, 6}));
    // The end does not cut off newer samples: they are listed too, with positive times, and the
    // span limits only how far back the series goes.
    QCOMPARE(fixture.latest(channelA, 1000, 0), (std::vector<float>{20, 7, 10, 6, 0, 5}));
}

// A window that holds at most one sample of a channel shows the value in force,
// flat to the window's end: never at times before the sample it came from, and
// nothing where no sample came before.
void TstDataLogger::valuesAreDrawnOnlyFromTheirSampleOn_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<VardixId::Raw>("channel");
    QTest::addColumn<TimestampMs>("startMs");
    QTest::addColumn<TimestampMs>("endMs");
    QTest::addColumn<TimestampMs>("marginMs");
    QTest::addColumn<std::vector<float>>("series");

    const Step both{1000, liveValues({{channelA, 1.0}, {channelB, 2.0}})};
    const Step afterClearing{3000, liveValues({{channelA, 5.0}})};
    QTest::newRow("cleared: nothing") << QList<Step>{both, clearing} << channelA << TimestampMs(0)
                                      << TimestampMs(2000) << TimestampMs(1000) << std::vector<float>();
    QTest::newRow("cleared: nothing of a channel only carried")
        << QList<Step>{both, clearing} << channelB << TimestampMs(0) << TimestampMs(2000) << TimestampMs(1000)
        << std::vector<float>();
    QTest::newRow("first sample after a clear, from its time on")
        << QList<Step>{both, clearing, afterClearing} << channelA << TimestampMs(2000) << TimestampMs(4000)
        << TimestampMs(1000) << std::vector<float>{-1000, 5, 0, 5};
    // Clearing drops the samples but not the last values. The batch at 3000 lacks B, so B's 2 is
    // carried into that sample and its line begins there, not at 1000 where it was sent.
    QTest::newRow("value carried over a clear, from the sample that carried it on")
        << QList<Step>{both, clearing, afterClearing} << channelB << TimestampMs(2000) << TimestampMs(4000)
        << TimestampMs(1000) << std::vector<float>{-1000, 2, 0, 2};
    // The window ends 500 ms before the sample at 3000, and with no margin that sample is out of
    // reach.
    QTest::newRow("window before the first sample after a clear")
        << QList<Step>{both, clearing, afterClearing} << channelA << TimestampMs(0) << TimestampMs(2500)
        << TimestampMs(0) << std::vector<float>();
    QTest::newRow("one sample inside the window")
        << QList<Step>{{1000, liveValues({{channelA, 5.0}})}} << channelA << TimestampMs(900) << TimestampMs(1100)
        << TimestampMs(0) << std::vector<float>{-100, 5, 0, 5};
    // No sample lies in the window, so the value from 1000 is drawn from the window's start, -1000
    // relative to the end at 3000, up to the end.
    QTest::newRow("between two samples: the older one's value")
        << QList<Step>{{1000, liveValues({{channelA, 1.0}})}, {5000, liveValues({{channelA, 3.0}})}} << channelA
        << TimestampMs(2000) << TimestampMs(3000) << TimestampMs(0) << std::vector<float>{-1000, 1, 0, 1};
    QTest::newRow("after the newest sample: its value across the window")
        << QList<Step>{{1000, liveValues({{channelA, 5.0}})}, {1010, liveValues({{channelA, 6.0}})}} << channelA
        << TimestampMs(2000) << TimestampMs(3000) << TimestampMs(0) << std::vector<float>{-1000, 6, 0, 6};
    // The sample at 1000 would be at -1000, but the line starts at the window's own start, 1500,
    // which is -500.
    QTest::newRow("sample in the margin before the window: across the window")
        << QList<Step>{{1000, liveValues({{channelA, 5.0}})}} << channelA << TimestampMs(1500) << TimestampMs(2000)
        << TimestampMs(1000) << std::vector<float>{-500, 5, 0, 5};
    // The margin reaches to 1500 and takes in the sample at 1000, 500 after the window's end. It
    // stands alone: a flat line back to the end would show a value before it was measured.
    QTest::newRow("sample in the margin after the window: no line into it")
        << QList<Step>{{1000, liveValues({{channelA, 5.0}})}} << channelA << TimestampMs(0) << TimestampMs(500)
        << TimestampMs(1000) << std::vector<float>{500, 5};
}

void TstDataLogger::valuesAreDrawnOnlyFromTheirSampleOn()
{
    QFETCH(QList<Step>, steps);
    QFETCH(VardixId::Raw, channel);
    QFETCH(TimestampMs, startMs);
    QFETCH(TimestampMs, endMs);
    QFETCH(TimestampMs, marginMs);
    Logger fixture;
    for (const Step &step : steps) {
        // A step without values is a clear, so an empty batch cannot be logged through this table.
        if (step.values.isEmpty()) {
            fixture.logger.clear();
        } else {
            fixture.clockMs = qint64(step.timeMs); // batches arrive as far apart as they were sent
            fixture.log(step.timeMs, step.values);
        }
    }

    QTEST(fixture.window(channel, startMs, endMs, marginMs), "series");
}

void TstDataLogger::seriesAreInTheActiveUnits()
{
    Logger fixture;
    using vardix::samplechannel::coolantTemperature;
    QVERIFY(fixture.catalogue.manager.setUnitsOverride(VardixId(coolantTemperature).baseId(), QStringLiteral("°F")));
    fixture.log(1000, liveValues({{coolantTemperature, 100.0}}));
    fixture.log(1010, liveValues({{coolantTemperature, 100.0}}));

    // 100 °C is 212 °F, and the series, the last value and the value at a time must all agree on
    // it.
    QCOMPARE(fixture.window(coolantTemperature, 1000, 1010), (std::vector<float>{-10, 212, 0, 212}));
    QCOMPARE(fixture.logger.getLastValue(VardixId(coolantTemperature)), 212.0);
    QCOMPARE(fixture.logger.getValueAtTime(VardixId(coolantTemperature), 0), 212.0);
    // The values at a time for the live views stay in the catalogue's units.
    fixture.logger.set_recordNewData(false);
    QSignalSpy historic(&fixture.logger, &DataLogger::historicValuesChanged);
    fixture.logger.emitHistoricValues(1000);
    // The very sample read as 212 above goes out as 100 here.
    QCOMPARE(caughtBatch(historic.at(0)).values, liveValues({{coolantTemperature, 100.0f}}));
}

// Hundreds of samples in a row, one of them not a number, and a long stretch
// without the channel: the value carried through it is converted once, as any.
void TstDataLogger::longSeriesAreInTheActiveUnits()
{
    Logger fixture;
    using vardix::samplechannel::coolantTemperature;
    QVERIFY(fixture.catalogue.manager.setUnitsOverride(VardixId(coolantTemperature).baseId(), QStringLiteral("°F")));
    constexpr int samples = 1500;
    constexpr int notANumberAt = 400;
    std::vector<float> expected;
    for (int sample = 0; sample < samples; ++sample) {
        const auto timeMs = qulonglong(1000 + 10 * sample);
        const bool absent = sample >= 600 && sample < 1200;
        // Where the channel is absent another one is sent, so a sample is still logged at that
        // time and the coolant value must be carried into it.
        fixture.log(timeMs, absent ? liveValues({{channelA, 1.0}})
                                   : liveValues({{coolantTemperature, sample == notANumberAt ? notANumber : 100.0}}));
        // The sample that is not a number gives no pair, while the 600 absent ones do. Times are
        // relative to the newest sample: the first is at -14990, the last at 0.
        if (sample != notANumberAt)
            expected.insert(expected.end(), {float(10 * sample - 10 * (samples - 1)), 212.0f});
    }
    constexpr TimestampMs newestMs = 1000 + 10 * (samples - 1);
    QCOMPARE(fixture.window(coolantTemperature, 1000, newestMs), expected);
    std::vector<float> newestFirst;
    // Reversing the flat list also swaps each pair, so walking backwards meets the value before
    // its time. `pair[1]` is therefore the time, and the two are put back in order.
    for (auto pair = expected.rbegin(); pair != expected.rend(); pair += 2)
        newestFirst.insert(newestFirst.end(), {pair[1], pair[0]});
    // A span as long as the newest time reaches back to 0, before the first sample at 1000, so the
    // whole recording is visited.
    QCOMPARE(fixture.latest(coolantTemperature, newestMs, newestMs), newestFirst);
}

void TstDataLogger::nearestValueTakesTheOlderOfTwo_data()
{
    QTest::addColumn<QList<qulonglong>>("times");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<TimestampMs>("at");
    QTest::addColumn<double>("nearest");

    const QList<qulonglong> times{1000, 1010, 1020};
    const QList<double> values{1, 2, 3};
    QTest::newRow("exact") << times << values << TimestampMs(1010) << 2.0;
    QTest::newRow("halfway: the older") << times << values << TimestampMs(1005) << 1.0;
    QTest::newRow("nearer the newer") << times << values << TimestampMs(1006) << 2.0;
    // Times outside the recording are answered with its first or last value.
    QTest::newRow("before all") << times << values << TimestampMs(-50) << 1.0;
    QTest::newRow("after all") << times << values << TimestampMs(99999) << 3.0;
    // The sample at 1010 is nearest to 1011 but holds no number. Of the others, 1020 is 9 away and
    // 1000 is 11 away, so 3 is expected.
    QTest::newRow("skips samples without a value")
        << times << QList<double>{1, notANumber, 3} << TimestampMs(1011) << 3.0;
    // Beyond 32-bit distances the newer sample is still found nearer.
    QTest::newRow("far apart") << QList<qulonglong>{0, 1ull << 33} << QList<double>{1, 2}
                               << TimestampMs((1ll << 33) - 1) << 2.0;
    // With no sample to choose from the answer is 0.
    QTest::newRow("nothing logged") << QList<qulonglong>{} << QList<double>{} << TimestampMs(0) << 0.0;
}

void TstDataLogger::nearestValueTakesTheOlderOfTwo()
{
    QFETCH(QList<qulonglong>, times);
    QFETCH(QList<double>, values);
    QFETCH(TimestampMs, at);
    Logger fixture;
    for (qsizetype i = 0; i < times.size(); ++i) {
        fixture.clockMs = qint64(times[i]); // batches arrive as far apart as they were sent
        // Channel B puts a finite number into each batch, also where channel A has none.
        fixture.log(times[i], liveValues({{channelA, values[i]}, {channelB, 0.0}}));
    }

    QTEST(fixture.logger.getValueAtTime(VardixId(channelA), at), "nearest");
}

void TstDataLogger::historicValues()
{
    Logger fixture;
    QSignalSpy historic(&fixture.logger, &DataLogger::historicValuesChanged);
    fixture.logger.emitHistoricValues(1234);
    // With nothing logged the signal still comes, with the time asked for and no values.
    QCOMPARE(caughtBatches(historic), (QList<CaughtBatch>{{1234, {}}}));

    fixture.log(1000, liveValues({{channelB, 1.0}, {channelA, infinity}}));
    fixture.log(1010, liveValues({{channelB, 2.0}, {channelA, 3.0}}));
    fixture.logger.emitHistoricValues(1001);
    fixture.logger.emitHistoricValues(1005);
    const QList<CaughtBatch> batches = caughtBatches(historic);
    // Each channel is looked up on its own: B has its 1 at 1000, while A was infinite there and
    // takes its 3 from 1010. B stands first because it was logged first, although its id is the
    // higher one.
    QCOMPARE(batches.at(1), (CaughtBatch{1001, liveValues({{channelB, 1.0f}, {channelA, 3.0f}})}));
    // 1005 lies halfway between the samples, so B again takes the older value.
    QCOMPARE(batches.at(2), (CaughtBatch{1005, liveValues({{channelB, 1.0f}, {channelA, 3.0f}})}));
    // Variants holding different number types can compare equal, so the stored type is checked
    // separately.
    QCOMPARE(batches.at(1).values.at(0).second.metaType(), QMetaType::fromType<float>());
}

void TstDataLogger::clearKeepsChannelsAndLastValues()
{
    Logger fixture;
    fixture.log(1000, liveValues({{channelA, 1.0}, {channelB, 2.0}}));
    fixture.logger.clear();
    QCOMPARE(fixture.logger.getLastValue(VardixId(channelB)), 2.0); // the last value stays, but is drawn nowhere
    QCOMPARE(fixture.window(channelB, 0, 100), std::vector<float>());
    QCOMPARE(fixture.latest(channelB, 100, 100), std::vector<float>());

    fixture.log(3000, liveValues({{channelA, 5.0}}));
    // The window has no length, so the start of the flat line and its end fall on the same time
    // and the pair appears twice.
    QCOMPARE(fixture.window(channelB, 3000, 3000), (std::vector<float>{0, 2, 0, 2}));
    // Unlike a window, the newest-first series adds no closing point, so the one sample gives one
    // pair.
    QCOMPARE(fixture.latest(channelB, 3000, 0), (std::vector<float>{0, 2}));
    QCOMPARE(fixture.logger.oldestRecordedData(), 3000);
}

void TstDataLogger::pausedLoggerRecordsNothing()
{
    Logger fixture;
    QSignalSpy resume(&fixture.logger, &DataLogger::resumeTimeChanged);
    fixture.log(1000, liveValues({{channelA, 1.0}}));
    fixture.logger.set_recordNewData(false);
    fixture.log(2000, liveValues({{channelA, 2.0}}));
    // An empty batch while paused must not move the newest time either.
    fixture.log(2010, {});
    QCOMPARE(fixture.logger.newestRecordedData(), 1000);

    fixture.clockMs += 500;
    // The present moment is the newest log time, 1000, plus the 500 ms the clock has moved on
    // since. The argument is an offset added to that.
    QCOMPARE(fixture.logger.currentTime(0), 1500);
    QCOMPARE(fixture.logger.currentTime(-200), 1300);
    fixture.logger.set_recordNewData(true);
    // Resuming restarts the clock of the present moment at the last time.
    QCOMPARE(resume.size(), 1);
    QCOMPARE(fixture.logger.resumeTime(), 1000);
}

void TstDataLogger::newValuesLoggedComesFromTheEventLoop()
{
    Logger fixture;
    QSignalSpy logged(&fixture.logger, &DataLogger::newValuesLogged);
    fixture.log(1000, liveValues({{channelA, 1.0}}));
    // Logging itself sends nothing: the signal waits until the event loop runs, which the next
    // line lets happen.
    QCOMPARE(logged.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(logged.size(), 1, vardix::testwait::ceilingMs);
    // Each batch is told of, also when several pass before the loop turns, and a
    // receiver that logs one more is told of that one too.
    fixture.log(1010, liveValues({{channelA, 2.0}}));
    fixture.log(1020, liveValues({{channelA, 3.0}}));
    fixture.log(1030, liveValues({{channelA, 4.0}}));
    // Three batches are waiting now, and the count must not have moved before the loop turns.
    QCOMPARE(logged.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(logged.size(), 4, vardix::testwait::ceilingMs);
    const QMetaObject::Connection again = connect(&fixture.logger, &DataLogger::newValuesLogged, this, [&] {
        // The spy was connected first, so its count already includes the signal being handled.
        // Acting on the fifth alone keeps the receiver from logging without end.
        if (logged.size() == 5)
            fixture.log(1050, liveValues({{channelA, 6.0}}));
    });
    fixture.log(1040, liveValues({{channelA, 5.0}}));
    QTRY_COMPARE_WITH_TIMEOUT(logged.size(), 6, vardix::testwait::ceilingMs);
    // The receiver refers to locals of this function, while its context object, the test itself,
    // lives on.
    disconnect(again);
}

void TstDataLogger::receiversMayUseTheLogger()
{
    Logger fixture;
    // Declared after the fixture so that it is destroyed first: its threads are joined while the
    // logger they call still exists.
    Alongside alongside;
    QStringList blocked;
    // Runs inside the signal, on the thread that sent it, and reads from a second thread. If the
    // signal were sent with the write lock held, that read could not finish and the signal's name
    // would be noted.
    const auto query = [&](const char *signal) {
        if (!alongside.runs([&] { fixture.logger.getLastValue(VardixId(channelA)); }))
            blocked << QString::fromLatin1(signal);
    };
    connect(&fixture.logger, &DataLogger::newestRecordedDataChanged, this, [&] { query("newest"); });
    connect(&fixture.logger, &DataLogger::oldestRecordedDataChanged, this, [&] { query("oldest"); });
    connect(&fixture.logger, &DataLogger::historicValuesChanged, this, [&] {
        // A writer waits for readers as well.
        if (!alongside.runs([&] { fixture.logger.clear(); }))
            blocked << QStringLiteral("historic");
    });

    fixture.log(1000, liveValues({{channelA, 1.0}}));
    fixture.logger.emitHistoricValues(1000);
    // Comparing the names instead of a count makes a failure say which signal was sent under the
    // lock.
    QCOMPARE(blocked, QStringList());
}

// A peer may name thousands of channels in one update: each takes memory as its
// samples come, not a whole ring the moment it appears.
void TstDataLogger::manyNewChannelsAtOnceHoldLittleMemory()
{
    Logger fixture;
    LiveValues batch;
    for (VardixId::Raw channel = 0; channel < 16384; ++channel)
        batch.append({VardixId(0x02000000 + channel), double(channel)});
    fixture.log(1000, batch);
    fixture.log(1010, batch);
    // The limit of 64 MiB over 16384 channels comes to 4 KiB for each.
    QVERIFY2(fixture.logger.memoryHeldBytes() < 64 * 1024 * 1024,
             qPrintable(QString::number(fixture.logger.memoryHeldBytes())));
    QCOMPARE(fixture.logger.getLastValue(VardixId(0x02000000 + 7)), 7.0);
}

// Once the ring has moved past the last values of channels that stopped sending,
// they hold no memory for them, yet carry their last values on.
void TstDataLogger::channelsThatFallSilentGiveTheirMemoryBack()
{
    Logger fixture;
    LiveValues batch;
    for (VardixId::Raw channel = 0; channel < 2000; ++channel)
        batch.append({VardixId(0x02000000 + channel), double(channel)});
    // A thousand samples of 2000 channels build up the memory that must be given back later.
    for (qulonglong timeMs = 0; timeMs < 1000; ++timeMs)
        fixture.log(timeMs, batch);
    const qint64 whileSending = fixture.logger.memoryHeldBytes();
    // Values go in blocks of samples: the last block with theirs must leave too.
    const qsizetype samples = LoggedSamples::recordingCapacity + ChannelHistory::blockSamples;
    // Only one channel goes on sending. The others are in none of these batches, so their values
    // are carried through more samples than the ring holds.
    for (qsizetype sample = 0; sample < samples; ++sample)
        fixture.log(qulonglong(1000 + sample), liveValues({{channelA, 1.0}}));

    const qint64 silent = fixture.logger.memoryHeldBytes();
    // The test asks for less than half, not for zero, since the logger still holds the sending
    // channel and what it needs to carry the others on.
    QVERIFY2(silent < whileSending / 2, qPrintable(QStringLiteral("%1 of %2").arg(silent).arg(whileSending)));
    QCOMPARE(fixture.logger.getValueAtTime(VardixId(0x02000000 + 7), 0), 7.0);
    // The window covers the last two samples, logged long after the channel was last sent, and the
    // carried 7 appears at both.
    QCOMPARE(fixture.window(0x02000000 + 7, 1000 + samples - 2, 1000 + samples - 1),
             (std::vector<float>{-1, 7, 0, 7}));
}

// Channels that would take the samples past their memory budget are not recorded:
// the logger answers for them as for channels never seen, says so once, and holds
// no more than its budget even with the ring full.
void TstDataLogger::channelsBeyondTheBudgetAreNotRecorded()
{
    constexpr VardixId::Raw channelC = 0x0100F003;
    constexpr VardixId::Raw channelD = 0x0100F004;
    constexpr VardixId::Raw channelE = 0x0100F005;
    // Exactly enough for three channels with a full ring, so a fourth one goes past it.
    const qint64 budget = LoggedSamples::bytesFor(LoggedSamples::recordingCapacity, 3);
    Logger fixture(budget);
    QSignalSpy warned(&fixture.logger, &DataLogger::userWarningMessage);
    const MessageLog messages;

    // Channels are taken in the order of the batch: A, B and C use up the budget and D is refused.
    fixture.log(1000, liveValues({{channelA, 1.0}, {channelB, 2.0}, {channelC, 3.0}, {channelD, 4.0}}));
    // E is new and D returns, both refused without another warning, while A, standing between
    // them, must still be recorded.
    fixture.log(1010, liveValues({{channelE, 5.0}, {channelA, 1.5}, {channelD, 4.5}}));
    QCOMPARE(warned.size(), 1);
    QCOMPARE(messages.allMessages().filter(QStringLiteral("memory")).size(), 1);

    QCOMPARE(fixture.logger.getLastValue(VardixId(channelA)), 1.5);
    // C is not in the second batch, so its 3 is carried to 1010 as for any recorded channel.
    QCOMPARE(fixture.window(channelC, 1000, 1010), (std::vector<float>{-10, 3, 0, 3}));
    for (const VardixId::Raw refused : {channelD, channelE}) {
        QCOMPARE(fixture.logger.getLastValue(VardixId(refused)), 0.0);
        QCOMPARE(fixture.logger.getValueAtTime(VardixId(refused), 1000), 0.0);
        QCOMPARE(fixture.logger.getValueRange(VardixId(refused)), std::pair(0.0, 100.0));
        QCOMPARE(fixture.latest(refused, 1010, 100), std::vector<float>());
    }
    QSignalSpy historic(&fixture.logger, &DataLogger::historicValuesChanged);
    fixture.logger.emitHistoricValues(1000);
    // Refused channels are left out of the batch altogether, not sent as zeros.
    QCOMPARE(caughtBatch(historic.takeFirst()).values,
             liveValues({{channelA, 1.0f}, {channelB, 2.0f}, {channelC, 3.0f}}));

    // As many batches as the ring holds, on top of the two before, fill it and make it wrap. E is
    // refused in each of them, so a warning per refusal would show in the counts below.
    for (qulonglong timeMs = 1020; timeMs < 1020 + LoggedSamples::recordingCapacity; ++timeMs)
        fixture.log(timeMs, liveValues({{channelE, 1.0}, {channelB, double(timeMs)}}));
    QVERIFY(fixture.logger.memoryHeldBytes() <= budget);
    QCOMPARE(warned.size(), 1);
    QCOMPARE(messages.allMessages().filter(QStringLiteral("memory")).size(), 1);
}

// A short recording of many channels fits the budget; recording again, a full
// ring of them would not: the channels first seen stay, the others are dropped.
void TstDataLogger::recordingAfterALoadKeepsTheChannelsTheBudgetAllows()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("five channels.dlf"));
    QList<VardixId::Raw> ids;
    LiveValues batch;
    for (VardixId::Raw channel = 0; channel < 5; ++channel) {
        ids.append(0x0100F001 + channel);
        batch.append({VardixId(ids.back()), double(channel)});
    }
    // This logger has the default budget, so all five channels are recorded and saved.
    Logger saving;
    saving.log(1000, batch);
    saving.log(1010, batch);
    QVERIFY(saving.logger.saveLogFile(path));

    const qint64 budget = LoggedSamples::bytesFor(LoggedSamples::recordingCapacity, 3);
    Logger fixture(budget);
    QVERIFY(vardix::testrecordings::loadRecording(fixture.logger, path));
    // The fifth channel is there after loading: its two samples take far less than a full ring, so
    // the budget for three full rings does not shut it out.
    QCOMPARE(fixture.logger.getValueAtTime(VardixId(ids[4]), 1000), 4.0);
    fixture.logger.set_recordNewData(true);
    // Attached after the load, so the count below covers recording alone.
    QSignalSpy warned(&fixture.logger, &DataLogger::userWarningMessage);
    fixture.log(5000, batch);

    // Two channels are dropped, but the user is warned once.
    QCOMPARE(warned.size(), 1);
    QCOMPARE(fixture.logger.getValueAtTime(VardixId(ids[2]), 5000), 2.0);
    // The fourth channel held 3 in the recording. Once dropped it answers 0, as a channel never
    // seen, so its loaded samples are gone too.
    QCOMPARE(fixture.logger.getValueAtTime(VardixId(ids[3]), 5000), 0.0);
    QVERIFY(fixture.logger.memoryHeldBytes() <= budget);
}

// Provides an application object without a user interface; its event loop is what delivers the
// signals the tests wait for.
QTEST_GUILESS_MAIN(TstDataLogger)
#include "tst_datalogger.moc"
