// WAVE files as the cue sounds come in: the program's own, and foreign or damaged ones.

#include "service/voice/wavepcm.h"

#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtTest/QTest>

using vardix::voice::readWavePcm;

namespace {

// Puts the low byte first whatever the host's byte order: 0x0102 becomes 02 01. QByteArray copies
// the bytes, so the local may go.
QByteArray le16(quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char *>(&le), sizeof le);
}

QByteArray le32(quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char *>(&le), sizeof le);
}

// A statedSize of 0 or more goes into the header in place of the body's true size, which is how
// the damaged files below are made. The padding follows the real body either way.
QByteArray chunk(const QByteArray &id, const QByteArray &body, qint64 statedSize = -1)
{
    // An odd size is padded with one byte.
    return id + le32(quint32(statedSize < 0 ? body.size() : statedSize)) + body + QByteArray(body.size() % 2, '\0');
}

// Makes the 16 bytes of a format body, with the bytes per second worked out as rate * blockAlign.
// The caller gives blockAlign, so a row can make it contradict the channels and bits.
QByteArray format(quint16 kind, quint16 channels, quint32 rate, quint16 bits, quint16 blockAlign)
{
    return le16(kind) + le16(channels) + le32(rate) + le32(rate * blockAlign) + le16(blockAlign) + le16(bits);
}

// Kind 1 is integer PCM, and a frame is 2 channels of 2 bytes, hence 4.
QByteArray stereo16(quint32 rate = 48000)
{
    return format(1, 2, rate, 16, 4);
}

// The stated size counts the 4 bytes of "WAVE" and the chunks, but not "RIFF" or the size field
// itself.
QByteArray wave(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

} // namespace

class tst_WavePcm : public QObject
{
    Q_OBJECT

private slots:
    void builtInCuesRead_data();
    void builtInCuesRead();
    void readsSamples_data();
    void readsSamples();
    void refusesWhatIsNoPcmSound_data();
    void refusesWhatIsNoPcmSound();
};

void tst_WavePcm::builtInCuesRead_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qsizetype>("frames"); // of 48 kHz stereo
    // The casts keep each value's type equal to its column's, which Qt Test insists on. At 48 kHz,
    // 31200 frames last 0.65 s.
    QTest::newRow("connected") << ":/assets/speak-connected.wav" << qsizetype(31200);
    QTest::newRow("talk start") << ":/assets/speak-start.wav" << qsizetype(6720);
    QTest::newRow("talk stop") << ":/assets/speak-stop.wav" << qsizetype(18720);
}

void tst_WavePcm::builtInCuesRead()
{
    QFETCH(QString, path);
    QFETCH(qsizetype, frames);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto pcm = readWavePcm(file.readAll());
    QVERIFY(pcm);
    QCOMPARE(pcm->format.sampleFormat(), QAudioFormat::Int16);
    QCOMPARE(pcm->format.channelCount(), 2);
    QCOMPARE(pcm->format.sampleRate(), 48000);
    QCOMPARE(pcm->samples.size(), frames * 4);
}

void tst_WavePcm::readsSamples_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QByteArray>("samples");

    const QByteArray frames = QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    QTest::newRow("stereo") << wave(chunk("fmt ", stereo16()) + chunk("data", frames)) << 2 << frames;
    QTest::newRow("mono, 8 kHz") << wave(chunk("fmt ", format(1, 1, 8000, 16, 2)) + chunk("data", frames)) << 1
                                 << frames;
    // The 3-byte LIST body brings a padding byte that has to be skipped to find "fmt ", whose body
    // is 18 bytes here instead of 16.
    QTest::newRow("other chunks around") << wave(chunk("LIST", "odd") + chunk("fmt ", stereo16() + "xx")
                                                 + chunk("fact", "1234") + chunk("data", frames))
                                         << 2 << frames;
    // Of these 11 bytes, 8 make two whole frames of 4; the 3 left over are dropped.
    QTest::newRow("last frame cut short") << wave(chunk("fmt ", stereo16()) + chunk("data", frames + "\x09\x0a\x0b"))
                                          << 2 << frames;
    // An empty data chunk still reads as a sound, while a file without that chunk is refused
    // below.
    QTest::newRow("no samples") << wave(chunk("fmt ", stereo16()) + chunk("data", {})) << 2 << QByteArray();
}

void tst_WavePcm::readsSamples()
{
    QFETCH(QByteArray, file);
    QFETCH(int, channels);
    QFETCH(QByteArray, samples);
    const auto pcm = readWavePcm(file);
    QVERIFY(pcm);
    QCOMPARE(pcm->format.channelCount(), channels);
    QCOMPARE(pcm->samples, samples);
}

void tst_WavePcm::refusesWhatIsNoPcmSound_data()
{
    QTest::addColumn<QByteArray>("file");

    const QByteArray frames(8, '\x11');
    const QByteArray data = chunk("data", frames);
    QTest::newRow("empty") << QByteArray();
    // The length is spelled out because the text holds zero bytes; 11 is one short of the full
    // 12-byte header.
    QTest::newRow("header only, cut") << QByteArray("RIFF\x10\0\0\0WAV", 11);
    QTest::newRow("not RIFF") << QByteArray("RIFX") + wave(chunk("fmt ", stereo16()) + data).mid(4);
    QTest::newRow("not WAVE") << QByteArray("RIFF\x10\0\0\0AVI ", 12) + chunk("fmt ", stereo16()) + data;
    QTest::newRow("no format") << wave(data);
    QTest::newRow("samples before the format") << wave(data + chunk("fmt ", stereo16()));
    QTest::newRow("no samples chunk") << wave(chunk("fmt ", stereo16()));
    // 14 bytes end just before the bits per sample.
    QTest::newRow("format cut short") << wave(chunk("fmt ", stereo16().left(14)) + data);
    QTest::newRow("float samples") << wave(chunk("fmt ", format(3, 2, 48000, 32, 8)) + data);
    QTest::newRow("8-bit") << wave(chunk("fmt ", format(1, 2, 48000, 8, 2)) + data);
    QTest::newRow("24-bit") << wave(chunk("fmt ", format(1, 2, 48000, 24, 6)) + data);
    QTest::newRow("no channels") << wave(chunk("fmt ", format(1, 0, 48000, 16, 0)) + data);
    QTest::newRow("nine channels") << wave(chunk("fmt ", format(1, 9, 48000, 16, 18)) + data);
    // Two 16-bit channels take 4 bytes a frame, not 2.
    QTest::newRow("frame size not the channels'") << wave(chunk("fmt ", format(1, 2, 48000, 16, 2)) + data);
    QTest::newRow("rate 0") << wave(chunk("fmt ", stereo16(0)) + data);
    QTest::newRow("rate beyond 192 kHz") << wave(chunk("fmt ", stereo16(192001)) + data);
    QTest::newRow("samples beyond the end") << wave(chunk("fmt ", stereo16()) + chunk("data", frames, 0xFFFFFFFF));
    // LIST claims 100 bytes where only 18 follow: its own byte, the padding and the 16 of the data
    // chunk.
    QTest::newRow("chunk beyond the end") << wave(chunk("fmt ", stereo16()) + chunk("LIST", "x", 100) + data);
    // The samples alone come to maxWaveBytes, and 12 + 24 + 8 bytes of headers take the file 44
    // bytes past it.
    QTest::newRow("beyond the largest sound")
        << wave(chunk("fmt ", stereo16()) + chunk("data", QByteArray(vardix::voice::maxWaveBytes, '\0')));
}

void tst_WavePcm::refusesWhatIsNoPcmSound()
{
    QFETCH(QByteArray, file);
    QVERIFY(!readWavePcm(file));
}

QTEST_GUILESS_MAIN(tst_WavePcm)
#include "tst_wavepcm.moc"
