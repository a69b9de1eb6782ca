#include "service/voice/pacedplaybackdevice.h"
#include "numberedbytes.h"
#include "waitceiling.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>

namespace {

// A sound device's playback side: it plays what it is given, and has `room` bytes free.
struct Sink
{
    Sink() { played.open(QIODevice::WriteOnly); }
    qsizetype take() const { return room; }

    QBuffer played;
    qsizetype room = 0;
};

} // namespace

class tst_PacedPlaybackDevice : public QObject
{
    Q_OBJECT

private slots:
    void audioGoesInAsTheSinkHasRoom();
    void audioBeyondTheBoundDropsTheOldest();
};

void tst_PacedPlaybackDevice::audioGoesInAsTheSinkHasRoom()
{
    Sink sink;
    PacedPlaybackDevice playback(&sink.played, [&sink] { return sink.take(); });
    sink.room = 1001; // whole samples only: 1000 of it
    QCOMPARE(playback.write(numbered(0, 3000)), qint64(3000));
    QCOMPARE(sink.played.data(), numbered(0, 1000));
    QCOMPARE(playback.bytesToWrite(), qint64(2000));

    // Room comes as the device plays; what waited follows without another write.
    sink.room = 4000;
    QTRY_COMPARE_WITH_TIMEOUT(sink.played.data(), numbered(0, 3000), vardix::testwait::ceilingMs);
    QCOMPARE(playback.bytesToWrite(), qint64(0));
}

void tst_PacedPlaybackDevice::audioBeyondTheBoundDropsTheOldest()
{
    const int bound = int(PacedPlaybackDevice::maxQueuedBytes);
    Sink sink;
    PacedPlaybackDevice playback(&sink.played, [&sink] { return sink.take(); });
    // A burst far beyond what the device takes, a packet at a time.
    for (int packet = 0; packet < 100; ++packet)
        playback.write(numbered(packet * 640, 640));
    QCOMPARE(playback.bytesToWrite(), qint64(bound));

    sink.room = 100 * 640;
    QTRY_COMPARE_WITH_TIMEOUT(sink.played.data(), numbered(100 * 640 - bound, bound),
                              vardix::testwait::ceilingMs);
}

QTEST_MAIN(tst_PacedPlaybackDevice)
#include "tst_pacedplaybackdevice.moc"
