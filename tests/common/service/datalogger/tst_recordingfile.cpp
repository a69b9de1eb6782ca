#include "livebatches.h"
#include "loadedcatalogue.h"
#include "messagelog.h"
#include "rawfile.h"
#include "recordings.h"
#include "service/datalogger/datalogger.h"
#include "service/datalogger/loggedsamples.h"
#include "service/datalogger/recordingfile.h"
#include "waitceiling.h"

#include "datalogfile.capnp.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <capnp/message.h>
#include <capnp/orphan.h>
#include <capnp/serialize-packed.h>
#include <kj/io.h>

#include <sys/resource.h>

#include <bit>
#include <csignal>
#include <cmath>
#include <limits>

using vardix::testfiles::makeFifoInto;
using vardix::testfiles::readRaw;
using vardix::testfiles::writeRaw;
using vardix::testfiles::writeRawInto;
using vardix::testrecordings::loadRecording;

namespace {

constexpr VardixId::Raw channelA = 0x0100F001;
constexpr VardixId::Raw channelB = 0x0100F002;
constexpr VardixId::Raw channelC = 0x0100F003;
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// A file encoded by the Cap'n Proto tool from its text form, with the test's own
// schema: written without any of the program's code.
QByteArray encoded(const QString &rootStruct, const QString &text)
{
    QProcess tool;
    tool.start(QStringLiteral(CAPNP_TOOL),
               {QStringLiteral("encode"), QStringLiteral("--packed"), QStringLiteral(FOREIGN_SCHEMA), rootStruct});
    tool.write(text.toUtf8());
    tool.closeWriteChannel();
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) {
        qWarning() << "capnp encode failed:" << tool.readAllStandardError();
        return {};
    }
    return tool.readAllStandardOutput();
}

QByteArray bytesOf(kj::VectorOutputStream &output)
{
    return QByteArray(reinterpret_cast<const char *>(output.getArray().begin()), qsizetype(output.getArray().size()));
}

// How many segments the message of a packed file has: one when its writer sized the
// message for what it holds.
qsizetype segmentsOf(const QString &path)
{
    const QByteArray bytes = readRaw(path);
    kj::ArrayInputStream input(
        kj::arrayPtr(reinterpret_cast<const kj::byte *>(bytes.constData()), std::size_t(bytes.size())));
    capnp::PackedMessageReader message(input);
    qsizetype segments = 0;
    while (message.getSegment(uint(segments)) != nullptr)
        ++segments;
    return segments;
}

// A message whose data lies in its first segment, and a second segment that no
// pointer reaches, with the file cut short inside that segment.
QByteArray unreachedSegmentCutShort()
{
    capnp::MallocMessageBuilder message(256, capnp::AllocationStrategy::FIXED_SIZE);
    auto root = message.initRoot<vardix::recording::schema::DataLogFile>();
    root.initTimestamps(1).set(0, 1000);
    auto channel = root.initChannels(1)[0];
    channel.setChannelId(16838657);
    channel.initValues(1).set(0, 1.5f);
    auto unreached = message.getOrphanage().newOrphan<capnp::List<float>>(4096);
    for (uint i = 0; i < 4096; ++i)
        unreached.get().set(i, float(i) + 0.5f);
    if (message.getSegmentsForOutput().size() < 2)
        return {};
    kj::VectorOutputStream output;
    capnp::writePackedMessage(output, message);
    return bytesOf(output).chopped(6);
}

// A message of one segment written word by word, packed: for messages no writer would
// make. The pointers below are laid out as the Cap'n Proto encoding defines them.
QByteArray packedWords(const std::vector<quint64> &words)
{
    const kj::ArrayPtr<const capnp::word> segment(reinterpret_cast<const capnp::word *>(words.data()), words.size());
    kj::VectorOutputStream output;
    capnp::writePackedMessage(output, kj::arrayPtr(&segment, 1));
    return bytesOf(output);
}

quint64 structPointer(qint32 offsetWords, quint16 dataWords, quint16 pointers)
{
    return quint64(quint32(offsetWords) << 2) | quint64(dataWords) << 32 | quint64(pointers) << 48;
}

enum ListElements : quint8 { FourBytes = 4, EightBytes = 5, Composite = 7 };

quint64 listPointer(qint32 offsetWords, ListElements elements, quint32 count)
{
    return 1 | quint64(quint32(offsetWords) << 2) | quint64(elements) << 32 | quint64(count) << 35;
}

// The words of a recording's root: times at word 5, channels right behind them.
std::vector<quint64> rootWords(quint32 times, quint32 channelWords)
{
    return {structPointer(0, 0, 4), 0, 0, listPointer(1, EightBytes, times),
            listPointer(qint32(times), Composite, channelWords)};
}

// A small file whose channels all point at one list of values: read whole, it would be
// its values over and over, far more than its size.
QByteArray valuesSharedByEveryChannel()
{
    constexpr quint32 times = 60000;
    constexpr quint32 channels = 200;
    std::vector<quint64> words = rootWords(times, 2 * channels);
    words.resize(words.size() + times); // all at time 0
    words.push_back(structPointer(channels, 1, 1));
    const qsizetype shared = qsizetype(words.size()) + 2 * channels;
    for (quint32 channel = 0; channel < channels; ++channel) {
        words.push_back(channel + 1);
        const qsizetype pointerEnd = qsizetype(words.size()) + 1;
        words.push_back(listPointer(qint32(shared - pointerEnd), FourBytes, times));
    }
    words.resize(words.size() + times / 2); // the shared values, all 0
    return packedWords(words);
}

// One time, and channels of no size at all in the millions: a list that costs nothing
// to write and a lot to go through.
QByteArray millionsOfEmptyChannels()
{
    std::vector<quint64> words = rootWords(1, 0);
    words.push_back(1000);
    words.push_back(structPointer(5'000'000, 0, 0));
    return packedWords(words);
}

// A recording as the program writes it, of `times` samples counting up and one channel.
QByteArray builtRecording(uint times)
{
    capnp::MallocMessageBuilder message;
    auto root = message.initRoot<vardix::recording::schema::DataLogFile>();
    auto timestamps = root.initTimestamps(times);
    auto values = root.initChannels(1)[0].initValues(times);
    for (uint i = 0; i < times; ++i) {
        timestamps.set(i, TimestampMs(i) * 10);
        values.set(i, float(i));
    }
    kj::VectorOutputStream output;
    capnp::writePackedMessage(output, message);
    return bytesOf(output);
}

// Bytes as a generator draws them, the same on every run.
QByteArray randomBytes(quint32 seed, qsizetype size)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// A file's content as the Cap'n Proto tool reads it with the test's schema, white space removed.
QString decoded(const QString &path)
{
    QProcess tool;
    tool.setStandardInputFile(path);
    tool.start(QStringLiteral(CAPNP_TOOL), {QStringLiteral("decode"), QStringLiteral("--packed"),
                                            QStringLiteral(FOREIGN_SCHEMA), QStringLiteral("Recording")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QStringLiteral("<not decoded: %1>").arg(QString::fromUtf8(tool.readAllStandardError()));
    return QString::fromUtf8(tool.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

// Float values compared by their bits, so that NaN equals NaN.
QList<quint32> bitsOf(std::span<const float> values)
{
    QList<quint32> bits;
    for (const float value : values)
        bits.append(std::bit_cast<quint32>(value));
    return bits;
}

QList<quint32> bitsOf(std::initializer_list<float> values)
{
    return bitsOf(std::span<const float>(values.begin(), values.size()));
}

QString repeated(const QString &item, int count)
{
    QStringList items;
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items.append(item.arg(i));
    return items.join(u',');
}

struct Logger
{
    Logger()
        : logger(&catalogue.manager)
    {
    }

    QString path(const QString &name) const { return folder.filePath(name); }

    std::vector<float> window(VardixId::Raw id, TimestampMs startMs, TimestampMs endMs) const
    {
        std::vector<float> out;
        logger.getSeriesInWindow(VardixId(id), startMs, endMs, 0, out, true);
        return out;
    }

    LoadedCatalogue catalogue;
    QTemporaryDir folder;
    DataLogger logger;
};

// Everything a load could change, to show that a refused one changed nothing.
struct LoggerState
{
    explicit LoggerState(const Logger &fixture)
        : recording(fixture.logger.recordNewData())
        , path(fixture.logger.lastOpenedLogPath())
        , oldest(fixture.logger.oldestRecordedData())
        , newest(fixture.logger.newestRecordedData())
        , series(fixture.window(channelA, oldest, newest))
    {
    }

    friend bool operator==(const LoggerState &, const LoggerState &) = default;

    bool recording;
    QString path;
    TimestampMs oldest;
    TimestampMs newest;
    std::vector<float> series;
};

} // namespace

class TstRecordingFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsTimesChannelsAndRawValues();
    void writtenFileReadsWithAnotherSchema();
    void foreignFiles_data();
    void foreignFiles();
    void refusedFiles_data();
    void refusedFiles();
    void refusedBeyondTheMemoryBudget();
    void refusedFileKeepsTheLoadedRecording();
    void valuesOutliveTheBytesTheyWereReadFrom();
    void windowSaves_data();
    void windowSaves();
    void longRecordingLoadsWholeUntilRecordingResumes();
    void failedSaveKeepsTheFormerFile();
    void lowpassChangeFiltersTheLoadedFileAgain();
};

void TstRecordingFile::roundTripKeepsTimesChannelsAndRawValues()
{
    Logger fixture;
    QVERIFY(fixture.catalogue.prepared && fixture.folder.isValid());
    fixture.logger.logValues(1000, liveValues({{channelA, 1.5}, {channelB, double(notANumber)}}));
    fixture.logger.logValues(1010, liveValues({{channelA, double(infinity)}}));
    fixture.logger.logValues(1020, liveValues({{channelC, 2.0}, {channelB, 3.0}})); // C arrives late
    const QString path = fixture.path(QStringLiteral("round trip.dlf"));
    QVERIFY(fixture.logger.saveLogFile(path));

    QString error;
    const std::optional<Recording> recording =
        vardix::recording::readFile(path, LoggedSamples::defaultMemoryBudgetBytes, &error);
    QVERIFY2(recording, qPrintable(error));
    QCOMPARE(recording->timesMs, (std::vector<TimestampMs>{1000, 1010, 1020}));
    QCOMPARE(recording->channels.size(), 3u);
    const std::vector<VardixId> ids{recording->channels[0].id, recording->channels[1].id, recording->channels[2].id};
    QCOMPARE(ids, (std::vector<VardixId>{VardixId(channelA), VardixId(channelB), VardixId(channelC)}));
    // As received where a sample has the channel, else its last value, else nothing.
    QCOMPARE(bitsOf(recording->channels[0].values), bitsOf({1.5f, infinity, 1.5f}));
    QCOMPARE(bitsOf(recording->channels[1].values), bitsOf({notANumber, notANumber, 3.0f}));
    QCOMPARE(bitsOf(recording->channels[2].values), bitsOf({notANumber, notANumber, 2.0f}));
    QCOMPARE(segmentsOf(path), 1);

    Logger loading;
    QSignalSpy opened(&loading.logger, &DataLogger::logFileOpened);
    QVERIFY(loadRecording(loading.logger, path));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(loading.logger.recordNewData(), false);
    QCOMPARE(loading.logger.lastOpenedLogPath(), path);
    QCOMPARE(loading.logger.oldestRecordedData(), 1000);
    QCOMPARE(loading.logger.newestRecordedData(), 1020);
    QCOMPARE(loading.window(channelA, 1000, 1020), (std::vector<float>{-20, 1.5f, 0, 1.5f}));
    // A loaded recording has no last values, yet past its end it shows the value it ended with.
    QCOMPARE(loading.logger.getLastValue(VardixId(channelA)), 0.0);
    QCOMPARE(loading.window(channelB, 1030, 1040), (std::vector<float>{-10, 3, 0, 3}));
    // Ranges of a loaded recording come from its finite values as they are.
    QCOMPARE(loading.logger.getValueRange(VardixId(channelA)), std::pair(1.5, 1.5));
}

void TstRecordingFile::writtenFileReadsWithAnotherSchema()
{
    Logger fixture;
    fixture.logger.logValues(1000, liveValues({{channelA, 1.5}}));
    fixture.logger.logValues(1010, liveValues({{channelA, -2.0}}));
    const QString path = fixture.path(QStringLiteral("layout.dlf"));
    QVERIFY(fixture.logger.saveLogFile(path));
    QCOMPARE(decoded(path), QStringLiteral("(timestamps=[1000,1010],channels=[(channelId=16838657,values=[1.5,-2])])"));
}

void TstRecordingFile::foreignFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<std::vector<TimestampMs>>("times");
    QTest::addColumn<std::vector<VardixId>>("ids");
    QTest::addColumn<QList<quint32>>("firstChannel");

    QTest::newRow("plain") << encoded("Recording",
                                      "(timestamps = [1000, 1010, 1020], channels = ["
                                      "(channelId = 16838657, values = [1.5, nan, inf]),"
                                      "(channelId = 16838658, values = [0, -inf, 2])])")
                           << std::vector<TimestampMs>{1000, 1010, 1020}
                           << std::vector<VardixId>{VardixId(channelA), VardixId(channelB)}
                           << bitsOf({1.5f, notANumber, infinity});
    QTest::newRow("channel without a data section")
        << encoded("RecordingOfBareChannels", "(timestamps = [5, 6], channels = [(values = [1, 2])])")
        << std::vector<TimestampMs>{5, 6} << std::vector<VardixId>{VardixId(0)} << bitsOf({1, 2});
    QTest::newRow("larger structs") << encoded("RecordingOfWiderChannels",
                                               "(timestamps = [7], note = \"x\", channels = [(channelId = 16838659,"
                                               " values = [4], comment = \"y\", scale = 2)])")
                                    << std::vector<TimestampMs>{7} << std::vector<VardixId>{VardixId(channelC)}
                                    << bitsOf({4});
    QTest::newRow("no channels") << encoded("Recording", "(timestamps = [-3, 0])") << std::vector<TimestampMs>{-3, 0}
                                 << std::vector<VardixId>{} << QList<quint32>{};
    // Times that step back go on after the times before them, the recording's usual step
    // apart, and keep their own spacing.
    QTest::newRow("times stepping back")
        << encoded("Recording",
                   "(timestamps = [100, 200, 50, 60], channels = [(channelId = 1, values = [1, 2, 3, 4])])")
        << std::vector<TimestampMs>{100, 200, 210, 220} << std::vector<VardixId>{VardixId(1)}
        << bitsOf({1, 2, 3, 4});
}

void TstRecordingFile::foreignFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(std::vector<TimestampMs>, times);
    QFETCH(std::vector<VardixId>, ids);
    QFETCH(QList<quint32>, firstChannel);
    QVERIFY(!file.isEmpty());

    QString error;
    std::optional<Recording> recording = vardix::recording::readBytes(file, &error);
    QVERIFY2(recording, qPrintable(error));
    std::vector<VardixId> readIds;
    for (const RecordedChannel &channel : recording->channels)
        readIds.push_back(channel.id);
    QCOMPARE(readIds, ids);
    if (!ids.empty())
        QCOMPARE(bitsOf(recording->channels.front().values), firstChannel);

    Logger fixture;
    const QString path = fixture.path(QStringLiteral("foreign.dlf"));
    QVERIFY(writeRaw(path, file));
    QVERIFY(loadRecording(fixture.logger, path));
    QCOMPARE(fixture.logger.oldestRecordedData(), times.front());
    QCOMPARE(fixture.logger.newestRecordedData(), times.back());
}

void TstRecordingFile::valuesOutliveTheBytesTheyWereReadFrom()
{
    QByteArray file = encoded("Recording", "(timestamps = [1000, 1010], channels = ["
                                           "(channelId = 16838657, values = [1.5, 2.5])])");
    QString error;
    const std::optional<Recording> recording = vardix::recording::readBytes(file, &error);
    QVERIFY2(recording, qPrintable(error));
    file.fill('\0');
    file = QByteArray();
    QCOMPARE(bitsOf(recording->channels.at(0).values), bitsOf({1.5f, 2.5f}));
}

// Each refusal tells the user what it means for the file, and leaves the reader's own
// words, where it has any, to the log.
void TstRecordingFile::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("logged");

    const QString cutShort = QStringLiteral("the file is cut short");
    const QString notARecording = QStringLiteral("the file is not a recording");
    const QString damaged = QStringLiteral("the file is damaged");
    const QString noSamples = QStringLiteral("the recording holds no samples");
    const QByteArray plain = encoded("Recording", "(timestamps = [1000, 1010, 1020], channels = ["
                                                  "(channelId = 16838657, values = [1.5, 2.5, 3.5])])");
    QTest::newRow("no times") << encoded("Recording", "(channels = [(channelId = 1, values = [])])") << noSamples
                              << "";
    QTest::newRow("empty times") << encoded("Recording", "(timestamps = [], channels = [])") << noSamples << "";
    QTest::newRow("root of two pointers") << encoded("TwoPointerRoot", "(timestamps = [1, 2])") << noSamples << "";
    QTest::newRow("times that are texts") << encoded("RecordingWithTextTimes", "(timestamps = [\"1\"])")
                                          << notARecording << "incompatible element type";
    QTest::newRow("fewer values than times")
        << encoded("Recording", "(timestamps = [1, 2, 3], channels = [(channelId = 1, values = [1, 2])])")
        << "channel 1 holds 2 values for 3 times" << "";
    QTest::newRow("more values than times")
        << encoded("Recording", "(timestamps = [1], channels = [(channelId = 1, values = [1, 2])])")
        << "channel 1 holds 2 values for 1 times" << "";
    QTest::newRow("cut short") << plain.left(plain.size() - 6) << cutShort << "Premature EOF";
    QTest::newRow("cut to the segment table") << plain.left(5) << cutShort << "Premature EOF";
    // Every segment the message announces is read, whether data lies in it or not.
    QTest::newRow("unreached segment cut short") << unreachedSegmentCutShort() << cutShort << "Premature EOF";
    QTest::newRow("empty file") << QByteArray() << "the file is empty" << "";
    QTest::newRow("text") << QByteArray("Time,Engine Speed\n0,1000\n") << notARecording << "too many segments";
    QTest::newRow("picture") << QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8"
                                                       "z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==")
                             << notARecording << "too many segments";
    for (const quint32 seed : {1u, 2u, 3u})
        QTest::addRow("random bytes %u", seed) << randomBytes(seed, 4096) << notARecording << "";
    // A segment table claiming 2 GiB is refused before anything is allocated.
    QTest::newRow("outsize segment") << QByteArray::fromHex("f0ffffff0f") << notARecording << "too large";
    QTest::newRow("pointer out of the message") << packedWords({structPointer(1000, 0, 4)}) << damaged
                                                << "out-of-bounds";
    QTest::newRow("values shared by every channel") << valuesSharedByEveryChannel() << damaged << "traversal limit";
    QTest::newRow("millions of empty channels") << millionsOfEmptyChannels() << damaged << "traversal limit";
    QTest::newRow("too many channels")
        << encoded("Recording", QStringLiteral("(timestamps = [1], channels = [%1])")
                                    .arg(repeated(QStringLiteral("(channelId = %1, values = [0])"), 65537)))
        << "the recording has more than 65536 channels" << "";
}

void TstRecordingFile::refusedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, told);
    QFETCH(QString, logged);
    Logger fixture;
    fixture.logger.logValues(500, liveValues({{channelA, 1.0}}));
    fixture.logger.logValues(510, liveValues({{channelA, 2.0}}));
    const QString path = fixture.path(QStringLiteral("refused.dlf"));
    QVERIFY(writeRaw(path, file));
    const LoggerState before(fixture);
    QSignalSpy recordingChanged(&fixture.logger, &DataLogger::recordNewDataChanged);
    QSignalSpy pathChanged(&fixture.logger, &DataLogger::lastOpenedLogPathChanged);
    QSignalSpy opened(&fixture.logger, &DataLogger::logFileOpened);
    const MessageLog messages;

    QString error;
    QVERIFY(!loadRecording(fixture.logger, path, &error));
    QCOMPARE(error, told);
    QVERIFY(LoggerState(fixture) == before);
    QCOMPARE(recordingChanged.size() + pathChanged.size() + opened.size(), 0);
    const QString said = messages.infoMessages().join(u'\n');
    QVERIFY2(said.contains(QStringLiteral("Could not load")) && said.contains(logged), qPrintable(said));
}

// A file larger than the data logger may hold is refused as that, from what its segment
// table claims, before its segments are read.
void TstRecordingFile::refusedBeyondTheMemoryBudget()
{
    QTemporaryDir folder;
    const QString path = writeRawInto(folder, QStringLiteral("long.dlf"), builtRecording(200'000));
    constexpr qint64 budgetBytes = 1 << 20;
    const MessageLog messages;

    QString error;
    QVERIFY(!vardix::recording::readFile(path, budgetBytes, &error));
    QCOMPARE(error, QStringLiteral("the recording needs more than the 1 MiB the data logger may hold"));
    const QString said = messages.infoMessages().join(u'\n');
    QVERIFY2(said.contains(QStringLiteral("too large")), qPrintable(said));
    QVERIFY(vardix::recording::readFile(path, LoggedSamples::defaultMemoryBudgetBytes, &error));
}

void TstRecordingFile::refusedFileKeepsTheLoadedRecording()
{
    Logger fixture;
    const QString good = fixture.path(QStringLiteral("good.dlf"));
    QVERIFY(writeRaw(good, encoded("Recording",
                                   "(timestamps = [1, 2], channels = [(channelId = 16838657, values = [5, 6])])")));
    QVERIFY(loadRecording(fixture.logger, good));
    const LoggerState loaded(fixture);

    QVERIFY(!loadRecording(fixture.logger, fixture.path(QStringLiteral("missing.dlf"))));
    const QString bad = fixture.path(QStringLiteral("bad.dlf"));
    QVERIFY(writeRaw(bad, QByteArray("not a recording")));
    QVERIFY(!loadRecording(fixture.logger, bad));
    // A pipe would block the load until a writer came; a device is no recording.
    for (const QString &path : {makeFifoInto(fixture.folder.path(), QStringLiteral("pipe.dlf")),
                                QStringLiteral("/dev/zero")}) {
        const MessageLog messages;
        QVERIFY(!loadRecording(fixture.logger, path));
        const QString said = messages.infoMessages().join(u'\n');
        QVERIFY2(said.contains(QStringLiteral("Not a regular file")), qPrintable(said));
    }
    QVERIFY(LoggerState(fixture) == loaded);
    QCOMPARE(fixture.logger.lastOpenedLogPath(), good);
}

void TstRecordingFile::windowSaves_data()
{
    QTest::addColumn<TimestampMs>("start");
    QTest::addColumn<TimestampMs>("end");
    QTest::addColumn<std::vector<TimestampMs>>("written");

    QTest::newRow("every sample") << TimestampMs(0) << TimestampMs(9999)
                                  << std::vector<TimestampMs>{1000, 1010, 1020, 1030};
    QTest::newRow("inner samples") << TimestampMs(1005) << TimestampMs(1025) << std::vector<TimestampMs>{1010, 1020};
    QTest::newRow("exact ends") << TimestampMs(1010) << TimestampMs(1020) << std::vector<TimestampMs>{1010, 1020};
    QTest::newRow("one instant") << TimestampMs(1020) << TimestampMs(1020) << std::vector<TimestampMs>{1020};
    QTest::newRow("after the newest") << TimestampMs(2000) << TimestampMs(3000) << std::vector<TimestampMs>{};
    QTest::newRow("start after end") << TimestampMs(1030) << TimestampMs(1000) << std::vector<TimestampMs>{};
}

void TstRecordingFile::windowSaves()
{
    QFETCH(TimestampMs, start);
    QFETCH(TimestampMs, end);
    QFETCH(std::vector<TimestampMs>, written);
    Logger fixture;
    for (const qulonglong timeMs : {1000ull, 1010ull, 1020ull, 1030ull})
        fixture.logger.logValues(timeMs, liveValues({{channelA, double(timeMs)}}));
    const QString path = fixture.path(QStringLiteral("window.dlf"));
    QString error;
    QCOMPARE(fixture.logger.saveLogFileWindow(path, start, end, &error), !written.empty());
    if (written.empty()) {
        // A file without samples would be no recording.
        QCOMPARE(error, QStringLiteral("the visible window holds no samples"));
        QVERIFY(!QFile::exists(path));
        return;
    }
    const std::optional<Recording> recording =
        vardix::recording::readFile(path, LoggedSamples::defaultMemoryBudgetBytes, &error);
    QVERIFY2(recording, qPrintable(error));
    QCOMPARE(recording->timesMs, written);
    std::vector<float> values;
    for (const TimestampMs timeMs : written)
        values.push_back(float(timeMs));
    QCOMPARE(bitsOf(recording->channels.at(0).values), bitsOf(values));
    QCOMPARE(segmentsOf(path), 1);
}

void TstRecordingFile::longRecordingLoadsWholeUntilRecordingResumes()
{
    Logger fixture;
    constexpr int samples = 70000;
    const QString path = fixture.path(QStringLiteral("long.dlf"));
    const QString counting = repeated(QStringLiteral("%1"), samples);
    QVERIFY(writeRaw(path, encoded("Recording", QStringLiteral("(timestamps = [%1], channels = [(channelId = 16838657,"
                                                               " values = [%2])])")
                                                    .arg(counting, counting))));
    QVERIFY(loadRecording(fixture.logger, path));
    QCOMPARE(fixture.logger.oldestRecordedData(), 0);
    QCOMPARE(fixture.logger.newestRecordedData(), samples - 1);
    QCOMPARE(fixture.logger.getValueAtTime(VardixId(channelA), 3), 3.0);
    QCOMPARE(fixture.window(channelA, samples - 2, samples - 1),
             (std::vector<float>{-1, float(samples - 2), 0, float(samples - 1)}));

    QSignalSpy pathChanged(&fixture.logger, &DataLogger::lastOpenedLogPathChanged);
    fixture.logger.set_recordNewData(true);
    QCOMPARE(fixture.logger.lastOpenedLogPath(), QString());
    QCOMPARE(pathChanged.size(), 1);
    QCOMPARE(fixture.logger.getValueAtTime(VardixId(channelA), 3), 0.0);
    // A new recording starts on a fresh time line.
    fixture.logger.logValues(123'456, liveValues({{channelB, 1.0}}));
    QCOMPARE(fixture.logger.newestRecordedData(), 123'456);
    QCOMPARE(fixture.logger.oldestRecordedData(), 123'456);
}

void TstRecordingFile::failedSaveKeepsTheFormerFile()
{
    Logger fixture;
    for (qulonglong i = 0; i < 5000; ++i)
        fixture.logger.logValues(i, liveValues({{channelA, double(i) + 0.25}, {channelB, double(i) * 3.5}}));
    const QString path = fixture.path(QStringLiteral("kept.dlf"));
    const QByteArray former("a recording saved before");
    QVERIFY(writeRaw(path, former));

    QVERIFY(!fixture.logger.saveLogFile(fixture.folder.path())); // a folder is no file
    // Files may grow to 4 KiB only: the save runs out of room on the way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit unlimited = limit;
    limit.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const MessageLog messages;
    const bool saved = fixture.logger.saveLogFile(path);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
    std::signal(SIGXFSZ, SIG_DFL);

    QVERIFY(!saved);
    QCOMPARE(readRaw(path), former);
    QVERIFY(messages.infoMessages().join(u'\n').contains(QStringLiteral("Could not save")));
    QCOMPARE(QDir(fixture.folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.dlf")});
}

void TstRecordingFile::lowpassChangeFiltersTheLoadedFileAgain()
{
    Logger fixture;
    using vardix::samplechannel::engineSpeed;
    const QString path = fixture.path(QStringLiteral("engine.dlf"));
    QVERIFY(writeRaw(path, encoded("Recording", QStringLiteral("(timestamps = [1000, 1010, 1020], channels = ["
                                                               "(channelId = %1, values = [0, 1000, 1000])])")
                                                    .arg(engineSpeed))));
    QVERIFY(loadRecording(fixture.logger, path));
    const double smoothed = fixture.logger.getValueAtTime(VardixId(engineSpeed), 1010);
    QVERIFY(smoothed > 0 && smoothed < 1000);

    QSignalSpy opened(&fixture.logger, &DataLogger::logFileOpened);
    QVERIFY(fixture.catalogue.manager.setLowpassFilterOverride(VardixId(engineSpeed).baseId(), 0));
    QVERIFY(fixture.catalogue.manager.setLowpassFilterOverride(VardixId(engineSpeed).baseId(), 1));
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, vardix::testwait::ceilingMs); // both changes read the file once
    // 1 Hz smooths more than the catalogue's 20 Hz.
    const double moreSmoothed = fixture.logger.getValueAtTime(VardixId(engineSpeed), 1010);
    QVERIFY(moreSmoothed < smoothed);
    QTest::qWait(20);
    QCOMPARE(opened.size(), 1);

    // Recording again, the change touches nothing.
    fixture.logger.set_recordNewData(true);
    fixture.logger.logValues(1, liveValues({{engineSpeed, 5.0}}));
    QVERIFY(fixture.catalogue.manager.setLowpassFilterOverride(VardixId(engineSpeed).baseId(), 3));
    QTest::qWait(20);
    QCOMPARE(opened.size(), 1);
}

QTEST_GUILESS_MAIN(TstRecordingFile)
#include "tst_recordingfile.moc"
