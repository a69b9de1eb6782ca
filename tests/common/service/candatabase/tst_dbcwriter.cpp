/*
 * Pins down, character for character, the DBC text made from CAN receive and transmit groups, and
 * the file that an export leaves on disk. Inputs are protobuf messages parsed from text by
 * fromText, so a field left out keeps its default. Whole groups go through dbcText, while node
 * lines and single signals are checked alone from data tables. One catalogue, loaded before the
 * first test, serves the tests that look up channels; the others pass a null manager.
 */
#include "dbctestsupport.h"
#include "loadedcatalogue.h"
#include "messagelog.h"
#include "rawfile.h"
#include "service/candatabase/dbcfiles.h"
#include "service/candatabase/dbcwriter.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtTest/QTest>

using namespace vardix::dbc;
using vardix::testfiles::readRaw;

namespace {

const QString Symbols = QStringLiteral("VERSION \"\"\n\nNS_ :\nNS_DESC_\nCM_\nBA_DEF_\nBA_\nVAL_\nCAT_DEF_\nCAT_\nFILTER\n"
                                       "BA_DEF_DEF_\nEV_DATA_\nENVVAR_DATA_\nSGTYPE_\nSGTYPE_VAL_\nBA_DEF_SGTYPE_\n"
                                       "BA_SGTYPE_\nSIG_TYPE_REF_\nVAL_TABLE_\nSIG_GROUP_\nSIG_VALTYPE_\nSIGTYPE_VALTYPE_\n"
                                       "BS_:\n\n");

} // namespace

class DbcWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void receiveGroup();
    void transmitGroup();
    void emptyGroup();
    void nodeLine_data();
    void nodeLine();
    void signalLines_data();
    void signalLines();
    void exportReplacesTheFileWhole();
    void exportFailures_data();
    void exportFailures();

private:
    // Filled in initTestCase and shared for the whole run, so a test must leave its manager
    // unchanged for those after it.
    std::unique_ptr<LoadedCatalogue> m_catalogue;
};

void DbcWriterTest::initTestCase()
{
    m_catalogue = std::make_unique<LoadedCatalogue>();
    QVERIFY(m_catalogue->prepared);
}

void DbcWriterTest::receiveGroup()
{
    // The factor is written as its reciprocal, 10 as 0.1, and the offset with its sign turned, 40
    // as -40; a missing factor gives 1. The signal with a channelId takes EngineSpeed and rpm from
    // the catalogue over its stored name and unit. Messages keep their given order, and Engine,
    // trimmed of blanks and used twice, stands once on the node line. An unnamed message is called
    // after its id in hex, 291 = 0x123.
    const auto group = fromText<api::CanRxMessageGroup>(
        QStringLiteral(R"(note: "Rear axle" name: "not written"
        configs { canId: 256 name: " Engine " canIdMask: 7
                  signalConfigs { bitStart: 8 length: 16 factor: 10 offset: 40 }
                  signalConfigs { bitStart: 8 length: 16 endianness: BigEndian factor: 10 offset: 40 }
                  signalConfigs { channelId: %1 bitStart: 32 length: 16 factor: 1 dbcSignalName: "Ignored" dbcUnits: "x" }
                  signalConfigs { bitStart: 48 length: 8 isSigned: true offset: -2.5 dbcSignalName: "Oil" dbcUnits: "°C" } }
        configs { canId: 291 }
        configs { canId: 5 name: "Engine" })")
            .arg(EngineSpeedChannel));
    QCOMPARE(dbcText(group, &m_catalogue->manager),
             Symbols
                 + "BU_: Engine Vector__XXX\n\n"
                   "BO_ 256 Engine: 8 Engine\n"
                   "  SG_ SIG_256_8 : 8|16@1+ (0.1,-40) [0|65535] \"\" Vector__XXX\n"
                   "  SG_ SIG_256_8 : 7|16@0+ (0.1,-40) [0|65535] \"\" Vector__XXX\n"
                   "  SG_ EngineSpeed : 32|16@1+ (1,0) [0|65535] \"rpm\" Vector__XXX\n"
                   "  SG_ Oil : 48|8@1- (1,2.5) [0|65535] \"°C\" Vector__XXX\n"
                   "\n"
                   "BO_ 291 MSG_123: 8 MSG_123\n"
                   "\n"
                   "BO_ 5 Engine: 8 Engine\n"
                   "\n"
                   "\n"
                   "CM_ \"Rear axle\";\n");
}

void DbcWriterTest::transmitGroup()
{
    // An extended id is written with bit 31 set: 291 + 2147483648 = 2147483939, or 80000123 in
    // hex, and both fallback names use that number. The %3 in a name has to come through
    // unchanged, which repeated QString::arg calls on the same text could replace.
    const auto group = fromText<api::CanTxMessageGroup>(
        R"(configs { canId: 291 extendedId: true length: 4 triggerType: Periodic100Hz
                     signalConfigs { length: 3 factor: 3 } }
           configs { canId: 16 name: "Cmd%3" length: 2 })");
    QCOMPARE(dbcText(group, nullptr), Symbols
                                          + "BU_: Cmd%3 Vector__XXX\n\n"
                                            "BO_ 2147483939 MSG_80000123: 4 MSG_80000123\n"
                                            "  SG_ SIG_2147483939_0 : 0|3@1+ (0.3333333333,0) [0|65535] \"\" Vector__XXX\n"
                                            "\n"
                                            "BO_ 16 Cmd%3: 2 Cmd%3\n"
                                            "\n");
}

void DbcWriterTest::emptyGroup()
{
    QCOMPARE(dbcText(api::CanRxMessageGroup(), nullptr), Symbols + "BU_: Vector__XXX\n\n");
}

void DbcWriterTest::nodeLine_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("line");
    // Character codes give B (66), _ (95), a (97), b (98). The placeholder stays last, outside
    // this order, since its V (86) would otherwise come before _x.
    QTest::newRow("by character code") << QStringList{"b", "B", "a", "_x"} << "BU_: B _x a b Vector__XXX";
    QTest::newRow("the placeholder node once") << QStringList{"Vector__XXX", "A"} << "BU_: A Vector__XXX";
}

void DbcWriterTest::nodeLine()
{
    QFETCH(QStringList, names);
    QFETCH(QString, line);
    QCOMPARE(dbcHeaderText(names), Symbols + line + "\n\n");
}

void DbcWriterTest::signalLines_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("line");

    QTest::newRow("little-endian") << "bitStart: 8 length: 16 factor: 10 offset: 40"
                                   << "  SG_ SIG_256_8 : 8|16@1+ (0.1,-40) [0|65535] \"\" Vector__XXX";
    // The stored start is the least significant bit: 16 bits from bit 8 fill byte 1 and then byte
    // 0, so the top one is bit 7. The fallback name keeps the stored 8.
    QTest::newRow("big-endian: the start bit moves to the most significant bit")
        << "bitStart: 8 length: 16 endianness: BigEndian factor: 10 offset: 40"
        << "  SG_ SIG_256_8 : 7|16@0+ (0.1,-40) [0|65535] \"\" Vector__XXX";
    QTest::newRow("big-endian across a byte boundary") << "bitStart: 14 length: 4 endianness: BigEndian"
                                                       << "  SG_ SIG_256_14 : 1|4@0+ (1,0) [0|65535] \"\" Vector__XXX";
    QTest::newRow("big-endian of one bit keeps its start") << "bitStart: 7 length: 1 endianness: BigEndian"
                                                          << "  SG_ SIG_256_7 : 7|1@0+ (1,0) [0|65535] \"\" Vector__XXX";
    // Start 2147483641 is bit 1 of byte 268435455. Going up 2147483646 bits gives 1 + 2147483646 =
    // 2147483647, that is 268435455 bytes and bit 7, so the top bit is bit 7 of byte 0. Adding the
    // length to the full start would overflow a signed 32-bit int.
    QTest::newRow("a huge big-endian length is computed, not walked")
        << "bitStart: 2147483641 length: 2147483647 endianness: BigEndian"
        << "  SG_ SIG_256_2147483641 : 7|2147483647@0+ (1,0) [0|65535] \"\" Vector__XXX";
    QTest::newRow("factor 0 written as 1, small factors in exponent form")
        << "factor: 0 offset: 0.5" << "  SG_ SIG_256_0 : 0|0@1+ (1,-0.5) [0|65535] \"\" Vector__XXX";
    // 1/100000 is shown as 1e-05, and 123456.789012 is rounded to 123456.7890, whose trailing zero
    // is dropped.
    QTest::newRow("ten digits") << "factor: 100000 offset: -123456.789012"
                                << "  SG_ SIG_256_0 : 0|0@1+ (1e-05,123456.789) [0|65535] \"\" Vector__XXX";
    QTest::newRow("whole numbers, up to ten digits as they are")
        << "factor: 0.5 offset: -9999999999" << "  SG_ SIG_256_0 : 0|0@1+ (2,9999999999) [0|65535] \"\" Vector__XXX";
    QTest::newRow("whole numbers beyond ten digits") << "factor: 1e-11 offset: 12345678901"
                                                     << "  SG_ SIG_256_0 : 0|0@1+ (1e+11,-1.23456789e+10) [0|65535] \"\" Vector__XXX";
    QTest::newRow("stored name and unit, written unchanged")
        << R"(dbcSignalName: "Oil \"T\"" dbcUnits: "a b" isSigned: true)"
        << "  SG_ Oil \"T\" : 0|0@1- (1,0) [0|65535] \"a b\" Vector__XXX";
    // Id 4 finds no channel, so the name and unit stored in the signal are used.
    QTest::newRow("a channel the catalogue does not hold")
        << R"(channelId: 4 dbcSignalName: "Stored" dbcUnits: "V")"
        << "  SG_ Stored : 0|0@1+ (1,0) [0|65535] \"V\" Vector__XXX";
}

void DbcWriterTest::signalLines()
{
    QFETCH(QString, signal);
    QFETCH(QString, line);
    QCOMPARE(dbcSignalText(fromText<api::SignalConfig>(signal), 256, &m_catalogue->manager), line);
}

void DbcWriterTest::exportReplacesTheFileWhole()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("out.dbc");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Much longer than the new text, so an export that overwrote without truncating would leave a
    // tail of x behind.
    old.write(QByteArray(100000, 'x'));
    old.close();
    const auto group = fromText<api::CanTxMessageGroup>(R"(configs { canId: 1 name: "A" length: 8 })");
    QVERIFY(exportDbc(group, QUrl::fromLocalFile(path).toString(), nullptr));
    QCOMPARE(readRaw(path), dbcText(group, nullptr).toUtf8());
}

void DbcWriterTest::exportFailures_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("not a file URL") << "out.dbc";
    QTest::newRow("a folder that does not exist") << "missing/out.dbc";
    // An empty name resolves to the temporary folder itself, which cannot be opened as a file.
    QTest::newRow("a folder in place of the file") << "";
}

// Nothing is written, and what stood there stays.
void DbcWriterTest::exportFailures()
{
    QFETCH(QString, url);
    const QTemporaryDir folder;
    // The first row is passed as plain text; the others become file URLs inside the temporary
    // folder.
    const QString text = url == "out.dbc" ? url : QUrl::fromLocalFile(folder.filePath(url)).toString();
    const MessageLog log;
    QVERIFY(!exportDbc(api::CanRxMessageGroup(), text, nullptr));
    QVERIFY(!log.allMessages().isEmpty());
    // Covers leftovers too, such as a half-written file or a newly made folder called missing.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

QTEST_GUILESS_MAIN(DbcWriterTest)
#include "tst_dbcwriter.moc"
