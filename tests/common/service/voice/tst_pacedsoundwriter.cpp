#include "service/voice/pacedsoundwriter.h"
#include "numberedbytes.h"
#include "waitceiling.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>

#include <algorithm>
#include <limits>

namespace {

constexpr qsizetype frameBytes = 4; // 16-bit stereo

// A sound output that has `room` bytes free and takes at most `takes` bytes of a write,
// as a system's sink takes at most its free buffer.
class Output : public QBuffer
{
public:
    Output() { open(QIODevice::WriteOnly); }

    qsizetype room = 0;
    qsizetype takes = std::numeric_limits<qsizetype>::max();

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        return QBuffer::writeData(data, std::min<qint64>(size, takes));
    }
};

} // namespace

class tst_PacedSoundWriter : public QObject
{
    Q_OBJECT

private slots:
    void soundGoesInWholeAsTheOutputHasRoom_data();
    void soundGoesInWholeAsTheOutputHasRoom();
    void soundAskedForAgainStartsOverAfterWhatTheOutputHolds();
};

void tst_PacedSoundWriter::soundGoesInWholeAsTheOutputHasRoom_data()
{
    QTest::addColumn<qsizetype>("room");
    QTest::addColumn<qsizetype>("takes");
    QTest::addColumn<QByteArray>("firstPart"); // what the output holds before it has more room
    const QByteArray sound = numbered(0, 4000);
    QTest::newRow("room for all") << qsizetype(8000) << qsizetype(8000) << sound;
    QTest::newRow("room for part, whole frames") << qsizetype(1003) << qsizetype(8000) << sound.first(1000);
    QTest::newRow("takes less than its room") << qsizetype(1000) << qsizetype(300) << sound.first(300);
    QTest::newRow("takes part of a frame") << qsizetype(1000) << qsizetype(6) << sound.first(6);
    QTest::newRow("no room yet") << qsizetype(0) << qsizetype(8000) << QByteArray();
}

// What the output did not take waits and follows as the output makes room, without another
// write; nothing is lost, nothing repeated, and the frames keep their channels in order.
void tst_PacedSoundWriter::soundGoesInWholeAsTheOutputHasRoom()
{
    QFETCH(qsizetype, room);
    QFETCH(qsizetype, takes);
    QFETCH(QByteArray, firstPart);
    const QByteArray sound = numbered(0, 4000) + "\x01\x02"; // a last frame cut short is left out
    Output output;
    output.room = room;
    output.takes = takes;
    PacedSoundWriter writer(&output, [&output] { return output.room; }, frameBytes);
    writer.write(sound);
    QCOMPARE(output.data(), firstPart);
    QCOMPARE(writer.waitingBytes(), 4000 - firstPart.size());

    output.room = frameBytes * 64;
    output.takes = std::numeric_limits<qsizetype>::max();
    QTRY_COMPARE_WITH_TIMEOUT(output.data(), numbered(0, 4000), vardix::testwait::ceilingMs);
    QCOMPARE(writer.waitingBytes(), 0);
}

// Asked for again and again, a sound is held once: what still waited of it goes, and the
// sound follows whole from its start, after what the output took.
void tst_PacedSoundWriter::soundAskedForAgainStartsOverAfterWhatTheOutputHolds()
{
    const QByteArray sound = numbered(0, 4000);
    Output output;
    output.room = 1000;
    PacedSoundWriter writer(&output, [&output] { return output.room; }, frameBytes);
    writer.write(sound);
    output.room = 0;
    for (int again = 0; again < 100; ++again)
        writer.write(sound);
    QCOMPARE(writer.waitingBytes(), sound.size());

    output.room = 500;
    QTRY_COMPARE_WITH_TIMEOUT(output.data(), sound.first(1000) + sound, vardix::testwait::ceilingMs);
}

QTEST_MAIN(tst_PacedSoundWriter)
#include "tst_pacedsoundwriter.moc"
