/*
 * Checks the presenter's commands that export CAN message groups to DBC files and import such
 * files as new groups or as user enumerations. Small DBC files are written once into a temporary
 * folder, and the tests pass their paths or file URLs as the value of a command whose path names
 * the group or list. Successful runs are judged by the resulting file or message and the log line,
 * refusals by the warning and by the absence of a file, announcement or change.
 */
#include "mountedconfiguration.h"
#include "loadedcatalogue.h"
#include "messagelog.h"
#include "rawfile.h"
#include "service/candatabase/dbcwriter.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

using vardix::testfiles::readRaw;
using vardix::testfiles::writeRawInto;

namespace {

using Cmd = ConfigurationCommand::Cmd;

// In a DBC file bit 31 of the id marks an extended frame: 2147484672 is 2^31 + 1024, so the first
// message has the extended id 1024. The second is a standard frame whose signal is big-endian
// ("@0") and signed ("-").
const QByteArray TwoMessages = "BO_ 2147484672 Ext: 4 ECU\n SG_ EngineSpeed : 0|16@1+ (1,0) [0|0] \"rpm\" ECU\n"
                               "BO_ 291 Std: 8 ECU\n SG_ Oil : 7|8@0- (0.5,-40) [0|0] \"C\" ECU\n";

// The sample catalogue's channel with the variable name "EngineSpeed".
constexpr quint32 EngineSpeedChannel = 0x01000010;

// A CAN bus configuration whose presenter hands the sample catalogue to its DBC commands.
struct BusFixture
{
    explicit BusFixture(const QString &configuration = QString()) : mounted(configuration, &catalogue.manager) {}

    void modify(Cmd cmd, const QString &path, const QVariant &value) { mounted.modify(cmd, path, value); }
    ConfigRoot *root() const { return mounted.root(); }
    const api::CanBus &bus() const { return *mounted.message; }

    // Must stay declared before mounted: members are built in this order and destroyed in reverse,
    // and mounted is given a pointer to this manager.
    LoadedCatalogue catalogue;
    MountedConfiguration<api::CanBus> mounted;
};

QString url(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

} // namespace

class DbcCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportWritesTheGroupAtThePath_data();
    void exportWritesTheGroupAtThePath();
    void exportRefusals_data();
    void exportRefusals();
    void importAppendsAGroupNamedAfterTheFile_data();
    void importAppendsAGroupNamedAfterTheFile();
    void importRefusals_data();
    void importRefusals();
    void enumerationsNumberedOnFromTheLargestId_data();
    void enumerationsNumberedOnFromTheLargestId();

private:
    // Removes itself with its files when the test object goes. The files made in initTestCase()
    // are shared by the tests, which only read them.
    QTemporaryDir m_folder;
    QString m_messagesFile;
    QString m_tablesFile;
};

void DbcCommandsTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // The name has two dots on purpose: the imported group is expected to be called "powertrain",
    // the part before the first one.
    m_messagesFile = writeRawInto(m_folder, "powertrain.v2.dbc", TwoMessages);
    // Holds value tables and no messages, so it serves both as a good source of enumerations and
    // as a file that a message import has to refuse.
    m_tablesFile = writeRawInto(m_folder, "tables.dbc", "VAL_ 1 Gear 1 \"First\" 0 \"Neutral\" ;\nVAL_ 1 Mode 0 \"Off\" ;\n");
}

void DbcCommandsTest::exportWritesTheGroupAtThePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("direction");
    QTest::newRow("receive") << "receiveGroups[0]" << "Rx";
    // Index -1 counts from the end; with a single transmit group it is the same as index 0, which
    // the test compares against.
    QTest::newRow("transmit") << "transmitGroups[-1]" << "Tx";
}

void DbcCommandsTest::exportWritesTheGroupAtThePath()
{
    QFETCH(QString, path);
    QFETCH(QString, direction);
    BusFixture fixture(QStringLiteral(R"(receiveGroups { configs { canId: 1 name: "In" signalConfigs { channelId: %1 length: 8 } } }
                                         transmitGroups { configs { canId: 2 name: "Out" extendedId: true length: 3 } })")
                           .arg(EngineSpeedChannel));
    const QString file = m_folder.filePath("export-" + direction + ".dbc");
    const MessageLog log;
    fixture.modify(Cmd::DBCExport, path, url(file));
    // The expected text comes from the writer itself, called on the group directly. This checks
    // that the command picks the right group, passes the catalogue and writes the text unchanged,
    // not the DBC format as such.
    const QString expected = direction == "Rx" ? vardix::dbc::dbcText(fixture.bus().receivegroups(0), &fixture.catalogue.manager)
                                               : vardix::dbc::dbcText(fixture.bus().transmitgroups(0), &fixture.catalogue.manager);
    QCOMPARE(QString::fromUtf8(readRaw(file)), expected);
    // Comparing with == demands the line for Rx and forbids it for Tx, whose group has no signals.
    // The configuration holds just the channel's number, so the name EngineSpeed shows that the
    // catalogue was used.
    QVERIFY(expected.contains("SG_ EngineSpeed : 0|8@1+ (1,0) [0|65535] \"rpm\"") == (direction == "Rx"));
    QCOMPARE(log.infoMessages().last(),
             QStringLiteral("Successfully exported CAN %1 data set to DBC format: \"%2\"").arg(direction, url(file)));
}

void DbcCommandsTest::exportRefusals_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("toAFile");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no group at the path") << "receiveGroups[3]" << true << R"(Invalid path "receiveGroups[3]")";
    QTest::newRow("a message of another type") << "receiveGroups[0].configs[0]" << true
                                               << R"(Unsupported message type for DBC export: "CanRxConfig")";
    QTest::newRow("a file that cannot be written") << "receiveGroups[0]" << false
                                                   << R"(Failed to export CAN Rx data set to DBC format: "%1")";
}

void DbcCommandsTest::exportRefusals()
{
    QFETCH(QString, path);
    QFETCH(bool, toAFile);
    QFETCH(QString, warning);
    BusFixture fixture(R"(receiveGroups { configs { canId: 1 } })");
    // The folder "missing" is never created, so the file inside it cannot be opened for writing.
    const QString file = toAFile ? url(m_folder.filePath("refused.dbc")) : url(m_folder.filePath("missing/out.dbc"));
    const MessageLog log;
    fixture.modify(Cmd::DBCExport, path, file);
    QVERIFY(log.allMessages().contains(warning.arg(file)));
    // A refused path must not leave an empty file behind.
    QVERIFY(!QFileInfo::exists(m_folder.filePath("refused.dbc")));
}

void DbcCommandsTest::importAppendsAGroupNamedAfterTheFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("asUrl");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("log");
    // The receive group keeps the id as it stands in the file, marker bit included, in a signed
    // field: 2147484672 - 2^32 = -2147482624. The signal Oil shows the conversions: scale 0.5
    // becomes factor 2, offset -40 becomes 40, and start bit 7, the top bit of a big-endian
    // signal, becomes bitStart 0. EngineSpeed matches a catalogue variable and is stored as a
    // channel id, while Oil keeps its DBC name and unit.
    const QString receive = QStringLiteral(
        R"(name: "powertrain" configs { canId: -2147482624 name: "Ext" signalConfigs { channelId: %1 length: 16 factor: 1 } }
           configs { canId: 291 name: "Std" signalConfigs { bitStart: 0 length: 8 endianness: BigEndian isSigned: true factor: 2 offset: 40 dbcSignalName: "Oil" dbcUnits: "C" } })")
                                .arg(EngineSpeedChannel);
    // The transmit group splits the same id into 1024 and extendedId, and also takes over the
    // message length and a trigger type of Periodic50Hz.
    const QString transmit = QStringLiteral(
        R"(name: "powertrain" configs { canId: 1024 name: "Ext" length: 4 triggerType: Periodic50Hz extendedId: true signalConfigs { channelId: %1 length: 16 factor: 1 } }
           configs { canId: 291 name: "Std" length: 8 triggerType: Periodic50Hz signalConfigs { bitStart: 0 length: 8 endianness: BigEndian isSigned: true factor: 2 offset: 40 dbcSignalName: "Oil" dbcUnits: "C" } })")
                                 .arg(EngineSpeedChannel);
    QTest::newRow("receive, from a file name") << "receiveGroups" << false << receive
                                               << "Successfully imported DBC file as new Rx message group:";
    QTest::newRow("transmit, from a URL") << "transmitGroups" << true << transmit
                                          << "Successfully imported DBC file as new Tx message group:";
}

void DbcCommandsTest::importAppendsAGroupNamedAfterTheFile()
{
    QFETCH(QString, path);
    QFETCH(bool, asUrl);
    QFETCH(QString, group);
    QFETCH(QString, log);
    BusFixture fixture(R"(receiveGroups { name: "first" } transmitGroups { name: "first" })");
    RootSignals announced(fixture.root());
    const MessageLog messages;
    fixture.modify(Cmd::DBCImport, path, asUrl ? url(m_messagesFile) : m_messagesFile);
    // Both lists already hold the group "first", so the new one is announced as rows 1 to 1,
    // before and after the insertion.
    QCOMPARE(announced.lines, (QStringList{"insert " + path + " 1 1", "inserted " + path}));
    const google::protobuf::Message &list = fixture.bus();
    // The row's path is a plain field name, so reflection can look up either list without separate
    // code for each direction.
    const google::protobuf::FieldDescriptor *field = list.GetDescriptor()->FindFieldByName(path.toStdString());
    QCOMPARE(list.GetReflection()->FieldSize(list, field), 2);
    // Compared as text, so that the transmit type can parse the expected group for both
    // directions; the receive row therefore has to keep to field names that type also knows.
    QCOMPARE(toText(list.GetReflection()->GetRepeatedMessage(list, field, 1)), toText(*fromText<api::CanTxMessageGroup>(group)));
    // The log names the local path even in the row that passed a URL.
    QCOMPARE(messages.infoMessages().last(), QStringLiteral("%1 \"%2\"").arg(log, m_messagesFile));
}

void DbcCommandsTest::importRefusals_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file"); // "messages" and "tables" stand for the test's files
    QTest::addColumn<QString>("warning"); // %1 stands for the file
    QTest::newRow("no file") << "receiveGroups" << "" << R"(Invalid filename for DBC import: "")";
    QTest::newRow("a file URL without a path") << "receiveGroups" << "file://"
                                               << R"(Invalid filename for DBC import: "file://")";
    // The last part of the path names the list and the rest is the base that must resolve, which
    // is why the warning speaks of "receiveGroups[4]" without ".configs".
    QTest::newRow("a base path that does not resolve") << "receiveGroups[4].configs" << "messages"
                                                       << R"(Invalid base path for DBC import: "receiveGroups[4]")";
    QTest::newRow("a singular field") << "name" << "messages" << R"(Field "name" is not a repeated field)";
    QTest::newRow("a list of another type") << "receiveMessages_OBSOLETE" << "messages"
                                            << R"(Field "receiveMessages_OBSOLETE" does not hold "api.CanRxMessageGroup")";
    QTest::newRow("a transmit list of another type")
        << "transmitMessages_OBSOLETE" << "messages"
        << R"(Field "transmitMessages_OBSOLETE" does not hold "api.CanTxMessageGroup")";
    // The file can be read and the list is right, but it contains no message to build a group
    // from.
    QTest::newRow("a file without messages") << "transmitGroups" << "tables" << R"(Failed to import DBC file as TX: "%1")";
}

void DbcCommandsTest::importRefusals()
{
    QFETCH(QString, path);
    QFETCH(QString, file);
    QFETCH(QString, warning);
    const QString name = file == "messages" ? m_messagesFile : file == "tables" ? m_tablesFile : file;
    BusFixture fixture;
    RootSignals announced(fixture.root());
    const MessageLog log;
    fixture.modify(Cmd::DBCImport, path, name);
    // QString::arg() logs a warning of its own when there is no placeholder to fill, so fixed
    // texts are used directly.
    const QString expected = warning.contains("%1") ? warning.arg(name) : warning;
    QVERIFY2(log.allMessages().contains(expected), qPrintable(log.allMessages().join('\n')));
    // A refusal must come before the insertion is announced, or models would be told of a row that
    // never arrives.
    QCOMPARE(announced.lines, QStringList());
    QCOMPARE(toText(fixture.bus()), QString());
}

// Into the user enumerations of the tests' own schema, by a field named enums in any case.
void DbcCommandsTest::enumerationsNumberedOnFromTheLargestId_data()
{
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("valueTables"); // the file of value tables, else the one of messages only
    QTest::addColumn<QString>("added"); // the enumerations appended, or "" for none
    QTest::addColumn<QString>("log"); // %1 stands for the file

    // The ids are left open for each row to fill; arg() replaces the lowest numbered placeholder
    // first, so the first number goes to Gear and the second to Mode.
    const QString tables = R"(enums { id: %1 name: "Gear" values { value: 1 name: "First" } values { name: "Neutral" } }
                              enums { id: %2 name: "Mode" values { name: "Off" } })";
    // Numbering goes on from the largest id in the list, not from its length and not into gaps:
    // after 3 and 7 come 8 and 9.
    QTest::newRow("after ids 3 and 7") << "userEnums { enums { id: 3 } enums { id: 7 } }" << "userEnums.enums" << true
                                       << tables.arg(8).arg(9)
                                       << R"(Successfully imported 2 enums from DBC file: "%1" (starting from ID 8 ))";
    QTest::newRow("into none") << "" << "userEnums.enums" << true << tables.arg(1).arg(2)
                                         << R"(Successfully imported 2 enums from DBC file: "%1" (starting from ID 1 ))";
    // 4294967295 is 2^32 - 1, the largest 32-bit id, so not even one more enumeration fits.
    QTest::newRow("no id left") << "userEnums { enums { id: 4294967295 } }" << "userEnums.enums" << true << ""
                                << R"(No enumeration ids left after 4294967295 for DBC file: "%1")";
    // One id is left but the file brings two enumerations. The import is all or nothing: Gear is
    // not added with the last id either.
    QTest::newRow("ids would pass 2^32 - 1") << "userEnums { enums { id: 4294967294 } }" << "userEnums.enums" << true
                                             << "" << R"(Enumeration ids would pass 4294967295 for DBC file: "%1")";
    QTest::newRow("a file without value tables") << "" << "userEnums.enums" << false << ""
                                                 << R"(No enums found in DBC file: "%1")";
    // A list that is not called enums is treated as a target for message groups, hence a warning
    // about the group type although the file holds value tables.
    QTest::newRow("a list of other messages") << "" << "branches" << true << ""
                                              << R"(Field "branches" does not hold "api.CanRxMessageGroup")";
}

void DbcCommandsTest::enumerationsNumberedOnFromTheLargestId()
{
    QFETCH(QString, configuration);
    QFETCH(QString, path);
    QFETCH(bool, valueTables);
    QFETCH(QString, added);
    QFETCH(QString, log);
    PresenterFixture fixture(configuration);
    // A copy taken before the import. MergeFrom() appends to repeated fields, so the expectation
    // is the old enumerations followed by the new; with nothing added it demands that the list is
    // unchanged.
    api::UserEnums expected = fixture.config->userenums();
    if (!added.isEmpty())
        expected.MergeFrom(*fromText<api::UserEnums>(added));
    const MessageLog messages;
    const QString file = valueTables ? m_tablesFile : m_messagesFile;
    fixture.modify(Cmd::DBCImport, path, file);
    QCOMPARE(toText(fixture.config->userenums()), toText(expected));
    // On failure the whole log is printed, since a missing line alone would not tell what the
    // command reported instead.
    QVERIFY2(messages.allMessages().contains(log.contains("%1") ? log.arg(file) : log),
             qPrintable(messages.allMessages().join('\n')));
}

QTEST_MAIN(DbcCommandsTest)
#include "tst_dbccommands.moc"
