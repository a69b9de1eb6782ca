#include "service/voice/audioendpoints.h"
#include "service/voice/polledcapturedevice.h"
#include "waitceiling.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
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

// Distinct bytes, so an order or a loss shows.
QByteArray numbered(int from, int count)
{
    QByteArray bytes;
    for (int i = from; i < from + count; ++i)
        bytes += char(i % 251);
    return bytes;
}

} // namespace

class tst_PolledCaptureDevice : public QObject
{
    Q_OBJECT

private slots:
    void audioIsAnnouncedAsItArrives();
    void aReadTakesWhatTheSourceHasAtOnce();
    void aBlockOfSecondsPassesWhole();
    void anUnreadBacklogKeepsTheNewestAudio();
    void capturePositionCoversWhatTheSourceHasNotHandedOver();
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

void tst_PolledCaptureDevice::capturePositionCoversWhatTheSourceHasNotHandedOver()
{
    constexpr qint64 bytesPerMs = 32;
    constexpr qint64 handedOver = 200 * bytesPerMs;
    SilentSource source;
    PolledCaptureDevice capture(&source);
    source.capture(numbered(0, int(handedOver)));
    // Read or waiting here, it is all captured.
    QCOMPARE(capture.read(1000).size(), 1000);
    QElapsedTimer sinceHandedOver;
    sinceHandedOver.start();
    const qint64 right = capture.capturePosition(0);
    QVERIFY(right >= handedOver);
    QVERIFY(right <= handedOver + (sinceHandedOver.elapsed() + 1) * bytesPerMs);

    // What the source reports processed past what it handed over waits in the source.
    constexpr qint64 processedPast = 1000 * bytesPerMs;
    const qint64 reported = capture.capturePosition(handedOver + processedPast);
    QVERIFY(reported >= handedOver + processedPast);
    QVERIFY(reported <= handedOver + std::max(processedPast, (sinceHandedOver.elapsed() + 1) * bytesPerMs));

    // A source that hands over blocks captures on meanwhile, as long as a block may take.
    QTRY_VERIFY_WITH_TIMEOUT(capture.capturePosition(0) >= handedOver + 100 * bytesPerMs,
                             vardix::testwait::ceilingMs);
    QTRY_COMPARE_WITH_TIMEOUT(capture.capturePosition(0),
                              handedOver + AudioEndpoints::longestCaptureHandOverMs * bytesPerMs,
                              vardix::testwait::ceilingMs);
}

QTEST_MAIN(tst_PolledCaptureDevice)
#include "tst_polledcapturedevice.moc"
