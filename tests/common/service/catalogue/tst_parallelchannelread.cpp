#include "cataloguefixture.h"
#include "loadedcatalogue.h"
#include "messagelog.h"
#include "rawfile.h"
#include "service/catalogue/catalogueconnection.h"
#include "service/catalogue/cataloguereader.h"

#include <QtCore/QDebug>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>

#include <algorithm>

using vardix::testfiles::readRaw;
using vardix::testfiles::writeRaw;

namespace {

const QString partsMessage = QStringLiteral("Reading the channels in");

// The sample catalogue's channels in a table without its constraints (which
// keeps the declared column types), grown to a size that is read in parts,
// with gaps in its rowids, a row without an identifier among them, and a fifth
// tyre pressure at the very end. `beforeGaps` runs before the gaps are made.
QString largeCatalogue(const QString &beforeGaps = {})
{
    return QStringLiteral(
               "CREATE TABLE loose AS SELECT * FROM base; DROP TABLE base; ALTER TABLE loose RENAME TO base;"
               "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
               "INSERT INTO base (base_id, qualified_id, name, abbreviation, units, units_id, dec_places, "
               "interpolate, lowpass_frequency_hz, is_event, is_string, is_runtime, display_min, display_max, "
               "warning_min, warning_max, category, quantity, variable_name, enumeration_text, access_level, "
               "never_stale) "
               "SELECT 8192 + i, 16777216 + 8192 + i, 'Öl Kanal ' || i, 'Ö' || i, "
               "CASE i % 3 WHEN 0 THEN 'km/h' WHEN 1 THEN '°C' ELSE 'kPa' END, "
               "CASE i % 3 WHEN 0 THEN 1 WHEN 1 THEN 3 ELSE 5 END, i % 4, i % 2, i % 7, 0, 0, 1, -i, i, 0, i / 2, "
               "'Generated', 'Temperature', 'generated' || i, "
               "CASE WHEN i % 1000 = 0 THEN 'no enumeration' WHEN i % 50 = 0 THEN ' 0=Off;1=On ' END, "
               "i % 5, i % 2 FROM n;"
               "%3"
               "DELETE FROM base WHERE rowid % 7 = 3 OR rowid BETWEEN 1500 AND 2600;"
               "INSERT INTO base (rowid, base_id, qualified_id, name, units, units_id, dec_places, variable_name) "
               "VALUES (2000, 0, 0, 'No Identifier', '', 0, 0, 'none'), "
               "(90000, %1, %2, 'Tyre Pressure Spare', 'kPa', 5, 0, 'tyreSpare');")
        .arg(vardix::samplechannel::tyrePressureBase)
        .arg(0x01990000u | vardix::samplechannel::tyrePressureBase)
        .arg(beforeGaps);
}

// Every field of a record, for comparing loads.
QString fieldsOf(const ChannelRecord &record)
{
    QString text;
    QDebug(&text) << record.id.raw() << record.name << record.abbreviation << record.unitsId
                  << record.activeUnitsId << record.overrideUnitsId << record.units << record.activeUnits
                  << record.quantity << record.isEvent << record.isString << record.isRuntime << record.category
                  << record.color << record.decPlaces << record.effectiveDecPlaces << record.decPlacesOffset
                  << record.displayMin << record.displayMax << record.warningMin << record.warningMax
                  << record.neverStale << record.interpolate << record.lowpassFrequencyHz
                  << record.lowpassFrequencyOverrideHz << record.effectiveLowpassFrequencyHz
                  << record.lowpassTimeConstant << record.variableName << record.enumValues << record.accessLevel;
    return text;
}

// A load of a catalogue made by `script`, with the user's preferences: the
// tyre pressures in psi with an offset out of range, one channel with a
// lowpass override.
struct Load
{
    QStringList records;
    QStringList messages;
    bool loaded = false;
};

Load load(const QString &script)
{
    Load result;
    CatalogueFixture fixture;
    if (!fixture.isValid() || !fixture.execute(script)) {
        qWarning() << fixture.errorString();
        return result;
    }
    ChannelManager manager(QString(), QStringLiteral("en"));
    manager.setChannelsDatabaseFilePath(fixture.cataloguePath());
    manager.setPreferencesDatabaseFilePath(fixture.preferencesPath());
    manager.loadFixedChannelsFromDatabaseFile();
    if (!manager.ready() || !manager.setUnitsOverride(vardix::samplechannel::tyrePressureBase, QStringLiteral("psi"))
        || !manager.setLowpassFilterOverride(8192 + 40, 3.5))
        return result;
    manager.sqlQuery(QStringLiteral("INSERT OR REPLACE INTO prefs.decimal_places_override VALUES (%1, 99)")
                         .arg(vardix::samplechannel::tyrePressureBase));

    const MessageLog log;
    manager.loadFixedChannelsFromDatabaseFile();
    result.loaded = manager.ready();
    for (const ChannelRecord &record : manager.records(ChannelManager::ChannelList::Fixed))
        result.records.append(fieldsOf(record));
    result.messages = log.allMessages();
    return result;
}

int countStartingWith(const QStringList &messages, const QString &start)
{
    return int(std::count_if(messages.cbegin(), messages.cend(),
                             [&](const QString &message) { return message.startsWith(start); }));
}

// A connection of the test's own on a catalogue with its preferences attached,
// for reading it without the checks a load makes first.
class ReaderConnection
{
public:
    ReaderConnection(const QString &cataloguePath, const QString &preferencesPath)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(cataloguePath);
        m_open = database.open() && vardix::catalogueconnection::attachPreferences(database, preferencesPath);
    }
    ~ReaderConnection() { QSqlDatabase::removeDatabase(name); }
    ReaderConnection(const ReaderConnection &) = delete;
    ReaderConnection &operator=(const ReaderConnection &) = delete;

    bool isOpen() const { return m_open; }
    // Reads the channels; their count, or -1 with the reason in `error`.
    qsizetype read(QString *error) const
    {
        const CatalogueReader reader(QSqlDatabase::database(name, false), QString(), QStringLiteral("en"));
        const std::optional<QList<ChannelRecord>> records = reader.readChannels();
        *error = reader.errorString();
        return records ? records->size() : -1;
    }

private:
    static inline const QString name = QStringLiteral("test-reader");
    bool m_open = false;
};

} // namespace

class TestParallelChannelRead : public QObject
{
    Q_OBJECT

private slots:
    void readInPartsAsInOne_data();
    void readInPartsAsInOne();
    void partBrokenOffFailsTheWholeRead();
};

void TestParallelChannelRead::readInPartsAsInOne_data()
{
    QTest::addColumn<QString>("edit"); // run on the large catalogue
    QTest::addColumn<bool>("split"); // whether a read in parts is tried

    QTest::newRow("plain") << QString() << true;
    // Bytes that SQLite decodes other than Qt does; the catalogue's decoding holds.
    QTest::newRow("malformed text") << QStringLiteral("UPDATE base SET name = CAST(x'4f6c80ff41' AS TEXT) "
                                                      "WHERE rowid = 4004;")
                                    << true;
    QTest::newRow("noncharacter") << QStringLiteral("UPDATE base SET abbreviation = 'x' || char(65534) "
                                                    "WHERE rowid = 4001;")
                                  << true;
    QTest::newRow("blob of text") << QStringLiteral("UPDATE base SET category = x'c3a46263' WHERE rowid = 4002;")
                                  << true;
    // A column without a declared type keeps numbers, which Qt writes out.
    QTest::newRow("number in an untyped column")
        << QStringLiteral("ALTER TABLE base RENAME COLUMN quantity TO quantity_text; "
                          "ALTER TABLE base ADD COLUMN quantity; "
                          "UPDATE base SET quantity = CASE rowid WHEN 4003 THEN 1e300 ELSE quantity_text END;")
        << false;
    // Scanned in the order of an index (narrower than the table, beside wide
    // notes), the rows do not come in rowid order.
    QTest::newRow("index covering every column read")
        << QStringLiteral("ALTER TABLE base ADD COLUMN notes VARCHAR(100000);"
                          "CREATE INDEX everything ON base (variable_name, base_id, qualified_id, name, "
                          "abbreviation, units, units_id, dec_places, interpolate, lowpass_frequency_hz, is_event, "
                          "is_string, is_runtime, display_min, display_max, warning_min, warning_max, category, "
                          "quantity, enumeration_text, access_level, never_stale);")
        << false;
}

// Read in rowid ranges side by side, a catalogue gives the records, order,
// and messages that the same rows give read as one: here through a view,
// which has no rowids to split by.
void TestParallelChannelRead::readInPartsAsInOne()
{
    QFETCH(QString, edit);
    QFETCH(bool, split);
    const QString table = largeCatalogue() + edit;
    const QString view = table + QStringLiteral("ALTER TABLE base RENAME TO base_rows;"
                                                "CREATE VIEW base AS SELECT * FROM base_rows;");

    const Load inParts = load(table);
    const Load inOne = load(view);

    QVERIFY(inParts.loaded);
    QVERIFY(inOne.loaded);
    QCOMPARE(countStartingWith(inOne.messages, partsMessage), 0);
    if (QThread::idealThreadCount() > 1)
        QCOMPARE(countStartingWith(inParts.messages, partsMessage), split ? 1 : 0);
    QVERIFY(inParts.records.size() > 3000);
    QCOMPARE(inParts.records, inOne.records);
    // The spare tyre's offset is out of range like its four siblings': told once.
    QCOMPARE(countStartingWith(inParts.messages, QStringLiteral("Skipping the stored")), 1);
    // What the rows tell is told in catalogue order.
    const auto aboutRows = [](const QStringList &messages) {
        return messages.filter(QRegularExpression(QStringLiteral("^(Skipping the stored|EnumParser)")));
    };
    QCOMPARE(aboutRows(inParts.messages).size(), 1 + 4);
    QCOMPARE(aboutRows(inParts.messages), aboutRows(inOne.messages));
}

// A damaged page that only the rows of the last range reach (the overflow of
// a long name) fails the whole read, as it fails a read in one.
void TestParallelChannelRead::partBrokenOffFailsTheWholeRead()
{
    if (QThread::idealThreadCount() < 2)
        QSKIP("The catalogue is read in one part here.");
    CatalogueFixture fixture;
    QVERIFY(fixture.isValid());
    // Made before the gaps free pages, the long name's overflow pages are the
    // file's last.
    QVERIFY2(fixture.execute(largeCatalogue(QStringLiteral(
                 "INSERT INTO base (rowid, base_id, qualified_id, name, variable_name) "
                 "VALUES (99000, 7, 16777216 + 65536 * 200 + 7, printf('%.40000c', 'x'), 'longName');"))),
             qPrintable(fixture.errorString()));
    QString error;
    {
        const ReaderConnection connection(fixture.cataloguePath(), fixture.preferencesPath());
        QVERIFY(connection.isOpen());
        const MessageLog log;
        QVERIFY(connection.read(&error) > 3000);
        QCOMPARE(countStartingWith(log.infoMessages(), partsMessage), 1);
    }
    // The chain of its overflow pages now leads on beyond the file's end.
    QByteArray bytes = readRaw(fixture.cataloguePath());
    const int pageSize = (uchar(bytes.at(16)) << 8) | uchar(bytes.at(17));
    QCOMPARE(bytes.size() % pageSize, 0);
    bytes.replace(bytes.size() - 2 * pageSize, 4, QByteArray("\x7f\x7f\x7f\x7f", 4));
    QVERIFY(writeRaw(fixture.cataloguePath(), bytes));

    const ReaderConnection connection(fixture.cataloguePath(), fixture.preferencesPath());
    QVERIFY(connection.isOpen());
    const MessageLog log;
    QCOMPARE(connection.read(&error), -1);
    QCOMPARE(error, QStringLiteral("database disk image is malformed"));
    QCOMPARE(countStartingWith(log.infoMessages(), partsMessage), 1);
    QCOMPARE(countStartingWith(log.infoMessages(), QStringLiteral("Reading the channels stopped part-way:")), 1);
}

QTEST_GUILESS_MAIN(TestParallelChannelRead)
#include "tst_parallelchannelread.moc"
