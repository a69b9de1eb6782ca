#include "service/voice/audioendpoints.h"
#include "service/voice/polledcapturedevice.h"
#include "numberedbytes.h"
#include "waitceiling.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <cstring>

namespace {

// A capture source that has audio ready for a read but never says so.
class SilentSource final : public QIODevice
{
public:
    SilentSource() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    void capture(const QByteArray &pcm) { m_ready += pcm; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const QByteArray piece = m_ready.left(maxSize);
        m_ready.remove(0, piece.size());
        std::memcpy(data, piece.constData(), size_t(piece.size()));
        return piece.size();
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_ready;
};

// A capture source that never runs dry, as a broken driver may hand over audio.
class EndlessSource final : public QIODevice
{
public:
    EndlessSource() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        std::memset(data, 0, size_t(maxSize));
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};

// A moment in the life of a capture source, on a clock the test moves: at `atMs` the
// source hands over `handsOverMs` of audio or, when that is 0, capture has got
// `capturedMs` into the stream, give or take `toleranceMs`.
struct SourceStep
{
    qint64 atMs;
    qint64 handsOverMs;
    qint64 capturedMs;
    qint64 toleranceMs;
};
using SourceSteps = QList<SourceStep>;

SourceStep handsOver(qint64 atMs, qint64 audioMs)
{
    return {atMs, audioMs, 0, 0};
}

SourceStep captured(qint64 atMs, qint64 capturedMs, qint64 toleranceMs = 0)
{
    return {atMs, 0, capturedMs, toleranceMs};
}

// A source that captures in real time: the 10 ms from `fromMs` up to `untilMs` handed over
// piece by piece as each is captured, late by up to `jitterMs` (the same lateness on every
// run, each lateness from 0 up to `jitterMs` coming in turn).
SourceSteps realTimePieces(qint64 fromMs, qint64 untilMs, qint64 jitterMs = 0)
{
    constexpr qint64 pieceMs = 10;
    SourceSteps steps;
    for (qint64 end = fromMs + pieceMs; end <= untilMs; end += pieceMs)
        steps << handsOver(end + end / pieceMs * 5 % (jitterMs + 1), pieceMs);
    return steps;
}

// 2 s blocks for a minute on a device clock that runs `permille` per mille slower than
// the machine's (faster, when negative), and where capture has got to a second after the
// last one: off by no more than the drift of the last 15 s, however long it ran.
SourceSteps driftingBlocks(qint64 permille)
{
    constexpr qint64 blockMs = 2000;
    constexpr qint64 blocks = 30;
    const qint64 everyMs = blockMs + blockMs * permille / 1000;
    SourceSteps steps;
    for (qint64 block = 1; block <= blocks; ++block)
        steps << handsOver(block * everyMs, blockMs);
    const qint64 capturedSinceMs = 1000 * blockMs / everyMs;
    steps << captured(blocks * everyMs + 1000, blocks * blockMs + capturedSinceMs,
                      15'000 * std::abs(permille) / 1000);
    return steps;
}

} // namespace

Q_DECLARE_METATYPE(SourceSteps)

class tst_PolledCaptureDevice : public QObject
{
    Q_OBJECT

private slots:
    void audioIsAnnouncedAsItArrives();
    void aReadTakesWhatTheSourceHasAtOnce();
    void aBlockOfSecondsPassesWhole();
    void anUnreadBacklogKeepsTheNewestAudio();
    void aSourceThatNeverRunsDryIsTakenABacklogAtATime();
    void capturePositionCoversWhatTheSourceHasNotHandedOver();
    void capturePositionRunsOnTheSourcesClock_data();
    void capturePositionRunsOnTheSourcesClock();
};

void tst_PolledCaptureDevice::audioIsAnnouncedAsItArrives()
{
    SilentSource source;
    PolledCaptureDevice capture(&source);
    QSignalSpy announced(&capture, &QIODevice::readyRead);
    QByteArray read;
    connect(&capture, &QIODevice::readyRead, this, [&] { read += capture.readAll(); });

    for (int piece = 0; piece < 3; ++piece) {
        source.capture(numbered(piece * 320, 320));
        // The source never says so itself: only the polling can announce the audio.
        QTRY_COMPARE_WITH_TIMEOUT(announced.size(), piece + 1, vardix::testwait::ceilingMs);
    }
    QCOMPARE(read, numbered(0, 3 * 320));
    QTest::qWait(3 * PolledCaptureDevice::pollIntervalMs);
    QCOMPARE(announced.size(), 3);
}

void tst_PolledCaptureDevice::aReadTakesWhatTheSourceHasAtOnce()
{
    SilentSource source;
    PolledCaptureDevice capture(&source);
    source.capture(numbered(0, 100));
    QCOMPARE(capture.readAll(), numbered(0, 100));
    QCOMPARE(capture.readAll(), QByteArray());
}

void tst_PolledCaptureDevice::aBlockOfSecondsPassesWhole()
{
    // As a sound server hands over the audio of a source that captures in 2 s blocks.
    constexpr int block = 2 * 32000;
    SilentSource source;
    PolledCaptureDevice capture(&source);
    QSignalSpy announced(&capture, &QIODevice::readyRead);
    source.capture(numbered(0, block));
    QVERIFY(announced.wait(vardix::testwait::ceilingMs));
    QCOMPARE(capture.readAll(), numbered(0, block));
}

void tst_PolledCaptureDevice::anUnreadBacklogKeepsTheNewestAudio()
{
    const int limit = int(PolledCaptureDevice::maxBacklogBytes);
    SilentSource source;
    PolledCaptureDevice capture(&source);
    QSignalSpy announced(&capture, &QIODevice::readyRead);
    // 1001 bytes too many: the oldest go in whole samples, so 1002 of them.
    source.capture(numbered(0, limit + 1001));
    QVERIFY(announced.wait(vardix::testwait::ceilingMs));
    QCOMPARE(capture.bytesAvailable(), qint64(limit - 1));
    QCOMPARE(capture.readAll(), numbered(1002, limit - 1));
}

// Neither a read nor the polling holds the thread, or takes memory, without end.
void tst_PolledCaptureDevice::aSourceThatNeverRunsDryIsTakenABacklogAtATime()
{
    const qint64 limit = PolledCaptureDevice::maxBacklogBytes;
    EndlessSource source;
    PolledCaptureDevice capture(&source);
    QCOMPARE(capture.read(limit + 1).size(), limit);
    QSignalSpy announced(&capture, &QIODevice::readyRead);
    QVERIFY(announced.wait(vardix::testwait::ceilingMs));
    QCOMPARE(capture.bytesAvailable(), limit);
}

void tst_PolledCaptureDevice::capturePositionCoversWhatTheSourceHasNotHandedOver()
{
    constexpr qint64 bytesPerMs = 32;
    constexpr qint64 handedOver = 200 * bytesPerMs;
    SilentSource source;
    PolledCaptureDevice capture(&source);
    source.capture(numbered(0, int(handedOver)));
    // Started before the read that takes the audio over: the time since then bounds the
    // time since the hand-over, however long this thread waits for a core in between.
    QElapsedTimer sinceHandedOver;
    sinceHandedOver.start();
    // Read or waiting here, it is all captured.
    QCOMPARE(capture.read(1000).size(), 1000);
    const qint64 right = capture.capturePosition();
    QVERIFY(right >= handedOver);
    QVERIFY(right <= handedOver + (sinceHandedOver.elapsed() + 1) * bytesPerMs);

    // A source that hands over blocks captures on meanwhile, as long as a block may take.
    QTRY_VERIFY_WITH_TIMEOUT(capture.capturePosition() >= handedOver + 100 * bytesPerMs,
                             vardix::testwait::ceilingMs);
    QTRY_COMPARE_WITH_TIMEOUT(capture.capturePosition(),
                              handedOver + AudioEndpoints::longestCaptureHandOverMs * bytesPerMs,
                              vardix::testwait::ceilingMs);
}

void tst_PolledCaptureDevice::capturePositionRunsOnTheSourcesClock_data()
{
    QTest::addColumn<SourceSteps>("steps");

    // The first block was mostly captured before the stream began.
    QTest::newRow("blocks on time")
        << SourceSteps{handsOver(1200, 2000), captured(1200, 2000), captured(2000, 2800),
                       handsOver(3200, 2000), captured(4100, 4900), handsOver(5200, 2000), captured(5200, 6000)};
    // A block the machine was too busy to hand over in time holds audio said up to its due
    // time; what was said since is captured.
    QTest::newRow("one block late")
        << SourceSteps{handsOver(2000, 2000), handsOver(4000, 2000), captured(6200, 6200),
                       handsOver(6300, 2000), captured(6300, 6300), captured(6500, 6500),
                       handsOver(8000, 2000), captured(8000, 8000), captured(9000, 9000)};
    // Late by most of a block on a busy machine, a block is no sign that the source stopped.
    QTest::newRow("one block late by most of a block")
        << SourceSteps{handsOver(2000, 2000), handsOver(4000, 2000), captured(6400, 6400), handsOver(7800, 2000),
                       captured(7800, 7800), captured(7900, 7900), handsOver(8000, 2000), captured(8500, 8500)};
    QTest::newRow("three blocks on end late")
        << SourceSteps{handsOver(2000, 2000), handsOver(4000, 2000), handsOver(6400, 2000), captured(6400, 6400),
                       handsOver(8400, 2000), handsOver(10400, 2000), captured(10400, 10400),
                       captured(11000, 11000), handsOver(12000, 2000), captured(12500, 12500)};
    // Late blocks drive no steady pace away: what a source lost for good is behind it.
    QTest::newRow("half a second lost by the source")
        << SourceSteps{handsOver(2000, 2000),  handsOver(4000, 2000),  handsOver(6000, 1500),
                       handsOver(8000, 2000),  handsOver(10000, 2000), handsOver(12000, 2000),
                       handsOver(14000, 2000), handsOver(16000, 2000), handsOver(18000, 2000),
                       handsOver(20000, 2000), captured(21000, 20500)};
    // A source that hands over what it captured as it goes is placed where its last piece
    // and the time since put it.
    QTest::newRow("real time")
        << realTimePieces(0, 1000) + SourceSteps{captured(1000, 1000), captured(1004, 1004), captured(1009, 1009)};
    // The last piece came 6 ms after it was captured, the earliest ones at once.
    QTest::newRow("real time, hand-overs jitter")
        << realTimePieces(0, 1020, 6) + SourceSteps{captured(1026, 1026), captured(1028, 1028)};
    // A machine too busy to pass the audio on in time hands over what was captured up to
    // 50 ms before: the rest was captured too.
    QTest::newRow("real time, hand-overs late on a busy machine")
        << realTimePieces(0, 1000) + SourceSteps{captured(1100, 1100), handsOver(1150, 100), captured(1150, 1150),
                                                 handsOver(1153, 50), captured(1153, 1153), handsOver(1160, 10),
                                                 captured(1165, 1165)};
    // Capture runs on while the source hands nothing over, and what it kept comes at once.
    QTest::newRow("real time, source stalls and catches up")
        << realTimePieces(0, 1000) + SourceSteps{captured(1300, 1300), handsOver(1400, 400), captured(1400, 1400),
                                                 captured(1405, 1405)};
    QTest::newRow("device clock slow") << driftingBlocks(10);
    QTest::newRow("device clock fast") << driftingBlocks(-10);
    // Silent for longer than a block may take and come late by, the source is taken to have
    // stopped; once it hands over audio again, capture runs on from there.
    QTest::newRow("source stops and starts again")
        << SourceSteps{handsOver(2000, 2000),
                       handsOver(4000, 2000),
                       captured(5000, 5000),
                       captured(7000, 4000 + AudioEndpoints::longestCaptureHandOverMs),
                       captured(20000, 4000 + AudioEndpoints::longestCaptureHandOverMs),
                       handsOver(22000, 2000),
                       captured(22000, 6000),
                       captured(23000, 7000)};
}

void tst_PolledCaptureDevice::capturePositionRunsOnTheSourcesClock()
{
    QFETCH(SourceSteps, steps);
    constexpr qint64 bytesPerMs = 32;

    qint64 nowMs = 0;
    SilentSource source;
    PolledCaptureDevice capture(&source, [&nowMs] { return nowMs; });
    qint64 handedOverMs = 0;
    for (const SourceStep &step : std::as_const(steps)) {
        nowMs = step.atMs;
        if (step.handsOverMs > 0) {
            source.capture(QByteArray(step.handsOverMs * bytesPerMs, '\0'));
            handedOverMs += step.handsOverMs;
            // Read as it comes.
            QCOMPARE(capture.readAll().size(), step.handsOverMs * bytesPerMs);
            continue;
        }
        const double capturedMs = double(capture.capturePosition()) / bytesPerMs;
        QVERIFY2(std::abs(capturedMs - double(step.capturedMs)) <= double(step.toleranceMs),
                 qPrintable(QStringLiteral("at %1 ms, with %2 ms handed over: %3 ms captured, not %4")
                                .arg(step.atMs)
                                .arg(handedOverMs)
                                .arg(capturedMs)
                                .arg(step.capturedMs)));
    }
}

QTEST_MAIN(tst_PolledCaptureDevice)
#include "tst_polledcapturedevice.moc"
