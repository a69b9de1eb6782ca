/*
 * Checks how captured audio is cut into fixed-size frames and how a burst begins with audio
 * remembered from before it. Each test feeds numbered-looking bytes through a framer and collects
 * what it offers in a taker that can refuse one frame. Audio reaches the framer two ways:
 * remembered bytes fill the history, from which a burst's start is cut, while chunks are framed at
 * once and leave their incomplete end pending. The taker is passed by reference, so its record
 * lasts across calls within a test.
 */
#include "service/voice/captureframer.h"
#include "service/voice/voicecodec.h"

#include <QtTest/QTest>

#include <functional>

using vardix::voice::frameBytes;

namespace {

constexpr qsizetype prerollBytes = 7 * frameBytes; // 140 ms

// Captured bytes that differ from their neighbours, so a frame shows where it was cut.
QByteArray capturedStream(qsizetype bytes)
{
    QByteArray stream(bytes, Qt::Uninitialized);
    // The values run from 1 to 251 and are never zero, so captured audio cannot be mistaken for
    // the zero bytes that stand for silence. They repeat every 251 bytes, which does not divide a
    // frame, so neighbouring frames differ too.
    for (qsizetype i = 0; i < bytes; ++i)
        stream[i] = char(i * 7 % 251 + 1);
    return stream;
}

// Takes frames as the voice client sends them, refusing the one with the given number.
struct FrameTaker
{
    // Counted from 0 over all frames offered to this taker, not per call; -1 matches no frame.
    qsizetype refused = -1;
    QList<QByteArray> offered;

    bool operator()(QByteArrayView frame)
    {
        // Recorded before the answer is given, so a refused frame counts as offered. The bytes are
        // copied because the view need not outlive the call.
        offered << frame.toByteArray();
        return offered.size() - 1 != refused;
    }
};

} // namespace

class tst_CaptureFramer : public QObject
{
    Q_OBJECT

private slots:
    void chunksGoOutInWholeFrames_data();
    void chunksGoOutInWholeFrames();
    void burstStartsWithTheHistoryAskedFor_data();
    void burstStartsWithTheHistoryAskedFor();
    void refusedPrerollFrameEndsThePreroll();
    void resetSilencesTheHistory();
};

void tst_CaptureFramer::chunksGoOutInWholeFrames_data()
{
    QTest::addColumn<QList<int>>("chunkBytes");
    QTest::addColumn<int>("refused");            // number of the frame the sender refuses; -1: none
    QTest::addColumn<QList<int>>("offeredFrom"); // stream offset of every frame offered
    QTest::addColumn<QList<int>>("pendingAfterEach");

    QTest::newRow("1000 bytes, then 280") << QList<int>{1000, 280} << -1 << QList<int>{0, 640}
                                          << QList<int>{360, 0};
    QTest::newRow("an odd byte carries over") << QList<int>{641, 639} << -1 << QList<int>{0, 640}
                                              << QList<int>{1, 0};
    // The chunk of 2020 bytes holds frames at 0, 640 and 1280 and 100 bytes more. Refusing the
    // second drops the one at 1280 unoffered, yet the 100 bytes from 1920 stay and 540 more
    // complete their frame.
    QTest::newRow("a refused frame drops the rest of its pass")
        << QList<int>{3 * 640 + 100, 540} << 1 << QList<int>{0, 640, 1920} << QList<int>{100, 0};
    QTest::newRow("a refused last frame is not offered again")
        << QList<int>{640, 640} << 0 << QList<int>{0, 640} << QList<int>{0, 0};
}

void tst_CaptureFramer::chunksGoOutInWholeFrames()
{
    QFETCH(QList<int>, chunkBytes);
    QFETCH(int, refused);
    QFETCH(QList<int>, offeredFrom);
    QFETCH(QList<int>, pendingAfterEach);

    CaptureFramer framer;
    FrameTaker taker{refused, {}};
    const QByteArray stream = capturedStream(4096);
    qsizetype offset = 0;
    for (qsizetype i = 0; i < chunkBytes.size(); ++i) {
        framer.frameChunk(QByteArrayView(stream).sliced(offset, chunkBytes.at(i)), std::ref(taker));
        offset += chunkBytes.at(i);
        QCOMPARE(framer.pendingBytes(), pendingAfterEach.at(i));
    }
    // Compared first, since the loop below indexes the offered frames by the expected count.
    QCOMPARE(taker.offered.size(), offeredFrom.size());
    for (qsizetype i = 0; i < offeredFrom.size(); ++i)
        QVERIFY2(taker.offered.at(i) == stream.mid(offeredFrom.at(i), frameBytes), qPrintable(QString::number(i)));
}

void tst_CaptureFramer::burstStartsWithTheHistoryAskedFor_data()
{
    QTest::addColumn<QList<int>>("rememberedBytes");
    QTest::addColumn<int>("back");
    QTest::addColumn<int>("length");

    const int preroll = int(prerollBytes);
    QTest::newRow("nothing captured yet") << QList<int>{} << preroll << preroll;
    QTest::newRow("less than the pre-roll") << QList<int>{300} << preroll << preroll;
    QTest::newRow("the ring exactly") << QList<int>{CaptureFramer::historyBytes} << preroll << preroll;
    QTest::newRow("round the ring") << QList<int>{1000, 3000, 2000} << preroll << preroll;
    QTest::newRow("more than the ring at once") << QList<int>{2 * CaptureFramer::historyBytes + 6} << preroll
                                                << preroll;
    // A burst that ended before the newest audio; its last part of a frame waits.
    QTest::newRow("older audio, round the ring") << QList<int>{1000, 3000, 2000} << 4000 << 1000;
    QTest::newRow("the whole ring") << QList<int>{1000, 3000, 2000} << CaptureFramer::historyBytes
                                    << CaptureFramer::historyBytes;
    QTest::newRow("nothing") << QList<int>{1000} << 0 << 0;
}

void tst_CaptureFramer::burstStartsWithTheHistoryAskedFor()
{
    QFETCH(QList<int>, rememberedBytes);
    QFETCH(int, back);
    QFETCH(int, length);

    CaptureFramer framer;
    FrameTaker taker;
    // These few bytes stay pending, and the burst must discard them rather than put them before
    // its history. They must not enter the history either, or the row with nothing captured would
    // not be silent.
    framer.frameChunk(QByteArrayView("an earlier burst's rest"), std::ref(taker));
    const QByteArray stream = capturedStream(16384);
    qsizetype remembered = 0;
    for (const int bytes : rememberedBytes) {
        framer.remember(QByteArrayView(stream).sliced(remembered, bytes));
        remembered += bytes;
    }

    framer.startBurst(back, length, std::ref(taker));

    // Before the first capture the history is silence.
    const QByteArray history = QByteArray(CaptureFramer::historyBytes, '\0') + stream.first(remembered);
    // With 6000 bytes remembered, 4000 back and 1000 long gives stream bytes 2000 to 2999: one
    // frame of 640 goes out and 360 bytes wait.
    const QByteArray expected = history.sliced(history.size() - back, length);
    const qsizetype whole = length / frameBytes * frameBytes;
    QCOMPARE(taker.offered.size(), length / frameBytes);
    QCOMPARE(taker.offered.join(), expected.first(whole));
    QCOMPARE(framer.pendingBytes(), length - whole);
    // The rest goes out with the next chunk, in its first frame.
    if (whole == length)
        return;
    framer.frameChunk(stream.first(frameBytes), std::ref(taker));
    // In that example the next frame is the 360 waiting bytes followed by the first 280 of the new
    // chunk.
    QCOMPARE(taker.offered.last(), expected.sliced(whole) + stream.first(frameBytes - (length - whole)));
}

void tst_CaptureFramer::refusedPrerollFrameEndsThePreroll()
{
    CaptureFramer framer;
    FrameTaker taker{2, {}};
    framer.startBurst(prerollBytes, prerollBytes, std::ref(taker));
    // The pre-roll holds seven frames; the third is refused and the remaining four are never
    // offered.
    QCOMPARE(taker.offered.size(), 3);

    // The chunk that follows goes out as usual.
    taker.refused = -1;
    framer.frameChunk(capturedStream(frameBytes), std::ref(taker));
    QCOMPARE(taker.offered.size(), 4);
    // An exact match also shows that the cut-off pre-roll left no bytes pending to shift this
    // frame.
    QCOMPARE(taker.offered.last(), capturedStream(frameBytes));
}

void tst_CaptureFramer::resetSilencesTheHistory()
{
    CaptureFramer framer;
    FrameTaker taker;
    framer.remember(capturedStream(CaptureFramer::historyBytes));
    framer.frameChunk(QByteArrayView("pending"), std::ref(taker));

    framer.reset();

    QCOMPARE(framer.pendingBytes(), 0);
    framer.startBurst(prerollBytes, prerollBytes, std::ref(taker));
    // The whole ring was filled with non-zero bytes, so any audio that survived the reset, in the
    // history or pending, would show here.
    QCOMPARE(taker.offered.join(), QByteArray(prerollBytes, '\0'));
}

QTEST_GUILESS_MAIN(tst_CaptureFramer)
#include "tst_captureframer.moc"
