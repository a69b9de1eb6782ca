// The log time line against device clocks that step back, glitch ahead for a frame or a
// few seconds, stop at the largest time a batch can carry, or really move on: the batches
// whose times cannot be trusted are placed by their arrivals, the others keep the spacing
// they were sent with. Times an honest clock repeats, a coarse one or an update sent as
// several frames, are kept, however the network delays their frames.

#include "service/channels/numericcasts.h"
#include "service/datalogger/logtimeline.h"
#include "service/datalogger/recordedtimeline.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QTest>

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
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
    // `count` frames more at the last frame's time.
    Stream &stands(int count)
    {
        const TimestampMs stoodMs = m_frames.back().batchMs;
        for (int i = 0; i < count; ++i)
            frame(stoodMs);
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

// What a time line told, as the rows name it.
QString toldOf(const TimeLineMends &mends)
{
    QStringList told;
    if (mends.wentBack)
        told.append(QStringLiteral("went back"));
    if (mends.placedByArrival)
        told.append(QStringLiteral("placed"));
    if (mends.spreadStandstill)
        told.append(QStringLiteral("stood still"));
    return told.join(QStringLiteral(", "));
}

// The frames placed on a live line, with the earlier ones moved as the line moves them.
std::vector<TimestampMs> placedLive(LogTimeLine &timeLine, const std::vector<Frame> &frames)
{
    std::vector<TimestampMs> placed;
    for (const Frame &frame : frames) {
        const TimestampMs timeMs = timeLine.place(frame.batchMs, frame.arrivalMs);
        if (const std::optional<PastRetiming> retiming = timeLine.takePastRetiming()) {
            for (TimestampMs &earlierMs : placed)
                earlierMs += retiming->shiftMs;
            std::copy(retiming->newestMs.begin(), retiming->newestMs.end(),
                      placed.end() - std::ptrdiff_t(retiming->newestMs.size()));
        }
        placed.push_back(timeMs);
    }
    return placed;
}

// `count` log times `stepMs` apart from `firstMs` on, after `before`.
std::vector<TimestampMs> spaced(TimestampMs firstMs, int count, std::vector<TimestampMs> before = {},
                                qint64 stepMs = frameMs)
{
    for (int i = 0; i < count; ++i)
        before.push_back(firstMs + i * stepMs);
    return before;
}

// `times` with those from `first` on, `count` of them, at `atMs`.
std::vector<TimestampMs> atOneTime(std::vector<TimestampMs> timesMs, std::size_t first, std::size_t count,
                                   TimestampMs atMs)
{
    std::fill_n(timesMs.begin() + std::ptrdiff_t(first), count, atMs);
    return timesMs;
}

// `times` with those from `first` on `backMs` behind: a clock stepped back for good.
std::vector<TimestampMs> steppedBack(std::vector<TimestampMs> timesMs, std::size_t first, qint64 backMs)
{
    for (auto time = timesMs.begin() + std::ptrdiff_t(first); time != timesMs.end(); ++time)
        *time -= backMs;
    return timesMs;
}

// A coarse clock's times: runs of samples, each as many as its first, on the tick its
// second lies after `fromMs`.
std::vector<TimestampMs> ticksOf(const std::vector<std::pair<std::size_t, qint64>> &runs, TimestampMs fromMs = start)
{
    std::vector<TimestampMs> timesMs;
    for (const auto &[samples, tickMs] : runs)
        timesMs.insert(timesMs.end(), samples, fromMs + tickMs);
    return timesMs;
}

// The first instant of `placed` holding more than `most` samples, told; empty where none does.
QString crowdedInstant(const std::vector<TimestampMs> &placed, std::size_t most)
{
    std::map<TimestampMs, std::size_t> onInstant;
    for (const TimestampMs placedMs : placed) {
        if (++onInstant[placedMs] > most)
            return QStringLiteral("%1 samples on %2").arg(onInstant[placedMs]).arg(placedMs - start);
    }
    return {};
}

// The first sample `isReal` tells of that `placed` moves from its time in `real`, told;
// empty where none is moved.
QString movedRealTime(const std::vector<TimestampMs> &placed, const std::vector<TimestampMs> &real,
                      const std::function<bool(std::size_t)> &isReal)
{
    for (std::size_t i = 0; i < real.size(); ++i) {
        if (isReal(i) && placed[i] != real[i])
            return QStringLiteral("sample %1 placed at %2, not at %3").arg(i).arg(placed[i] - start).arg(real[i] - start);
    }
    return {};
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
    void returnsToAClockThatDriftedOverAGap();
    void aLastingStepBackCrowdsNoInstant();
    void placesNoMoreOnAnInstantThanTheClock_data();
    void placesNoMoreOnAnInstantThanTheClock();
    void aResetCountingFromZeroLeavesTheSetClock();
    void aGlitchBehindAfterAGapLeavesTheClockThatDrifted();
    void aStepBackForGoodKeepsTheTimeItsSamplesTook();
    void recordedTimes_data();
    void recordedTimes();
    void recordedTimesBeyondAnyClockKeepTheSpacing();
    void recordedWrongLastTimeAfterFewTicksLiesASpacingOn();
    void recordedRealTimesOfACoarseClockAreKept_data();
    void recordedRealTimesOfACoarseClockAreKept();
    void recordedResetCountingOnIsSpreadOverItsSpan();
    void recordedBridgeMovesWithTheGapItHides();
    void recordedStandstillAsLongAsAGapIsSpread_data();
    void recordedStandstillAsLongAsAGapIsSpread();
    void aStandstillAfterZerosHidingStepsIsSpread();
    void recordedTimesOfTwoFaultyClocksKeepACappedSpacing_data();
    void recordedTimesOfTwoFaultyClocksKeepACappedSpacing();
};

void TstLogTimeLine::placesBatches_data()
{
    QTest::addColumn<std::vector<Frame>>("frames");
    QTest::addColumn<std::vector<TimestampMs>>("logTimes");
    QTest::addColumn<QString>("told");

    QTest::newRow("steady") << Stream().run(5, start).frames() << spaced(start, 5) << QString();
    // A device restart or a clock step back: the batches go on by their arrivals, 20 ms apart.
    QTest::newRow("steps back") << Stream().frame(5000).frame(5010).frame(100).frame(110).frame(50).frames()
                                << std::vector<TimestampMs>{5000, 5010, 5040, 5060, 5080} << QStringLiteral("went back, placed");
    QTest::newRow("one frame ahead")
        << Stream().run(2, start).frame(start + 40 + thirtyYearsMs).run(2, start + 60).frames() << spaced(start, 5)
        << QStringLiteral("went back, placed");
    QTest::newRow("3 s at +30 years")
        << Stream().run(250, start).run(150, start + 5000 + thirtyYearsMs).run(100, start + 8000).frames()
        << spaced(start, 500) << QStringLiteral("went back, placed");
    QTest::newRow("one frame at the largest time")
        << Stream().run(300, start).frame(largestBatchMs).run(297, start + 6020).frames() << spaced(start, 598)
        << QStringLiteral("placed");
    QTest::newRow("frames at the largest time")
        << Stream().run(3, start).frame(largestBatchMs).frame(largestBatchMs).frame(largestBatchMs)
               .run(3, start + 120).frames()
        << spaced(start, 9) << QStringLiteral("placed");
    // The line starts at the first time a clock shows, and what came before leads up to it.
    QTest::newRow("first frame at the largest time")
        << Stream().frame(largestBatchMs).run(3, start + 20).frames() << spaced(start, 4) << QStringLiteral("placed");
    // A first time the next ones do not bear out: the line starts from theirs.
    QTest::newRow("first frame 30 years ahead")
        << Stream().frame(start + thirtyYearsMs).run(50, start + 20).frames() << spaced(start, 51)
        << QStringLiteral("went back, placed");
    QTest::newRow("first frame at 0")
        << Stream().frame(0).run(50, start + 20).frames() << spaced(start, 51) << QStringLiteral("placed");
    // A clock that stands still while its frames go on arriving: they are placed by their
    // arrivals, those it held on one instant before that showed too.
    QTest::newRow("the clock stands still for 2 s")
        << Stream().run(250, start).stands(100).run(250, start + 350 * frameMs).frames() << spaced(start, 600)
        << QStringLiteral("stood still");
    QTest::newRow("the clock stands still for 20 s")
        << Stream().run(250, start).stands(1000).run(250, start + 1250 * frameMs).frames() << spaced(start, 1500)
        << QStringLiteral("stood still");
    QTest::newRow("the clock stands still from the first frame for 2 s")
        << Stream().frame(start).stands(100).run(250, start + 101 * frameMs).frames() << spaced(start, 351)
        << QStringLiteral("stood still");
    // The clock moved on for good: the line follows it once the following frames confirm
    // it, and going back from it later is a step back like any other.
    QTest::newRow("a jump the following frames confirm")
        << Stream().run(5, start).run(600, start + 100 + hourMs).run(3, start + 12'100).frames()
        << spaced(start, 608) << QStringLiteral("went back, placed");
    QTest::newRow("a silence as long as the clock's step")
        << Stream().run(3, start).silence(10'000).run(3, start + 10'060).frames()
        << spaced(start + 10'060, 3, spaced(start, 3)) << QString();
    QTest::newRow("bunched after a stall") << Stream().run(3, start).bunched().run(50, start + 60).frames()
                                           << spaced(start, 53) << QString();
    // A connection stalled for 5 s hands on the backlog at once: it keeps its own times.
    QTest::newRow("held up 5 s") << Stream().run(3, start).silence(5000).bunched().run(250, start + 60).frames()
                                 << spaced(start, 253) << QString();
    // The first frame came 8 s late, the following ones at once: a start held up, not a
    // clock ahead, unless the clock comes back to where the first frame put it.
    QTest::newRow("the first frame held up 8 s") << Stream().silence(8000).frame(start).run(3, start + 8020).frames()
                                                 << spaced(start + 8020, 3, {start}) << QString();
    QTest::newRow("a backlog of frames 2 s apart held up 8 s")
        << Stream().silence(8000).frame(start).frame(start + 2080).silence(6160).run(3, start + 14'200).frames()
        << spaced(start + 14'200, 3, {start, start + 2080}) << QString();
    // After half an hour of silence, where arrivals put the line may have sunk as far
    // as a slow clock drifts: the first update after it, held up 18 s, says no better
    // where they put it, and the next one, sent 12 s later and let through with it,
    // keeps its own time as all after it do.
    std::vector<Frame> heldAfterPause;
    for (int i = 0; i < 60; ++i) {
        const qint64 sentMs = i * 12'000 + (i >= 30 ? 1'800'000 : 0);
        const qint64 heldMs = i == 30 ? 18'000 : i == 31 ? 6'000 : 0;
        heldAfterPause.push_back({start + sentMs, sentMs + heldMs});
    }
    QTest::newRow("two updates of a 12 s clock held up after a pause of 30 min, let through together")
        << heldAfterPause << batchTimes(heldAfterPause) << QString();
    QTest::newRow("8 s ahead after the first frame, then back")
        << Stream().frame(start).frame(start + 8020).run(20, start + 40).frames() << spaced(start, 22)
        << QStringLiteral("went back, placed");
    // After a silence of minutes, a slow coarse clock lags the arrivals by seconds, and a
    // frame glitched ahead in its tick lies nearer them than the clock does: the clock
    // coming back to the tick tells, and the glitch goes onto it.
    std::vector<TimestampMs> laggingTick(38, start + 452'500);
    laggingTick.front() = start;
    QTest::newRow("a glitch ahead to the arrivals of a clock lagging them, then back")
        << Stream().frame(start).silence(455'000).frame(start + 452'500).stands(25).frame(start + 455'000)
               .frame(start + 452'500).stands(9).run(20, start + 452'740).frames()
        << spaced(start + 452'740, 20, laggingTick) << QStringLiteral("went back, placed");
    // Honest clocks whose times repeat or whose frames the network delays: every time is kept.
    const std::vector<Frame> coarse = updates(250, 40, coarseClock);
    QTest::newRow("a clock ticking every 100 ms, updates every 40 ms") << coarse << batchTimes(coarse) << QString();
    const std::vector<Frame> split = updates(250, frameMs, steadyClock, 2);
    QTest::newRow("each update in two frames of one time") << split << batchTimes(split) << QString();
    QRandomGenerator random(7);
    const auto jitteredDelayMs = [&random] { return qint64(200 + random.bounded(-200, 201)); };
    const std::vector<Frame> jittered = updates(1500, 40, steadyClock, 1, jitteredDelayMs);
    QTest::newRow("arrivals jittered 200 ms either way") << jittered << batchTimes(jittered) << QString();
    const std::vector<Frame> coarseJittered = updates(1500, 40, coarseClock, 2, jitteredDelayMs);
    QTest::newRow("a coarse clock's updates in two frames, jittered")
        << coarseJittered << batchTimes(coarseJittered) << QString();
    // A first time 46 s ahead, then a glitch inside the first tick of a clock that ticks
    // every 7 s: the tick's samples before the glitch keep their time, and so does it; the
    // wrong first time goes just before them, as it arrived with them.
    const auto sevenSecondClock = [](qint64 sentMs) { return start + sentMs / 7139 * 7139; };
    std::vector<Frame> glitchInFirstTick = updates(60, 383, sevenSecondClock, 4);
    std::vector<TimestampMs> firstTickKept = batchTimes(glitchInFirstTick);
    glitchInFirstTick[0].batchMs = start + 46'433'870;
    firstTickKept[0] = start - 1;
    glitchInFirstTick[33].batchMs = 0;
    glitchInFirstTick[34].batchMs = vardix::timeline::latestClockTimeMs + 1;
    glitchInFirstTick[35].batchMs = 0;
    QTest::newRow("a wrong first time, then a glitch inside a coarse clock's first tick")
        << glitchInFirstTick << firstTickKept << QStringLiteral("went back, placed");
    // A glitch behind right after the first frame of updates in four frames, sent in
    // their pattern: its frames go back onto the times they would have had, four on each.
    std::vector<Frame> glitchInPattern = updates(60, 2, steadyClock, 4);
    for (std::size_t frame = 1; frame <= 4; ++frame)
        glitchInPattern[frame].batchMs -= 702;
    std::vector<TimestampMs> patternKept = batchTimes(updates(60, 2, steadyClock, 4));
    QTest::newRow("a glitch behind after the first frame of four-frame updates, in their pattern")
        << glitchInPattern << patternKept << QStringLiteral("went back, placed");
}

void TstLogTimeLine::placesBatches()
{

    QFETCH(std::vector<Frame>, frames);
    QFETCH(std::vector<TimestampMs>, logTimes);
    QFETCH(QString, told);

    LogTimeLine timeLine;
    const std::vector<TimestampMs> placed = placedLive(timeLine, frames);

    QCOMPARE(placed.size(), logTimes.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
        QVERIFY2(placed[i] == logTimes[i], qPrintable(QStringLiteral("batch %1 placed at %2, not at %3")
                                                          .arg(i)
                                                          .arg(placed[i])
                                                          .arg(logTimes[i])));
    QCOMPARE(timeLine.lastTimeMs(), logTimes.back());
    QCOMPARE(toldOf(timeLine.mends()), told);

    // Saved and loaded again, the line comes back as it was, with nothing to tell.
    std::vector<TimestampMs> loaded = placed;
    const TimeLineMends loadedMends = vardix::datalogger::continueTimeLine(loaded);
    QVERIFY(loaded == placed);
    QCOMPARE(toldOf(loadedMends), QString());
}

// A clock reset to count from 0 that the line took up, then a gap of hours, then the
// clock before back: over the gap it drifted further from the arrivals than batches
// usually disagree, but it is the clock the line followed, and its batches keep their times.
void TstLogTimeLine::returnsToAClockThatDriftedOverAGap()
{
    // A coarse clock, sampled once a minute or so.
    constexpr qint64 everyMs = 55'500;
    const auto driftedMs = [](qint64 sentMs) { return (sentMs + sentMs * 6 / 1000) / 10'000 * 10'000; };
    std::vector<Frame> frames;
    qint64 sentMs = 0;
    const auto send = [&](int count, const std::function<TimestampMs(qint64)> &stamp) {
        for (int i = 0; i < count; ++i, sentMs += everyMs)
            frames.push_back({stamp(sentMs), sentMs});
    };
    const auto ownClock = [&](qint64 sent) { return start + driftedMs(sent); };
    send(30, ownClock);
    const qint64 resetAtMs = sentMs;
    const auto resetClock = [&](qint64 sent) { return driftedMs(sent - resetAtMs); };
    send(2, resetClock);
    sentMs += 6 * hourMs;
    send(40, resetClock);
    const std::size_t back = frames.size();
    send(30, ownClock);

    LogTimeLine timeLine;
    const std::vector<TimestampMs> placed = placedLive(timeLine, frames);
    for (std::size_t i = back; i < frames.size(); ++i)
        QVERIFY2(placed[i] == frames[i].batchMs, qPrintable(QStringLiteral("batch %1 placed at %2, not at %3")
                                                                .arg(i)
                                                                .arg(placed[i])
                                                                .arg(frames[i].batchMs)));
}

// Zeros, one tick of a clock ticking every 200 ms, then the clock reset counting on from 0
// for a while before it comes back: a clock counting from 0 was reset, not set, however
// long it runs on, and the set clock's frames keep their times.
void TstLogTimeLine::aResetCountingFromZeroLeavesTheSetClock()
{
    const auto tickOf = [](qint64 sentMs) { return sentMs / 200 * 200; };
    std::vector<Frame> frames;
    for (qint64 sentMs = 0; sentMs < 4'000; sentMs += frameMs) {
        const bool zeros = sentMs < 800;
        const bool reset = sentMs >= 1'000 && sentMs < 1'600;
        frames.push_back({zeros ? 0 : reset ? tickOf(sentMs - 1'000) : start + tickOf(sentMs), sentMs});
    }
    LogTimeLine timeLine;
    const std::vector<TimestampMs> placed = placedLive(timeLine, frames);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const bool setClock = frames[i].batchMs >= start;
        QVERIFY2(!setClock || placed[i] == frames[i].batchMs, qPrintable(QStringLiteral("batch %1 placed at %2, not at %3")
                                                                             .arg(i)
                                                                             .arg(placed[i])
                                                                             .arg(frames[i].batchMs)));
        QVERIFY2(placed[i] >= start - 800, qPrintable(QStringLiteral("batch %1 placed at %2").arg(i).arg(placed[i])));
    }
}

// The last frames before a gap of minutes were held up 3 s in a stall; after it the
// clock, 1 % fast, lies 1.6 s ahead of the arrivals, and after two frames glitches 8 s
// back for four. Counted from when the arrivals put the last frame before the gap,
// not from when the stall let it through, the two frames are the clock coming on as
// it drifted, and the glitch goes onto the line.
void TstLogTimeLine::aGlitchBehindAfterAGapLeavesTheClockThatDrifted()
{
    constexpr qint64 gapMs = 156'000;
    constexpr qint64 glitchMs = 8'000;
    std::vector<Frame> frames;
    for (qint64 sentMs = 0; sentMs <= 1'600; sentMs += frameMs)
        frames.push_back({start + sentMs, sentMs < 600 ? sentMs : 4'600});
    for (int i = 0; i < 26; ++i) {
        const qint64 sentMs = 1'600 + gapMs + i * frameMs;
        const bool glitch = i >= 2 && i < 6;
        frames.push_back({start + sentMs + sentMs / 100 - (glitch ? glitchMs : 0), sentMs});
    }
    LogTimeLine timeLine;
    const std::vector<TimestampMs> placed = placedLive(timeLine, frames);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const bool glitch = i >= 83 && i < 87;
        QVERIFY2(glitch || placed[i] == frames[i].batchMs, qPrintable(QStringLiteral("batch %1 placed at %2, not at %3")
                                                                          .arg(i)
                                                                          .arg(placed[i])
                                                                          .arg(frames[i].batchMs)));
        QVERIFY2(i == 0 || placed[i] >= placed[i - 1], qPrintable(QStringLiteral("batch %1 placed back").arg(i)));
    }
    QCOMPARE(toldOf(timeLine.mends()), QStringLiteral("went back, placed"));
}

// Updates of two frames every 5 s; on the second frame of the twelfth the clock steps
// back 22.5 s for good, and its times come up past the line's last kept one five
// updates later. They arrived over 25 s: squeezed between the two, they would lose
// that time, so the line keeps to their arrivals and ends where the session did.
void TstLogTimeLine::aStepBackForGoodKeepsTheTimeItsSamplesTook()
{
    constexpr qint64 everyMs = 5'000;
    constexpr qint64 stepBackMs = 22'500;
    constexpr std::size_t firstBack = 23;
    std::vector<Frame> frames;
    for (qint64 sentMs = 0; sentMs < 21 * everyMs; sentMs += everyMs) {
        for (int part = 0; part < 2; ++part)
            frames.push_back({start + sentMs - (frames.size() >= firstBack ? stepBackMs : 0), sentMs});
    }
    LogTimeLine timeLine;
    const std::vector<TimestampMs> placed = placedLive(timeLine, frames);
    for (std::size_t i = 0; i < firstBack; ++i)
        QCOMPARE(placed[i], frames[i].batchMs);
    for (std::size_t i = 1; i < placed.size(); ++i)
        QVERIFY2(placed[i] >= placed[i - 1], qPrintable(QStringLiteral("batch %1 placed back").arg(i)));
    const TimestampMs endedMs = start + frames.back().arrivalMs;
    QVERIFY2(std::abs(placed.back() - endedMs) <= 1'000,
             qPrintable(QStringLiteral("the line ends at %1, the session at %2").arg(placed.back()).arg(endedMs)));
}

// A clock of 9 ms ticks sampled every 1.029 ms, stamping eight or nine samples with a
// time, steps back a second for good. The line bridges the samples since until the
// clock's times come up to it, and however far back the clock stepped, no instant holds
// more than the clock stamps with one time, the tick it takes the clock up on least of all.
void TstLogTimeLine::aLastingStepBackCrowdsNoInstant()
{
    constexpr int samples = 2'000;
    constexpr int stepBackFrom = 27;
    constexpr qint64 tickMs = 9;
    constexpr std::size_t mostOnATick = 9;
    for (qint64 backMs = 1'100; backMs < 1'100 + 2 * tickMs; ++backMs) {
        std::vector<Frame> frames;
        for (int i = 0; i < samples; ++i) {
            const auto sentMs = qint64(i * 1.02873);
            frames.push_back({start + sentMs / tickMs * tickMs - (i >= stepBackFrom ? backMs : 0), sentMs});
        }
        LogTimeLine timeLine;
        const QString crowded = crowdedInstant(placedLive(timeLine, frames), mostOnATick);
        if (!crowded.isEmpty())
            QFAIL(qPrintable(QStringLiteral("stepped back %1 ms, %2").arg(backMs).arg(crowded)));
    }
}

void TstLogTimeLine::placesNoMoreOnAnInstantThanTheClock_data()
{
    QTest::addColumn<std::vector<Frame>>("frames");
    QTest::addColumn<std::size_t>("mostOnAnInstant");

    // A 218 ms clock that steps back by two of its steps for good after five samples,
    // before the line knows its pace: the second after the step repeats the line's last
    // time, and the one between may not join the two on it.
    std::vector<Frame> steppedBack;
    const std::vector<std::pair<qint64, qint64>> sentAndArrived = {{0, 447},    {218, 630},  {437, 1351}, {655, 1351},
                                                                   {874, 1774}, {656, 1809}, {874, 1889}, {1093, 1889}};
    for (const auto &[sentMs, arrivalMs] : sentAndArrived)
        steppedBack.push_back({start + sentMs, arrivalMs});
    QTest::newRow("a clock stepped back for good before its pace is known") << steppedBack << std::size_t(1);

    // A 1 ms clock a little slower than its samples, which now and then stamps two with one
    // time: right after such an instant, times beyond any clock, and the clock back one
    // more such instant on. Spread between, they begin after that instant, which is full.
    std::vector<Frame> beyondAnyClock;
    for (int i = 0; i < 500; ++i) {
        const TimestampMs slowMs = start + i - (i >= 200 ? 1 : 0) - (i >= 260 ? 1 : 0);
        const bool beyond = i > 200 && i <= 310;
        beyondAnyClock.push_back({beyond ? (i % 2 != 0 ? 0 : largestBatchMs) : slowMs, i + 5});
    }
    QTest::newRow("times beyond any clock after an instant holding one more") << beyondAnyClock << std::size_t(2);
}

void TstLogTimeLine::placesNoMoreOnAnInstantThanTheClock()
{
    QFETCH(std::vector<Frame>, frames);
    QFETCH(std::size_t, mostOnAnInstant);

    LogTimeLine timeLine;
    const QString crowded = crowdedInstant(placedLive(timeLine, frames), mostOnAnInstant);
    QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
}

// A recording keeps no arrival times: its own spacing stands in for them. A glitch the
// times return from is bridged at that spacing; a gap they stay behind is kept, as are
// the times a pause's seam shares.
void TstLogTimeLine::recordedTimes_data()
{
    QTest::addColumn<std::vector<TimestampMs>>("recorded");
    QTest::addColumn<std::vector<TimestampMs>>("logTimes");
    QTest::addColumn<QString>("told");

    const std::vector<TimestampMs> steady = spaced(start, 1000);
    QTest::newRow("steady") << steady << steady << QString();
    std::vector<TimestampMs> seam = spaced(start + 380, 500, spaced(start, 20));
    QTest::newRow("a pause's seam") << seam << seam << QString();
    std::vector<TimestampMs> glitch = steady;
    for (std::size_t i = 300; i < 310; ++i)
        glitch[i] += 5000;
    QTest::newRow("10 samples at +5 s") << glitch << steady << QStringLiteral("went back, placed");
    std::vector<TimestampMs> back = steady;
    for (std::size_t i = 300; i < 310; ++i)
        back[i] -= 5000;
    QTest::newRow("10 samples 5 s back") << back << steady << QStringLiteral("went back, placed");
    const std::vector<TimestampMs> slept = spaced(start + 20 * 300 + hourMs, 700, spaced(start, 300));
    QTest::newRow("a sleep the times stay behind") << slept << slept << QString();

    // A device clock at 0 for a moment: the real times around it are kept, whatever the
    // recording's length, and the moment is bridged at the usual spacing.
    constexpr qint64 stepMs = 8;
    for (const auto &[samples, first] : {std::pair(60'000, 400), std::pair(60'000, 1000), std::pair(1000, 100),
                                         std::pair(1000, 400)}) {
        const std::vector<TimestampMs> real = spaced(start, samples, {}, stepMs);
        const int zeros = std::min(250, samples / 20);
        QTest::addRow("%d samples, %d from %d at 0", samples, zeros, first)
            << atOneTime(real, std::size_t(first), std::size_t(zeros), 0) << real << QStringLiteral("went back, placed");
    }
    // The last sample after a pause, and honest clocks sampled seconds apart: kept, nothing told.
    for (const qint64 pauseMs : {qint64(1500), qint64(60'000), hourMs}) {
        const std::vector<TimestampMs> paused = spaced(start + 999 * stepMs + pauseMs, 1, spaced(start, 999, {}, stepMs));
        QTest::addRow("the last sample %lld ms after a pause", static_cast<long long>(pauseMs))
            << paused << paused << QString();
    }
    for (const qint64 everyMs : {qint64(12'000), qint64(60'000)}) {
        const std::vector<TimestampMs> slow = spaced(start, 300, {}, everyMs);
        QTest::addRow("a sample every %lld s", static_cast<long long>(everyMs / 1000)) << slow << slow << QString();
    }
    // A coarse clock's tick holding dozens of samples after two ticks of two and a gap:
    // too few steps to tell a standstill from its pace.
    std::vector<TimestampMs> fewTicks{start, start, start + 48'231, start + 48'231};
    fewTicks.insert(fewTicks.end(), 49, start + 48'438);
    QTest::newRow("a coarse tick of many after a few steps") << fewTicks << fewTicks << QString();
    // Two ticks of a coarse clock a day ahead: bridged as ticks, four samples a time, so that
    // the outcome shows the clock's pace throughout.
    std::vector<TimestampMs> ticks;
    for (int tick = 0; tick < 100; ++tick)
        ticks.insert(ticks.end(), 4, start + tick * 400);
    std::vector<TimestampMs> ticksAhead = ticks;
    for (std::size_t i = 200; i < 208; ++i)
        ticksAhead[i] += 24 * hourMs;
    QTest::newRow("two ticks of a coarse clock a day ahead") << ticksAhead << ticks << QStringLiteral("went back, placed");
    // The first sample alone on its tick and 8 s later two a glitch put 100 s back,
    // stepping on ticks of their own: the clock goes on on the first one's ticks across
    // the gap, and the first stands, the glitch on its tick.
    std::vector<TimestampMs> firstAlone{start, start + 8'000, start + 8'400};
    for (int tick = 22; tick < 120; ++tick)
        firstAlone.insert(firstAlone.end(), 4, start + tick * 400);
    std::vector<TimestampMs> glitchBehindTheFirst = firstAlone;
    glitchBehindTheFirst[1] -= 100'333;
    glitchBehindTheFirst[2] -= 100'333;
    std::vector<TimestampMs> ontoTheFirst = firstAlone;
    ontoTheFirst[1] = start;
    ontoTheFirst[2] = start;
    QTest::newRow("a glitch 100 s behind on ticks of its own, 8 s after a first sample alone on its tick")
        << glitchBehindTheFirst << ontoTheFirst << QStringLiteral("went back, placed");
    // A clock of 10 s ticks, three samples each, every other tick, steps back 38.4 s for
    // good in a recording too short for its times to come up to the line again. Its
    // second tick lies just after the line's last, but off its ticks: the step back runs
    // on in its own ticks, not back to the line, and goes on from it at the clock's step.
    std::vector<TimestampMs> everyOtherTick;
    for (int tick = 0; tick < 13; ++tick)
        everyOtherTick.insert(everyOtherTick.end(), 3, start + tick * 20'000);
    QTest::newRow("a coarse clock stepped back for good, its second tick just after the line's last")
        << steppedBack(everyOtherTick, 15, 38'430) << everyOtherTick << QStringLiteral("went back, placed");
    // The same with updates of four frames a millisecond clock stamps every 52.6 s: too
    // few for their pace to be known, but the last sample lies one of their steps on from
    // the step back, and none from the line.
    std::vector<TimestampMs> fourFrames;
    for (int update = 0; update < 7; ++update)
        fourFrames.insert(fourFrames.end(), update < 6 ? 4 : 1, start + update * 52'641);
    QTest::newRow("updates of four frames stepped back for good, the last one step on from the step back")
        << steppedBack(fourFrames, 16, 114'841) << fourFrames << QStringLiteral("went back, placed");
    // Updates of two frames, the last after a pause, its second frame stamped a little
    // behind the first: the last time went back, not the update before it ahead.
    std::vector<TimestampMs> pairs;
    for (int update = 0; update < 100; ++update)
        pairs.insert(pairs.end(), 2, start + update * 1490);
    pairs.insert(pairs.end(), 2, pairs.back() + 3787);
    std::vector<TimestampMs> lastBehind = pairs;
    lastBehind.back() -= 99;
    QTest::newRow("the last time a little behind the update it ends") << lastBehind << pairs
                                                                       << QStringLiteral("went back, placed");
    // Updates of two frames a millisecond, the clock reset to count from 0 on the second
    // frame of one and counting on across a gap of 18 s, then back where it would be:
    // the reset's first sample shares its instant with the line's last, and where the
    // reset is placed a millisecond later, no instant before the return holds room.
    std::vector<TimestampMs> twoAMs;
    for (int i = 0; i < 400; ++i)
        twoAMs.push_back(start + i / 2 + (i >= 212 ? 18'000 : 0));
    std::vector<TimestampMs> resetAcrossAGap = twoAMs;
    for (std::size_t i = 181; i < 231; ++i)
        resetAcrossAGap[i] = twoAMs[i] - twoAMs[181];
    QTest::newRow("a reset counting on across a gap, two frames a millisecond")
        << resetAcrossAGap << twoAMs << QStringLiteral("went back, placed");
    // Two real times seconds apart, then the clock at 0 to the end: one step is all the
    // spacing the recording tells, and the zeros go on at it, not a millisecond apart.
    const std::vector<TimestampMs> twoReal = spaced(start, 10, {}, 2620);
    QTest::newRow("two real times 2.6 s apart, then zeros")
        << atOneTime(twoReal, 2, 8, 0) << twoReal << QStringLiteral("went back, placed");
    // Three-frame updates of a coarse clock, the first two frames at 0: they share the
    // first update's tick with its last frame, not lead up to it a sample's spacing apart.
    const std::vector<TimestampMs> threeFrames = ticksOf({{3, 0}, {3, 20'000}, {3, 40'000}, {2, 70'000}});
    QTest::newRow("zeros for the first two frames of a coarse clock's three-frame update")
        << atOneTime(threeFrames, 0, 2, 0) << threeFrames << QStringLiteral("placed");
    // A recording saved live from a coarse clock of 12 samples a 7.6 s tick, whose wrong
    // times the line placed finer between two ticks: loaded, its ticks are no standstills.
    std::vector<TimestampMs> savedLive(12, start);
    savedLive.insert(savedLive.end(), 4, start + 7597);
    for (int i = 1; i <= 11; ++i)
        savedLive.push_back(start + 7597 + i * 633);
    savedLive.insert(savedLive.end(), 9, start + 2 * 7597);
    savedLive.push_back(start + 3 * 7597);
    QTest::newRow("a coarse clock saved live with samples placed finer between two ticks")
        << savedLive << savedLive << QString();
    // As loaded and saved, a 7 s clock's first tick, samples placed finer up to its next,
    // then a gap, and the recording ending on a tick longer than the one before it, no
    // longer than the first: nothing after the last tells a standstill from a tick.
    constexpr qint64 sevenSecondTickMs = 6958;
    std::vector<TimestampMs> endsOnATick(145, start);
    for (int i = 1; i <= 96; ++i)
        endsOnATick.push_back(start + i * sevenSecondTickMs / 97);
    endsOnATick.insert(endsOnATick.end(), 8, start + sevenSecondTickMs);
    endsOnATick.insert(endsOnATick.end(), 3, start + 3 * sevenSecondTickMs);
    endsOnATick.insert(endsOnATick.end(), 123, start + 4 * sevenSecondTickMs);
    QTest::newRow("a coarse clock with samples placed finer, ending on a long tick after a gap")
        << endsOnATick << endsOnATick << QString();
    // A coarse clock counting from the device's start 8 days ago, its first tick broken
    // by a glitch 2.2 h ahead and zeros over its second, before a real gap longer than
    // the glitch: the zeros' return 8 days on is no step of the clock, which would then
    // seem to step by the gap, and the glitch is let go.
    constexpr TimestampMs eightDaysMs = 693'138'025;
    const std::vector<TimestampMs> glitchThenZeros =
        ticksOf({{50, 0}, {49, 493}, {39, 986}, {3, 49'652'002}, {25, 49'652'495}}, eightDaysMs);
    QTest::newRow("a glitch ahead, then zeros soon after, before a longer real gap")
        << atOneTime(atOneTime(glitchThenZeros, 23, 2, eightDaysMs + 7'940'422), 65, 22, 0) << glitchThenZeros
        << QStringLiteral("went back, placed");
    // A first sample 62 s before four 22.9 s apart, then zeros to the end: the first step
    // was a pause, not the spacing, and the zeros go on at the clock's steps.
    const std::vector<TimestampMs> pausedFirst = spaced(start + 62'141, 11, {start}, 22'861);
    QTest::newRow("zeros ending a short recording whose first step was a pause")
        << atOneTime(pausedFirst, 5, 7, 0) << pausedFirst << QStringLiteral("went back, placed");
    // Three samples a millisecond, the first 70 with no clock time, the first kept shared
    // by only two of its own: led up to, three a millisecond, never four, though the
    // spacing measured over ticks that the recording's ends cut short is a little finer.
    std::vector<TimestampMs> threeAMs;
    for (int i = 0; i < 132; ++i)
        threeAMs.push_back(start + i / 3);
    QTest::newRow("no clock time before a clock of three samples a millisecond")
        << atOneTime(threeAMs, 0, 70, vardix::timeline::latestClockTimeMs) << threeAMs << QStringLiteral("placed");
    // A clock counting from 0 in updates of two frames 402 ms apart pauses for 49 min and
    // again for 3 s, the first time wrong, 24 ms after where it goes on after the first
    // pause: across the pause, the clock ran on for more samples than a glitch holds, and
    // the first time, not the clock, went back.
    std::vector<TimestampMs> pausingFromZero;
    const auto updates = [&pausingFromZero](TimestampMs fromMs, int count) {
        for (int update = 0; update < count; ++update)
            pausingFromZero.insert(pausingFromZero.end(), 2, fromMs + update * 402);
    };
    constexpr TimestampMs afterThePauseMs = 2'924'023;
    updates(0, 8);
    updates(afterThePauseMs, 2);
    updates(afterThePauseMs + 3'723, 10);
    updates(afterThePauseMs + 13'015'501, 3);
    QTest::newRow("a wrong first time just after where a clock counting from 0 goes on after a pause")
        << atOneTime(pausingFromZero, 0, 1, afterThePauseMs + 24) << pausingFromZero
        << QStringLiteral("went back, placed");
}

void TstLogTimeLine::recordedTimes()
{
    QFETCH(std::vector<TimestampMs>, recorded);
    QFETCH(std::vector<TimestampMs>, logTimes);
    QFETCH(QString, told);

    const TimeLineMends mends = vardix::datalogger::continueTimeLine(recorded);
    QCOMPARE(recorded.size(), logTimes.size());
    const auto moved = std::mismatch(recorded.begin(), recorded.end(), logTimes.begin());
    if (moved.first != recorded.end())
        QFAIL(qPrintable(QStringLiteral("sample %1 placed at %2, not at %3")
                             .arg(moved.first - recorded.begin())
                             .arg(*moved.first)
                             .arg(*moved.second)));
    QCOMPARE(toldOf(mends), told);
}

// A clock reset to count from 0 for 15 s, then back where it would be: its samples,
// a few more than the milliseconds they took, fill the span without leaving a hole
// before the clock comes back.
void TstLogTimeLine::recordedResetCountingOnIsSpreadOverItsSpan()
{
    constexpr std::size_t samples = 30'000;
    constexpr std::size_t resetFrom = 5'000;
    constexpr std::size_t resetTo = 20'000;
    // A 1 ms clock stamping a hundred samples every 99 ms.
    const auto clockMs = [](std::size_t sample) { return TimestampMs(sample * 99 / 100); };
    std::vector<TimestampMs> recorded;
    for (std::size_t i = 0; i < samples; ++i)
        recorded.push_back(i >= resetFrom && i < resetTo ? clockMs(i - resetFrom) : start + clockMs(i));
    vardix::datalogger::continueTimeLine(recorded);
    QCOMPARE(recorded[resetFrom - 1], start + clockMs(resetFrom - 1));
    QCOMPARE(recorded[resetTo], start + clockMs(resetTo));
    qint64 longestStepMs = 0;
    for (std::size_t i = resetFrom; i <= resetTo; ++i)
        longestStepMs = std::max(longestStepMs, recorded[i] - recorded[i - 1]);
    QVERIFY2(longestStepMs <= 2, qPrintable(QStringLiteral("a step of %1 ms").arg(longestStepMs)));
}

// Zeros hide a real gap in a clock of 100 ms: however long it was, a millisecond more
// moves the samples bridged no further than by a millisecond. A gap only just long
// enough to tell from the spacing, which a shorter recording of the same session
// measures a little otherwise, does not move them by half its length at once.
void TstLogTimeLine::recordedBridgeMovesWithTheGapItHides()
{
    constexpr std::size_t samples = 6'000;
    constexpr std::size_t zerosFrom = 1'000;
    constexpr std::size_t zerosTo = 5'000;
    constexpr qint64 stepMs = 100;
    constexpr qint64 gapStepMs = 20;
    std::optional<TimestampMs> placedBeforeMs;
    for (qint64 gapMs = 0; gapMs <= 30'000; gapMs += gapStepMs) {
        std::vector<TimestampMs> recorded;
        for (std::size_t i = 0; i < samples; ++i) {
            const TimestampMs realMs = start + TimestampMs(i) * stepMs + (i >= samples / 2 ? gapMs : 0);
            recorded.push_back(i >= zerosFrom && i < zerosTo ? 0 : realMs);
        }
        vardix::datalogger::continueTimeLine(recorded);
        const TimestampMs placedMs = recorded[(zerosFrom + samples / 2) / 2];
        if (placedBeforeMs && std::llabs(placedMs - *placedBeforeMs) > gapStepMs + 1)
            QFAIL(qPrintable(QStringLiteral("a gap of %1 ms places the bridge %2 ms from where %3 ms less did")
                                 .arg(gapMs)
                                 .arg(placedMs - *placedBeforeMs)
                                 .arg(gapStepMs)));
        placedBeforeMs = placedMs;
    }
}

// Samples on each tick of the coarse clock whose standstills are recorded below.
constexpr std::size_t recordedOnATick = 8;

// A coarse clock of eight samples a 2 s tick stands still, and steps on by as long as it
// stood: as far as it stepped across a real gap just before, or as a real gap after its
// next tick, which no tick is. The standstill is spread, and the clock's ticks keep their
// times.
void TstLogTimeLine::recordedStandstillAsLongAsAGapIsSpread_data()
{
    QTest::addColumn<std::vector<TimestampMs>>("real");
    QTest::addColumn<std::size_t>("stoodFrom");
    QTest::addColumn<std::size_t>("stoodTo");

    constexpr qint64 tickMs = 2000;
    const auto ticks = [](std::vector<TimestampMs> &real, int first, int count) {
        for (int tick = first; tick < first + count; ++tick)
            real.insert(real.end(), recordedOnATick, start + tick * tickMs);
    };
    // Cut off four samples into a tick by a gap, it stands still for 43 as soon as it is back.
    std::vector<TimestampMs> afterAGap;
    ticks(afterAGap, 0, 30);
    afterAGap.insert(afterAGap.end(), recordedOnATick / 2, start + 30 * tickMs);
    const std::size_t stoodAfterAGap = afterAGap.size();
    afterAGap.insert(afterAGap.end(), 43, start + 36 * tickMs);
    const std::size_t stoodAfterAGapTo = afterAGap.size();
    ticks(afterAGap, 42, 20);
    QTest::newRow("just after a gap as long") << afterAGap << stoodAfterAGap << stoodAfterAGapTo;
    // It stands still on a tick for 6 ticks, and its next tick, cut off by a gap, lies as
    // far from the one after.
    std::vector<TimestampMs> beforeAGap;
    ticks(beforeAGap, 0, 31);
    const std::size_t stoodBeforeAGap = beforeAGap.size();
    beforeAGap.insert(beforeAGap.end(), 48, start + 30 * tickMs);
    const std::size_t stoodBeforeAGapTo = beforeAGap.size();
    beforeAGap.insert(beforeAGap.end(), recordedOnATick - 1, start + 36 * tickMs);
    ticks(beforeAGap, 42, 20);
    QTest::newRow("a tick before a gap as long") << beforeAGap << stoodBeforeAGap << stoodBeforeAGapTo;
}

void TstLogTimeLine::recordedStandstillAsLongAsAGapIsSpread()
{
    QFETCH(std::vector<TimestampMs>, real);
    QFETCH(std::size_t, stoodFrom);
    QFETCH(std::size_t, stoodTo);

    std::vector<TimestampMs> recorded = real;
    const TimeLineMends mends = vardix::datalogger::continueTimeLine(recorded);
    const QString moved =
        movedRealTime(recorded, real, [&](std::size_t i) { return i < stoodFrom || i >= stoodTo; });
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
    const QString crowded = crowdedInstant(recorded, recordedOnATick);
    QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
    QCOMPARE(toldOf(mends), QStringLiteral("stood still"));
}

// A coarse clock of four samples a 2 s tick sends zeros over two of its steps, which
// leaves it only seven others before it stands still for 20 s to the end: the steps the
// zeros hide tell its pace as well, live and loaded, so the standstill is spread and
// the clock's ticks keep their times.
void TstLogTimeLine::aStandstillAfterZerosHidingStepsIsSpread()
{
    constexpr qint64 tickMs = 2000;
    constexpr std::size_t onATick = 4;
    constexpr qint64 sampleMs = tickMs / qint64(onATick);
    std::vector<TimestampMs> real;
    for (int tick = 0; tick < 10; ++tick)
        real.insert(real.end(), onATick, start + tick * tickMs);
    const std::size_t stoodFrom = real.size();
    real.insert(real.end(), 40, real.back());
    const std::vector<TimestampMs> sent = atOneTime(atOneTime(real, 6, 4, 0), 22, 4, 0);
    std::vector<Frame> frames;
    for (std::size_t i = 0; i < sent.size(); ++i)
        frames.push_back({sent[i], qint64(i) * sampleMs});

    LogTimeLine timeLine;
    const std::vector<TimestampMs> live = placedLive(timeLine, frames);
    std::vector<TimestampMs> loaded = sent;
    const TimeLineMends loadedMends = vardix::datalogger::continueTimeLine(loaded);
    const std::vector<std::tuple<QString, std::vector<TimestampMs>, TimeLineMends>> lines{
        {QStringLiteral("live"), live, timeLine.mends()}, {QStringLiteral("loaded"), loaded, loadedMends}};
    for (const auto &[line, placed, mends] : lines) {
        const QString moved =
            movedRealTime(placed, real, [&](std::size_t i) { return i < stoodFrom && sent[i] == real[i]; });
        QVERIFY2(moved.isEmpty(), qPrintable(line + QStringLiteral(": ") + moved));
        const QString crowded = crowdedInstant(placed, onATick);
        QVERIFY2(crowded.isEmpty(), qPrintable(line + QStringLiteral(": ") + crowded));
        QVERIFY2(mends.spreadStandstill, qPrintable(line));
    }
}

// Real gaps of a few coarse ticks in a short recording make its steps look longer than
// the clock's own; wrong times beside them must not move the real ones around them.
void TstLogTimeLine::recordedRealTimesOfACoarseClockAreKept_data()
{
    QTest::addColumn<std::vector<TimestampMs>>("real");
    QTest::addColumn<std::vector<TimestampMs>>("recorded");

    // A gap of three ticks of 1654 ms, zeros over the next two soon after it, then a
    // lasting step back: the zeros bridge more samples than the ticks hold at a spacing
    // that takes the gap in.
    constexpr qint64 tickMs = 1654;
    std::vector<TimestampMs> gapOfThreeTicks = ticksOf({{3, 0}, {39, 203'442}, {90, 203'442 + tickMs}, {3, 210'058}});
    for (qint64 tick = 1; gapOfThreeTicks.size() < 1382; ++tick)
        gapOfThreeTicks.insert(gapOfThreeTicks.end(), tick % 4 == 2 ? 99 : 96, start + 210'058 + tick * tickMs);
    gapOfThreeTicks.resize(1382);
    std::vector<TimestampMs> zerosThenBack = atOneTime(gapOfThreeTicks, 142, 273, 0);
    for (std::size_t i = 567; i < zerosThenBack.size(); ++i)
        zerosThenBack[i] -= 348'345'478;
    QTest::newRow("zeros after a gap of three ticks, a lasting step back later") << gapOfThreeTicks << zerosThenBack;
    // Gaps of 74 ticks of 1637 ms and of 12 h weigh as much as the clock's own steps
    // but for the one a glitch ahead hides.
    const std::vector<TimestampMs> twoGaps =
        ticksOf({{39, 0}, {29, 1637}, {12, 122'775}, {39, 124'412}, {29, 126'049}, {1, 44'801'416}});
    std::vector<TimestampMs> glitchAhead = twoGaps;
    glitchAhead.front() += 573'905'358'679;
    glitchAhead[118] += 75'330;
    QTest::newRow("a wrong first time, a glitch ahead on a tick between gaps") << twoGaps << glitchAhead;
}

void TstLogTimeLine::recordedRealTimesOfACoarseClockAreKept()
{
    QFETCH(std::vector<TimestampMs>, real);
    QFETCH(std::vector<TimestampMs>, recorded);

    std::vector<TimestampMs> placed = recorded;
    vardix::datalogger::continueTimeLine(placed);
    QCOMPARE(placed.size(), real.size());
    const QString moved = movedRealTime(placed, real, [&](std::size_t i) { return recorded[i] == real[i]; });
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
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

// A coarse clock's tick of 20 samples, a gap of 51 min, a tick of 10 and one of 20, then a
// last time two centuries ahead: too few steps to outweigh the gap, which weighs as much
// as the ticks. The wrong last time goes on from the full tick a sample's spacing on, not
// a gap on.
void TstLogTimeLine::recordedWrongLastTimeAfterFewTicksLiesASpacingOn()
{
    constexpr qint64 tickMs = 74;
    constexpr qint64 gapMs = 3'062'342;
    std::vector<TimestampMs> recorded = ticksOf({{20, 0}, {10, gapMs}, {20, gapMs + tickMs}});
    const std::vector<TimestampMs> real = recorded;
    recorded.push_back(start + 200 * 8766 * hourMs);
    const TimeLineMends mends = vardix::datalogger::continueTimeLine(recorded);
    const QString moved = movedRealTime(recorded, real, [](std::size_t) { return true; });
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
    const qint64 lastStepMs = recorded.back() - real.back();
    QVERIFY2(lastStepMs > 0 && lastStepMs <= tickMs,
             qPrintable(QStringLiteral("the last placed %1 ms on").arg(lastStepMs)));
    QVERIFY(mends.placedByArrival);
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
