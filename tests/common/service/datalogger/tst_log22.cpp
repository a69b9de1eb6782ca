/*
 * Builds compressed device logs byte by byte and checks how log22::Log decodes them and how
 * DataLogger takes them in. Test records are serialised, joined and packed into an LZ4 frame,
 * which is then decoded directly or handed to the logger as a shared log. The direct tests cover
 * damaged input and identifier mapping. The logger tests follow a load through its signals, info
 * messages and stored values, including loads that are refused, that replace a file load underway,
 * or whose times need mending.
 */
#include "loadedcatalogue.h"
#include "messagelog.h"
#include "rawfile.h"
#include "recordings.h"
#include "service/datalogger/datalogger.h"
#include "service/datalogger/log22.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <lz4.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

using Pairs = std::vector<std::pair<uint32_t, double>>;

// An owned copy of the two record fields compared here, so that it does not depend on the pointer
// decodeDataFrame returns.
struct TestRecord
{
    uint32_t timeMs;
    Pairs values;
};

// The width written is sizeof(Value), so callers name the type explicitly where the format fixes
// it; a deduced int would write four bytes for a two-byte count.
template <typename Value>
void appendLittleEndian(QByteArray &bytes, Value value)
{
    char buffer[sizeof(Value)];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, sizeof buffer);
}

// Seven fixed bytes (marker, 32-bit time, 16-bit pair count) followed by twelve per pair: two
// pairs make 31 bytes, none makes 7. The count holds at most 65535 pairs; more would wrap in the
// cast.
QByteArray recordBytes(const TestRecord &record)
{
    QByteArray bytes(1, char(0xAA));
    appendLittleEndian<uint32_t>(bytes, record.timeMs);
    appendLittleEndian<uint16_t>(bytes, uint16_t(record.values.size()));
    // All identifiers come first, then all values in the same order, so the two loops cannot be
    // merged into one that writes pair by pair.
    for (const auto &[id, value] : record.values)
        appendLittleEndian<uint32_t>(bytes, id);
    for (const auto &[id, value] : record.values) {
        // The double's bit pattern goes through an integer of the same size, so that the byte
        // order is applied to the bits without converting the number.
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        appendLittleEndian<uint64_t>(bytes, bits);
    }
    return bytes;
}

QByteArray recordsBytes(const std::vector<TestRecord> &records)
{
    QByteArray bytes;
    for (const TestRecord &record : records)
        bytes += recordBytes(record);
    return bytes;
}

// A frame around `decoded`, compressed by the LZ4 library; `announcedSize`
// replaces the true decompressed size in the header when given.
QByteArray frame(const QByteArray &decoded, std::optional<uint32_t> announcedSize = std::nullopt,
                 QByteArray magic = QByteArray::fromHex("beefcafe"))
{
    // LZ4_compressBound gives the worst-case size, so the compression always has room, even for
    // input that does not shrink; the buffer is then cut to the bytes really written.
    QByteArray compressed(LZ4_compressBound(int(decoded.size())), '\0');
    compressed.resize(LZ4_compress_default(decoded.constData(), compressed.data(), int(decoded.size()),
                                           int(compressed.size())));
    // The header is nine bytes: four of magic, one of 0x07 and four of decompressed size. Rows
    // that cut a frame at 8 or 9 bytes rely on this length.
    QByteArray bytes = magic + QByteArray(1, '\x07');
    appendLittleEndian<uint32_t>(bytes, announcedSize.value_or(uint32_t(decoded.size())));
    return bytes + compressed;
}

// Rewinds first, so the result covers the whole log wherever an earlier read left it. A null
// record ends the loop, and the log is left at its end.
std::vector<TestRecord> decodedRecords(log22::Log &log)
{
    std::vector<TestRecord> records;
    log.seek(0);
    while (const log22::Record *record = log.decodeDataFrame())
        records.push_back({record->timeMs, record->values});
    return records;
}

// Pairs must match in order as well as in content, and values are compared exactly; the numbers
// used here survive the round trip bit for bit.
bool operator==(const TestRecord &left, const TestRecord &right)
{
    return left.timeMs == right.timeMs && left.values == right.values;
}

// Chosen for their gaps: the first record lists its identifiers in descending order, the second
// has no values, and the third drops one channel and brings in a new one. They serialise to 31 + 7
// + 31 = 69 bytes.
const std::vector<TestRecord> threeRecords{
    {1000, {{0x0100F002, 2.5}, {0x0100F001, -1.0}}},
    {1010, {}},
    {1020, {{0x0100F001, -3.0}, {0x0100F003, 7.0}}},
};

std::shared_ptr<log22::Log> deviceLog(const QByteArray &bytes)
{
    return std::make_shared<log22::Log>(bytes.toStdString());
}

} // namespace

// Lets QTest carry the records as a column type, from addColumn to QFETCH.
Q_DECLARE_METATYPE(std::vector<TestRecord>)

class TstLog22 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a _data slot with the test of the same name and runs that test once for each
    // row.
    void frames_data();
    void frames();
    void idsAreMappedOnTheWay();
    void loadsLikeARecording();
    void deviceLogIsNoFileToReadAgain();
    void glitchedDeviceTimesAreBridged();
    void deviceLogStopsAFileLoadUnderway();
    void refusedDeviceLogsChangeNothing_data();
    void refusedDeviceLogsChangeNothing();
};

void TstLog22::frames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::vector<TestRecord>>("records");
    QTest::addColumn<bool>("failureLogged");

    const QByteArray decoded = recordsBytes(threeRecords);
    QTest::newRow("good") << frame(decoded) << threeRecords << false;
    // The nine header bytes remain without any block after them, which counts as a failed
    // decompression; one byte less, in the next row, is not tried at all and logs nothing.
    QTest::newRow("header only") << frame({}).left(9) << std::vector<TestRecord>{} << true;
    QTest::newRow("shorter than a header") << frame(decoded).left(8) << std::vector<TestRecord>{} << false;
    QTest::newRow("other magic") << frame(decoded, {}, QByteArray::fromHex("beefcaff")) << std::vector<TestRecord>{}
                                 << false;
    // The true size is 69 bytes: announcing 70 here or 68 in the next row fails the whole frame,
    // so not even its intact first record is returned.
    QTest::newRow("announced size too large") << frame(decoded, uint32_t(decoded.size() + 1))
                                              << std::vector<TestRecord>{} << true;
    QTest::newRow("announced size too small") << frame(decoded, uint32_t(decoded.size() - 1))
                                              << std::vector<TestRecord>{} << true;
    QTest::newRow("announced size beyond reason") << frame(decoded, 0xFFFFFFFFu) << std::vector<TestRecord>{}
                                                  << true;
    QTest::newRow("damaged block") << frame(decoded).left(20) << std::vector<TestRecord>{} << true;
    // A record whose pairs run past the end of the data ends the reading.
    QByteArray cut = recordBytes({2000, {{1, 1.0}, {2, 2.0}}});
    // One byte short, at the end of the second value: the whole record is dropped, its complete
    // first pair included, while the record before it is kept.
    cut.chop(1);
    QTest::newRow("record past the end") << frame(recordBytes(threeRecords[0]) + cut)
                                         << std::vector<TestRecord>{threeRecords[0]} << false;
    // Starts with a valid marker but has three bytes where a record needs at least seven.
    QTest::newRow("short trailing junk") << frame(decoded + QByteArray("\xAA\x01\x02", 3)) << threeRecords << false;
    QTest::newRow("trailing junk without marker") << frame(decoded + QByteArray(16, '\x55')) << threeRecords
                                                  << false;
    // Decompresses well, so no failure is logged although nothing in it is a record.
    QTest::newRow("no records") << frame(QByteArray(3, '\0')) << std::vector<TestRecord>{} << false;
}

void TstLog22::frames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::vector<TestRecord>, records);
    QFETCH(bool, failureLogged);
    const MessageLog messages;

    // Goes through the byte vector constructor; the other tests build their logs from a
    // std::string.
    log22::Log log(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    QVERIFY(decodedRecords(log) == records);
    QCOMPARE(messages.infoMessages().contains(QStringLiteral("decompression failure")), failureLogged);
    // Positions outside the data read as its end.
    log.seek(-1);
    QCOMPARE(log.decodeDataFrame(), nullptr);
    log.seek(1 << 30);
    QCOMPARE(log.decodeDataFrame(), nullptr);
}

void TstLog22::idsAreMappedOnTheWay()
{
    log22::Log log(frame(recordsBytes(threeRecords)).toStdString());
    log.setIdMapping(0x0100F001, 0x0100F009);
    log.setIdMapping(0x0100F001, 0x0100F00A); // a later mapping replaces the earlier one
    const std::vector<TestRecord> records = decodedRecords(log);
    QCOMPARE(records.size(), 3u);
    // The mapping changes the identifier in place: the pair keeps its position and value, and
    // unmapped identifiers pass unchanged.
    QCOMPARE(records[0].values, (Pairs{{0x0100F002, 2.5}, {0x0100F00A, -1.0}}));
    QCOMPARE(records[2].values, (Pairs{{0x0100F00A, -3.0}, {0x0100F003, 7.0}}));
}

void TstLog22::loadsLikeARecording()
{
    LoadedCatalogue catalogue;
    DataLogger logger(&catalogue.manager);
    QSignalSpy opened(&logger, &DataLogger::logFileOpened);
    const MessageLog messages;
    auto log = deviceLog(frame(recordsBytes(threeRecords)));
    log->setIdMapping(0x0100F002, 0x0100F000);

    logger.loadFromLog22(log);
    QCOMPARE(opened.size(), 1);
    QVERIFY(messages.infoMessages().contains(QStringLiteral("Loading log22 file")));
    QCOMPARE(logger.recordNewData(), false);
    QCOMPARE(logger.lastOpenedLogPath(), QStringLiteral("Unnamed Log"));
    QCOMPARE(logger.oldestRecordedData(), 1000);
    QCOMPARE(logger.newestRecordedData(), 1020);
    // Channels in ascending identifier order; no value where a record lacks a channel.
    QSignalSpy historic(&logger, &DataLogger::historicValuesChanged);
    // The record at 1010 is empty, so the expected values come from its neighbours: 2.5 and -1
    // from 1000, and 7 from 1020, the one record with that channel.
    logger.emitHistoricValues(1010);
    QCOMPARE(historic.at(0).at(1).value<LiveValues>(),
             (LiveValues{{VardixId(0x0100F000), 2.5f}, {VardixId(0x0100F001), -1.0f}, {VardixId(0x0100F003), 7.0f}}));
    std::vector<float> series;
    logger.getSeriesInWindow(VardixId(0x0100F001), 1000, 1020, 0, series, true);
    // Time and value alternate, the times counted from the window's end: 1000 - 1020 = -20 with
    // -1, then 0 with -3. The empty record at 1010 adds no point.
    QCOMPARE(series, (std::vector<float>{-20, -1, 0, -3}));
    // A channel of negative values reaches up to its largest one.
    QCOMPARE(logger.getValueRange(VardixId(0x0100F001)), std::pair(-3.1, -0.9));
}

// A device clock that glitched 5 s ahead for ten records: the log loads spanning its real
// duration, the glitch bridged at the records' spacing, and the user is told once.
void TstLog22::glitchedDeviceTimesAreBridged()
{
    LoadedCatalogue catalogue;
    DataLogger logger(&catalogue.manager);
    QSignalSpy warnings(&logger, &DataLogger::userWarningMessage);
    std::vector<TestRecord> records;
    // Record 200 is stamped 10000 instead of 5000, and record 210 is back on the clock at 5200.
    for (uint32_t i = 0; i < 500; ++i)
        records.push_back({1000 + i * 20 + (i >= 200 && i < 210 ? 5000 : 0), {{0x0100F001, double(i)}}});

    logger.loadFromLog22(deviceLog(frame(recordsBytes(records))));
    QCOMPARE(logger.oldestRecordedData(), 1000);
    QCOMPARE(logger.newestRecordedData(), 1000 + 499 * 20);
    // The samples on both sides of each edge of the glitch: a shift by one place would show here.
    for (int i : {199, 200, 209, 210})
        QCOMPARE(logger.getValueAtTime(VardixId(0x0100F001), 1000 + i * 20), double(i));
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.at(0).at(0).toString(),
             QStringLiteral("Some times in the loaded recording disagree with the others: those samples are placed "
                            "by the recording's usual spacing"));
}

void TstLog22::deviceLogStopsAFileLoadUnderway()
{
    const QTemporaryDir folder;
    const QString run = folder.filePath(QStringLiteral("run.dlf"));
    const QString later = folder.filePath(QStringLiteral("later.dlf"));
    QString error;
    // 60'000 samples of 50 channels, so that the load is still underway when the device log
    // arrives.
    QVERIFY2(vardix::testrecordings::writeGeneratedRecording(run, 60'000, 50, 0x02000000, &error), qPrintable(error));
    QVERIFY2(vardix::testrecordings::writeGeneratedRecording(later, 5, 1, 0x02000000, &error), qPrintable(error));
    LoadedCatalogue catalogue;
    DataLogger logger(&catalogue.manager);
    QSignalSpy opened(&logger, &DataLogger::logFileOpened);
    QVERIFY(logger.loadLogFile(run));

    logger.loadFromLog22(deviceLog(frame(recordsBytes(threeRecords))));
    QCOMPARE(logger.loadingLogPath(), QString());
    QCOMPARE(opened.size(), 1);
    QCOMPARE(logger.lastOpenedLogPath(), QStringLiteral("Unnamed Log"));
    // What is told next is of the next load alone: the one stopped tells nothing.
    QVERIFY(vardix::testrecordings::loadRecording(logger, later));
    // One signal for the device log and one for the later file; a third would come from the
    // stopped load.
    QCOMPARE(opened.size(), 2);
    QCOMPARE(logger.newestRecordedData(), vardix::testrecordings::generatedTime(4));
}

void TstLog22::deviceLogIsNoFileToReadAgain()
{
    QTemporaryDir folder;
    // The current directory belongs to the whole process, so it is put back at the end, before the
    // temporary folder is removed.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    // A recording that happens to bear the device log's name.
    QVERIFY(vardix::testfiles::writeRaw(QStringLiteral("Unnamed Log"), QByteArray::fromHex("1011400400011105")));
    LoadedCatalogue catalogue;
    DataLogger logger(&catalogue.manager);
    logger.loadFromLog22(deviceLog(frame(recordsBytes(threeRecords))));
    QSignalSpy opened(&logger, &DataLogger::logFileOpened);
    const MessageLog messages;

    // Changing a filter is the occasion for reading a recording again; the wait lets queued work
    // run, so that a load of the file in the current directory would show.
    QVERIFY(catalogue.manager.setLowpassFilterOverride(VardixId(vardix::samplechannel::engineSpeed).baseId(), 3));
    QTest::qWait(20);
    QCOMPARE(opened.size(), 0);
    QCOMPARE(logger.newestRecordedData(), 1020);
    QVERIFY(!messages.infoMessages().join(u'\n').contains(QStringLiteral("Could not load")));
    QDir::setCurrent(previous);
}

void TstLog22::refusedDeviceLogsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no log at all
    QTest::addColumn<QString>("reason");

    QTest::newRow("no log") << QByteArray() << "no device log";
    QTest::newRow("no records") << frame(QByteArray()) << "no records";
    QTest::newRow("damaged") << frame(recordsBytes(threeRecords)).left(12) << "no records";
    Pairs manyChannels;
    for (uint32_t id = 1; id <= 65535; ++id)
        manyChannels.emplace_back(id, 0.0);
    // 65535 channels are the most one record's count can hold, so a second record adds two more:
    // 65537, one above the limit.
    QTest::newRow("too many channels") << frame(recordsBytes({{1, manyChannels}, {2, {{70000, 0}, {70001, 0}}}}))
                                       << "more than 65536 channels";
    // 10486 channels in 10000 records would take more than 100 million values.
    Pairs wide;
    for (uint32_t id = 1; id <= 10486; ++id)
        wide.emplace_back(id, 0.0);
    // All records but the first are empty, so the limit applies to channels times records, not to
    // values sent: 10486 × 10000 = 104,860,000 is too many, while 10485 channels would give
    // 104,850,000 and fit.
    std::vector<TestRecord> tall{{0, wide}};
    for (uint32_t timeMs = 1; timeMs < 10000; ++timeMs)
        tall.push_back({timeMs, {}});
    QTest::newRow("too many values") << frame(recordsBytes(tall)) << "more than 104857600 values";
}

void TstLog22::refusedDeviceLogsChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    LoadedCatalogue catalogue;
    DataLogger logger(&catalogue.manager);
    // Gives the logger something to lose: this value must still be there after the refusal.
    logger.logValues(500, {{VardixId(0x0100F001), 1.0}});
    QSignalSpy recording(&logger, &DataLogger::recordNewDataChanged);
    QSignalSpy opened(&logger, &DataLogger::logFileOpened);
    const MessageLog messages;

    logger.loadFromLog22(bytes.isEmpty() ? nullptr : deviceLog(bytes));
    QCOMPARE(recording.size() + opened.size(), 0);
    // A load that succeeds turns recording off, so its staying on shows that the refusal came
    // before any change of state.
    QCOMPARE(logger.recordNewData(), true);
    QCOMPARE(logger.lastOpenedLogPath(), QString());
    QCOMPARE(logger.getLastValue(VardixId(0x0100F001)), 1.0);
    QVERIFY2(messages.infoMessages().join(u'\n').contains(reason), qPrintable(messages.infoMessages().join(u'\n')));
}

// Needs no GUI, but the tests wait in an event loop, so a core application must exist.
QTEST_GUILESS_MAIN(TstLog22)
#include "tst_log22.moc"
