/*
 * Feeds DBC text through the reader and compares the messages, enumerations and log lines it gives
 * with expected text. The row-based tests decode short byte strings with decodeDbcText and pass
 * the result to readDbcMessages or readDbcValueTables; the file tests hand a path to the import
 * functions, which also name groups and number enumerations. A MessageLog has to exist before the
 * reader is called, since it collects what is logged from then on. Where no catalogue is given,
 * signals keep their DBC name and unit instead of a channel id.
 */
#include "dbctestsupport.h"
#include "loadedcatalogue.h"
#include "messagelog.h"
#include "rawfile.h"
#include "service/candatabase/dbcfiles.h"
#include "service/candatabase/dbcreader.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace vardix::dbc;
using vardix::testfiles::writeRawInto;

namespace {

// Put before most rows. Its NS_ section lists keywords such as VAL_ and BO_TX_BU_ on lines of
// their own, which must be read neither as messages nor as value tables, nor cause a warning.
const QByteArray Header = "VERSION \"\"\n\nNS_ :\n\tCM_\n\tBA_DEF_\n\tVAL_\n\tVAL_TABLE_\n\tBO_TX_BU_\n\nBS_:\n\nBU_: ECU\n\n";

// A message of the reader's making: canId, name, DLC, 50 Hz, then the signals as text
// (fields at their defaults are not printed).
QString message(qint64 id, const QString &name, int length, const QString &signalTexts = QString())
{
    QString text = QStringLiteral("configs {");
    // The identifier is printed as a signed 32-bit number, so one with the top bit set comes out
    // negative: 0x80000400, which is 2147484672, prints as -2147482624. The parameter is 64 bits
    // wide so that rows can give the unsigned value.
    if (id != 0)
        text += QStringLiteral(" canId: %1").arg(qint32(quint32(id)));
    text += QStringLiteral(" name: \"%1\"").arg(name);
    if (length != 0)
        text += QStringLiteral(" length: %1").arg(length);
    text += QStringLiteral(" triggerType: Periodic50Hz");
    if (!signalTexts.isEmpty())
        text += u' ' + signalTexts;
    return text + QStringLiteral(" }");
}

QString testDataFolder()
{
    // The folder is compiled in by the build and need not exist; filesOfOtherTools skips its rows
    // when their files are absent.
    return QStringLiteral(QUILLARC_DBC_TESTDATA);
}

} // namespace

class DbcReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void constructs_data();
    void constructs();
    void valueTables_data();
    void valueTables();
    void countsAreCapped_data();
    void countsAreCapped();
    void signalsCarryCatalogueChannels();
    void channelIndexFindsWhatTheCatalogueFinds();
    void groupsOfAFile();
    void filesThatGiveNothing_data();
    void filesThatGiveNothing();
    void oversizedFileIsRefusedUnread();
    void filesOfOtherTools_data();
    void filesOfOtherTools();
};

// One construct of the format per row: the file's bytes, the messages read and the
// warnings written.
void DbcReaderTest::constructs_data()
{
    QTest::addColumn<QByteArray>("dbc");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QStringList>("warnings");
    const QStringList none;

    // The stored scale is the inverse of the DBC one and the offset has its sign turned: (0.1,-40)
    // becomes factor 10 and offset 40.
    QTest::newRow("little-endian signal")
        << Header + "BO_ 256 Engine: 8 ECU\n SG_ Speed : 8|16@1+ (0.1,-40) [0|65535] \"km/h\" Vector__XXX\n"
        << message(256, "Engine", 8,
                   R"(signalConfigs { bitStart: 8 length: 16 factor: 10 offset: 40 dbcSignalName: "Speed" dbcUnits: "km/h" })")
        << none;
    // DBC gives the most significant bit of a big-endian signal. From bit 7 the 16 bits run 7 to 0
    // and then 15 to 8, so the least significant bit, stored as bitStart, is 8.
    QTest::newRow("big-endian signal: the start bit moves to the least significant bit")
        << Header + "BO_ 256 Engine: 8 ECU\n SG_ Speed : 7|16@0+ (1,0) [0|0] \"\" ECU\n"
        << message(256, "Engine", 8,
                   R"(signalConfigs { bitStart: 8 length: 16 endianness: BigEndian factor: 1 dbcSignalName: "Speed" })")
        << none;
    // With one bit the most and the least significant bit are the same, so the start must not
    // move.
    QTest::newRow("big-endian signal of one bit keeps its start")
        << Header + "BO_ 256 Engine: 8 ECU\n SG_ Flag : 7|1@0+ (1,0) [0|1] \"\" ECU\n"
        << message(256, "Engine", 8,
                   R"(signalConfigs { bitStart: 7 length: 1 endianness: BigEndian factor: 1 dbcSignalName: "Flag" })")
        << none;
    // A factor of 0 has no inverse and is replaced by 1. The offset 2.5 becomes -2.5, and a start
    // bit of 0 is the default and so not printed.
    QTest::newRow("signed signal, factor 0 read as 1")
        << Header + "BO_ 256 Engine: 8 ECU\n SG_ Torque : 0|12@1- (0,2.5) [-100|100] \"Nm\" ECU\n"
        << message(256, "Engine", 8,
                   R"(signalConfigs { length: 12 isSigned: true factor: 1 offset: -2.5 dbcSignalName: "Torque" dbcUnits: "Nm" })")
        << none;
    QTest::newRow("float signal: read by its bits, the value type line ignored")
        << Header
               + "BO_ 1 Floats: 8 ECU\n SG_ Pressure : 0|32@1- (1,0) [0|0] \"bar\" ECU\n\nSIG_VALTYPE_ 1 Pressure : 1;\n"
        << message(1, "Floats", 8,
                   R"(signalConfigs { length: 32 isSigned: true factor: 1 dbcSignalName: "Pressure" dbcUnits: "bar" })")
        << none;
    // 2147484672 is 0x80000400: DBC sets the top bit to mark an extended identifier, here 0x400.
    // The reader leaves the mark in canId; importDbcAsTxGroup is what splits it off.
    QTest::newRow("extended identifier keeps DBC's mark")
        << Header + "BO_ 2147484672 Ext: 8 ECU\n" << message(0x80000400, "Ext", 8) << none;
    // 2048 is the first value that does not fit, as 11 bits reach to 2047. The message is kept and
    // the warning is all that tells of it.
    QTest::newRow("standard identifier over 11 bits is kept, but named")
        << Header + "BO_ 2048 Wide: 8 ECU\n" << message(2048, "Wide", 8)
        << QStringList{R"(DBC standard identifier wider than 11 bits: "Wide" 2048)"};
    // Lost follows a skipped message and must be dropped with it, not given to another message.
    // Reading goes on normally at Next.
    QTest::newRow("parked signals are left out with their message")
        << Header
               + "BO_ 3221225472 VECTOR__INDEPENDENT_SIG_MSG: 0 Vector__XXX\n SG_ Lost : 0|8@1+ (1,0) [0|0] \"\" ECU\n"
                 "BO_ 5 Next: 2 ECU\n"
        << message(5, "Next", 2)
        << QStringList{R"(DBC message skipped with its signals, no identifier assigned: "VECTOR__INDEPENDENT_SIG_MSG" 3221225472)"};
    // M marks the multiplexor, m0 a multiplexed signal and m1M one that is both. Each is named in
    // its own warning, in file order, and the plain signal of the same message is kept.
    QTest::newRow("multiplexor and multiplexed signals are left out")
        << Header
               + "BO_ 9 Cells: 8 BMS\n SG_ Index M : 0|8@1+ (1,0) [0|0] \"\" ECU\n"
                 " SG_ Cell1 m0 : 8|16@1+ (1,0) [0|0] \"V\" ECU\n SG_ Cell2 m1M : 8|16@1+ (1,0) [0|0] \"V\" ECU\n"
                 " SG_ Plain : 24|8@1+ (1,0) [0|0] \"\" ECU\n"
        << message(9, "Cells", 8, R"(signalConfigs { bitStart: 24 length: 8 factor: 1 dbcSignalName: "Plain" })")
        << QStringList{R"(DBC signal skipped, multiplexed: "Cells" "Index")",
                       R"(DBC signal skipped, multiplexed: "Cells" "Cell1")",
                       R"(DBC signal skipped, multiplexed: "Cells" "Cell2")"};
    // The line lacks its [min|max] part. Only the signal is lost: its message stays, without
    // signals, and the warning quotes the line so that it can be found.
    QTest::newRow("unreadable signal line")
        << Header + "BO_ 9 Msg: 8 ECU\n SG_ Broken : 0|8@1+ (1,0) \"\" ECU\n"
        << message(9, "Msg", 8)
        << QStringList{R"(DBC signal skipped, unreadable: "Msg" "SG_ Broken : 0|8@1+ (1,0) \"\" ECU")"};
    QTest::newRow("signal before any message")
        << Header + "SG_ Early : 0|8@1+ (1,0) [0|0] \"\" ECU\nBO_ 9 Msg: 8 ECU\n" << message(9, "Msg", 8)
        << QStringList{R"(DBC signal skipped, no message before it: "SG_ Early : 0|8@1+ (1,0) [0|0] \"\" ECU")"};
    // Without a transmitter the second BO_ line is not taken as a message, so First is still the
    // current one and receives Stray. No warning tells of it.
    QTest::newRow("signal after a message line without transmitter goes to the message before")
        << Header
               + "BO_ 1 First: 8 ECU\nBO_ 2 Second: 8\n SG_ Stray : 0|8@1+ (1,0) [0|0] \"\" ECU\n"
        << message(1, "First", 8, R"(signalConfigs { length: 8 factor: 1 dbcSignalName: "Stray" })") << none;
    // Bits 12 to 19 are needed, but a frame of 2 bytes ends at bit 15.
    QTest::newRow("signal outside its frame is kept, but named")
        << Header + "BO_ 1 Short: 2 ECU\n SG_ Far : 12|8@1+ (1,0) [0|0] \"\" ECU\n"
        << message(1, "Short", 2, R"(signalConfigs { bitStart: 12 length: 8 factor: 1 dbcSignalName: "Far" })")
        << QStringList{R"(DBC signal outside its frame: "Short" "Far")"};
    // The four bits are 1, 0, 15 and 14, so bitStart is 14. All lie within the 16 bits of the
    // frame, so there is no warning; adding length to start as for little-endian would give 18.
    QTest::newRow("big-endian signal across a byte boundary")
        << Header + "BO_ 1 Short: 2 ECU\n SG_ Across : 1|4@0+ (1,0) [0|0] \"\" ECU\n"
        << message(1, "Short", 2,
                   R"(signalConfigs { bitStart: 14 length: 4 endianness: BigEndian factor: 1 dbcSignalName: "Across" })")
        << none;
    // A is big-endian and fills bits 7 to 0, B is little-endian and fills 4 to 7. They meet only
    // if both are compared by the bits they cover, not by their start and length.
    QTest::newRow("overlapping signals are kept, the later one named")
        << Header
               + "BO_ 1 Pair: 8 ECU\n SG_ A : 7|8@0+ (1,0) [0|0] \"\" ECU\n SG_ B : 4|4@1+ (1,0) [0|0] \"\" ECU\n"
        << message(1, "Pair", 8,
                   R"(signalConfigs { length: 8 endianness: BigEndian factor: 1 dbcSignalName: "A" })"
                   R"( signalConfigs { bitStart: 4 length: 4 factor: 1 dbcSignalName: "B" })")
        << QStringList{R"(DBC signal overlaps another: "Pair" "B")"};
    // The second line of the comment holds the text 8|8@1+, which looks like part of a signal. The
    // reader must not take lines inside a quoted comment for definitions.
    QTest::newRow("comments, also over several lines, and attributes are ignored")
        << Header
               + "BO_ 1 Msg: 8 ECU\n SG_ S : 0|8@1+ (1,0) [0|0] \"\" ECU\n\n"
                 "CM_ \"A database comment\";\nCM_ SG_ 1 S \"First line\nsecond line: 8|8@1+\nthird\";\n"
                 "BA_DEF_ BO_  \"GenMsgCycleTime\" INT 0 65535;\nBA_DEF_DEF_  \"GenMsgCycleTime\" 100;\n"
                 "BA_ \"GenMsgCycleTime\" BO_ 1 20;\n"
        << message(1, "Msg", 8, R"(signalConfigs { length: 8 factor: 1 dbcSignalName: "S" })") << none;
    // BO_TX_BU_ and VAL_TABLE_ begin like message and value table keywords, and the bare BO_ and
    // SG_ carry nothing. None of them gives a message or a warning.
    QTest::newRow("section lines are no messages or tables")
        << Header + "BO_TX_BU_ 1 : ECU,GW;\nVAL_TABLE_ States 1 \"On\" 0 \"Off\" ;\nBO_\nSG_\n" << "" << none;
    // The last signal line has no line end and must still be read, and the byte-order mark must
    // not spoil the first line.
    QTest::newRow("CRLF, tabs, a byte-order mark, no final line end")
        << QByteArray("\xEF\xBB\xBFVERSION \"\"\r\n\r\nBO_\t256 Engine:\t8 ECU\r\n\t SG_ Speed :\t8|16@1+ (0.1,-40)\t[0|65535] \"km/h\" ECU")
        << message(256, "Engine", 8,
                   R"(signalConfigs { bitStart: 8 length: 16 factor: 10 offset: 40 dbcSignalName: "Speed" dbcUnits: "km/h" })")
        << none;
    QTest::newRow("lone CR line ends")
        << QByteArray("BO_ 1 A: 8 ECU\r SG_ S : 0|8@1+ (1,0) [0|0] \"\" ECU\rBO_ 2 B: 4 ECU\r")
        << message(1, "A", 8, R"(signalConfigs { length: 8 factor: 1 dbcSignalName: "S" })") + u' ' + message(2, "B", 4)
        << none;
    // The byte B0 is the degree sign in Latin-1. The result holds it as UTF-8, C2 B0, which
    // protobuf text prints in octal as \302\260. The literal is split before C because C is a
    // hexadecimal digit and would otherwise become part of the escape.
    QTest::newRow("Latin-1 unit")
        << Header + "BO_ 1 Temps: 8 ECU\n SG_ Oil : 0|8@1+ (1,-40) [0|0] \"\xB0" "C\" ECU\n"
        << message(1, "Temps", 8, R"(signalConfigs { length: 8 factor: 1 offset: 40 dbcSignalName: "Oil" dbcUnits: "\302\260C" })")
        << none;
    // The unit is already UTF-8 and must give the same result as the Latin-1 row, not be converted
    // a second time.
    QTest::newRow("UTF-8 unit")
        << Header + "BO_ 1 Temps: 8 ECU\n SG_ Oil : 0|8@1+ (1,-40) [0|0] \"\xC2\xB0" "C\" ECU\n"
        << message(1, "Temps", 8, R"(signalConfigs { length: 8 factor: 1 offset: 40 dbcSignalName: "Oil" dbcUnits: "\302\260C" })")
        << none;
    // Identifier, length and start bit overflow to 0 and are therefore not printed. 1e999 is out
    // of range and nan is no usable number, so the factor ends as 1 and the offset as 0. A frame
    // of 0 bytes has no room for 8 bits, hence the warning.
    QTest::newRow("numbers that do not fit become 0")
        << Header
               + "BO_ 99999999999 Big: 99999999999 ECU\n SG_ S : 99999999999|8@1+ (1e999,nan) [0|0] \"\" ECU\n"
        << message(0, "Big", 0, R"(signalConfigs { length: 8 factor: 1 dbcSignalName: "S" })")
        << QStringList{R"(DBC signal outside its frame: "Big" "S")"};
    // The last of the 2147483647 bits lies 2147483646 places after bit 7, which is 268435455 whole
    // bytes and 6 bits further on: 268435455 * 8 + 1 = 2147483641. Stepping there bit by bit would
    // take far too long.
    QTest::newRow("a huge big-endian length is computed, not walked")
        << Header + "BO_ 1 Long: 8 ECU\n SG_ S : 7|2147483647@0+ (1,0) [0|0] \"\" ECU\n"
        << message(1, "Long", 8,
                   R"(signalConfigs { bitStart: 2147483641 length: 2147483647 endianness: BigEndian factor: 1 dbcSignalName: "S" })")
        << QStringList{R"(DBC signal outside its frame: "Long" "S")"};
    // T starts at bit 4 of byte 512 and needs three bits of byte 513, ending at 4104 + 5 = 4109. S
    // covers the bits of both T and U, but only U, at bits 8 to 15, is named: the overlap check
    // does not reach as far as T.
    QTest::newRow("a frame declared huge")
        << Header + "BO_ 1 Huge: 2147483647 ECU\n SG_ S : 0|2147483647@1+ (1,0) [0|0] \"\" ECU\n"
                    " SG_ T : 4100|8@0+ (1,0) [0|0] \"\" ECU\n SG_ U : 8|8@1+ (1,0) [0|0] \"\" ECU\n"
        << message(1, "Huge", 2147483647,
                   R"(signalConfigs { length: 2147483647 factor: 1 dbcSignalName: "S" })"
                   R"( signalConfigs { bitStart: 4109 length: 8 endianness: BigEndian factor: 1 dbcSignalName: "T" })"
                   R"( signalConfigs { bitStart: 8 length: 8 factor: 1 dbcSignalName: "U" })")
        << QStringList{R"(DBC signal overlaps another: "Huge" "U")"};
    // By the same arithmetic the least significant bit would be 4294967281, above the signed
    // 32-bit maximum of 2147483647. The signal is left out instead of being stored with a wrapped
    // start bit.
    QTest::newRow("a big-endian start bit beyond 32 bits leaves the signal out")
        << Header + "BO_ 1 Long: 8 ECU\n SG_ S : 2147483647|2147483647@0+ (1,0) [0|0] \"\" ECU\n"
        << message(1, "Long", 8) << QStringList{R"(DBC signal skipped, start bit out of range: "Long" "S")"};
}

void DbcReaderTest::constructs()
{
    QFETCH(QByteArray, dbc);
    QFETCH(QString, messages);
    QFETCH(QStringList, warnings);
    // Must exist before the reader runs, or its warnings would be missed.
    const MessageLog log;
    QCOMPARE(toText(readDbcMessages(decodeDbcText(dbc), ChannelNameIndex())), messages);
    QCOMPARE(dbcWarnings(log.allMessages()), warnings);
}

void DbcReaderTest::valueTables_data()
{
    QTest::addColumn<QByteArray>("dbc");
    QTest::addColumn<QString>("enums");
    QTest::addColumn<QStringList>("warnings");
    const QStringList none;

    // The order of the line is kept, so the pairs are not sorted by value.
    QTest::newRow("pairs in line order, negative values")
        << QByteArray("VAL_ 1 Gear 2 \"Second\" 1 \"First\" -1 \"Reverse\" ;\n")
        << R"(enums { name: "Gear" values { value: 2 name: "Second" } values { value: 1 name: "First" } values { value: -1 name: "Reverse" } })"
        << none;
    // The table's name decides, not the number before it. The third line replaces the pairs of B
    // completely, b1 is gone, but B keeps its first place ahead of A.
    QTest::newRow("tables in file order, a later one of the same name in its place")
        << QByteArray("VAL_ 1 B 1 \"b1\" ;\nVAL_ 2 A 1 \"a\" ;\nVAL_ 3 B 2 \"b2\" ;\n")
        << R"(enums { name: "B" values { value: 2 name: "b2" } } enums { name: "A" values { value: 1 name: "a" } })" << none;
    // A second line for A without a usable pair must not wipe out the first, and Empty does not
    // appear as a table without values.
    QTest::newRow("a table without pairs is left out and replaces nothing")
        << QByteArray("VAL_ 1 A 1 \"a\" ;\nVAL_ 2 A junk ;\nVAL_ 3 Empty x ;\n")
        << R"(enums { name: "A" values { value: 1 name: "a" } })" << none;
    // 4294967296 is 2 to the power 32 and would wrap to 0; -2147483649 is one below the smallest
    // signed 32-bit value. Only these pairs are lost, the one between them stays.
    QTest::newRow("a value beyond 32 bits skips its pair")
        << QByteArray("VAL_ 1 A 4294967296 \"far\" 1 \"one\" -2147483649 \"below\" ;\n")
        << R"(enums { name: "A" values { value: 1 name: "one" } })"
        << QStringList{R"(DBC value skipped, beyond 32 bits: "A" "4294967296")",
                       R"(DBC value skipped, beyond 32 bits: "A" "-2147483649")"};
    // The 300000 digits lead to no quoted text. A search that tried again from every digit would
    // need time growing with the square of their number. In 5-3 the 5 has no text of its own, so
    // the pair is -3 with "dash".
    QTest::newRow("a long run of digits does not stall the pairs after it")
        << "VAL_ 1 A " + QByteArray(300000, '7') + "x -5 \"minus\" 5-3 \"dash\" ;\n"
        << R"(enums { name: "A" values { value: -5 name: "minus" } values { value: -3 name: "dash" } })" << none;
    QTest::newRow("value table definitions are not read")
        << QByteArray("VAL_TABLE_ States 1 \"On\" 0 \"Off\" ;\n") << "" << none;
    // The bytes FC and DF are two Latin-1 letters; the expected octal escapes are their UTF-8
    // form, two bytes each.
    QTest::newRow("Latin-1 texts") << QByteArray("VAL_ 0 Foo 1 \"gr\xFC\xDF\" ;\n")
                                   << R"(enums { name: "Foo" values { value: 1 name: "gr\303\274\303\237" } })" << none;
}

void DbcReaderTest::valueTables()
{
    QFETCH(QByteArray, dbc);
    QFETCH(QString, enums);
    QFETCH(QStringList, warnings);
    const MessageLog log;
    // Collected in one message so that a row can state all tables as a single text. No ids are
    // printed, since readDbcValueTables gives none; importDbcEnums adds them.
    api::UserEnums result;
    for (const api::UserEnum &enumeration : readDbcValueTables(decodeDbcText(dbc)))
        *result.add_enums() = enumeration;
    QCOMPARE(toText(result), enums);
    QCOMPARE(dbcWarnings(log.allMessages()), warnings);
}

// Beyond each cap the rest is left out, once named.
void DbcReaderTest::countsAreCapped_data()
{
    QTest::addColumn<QByteArray>("dbc");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("signalsOfTheFirst");
    QTest::addColumn<int>("tables");
    QTest::addColumn<int>("pairsOfTheFirst");
    QTest::addColumn<QString>("warning");

    QByteArray manyMessages;
    // The loop runs to the cap itself and so makes one message too many. Taking i modulo 2048
    // keeps the identifiers within 11 bits, so the width warning does not come up thousands of
    // times.
    for (int i = 0; i <= MaxDbcMessages; ++i)
        manyMessages += "BO_ " + QByteArray::number(i % 2048) + " M" + QByteArray::number(i) + ": 8 ECU\n";
    // Follows a message that was left out. The first message must still have no signals at the
    // end.
    manyMessages += " SG_ Late : 0|8@1+ (1,0) [0|0] \"\" ECU\n";
    // Numbering starts at 0, so the first name left out carries the cap as its number: with a cap
    // of 3, M0 to M2 would be kept and M3 named.
    QTest::newRow("messages") << manyMessages << MaxDbcMessages << 0 << 0 << 0
                              << QStringLiteral(R"(DBC messages beyond %1 skipped from: "M%1")").arg(MaxDbcMessages);

    QByteArray manySignals = "BO_ 1 Wide: 64 ECU\n";
    // A frame of 64 bytes has 512 bits, so i modulo 512 keeps each one-bit signal inside it.
    for (int i = 0; i <= MaxDbcSignalsPerMessage; ++i)
        manySignals += " SG_ S" + QByteArray::number(i) + " : " + QByteArray::number(i % 512) + "|1@1+ (1,0) [0|0] \"\" ECU\n";
    QTest::newRow("signals") << manySignals << 1 << MaxDbcSignalsPerMessage << 0 << 0
                             << QStringLiteral(R"(DBC signals beyond %1 skipped: "Wide" "S%1")").arg(MaxDbcSignalsPerMessage);

    QByteArray manyPairs = "VAL_ 1 Big";
    for (int i = 0; i <= MaxDbcValuePairs; ++i)
        manyPairs += ' ' + QByteArray::number(i) + " \"v\"";
    QTest::newRow("value pairs") << manyPairs + " ;\n" << 0 << 0 << 1 << MaxDbcValuePairs
                                 << QStringLiteral(R"(DBC value pairs beyond %1 skipped: "Big")").arg(MaxDbcValuePairs);

    QByteArray manyTables;
    // All tables have different names. Equal ones would replace each other and the cap would never
    // be reached.
    for (int i = 0; i <= MaxDbcValueTables; ++i)
        manyTables += "VAL_ 1 T" + QByteArray::number(i) + " 1 \"x\" ;\n";
    QTest::newRow("value tables") << manyTables << 0 << 0 << MaxDbcValueTables << 1
                                  << QStringLiteral(R"(DBC value tables beyond %1 skipped from: "T%1")").arg(MaxDbcValueTables);
}

void DbcReaderTest::countsAreCapped()
{
    QFETCH(QByteArray, dbc);
    QFETCH(int, messages);
    QFETCH(int, signalsOfTheFirst);
    QFETCH(int, tables);
    QFETCH(int, pairsOfTheFirst);
    QFETCH(QString, warning);
    const MessageLog log;
    // Both readers run on the same text and log, so a row also shows that the reader not concerned
    // stays silent about caps.
    const QString text = decodeDbcText(dbc);
    const QList<api::CanTxConfig> read = readDbcMessages(text, ChannelNameIndex());
    const QList<api::UserEnum> enums = readDbcValueTables(text);
    QCOMPARE(read.size(), messages);
    // first() must not be called on an empty list, which the value rows have for messages and the
    // message rows for tables.
    QCOMPARE(read.isEmpty() ? 0 : read.first().signalconfigs_size(), signalsOfTheFirst);
    QCOMPARE(enums.size(), tables);
    QCOMPARE(enums.isEmpty() ? 0 : enums.first().values_size(), pairsOfTheFirst);
    // Leaves out other warnings, such as those for overlapping signals, and requires exactly one
    // about a cap, however many entries were dropped.
    const QStringList capped = log.allMessages().filter("beyond");
    QCOMPARE(capped, QStringList{warning});
}

void DbcReaderTest::signalsCarryCatalogueChannels()
{
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.prepared);
    // The two names differ only in case. The exact one becomes a channel id and its DBC name and
    // unit are not stored; the other finds no channel and keeps both.
    const QByteArray dbc = Header
                           + "BO_ 1 Msg: 8 ECU\n SG_ EngineSpeed : 0|16@1+ (1,0) [0|0] \"rpm\" ECU\n"
                             " SG_ enginespeed : 16|16@1+ (1,0) [0|0] \"rpm\" ECU\n";
    const QList<api::CanTxConfig> messages =
        readDbcMessages(decodeDbcText(dbc), ChannelNameIndex(&catalogue.manager));
    QCOMPARE(toText(messages),
             message(1, "Msg", 8,
                     QStringLiteral("signalConfigs { length: 16 factor: 1 channelId: %1 }").arg(EngineSpeedChannel)
                         + R"( signalConfigs { bitStart: 16 length: 16 factor: 1 dbcSignalName: "enginespeed" dbcUnits: "rpm" })"));
}

// User channels may repeat a name of the catalogue's; the fixed one is found first.
void DbcReaderTest::channelIndexFindsWhatTheCatalogueFinds()
{
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.prepared);
    // Repeats the fixed name EngineSpeed under another id and adds a channel and an event that
    // only the user has.
    auto user = std::make_shared<api::Channels>(fromText<api::Channels>(
        R"(channels { id: 268435457 variableName: "EngineSpeed" } channels { id: 268435458 variableName: "MyChannel" }
           events { id: 805306369 variableName: "MyEvent" })"));
    // The user's channels go in before the index is built, so that both lookups start from the
    // same catalogue.
    catalogue.manager.setUserChannelsFromProtobuf(user);
    const ChannelNameIndex index(&catalogue.manager);
    QStringList names{"MyChannel", "MyEvent", "", "Unknown", "enginespeed"};
    for (const ChannelRecord &record : catalogue.fixed())
        names.append(record.variableName);
    // The manager's own search is the yardstick for each name, also for the empty, unknown and
    // wrongly cased ones. The fixed expectations after the loop keep the test from passing when
    // both lookups fail alike.
    for (const QString &name : std::as_const(names))
        QCOMPARE(index.channelId(name), catalogue.manager.findChannelIdByVariableName(name));
    QCOMPARE(index.channelId("EngineSpeed"), EngineSpeedChannel);
    QCOMPARE(index.channelId("MyChannel"), 268435458u);
    // Without a manager the index is usable but finds nothing, and 0 stands for no channel. The
    // importers are called with nullptr in this way.
    QCOMPARE(ChannelNameIndex(nullptr).channelId("EngineSpeed"), 0u);
}

void DbcReaderTest::groupsOfAFile()
{
    const QTemporaryDir folder;
    // The file name has two dots on purpose: without a given name the group is called "rear", the
    // part before the first dot.
    const QString path = writeRawInto(folder, "rear.axle.dbc",
                                   Header + "BO_ 2147484672 Ext: 4 ECU\n SG_ S : 0|8@1+ (1,0) [0|0] \"\" ECU\n"
                                            "BO_ 291 Std: 8 ECU\n\nVAL_ 291 S 1 \"one\" ;\nVAL_ 291 T 2 \"two\" ;\n");
    const MessageLog log;
    // A receive group keeps DBC's mark in canId, hence the negative number, and carries neither
    // length nor trigger type.
    const std::shared_ptr<api::CanRxMessageGroup> receive = importDbcAsRxGroup(path, nullptr, QString());
    QVERIFY(receive);
    QCOMPARE(toText(*receive), R"(configs { canId: -2147482624 name: "Ext" signalConfigs { length: 8 factor: 1 dbcSignalName: "S" } })"
                               R"( configs { canId: 291 name: "Std" } name: "rear")");
    // For transmission the mark is split off: 0x80000400 becomes canId 1024 and extendedId true.
    // The given name takes the place of the one from the file.
    const std::shared_ptr<api::CanTxMessageGroup> transmit = importDbcAsTxGroup(path, nullptr, "Given");
    QVERIFY(transmit);
    QCOMPARE(toText(*transmit),
             R"(configs { canId: 1024 name: "Ext" length: 4 triggerType: Periodic50Hz signalConfigs { length: 8 factor: 1 dbcSignalName: "S" } extendedId: true })"
             R"( configs { canId: 291 name: "Std" length: 8 triggerType: Periodic50Hz } name: "Given")");
    // Enumerations are numbered upwards from the given id, in file order: 7, then 8.
    QCOMPARE(toText(importDbcEnums(path, 7)),
             R"(enums { id: 7 name: "S" values { value: 1 name: "one" } } enums { id: 8 name: "T" values { value: 2 name: "two" } })");
    // Lines from the transmit and enumeration imports only; the receive import before them logged
    // no information.
    QCOMPARE(log.infoMessages(), (QStringList{R"(Added TX config: "Ext" Length: 4)", R"(Added TX config: "Std" Length: 8)",
                                              R"(Extracted enum: "S" with 1 values (ID: 7 ))",
                                              R"(Extracted enum: "T" with 1 values (ID: 8 ))"}));
}

void DbcReaderTest::filesThatGiveNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("dbc");
    QTest::addColumn<QStringList>("warnings");

    // The %1 stands for the path, which is known only once the test has its temporary folder.
    QTest::newRow("missing file") << "" << QByteArray() << QStringList{"Cannot open DBC file: \"%1\"", "Failed to parse DBC file: \"%1\""};
    QTest::newRow("no messages") << "empty.dbc" << Header << QStringList{"Failed to parse DBC file: \"%1\""};
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end. The BO_ among the bytes must not be taken for a message.
    QTest::newRow("binary bytes") << "noise.dbc" << QByteArray("\x00\xFF\x01\xFE BO_ \x80", 10)
                                  << QStringList{"Failed to parse DBC file: \"%1\""};
}

void DbcReaderTest::filesThatGiveNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, dbc);
    QFETCH(QStringList, warnings);
    const QTemporaryDir folder;
    // An empty name selects a path at which nothing was written.
    const QString path = name.isEmpty() ? folder.filePath("missing.dbc") : writeRawInto(folder, name, dbc);
    const MessageLog log;
    // A file without messages gives a null group, not an empty one, so callers have to check the
    // pointer.
    QVERIFY(!importDbcAsRxGroup(path, nullptr, QString()));
    QCOMPARE(importDbcEnums(path, 1).enums_size(), 0);
    QStringList expected;
    for (const QString &warning : std::as_const(warnings))
        expected.append(warning.arg(path));
    if (name.isEmpty())
        expected.append(expected.first()); // the enumerations read the file again
    // The whole log is compared, in order. Where the file exists, the enumeration import finds no
    // tables and says nothing about it.
    QCOMPARE(log.allMessages(), expected);
}

void DbcReaderTest::oversizedFileIsRefusedUnread()
{
    const QTemporaryDir folder;
    // The content is a valid message, so an empty result can come only from the size check.
    const QString path = writeRawInto(folder, "huge.dbc", Header + "BO_ 1 Msg: 8 ECU\n");
    QFile file(path);
    // One byte over the limit, the smallest size that must be refused.
    QVERIFY(file.resize(MaxDbcFileSize + 1)); // sparse: no real 32 MiB on disk
    const MessageLog log;
    QVERIFY(importDbc(path, nullptr).isEmpty());
    QCOMPARE(log.allMessages().first(),
             QStringLiteral("Cannot open DBC file: \"%1\" larger than %2 bytes").arg(path).arg(MaxDbcFileSize));
}

// Files other tools wrote, some broken on purpose: each reads without crash or hang, and
// gives what it holds, with the warnings it calls for.
void DbcReaderTest::filesOfOtherTools_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("enums");
    QTest::addColumn<QString>("warning"); // one warning the file calls for, if any

    // The numbers are the messages and the value tables the file must give; 0 messages also means
    // that no transmit group is made.
    QTest::newRow("abs") << "abs.dbc" << 18 << 5 << "";
    QTest::newRow("acura stub") << "acura_ilx_2016_can.dbc" << 0 << 0 << "";
    QTest::newRow("attributes") << "attributes.dbc" << 2 << 0 << "";
    QTest::newRow("choices") << "choices.dbc" << 1 << 1 << "";
    QTest::newRow("empty symbol list") << "empty_ns.dbc" << 0 << 0 << "";
    QTest::newRow("fd") << "fd_test.dbc" << 4 << 0 << "";
    QTest::newRow("floating point") << "floating_point.dbc" << 2 << 0 << "";
    QTest::newRow("largest") << "ford_lincoln_base_pt.dbc" << 331 << 1564 << "";
    QTest::newRow("multiplexed cells") << "gm_global_a_high_voltage_management.dbc" << 12 << 3
                                       << "DBC signal skipped, multiplexed:";
    QTest::newRow("CRLF") << "issue_163_newline.dbc" << 1 << 0 << "";
    QTest::newRow("cascaded multiplexing") << "issue_184_extended_mux_cascaded.dbc" << 1 << 0
                                           << "DBC signal skipped, multiplexed:";
    // Its messages all have no identifier assigned, so nothing is left to import and the warning
    // is what tells the user why.
    QTest::newRow("only parked signals") << "issue_62.dbc" << 0 << 0
                                         << "DBC message skipped with its signals, no identifier assigned:";
    QTest::newRow("j1939") << "j1939.dbc" << 2 << 0 << "";
    QTest::newRow("long names") << "long_names.dbc" << 10 << 0 << "";
    QTest::newRow("mazda") << "mazda_rx8.dbc" << 7 << 0 << "";
    QTest::newRow("multiplexed battery") << "msxii_system_can.dbc" << 1 << 0 << "DBC signal skipped, multiplexed:";
    QTest::newRow("no header, 64-bit signals") << "opendbc_can_tests_test.dbc" << 3 << 1 << "";
    QTest::newRow("signed") << "signed.dbc" << 11 << 0 << "";
    QTest::newRow("value tables") << "val_table.dbc" << 1 << 1 << "";
    QTest::newRow("large") << "vw_mqb.dbc" << 113 << 127 << "DBC signal skipped, multiplexed:";
}

void DbcReaderTest::filesOfOtherTools()
{
    QFETCH(QString, file);
    QFETCH(int, messages);
    QFETCH(int, enums);
    QFETCH(QString, warning);
    const QString path = QDir(testDataFolder()).filePath(file);
    // Skips just this row, so a build without the sample files still passes while saying that they
    // were not read.
    if (!QFileInfo::exists(path))
        QSKIP(qPrintable(QStringLiteral("no files of other tools in %1").arg(testDataFolder())));
    const MessageLog log;
    QElapsedTimer timer;
    timer.start();
    // The file is read three times, once by each importer, and the time limit below covers all of
    // them. The limit is generous: it is meant to catch run time that explodes with file size, not
    // small slowdowns.
    const QList<api::CanTxConfig> read = importDbc(path, nullptr);
    const std::shared_ptr<api::CanTxMessageGroup> group = importDbcAsTxGroup(path, nullptr, QString());
    const api::UserEnums valueTables = importDbcEnums(path, 1);
    QVERIFY2(timer.elapsed() < 10000, "reading took too long");
    QCOMPARE(read.size(), messages);
    // The group is null exactly when the file gave no messages.
    QCOMPARE(bool(group), messages > 0);
    QCOMPARE(valueTables.enums_size(), enums);
    if (!warning.isEmpty()) {
        const QStringList all = log.allMessages();
        // The expected text is only the start of a line and one match is enough, so a file may
        // cause further warnings without failing its row.
        QVERIFY2(std::any_of(all.cbegin(), all.cend(), [&](const QString &line) { return line.startsWith(warning); }),
                 qPrintable(warning));
    }
}

QTEST_GUILESS_MAIN(DbcReaderTest)
#include "tst_dbcreader.moc"
