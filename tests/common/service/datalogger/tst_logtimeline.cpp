// The log time line against device clocks that step back, glitch ahead for a frame or a
// few seconds, stop at the largest time a batch can carry, or really move on: the batches
// whose times cannot be trusted are placed by their arrivals, the others keep the spacing
// they were sent with. Times an honest clock repeats, a coarse one or an update sent as
// several frames, are kept, however the network delays their frames.

#include "service/channels/numericcasts.h"
#include "service/datalogger/logtimeline.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QTest>

#include <functional>
#include <limits>
#include <vector>

namespace {

struct Frame
{
    TimestampMs batchMs;
    qint64 arrivalMs;
};

constexpr qint64 frameMs = 20; // 50 batches a second
constexpr TimestampMs start = 1'700'000'000'000; // a device clock in milliseconds since 1970
constexpr TimestampMs thirtyYearsMs = 30LL * 365 * 24 * 3600 * 1000;
constexpr TimestampMs hourMs = 3600 * 1000;
// The largest unsigned batch time, as the live path takes it into the signed time line.
constexpr TimestampMs largestBatchMs = vardix::saturatingSigned(std::numeric_limits<quint64>::max());

// Batches as a device sends them and the client receives them, one frame apart
// unless said otherwise.
class Stream
{
public:
    // `count` batches stamped `firstMs`, `firstMs` + 20, ...
    Stream &run(int count, TimestampMs firstMs)
    {
        for (int i = 0; i < count; ++i)
            frame(firstMs + i * frameMs);
        return *this;
    }
    Stream &frame(TimestampMs batchMs)
    {
        m_frames.push_back({batchMs, m_arrivalMs});
        m_arrivalMs += m_arrivalStepMs;
        return *this;
    }
    // Nothing arrives for `ms`.
    Stream &silence(qint64 ms)
    {
        m_arrivalMs += ms;
        return *this;
    }
    // The following batches arrive all at once, as after a stalled connection.
    Stream &bunched()
    {
        m_arrivalStepMs = 0;
        return *this;
    }
    std::vector<Frame> frames() const { return m_frames; }

private:
    std::vector<Frame> m_frames;
    qint64 m_arrivalMs = 0;
    qint64 m_arrivalStepMs = frameMs;
};

// `count` updates sent `everyMs` apart, stamped `stamp(sent)` by the device's clock, each in
// `parts` frames of one time, arriving in order `delayMs()` after they were sent.
std::vector<Frame> updates(int count, qint64 everyMs, const std::function<TimestampMs(qint64)> &stamp, int parts = 1,
                           const std::function<qint64()> &delayMs = [] { return qint64(0); })
{
    std::vector<Frame> frames;
    qint64 arrivalMs = 0;
    for (int i = 0; i < count; ++i) {
        const qint64 sentMs = i * everyMs;
        arrivalMs = std::max(arrivalMs, sentMs + delayMs());
        for (int part = 0; part < parts; ++part)
            frames.push_back({stamp(sentMs), arrivalMs});
    }
    return frames;
}

TimestampMs steadyClock(qint64 sentMs)
{
    return start + sentMs;
}

// A clock that moves on only every 100 ms.
TimestampMs coarseClock(qint64 sentMs)
{
    return start + sentMs / 100 * 100;
}

std::vector<TimestampMs> batchTimes(const std::vector<Frame> &frames)
{
    std::vector<TimestampMs> timesMs;
    for (const Frame &frame : frames)
        timesMs.push_back(frame.batchMs);
    return timesMs;
}

// `count` log times one frame apart from `firstMs` on, after `before`.
std::vector<TimestampMs> spaced(TimestampMs firstMs, int count, std::vector<TimestampMs> before = {})
{
    for (int i = 0; i < count; ++i)
        before.push_back(firstMs + i * frameMs);
    return before;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Frame>)
Q_DECLARE_METATYPE(std::vector<TimestampMs>)

class TstLogTimeLine : public QObject
{
    Q_OBJECT

private slots:
    void placesBatches_data();
    void placesBatches();
    void recordedTimes_data();
    void recordedTimes();
    void recordedTimesBeyondAnyClockKeepTheSpacing();
    void recordedTimesOfTwoFaultyClocksKeepACappedSpacing_data();
    void recordedTimesOfTwoFaultyClocksKeepACappedSpacing();
};

void TstLogTimeLine::placesBatches_data()
{
    QTest::addColumn<std::vector<Frame>>("frames");
    QTest::addColumn<std::vector<TimestampMs>>("logTimes");
    QTest::addColumn<bool>("wentBack");
    QTest::addColumn<bool>("placedByArrival");

    QTest::newRow("steady") << Stream().run(5, start).frames() << spaced(start, 5) << false << false;
    // A device restart or a clock step back: the batches go on by their arrivals, 20 ms apart.
    QTest::newRow("steps back") << Stream().frame(5000).frame(5010).frame(100).frame(110).frame(50).frames()
                                << std::vector<TimestampMs>{5000, 5010, 5038, 5058, 5078} << true << true;
    QTest::newRow("one frame ahead")
        << Stream().run(2, start).frame(start + 40 + thirtyYearsMs).run(2, start + 60).frames() << spaced(start, 5)
        << false << true;
    QTest::newRow("3 s at +30 years")
        << Stream().run(250, start).run(150, start + 5000 + thirtyYearsMs).run(100, start + 8000).frames()
        << spaced(start, 500) << false << true;
    QTest::newRow("one frame at the largest time")
        << Stream().run(300, start).frame(largestBatchMs).run(297, start + 6020).frames() << spaced(start, 598)
        << false << true;
    QTest::newRow("frames at the largest time")
        << Stream().run(3, start).frame(largestBatchMs).frame(largestBatchMs).frame(largestBatchMs)
               .run(3, start + 120).frames()
        << spaced(start, 9) << false << true;
    QTest::newRow("first frame at the largest time")
        << Stream().frame(largestBatchMs).run(3, start + 20).frames() << std::vector<TimestampMs>{0, 20, 40, 60}
        << false << true;
    // The clock moved on for good: the line follows it once the following frames confirm
    // it, and going back from it later is a step back like any other.
    QTest::newRow("a jump the following frames confirm")
        << Stream().run(5, start).run(600, start + 100 + hourMs).run(3, start + 12'100).frames()
        << spaced(start, 608) << true << true;
    QTest::newRow("a silence as long as the clock's step")
        << Stream().run(3, start).silence(10'000).run(3, start + 10'060).frames()
        << spaced(start + 10'060, 3, spaced(start, 3)) << false << false;
    QTest::newRow("bunched after a stall") << Stream().run(3, start).bunched().run(50, start + 60).frames()
                                           << spaced(start, 53) << false << false;
    // A connection stalled for 5 s hands on the backlog at once: it keeps its own times.
    QTest::newRow("held up 5 s") << Stream().run(3, start).silence(5000).bunched().run(250, start + 60).frames()
                                 << spaced(start, 253) << false << false;
    // Honest clocks whose times repeat or whose frames the network delays: every time is kept.
    const std::vector<Frame> coarse = updates(250, 40, coarseClock);
    QTest::newRow("a clock ticking every 100 ms, updates every 40 ms") << coarse << batchTimes(coarse) << false
                                                                       << false;
    const std::vector<Frame> split = updates(250, frameMs, steadyClock, 2);
    QTest::newRow("each update in two frames of one time") << split << batchTimes(split) << false << false;
    QRandomGenerator random(7);
    const auto jitteredDelayMs = [&random] { return qint64(200 + random.bounded(-200, 201)); };
    const std::vector<Frame> jittered = updates(1500, 40, steadyClock, 1, jitteredDelayMs);
    QTest::newRow("arrivals jittered 200 ms either way") << jittered << batchTimes(jittered) << false << false;
    const std::vector<Frame> coarseJittered = updates(1500, 40, coarseClock, 2, jitteredDelayMs);
    QTest::newRow("a coarse clock's updates in two frames, jittered")
        << coarseJittered << batchTimes(coarseJittered) << false << false;
}

void TstLogTimeLine::placesBatches()
{
    QFETCH(std::vector<Frame>, frames);
    QFETCH(std::vector<TimestampMs>, logTimes);
    QFETCH(bool, wentBack);
    QFETCH(bool, placedByArrival);

    LogTimeLine timeLine;
    std::vector<TimestampMs> placed;
    for (const Frame &frame : frames)
        placed.push_back(timeLine.place(frame.batchMs, frame.arrivalMs));

    QCOMPARE(placed.size(), logTimes.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
        QVERIFY2(placed[i] == logTimes[i], qPrintable(QStringLiteral("batch %1 placed at %2, not at %3")
                                                          .arg(i)
                                                          .arg(placed[i])
                                                          .arg(logTimes[i])));
    QCOMPARE(timeLine.lastTimeMs(), logTimes.back());
    QCOMPARE(timeLine.mends().wentBack, wentBack);
    QCOMPARE(timeLine.mends().placedByArrival, placedByArrival);

    // Saved and loaded again, the line comes back as it was, with nothing to tell.
    std::vector<TimestampMs> loaded = placed;
    const TimeLineMends loadedMends = vardix::datalogger::continueTimeLine(loaded);
    QVERIFY(loaded == placed);
    QVERIFY(!loadedMends.wentBack && !loadedMends.placedByArrival && !loadedMends.spreadStandstill);
}

// A recording keeps no arrival times: its own spacing stands in for them. A glitch the
// times return from is bridged at that spacing; a gap they stay behind is kept, as are
// the times a pause's seam shares.
void TstLogTimeLine::recordedTimes_data()
{
    QTest::addColumn<std::vector<TimestampMs>>("recorded");
    QTest::addColumn<std::vector<TimestampMs>>("logTimes");
    QTest::addColumn<bool>("placedByArrival");

    const std::vector<TimestampMs> steady = spaced(start, 1000);
    QTest::newRow("steady") << steady << steady << false;
    std::vector<TimestampMs> seam = spaced(start + 380, 500, spaced(start, 20));
    QTest::newRow("a pause's seam") << seam << seam << false;
    std::vector<TimestampMs> glitch = steady;
    for (std::size_t i = 300; i < 310; ++i)
        glitch[i] += 5000;
    QTest::newRow("10 samples at +5 s") << glitch << steady << true;
    std::vector<TimestampMs> back = steady;
    for (std::size_t i = 300; i < 310; ++i)
        back[i] -= 5000;
    QTest::newRow("10 samples 5 s back") << back << steady << true;
    const std::vector<TimestampMs> slept = spaced(start + 20 * 300 + hourMs, 700, spaced(start, 300));
    QTest::newRow("a sleep the times stay behind") << slept << slept << false;
}

void TstLogTimeLine::recordedTimes()
{
    QFETCH(std::vector<TimestampMs>, recorded);
    QFETCH(std::vector<TimestampMs>, logTimes);
    QFETCH(bool, placedByArrival);

    const TimeLineMends mends = vardix::datalogger::continueTimeLine(recorded);
    QVERIFY(recorded == logTimes);
    QCOMPARE(mends.placedByArrival, placedByArrival);
}

// A recording saved before such jumps were mended holds the largest time where the
// device clock glitched; it loads with the spacing of the samples around it.
void TstLogTimeLine::recordedTimesBeyondAnyClockKeepTheSpacing()
{
    std::vector<TimestampMs> timesMs{1000, 1020, largestBatchMs, largestBatchMs, 1080, 1100};
    const TimeLineMends mends = vardix::datalogger::continueTimeLine(timesMs);
    QCOMPARE(timesMs, (std::vector<TimestampMs>{1000, 1020, 1040, 1060, 1080, 1100}));
    QVERIFY(mends.placedByArrival);
    QVERIFY(!mends.wentBack);
}

// A file whose times swap between 1970 and the year 10000 tells no spacing of its own:
// the samples go on in order at most 10 s apart, none of them near the end of time.
void TstLogTimeLine::recordedTimesOfTwoFaultyClocksKeepACappedSpacing_data()
{
    QTest::addColumn<std::size_t>("swapEvery");
    QTest::newRow("by turns") << std::size_t(1);
    QTest::newRow("two by two") << std::size_t(2);
}

void TstLogTimeLine::recordedTimesOfTwoFaultyClocksKeepACappedSpacing()
{
    QFETCH(std::size_t, swapEvery);
    constexpr TimestampMs yearTenThousandMs = 253'402'300'800'000;
    std::vector<TimestampMs> timesMs(2'000'000);
    for (std::size_t i = 0; i < timesMs.size(); ++i)
        timesMs[i] = i / swapEvery % 2 == 0 ? 0 : yearTenThousandMs;

    const TimeLineMends mends = vardix::datalogger::continueTimeLine(timesMs);
    QCOMPARE(timesMs.front(), 0);
    for (std::size_t i = 1; i < timesMs.size(); ++i) {
        const TimestampMs stepMs = timesMs[i] - timesMs[i - 1];
        if (stepMs < 0 || stepMs > 10'000)
            QFAIL(qPrintable(QStringLiteral("sample %1 at %2 ms after the one before").arg(i).arg(stepMs)));
    }
    QVERIFY(mends.placedByArrival);
}

QTEST_GUILESS_MAIN(TstLogTimeLine)
#include "tst_logtimeline.moc"
