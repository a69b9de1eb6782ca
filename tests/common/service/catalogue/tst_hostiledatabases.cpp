/*
 * Confronts the catalogue service with SQLite files that are damaged, belong to another program or
 * hold absurd numbers. Damage functions derive such files from sound ones, and shared table rows
 * run them through two routes: bytes offered to a running service, and files found on disk at a
 * load. PreparedCatalogue supplies a loaded service whose preferences differ from the catalogue's
 * defaults, so a test can tell kept preferences from lost ones. NextStart then loads the same
 * folder again to show what really reached the disk. The remaining tests cover the copies set
 * aside and the bounds on decimal places.
 */
#include "loadedcatalogue.h"

#include "messages.pb.h"
#include "rawfile.h"
#include "service/catalogue/channellistmodel.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <limits>

// Turns a sound database file into the one a row of a table offers.
using Damage = std::function<QByteArray(const QByteArray &sound)>;
// Test tables store their cells as metatype values, so the function type has to be known to Qt
// before a column can carry it.
Q_DECLARE_METATYPE(Damage)

using vardix::testfiles::readRaw;
using vardix::testfiles::writeRaw;
using vardix::testfiles::writeRawInto;

namespace {

enum class Kind { Catalogue, Preferences };

// Compared as a whole by two tests, so a change of wording in the service has to be repeated here.
const QString loadFailedMessage = QStringLiteral(
    "Unable to load channels. Please try writing to a device, reading back and then saving.");

// Bytes no database writer would produce, the same for every run.
QByteArray junk(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Gives 17, 148, 28 and so on. The pattern repeats after 251 bytes, which no power-of-two page
    // size is a multiple of, so successive pages differ.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 17) % 251);
    return bytes;
}

int pageSize(const QByteArray &database)
{
    // SQLite keeps its page size big-endian at offset 16: bytes 0x10 0x00 mean 4096. The casts
    // matter where char is signed, as 0x80 0x00 (32768) would otherwise come out negative. The
    // largest size, 65536, does not fit two bytes and is stored as 1. The input needs at least 18
    // bytes.
    const int size = (uchar(database.at(16)) << 8) | uchar(database.at(17));
    return size == 1 ? 65536 : size;
}

// `start` (or a new database when empty) after `statements`, run over a
// connection of its own on a temporary copy.
QByteArray editedDatabase(const QByteArray &start, const QStringList &statements)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("edited.db"));
    // An empty start leaves a file of zero length, which SQLite opens as a new database. On
    // failure here or further down the result is empty, which is why callers check isEmpty before
    // they use the bytes.
    if (!writeRaw(path, start))
        return {};
    // Qt registers connections by name for the whole process; a name already in use would replace
    // that connection.
    const QString name = QUuid::createUuid().toString();
    bool edited = true;
    {
        // The inner block ends the lives of the query and the database handle before
        // removeDatabase, which must not run while either still refers to the connection.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        edited = database.open();
        QSqlQuery query(database);
        for (const QString &statement : statements) {
            // After a failed open or statement the rest is skipped, so a half-edited file is never
            // returned.
            if (edited && !query.exec(statement)) {
                qWarning() << statement << query.lastError();
                edited = false;
            }
        }
        query.finish();
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Read only after the connection is closed, when the edits are in the file itself.
    return edited ? readRaw(path) : QByteArray();
}

QByteArray headerAndJunk(const QByteArray &sound)
{
    // The first 16 bytes are SQLite's signature, so a look at the signature alone would accept the
    // file. What follows is unusable: the first two junk bytes, 17 and 148, land where the page
    // size belongs and read as 4500, which is no power of two.
    return sound.left(16) + junk(sound.size() - 16);
}

QByteArray truncated(const QByteArray &sound)
{
    // Cuts exactly one page, so the length is still a multiple of the page size, but the header
    // goes on counting the lost page. Ten pages of 4096 bytes become 36864 bytes under a header
    // that says ten.
    return sound.left(sound.size() - pageSize(sound));
}

QByteArray lastPageDamaged(const QByteArray &sound)
{
    // Keeps the original length, so the header's page count still agrees with the file and it can
    // be opened; only reading the last page shows the damage. That is why the preferences are
    // reported as damaged here, but as impossible to open when truncated.
    return truncated(sound) + junk(pageSize(sound));
}

QByteArray anotherProgramsDatabase(const QByteArray &)
{
    // A perfectly sound database that has to be refused for its content alone, so the sound bytes
    // passed in are not needed.
    return editedDatabase({}, {QStringLiteral("CREATE TABLE recipes (title TEXT, servings INTEGER)"),
                               QStringLiteral("INSERT INTO recipes VALUES ('Soup', 4)")});
}

// Decimal places no sane writer stores, beside values a user would pick.
QByteArray outOfRangeCatalogue(const QByteArray &sound)
{
    // 2147483647 is the highest int: adding even the user's offset of 1 before bounding it would
    // overflow.
    return editedDatabase(sound, {QStringLiteral("UPDATE base SET dec_places = 2147483647 WHERE qualified_id = %1")
                                      .arg(vardix::samplechannel::batteryVoltage),
                                  QStringLiteral("UPDATE unit_conversions_all SET precision_adjust = 1000000000 "
                                                 "WHERE from_unit = 5 AND to_unit = 6")});
}

QByteArray outOfRangePreferences(const QByteArray &sound)
{
    const VardixId battery(vardix::samplechannel::batteryVoltage);
    const VardixId speed(vardix::samplechannel::driveSpeed);
    // INSERT OR REPLACE puts the battery row in place of the offset that PreparedCatalogue stored.
    // Once the service skips the new row, the user's 3 decimals are gone as well and the
    // catalogue's 2 show.
    return editedDatabase(
        sound, {QStringLiteral("INSERT OR REPLACE INTO decimal_places_override VALUES (%1, 2147483647)")
                    .arg(battery.baseId()),
                QStringLiteral("INSERT OR REPLACE INTO lowpass_filter_override VALUES (%1, -5)").arg(speed.baseId())});
}

// A catalogue with the user's preferences: tyre pressures in psi, the battery
// voltage with 3 decimals.
struct PreparedCatalogue
{
    PreparedCatalogue()
    {
        ChannelManager &manager = catalogue.manager;
        // The chain stops at the first step that fails. The outcome is kept in a flag because a
        // QVERIFY in here would only leave the constructor and let the test run on; each test
        // therefore verifies prepared first.
        prepared = catalogue.prepared && manager.ready()
                   && manager.setUnitsOverride(vardix::samplechannel::tyrePressureBase, QStringLiteral("psi"))
                   && manager.setDecimalPlacesOverride(VardixId(vardix::samplechannel::batteryVoltage).baseId(), 3);
    }

    QString path(Kind kind) const
    {
        return kind == Kind::Catalogue ? catalogue.fixture.cataloguePath() : catalogue.fixture.preferencesPath();
    }

    LoadedCatalogue catalogue;
    bool prepared = false;
};

// A catalogue service that loads from the folder of `fixture`, as the next
// start of the program would.
struct NextStart
{
    explicit NextStart(const CatalogueFixture &fixture)
        : manager(QString(), QStringLiteral("en"))
        , userError(&manager, &ChannelManager::userErrorMessage)
    {
        // Both paths have to be set before the load, which takes the files from them.
        manager.setChannelsDatabaseFilePath(fixture.cataloguePath());
        manager.setPreferencesDatabaseFilePath(fixture.preferencesPath());
        manager.loadFixedChannelsFromDatabaseFile();
    }

    // Must stay declared before the spy: members are built in this order, and the spy connects to
    // a finished manager. As both exist before the constructor's body runs, errors of the load
    // itself are counted too.
    ChannelManager manager;
    QSignalSpy userError;
};

void addDatabaseRows()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("cause"); // empty: the bytes are taken
    QTest::addColumn<QString>("batteryText"); // 12.25 as the battery voltage shows it afterwards

    // The catalogue's 2 decimals plus the stored offset of 1, which stay in force when the damaged
    // bytes are refused.
    const QString threeDecimals = QStringLiteral("12.250");
    const struct
    {
        const char *name;
        Damage damage;
        const char *catalogueCause;
        const char *preferencesCause;
    } damages[] = {
        {"header and junk", headerAndJunk, "it is damaged (file is not a database)",
         "it cannot be opened (file is not a database)"},
        {"truncated", truncated, "it is damaged (database disk image is malformed)",
         "it cannot be opened (database disk image is malformed)"},
        {"last page damaged", lastPageDamaged, "it is damaged (database disk image is malformed)",
         "it is damaged (database disk image is malformed)"},
        {"another program's database", anotherProgramsDatabase, "its channels cannot be read (no such table: base)",
         "it holds none of the channel preference tables"},
    };
    // Each damage gives one row per kind, so a new entry needs the cause for both: the two
    // databases are checked differently and can name different causes for the same bytes.
    for (const auto &row : damages) {
        QTest::addRow("catalogue, %s", row.name)
            << Kind::Catalogue << row.damage << QString::fromLatin1(row.catalogueCause) << threeDecimals;
        QTest::addRow("preferences, %s", row.name)
            << Kind::Preferences << row.damage << QString::fromLatin1(row.preferencesCause) << threeDecimals;
    }
    // Taken, with every count of decimals bounded: 15 (+1 offset) shows 15;
    // the skipped offset leaves the catalogue's 2.
    QTest::newRow("catalogue, out-of-range values")
        << Kind::Catalogue << Damage(outOfRangeCatalogue) << QString() << QStringLiteral("12.250000000000000");
    // Damage is spelled out because a cell is stored with the type it is streamed as, and a bare
    // function would not match the column's type.
    QTest::newRow("preferences, out-of-range values")
        << Kind::Preferences << Damage(outOfRangePreferences) << QString() << QStringLiteral("12.25");
}

// Collects the log lines that start with a prefix for as long as it lives.
class LogLines
{
public:
    // Qt takes a plain function as message handler, so collect finds its object through a static
    // pointer, and only one LogLines may live at a time. Until it is destroyed, lines without the
    // prefix are dropped, not passed on to the previous handler.
    explicit LogLines(const QString &prefix)
        : m_prefix(prefix)
        , m_previous(qInstallMessageHandler(&LogLines::collect))
    {
        s_collecting = this;
    }
    ~LogLines()
    {
        qInstallMessageHandler(m_previous);
        s_collecting = nullptr;
    }
    // The destructor of a copy would put the old handler back and clear the pointer while the
    // original is still collecting.
    LogLines(const LogLines &) = delete;
    LogLines &operator=(const LogLines &) = delete;

    QStringList lines() const { return m_lines; }

private:
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        // The pointer is still null between the installation of the handler and the constructor's
        // body; a message logged then is ignored.
        if (s_collecting && message.startsWith(s_collecting->m_prefix))
            s_collecting->m_lines.append(message);
    }

    static inline LogLines *s_collecting = nullptr;
    QString m_prefix;
    QtMessageHandler m_previous;
    QStringList m_lines;
};

int decimalsIn(const QString &text)
{
    // For "12.250" the point is at 2 and the size is 6, which gives 3. Text without a point counts
    // as 0 decimals, and so would text with another decimal separator.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(text.size() - point - 1);
}

} // namespace

// Specialises a Qt template, so it has to stand outside the unnamed namespace that holds Kind.
Q_DECLARE_METATYPE(Kind)

class TestHostileDatabases : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs the slots by name: the one ending in _data fills the table, then its partner
    // runs once for each row.
    void offeredForReplacement_data();
    void offeredForReplacement();
    void foundOnDiskAtLoad_data();
    void foundOnDiskAtLoad();
    void damagedCatalogueGivesWayToTheBundledOne_data();
    void damagedCatalogueGivesWayToTheBundledOne();
    void copiesSetAsideBeforeStay_data();
    void copiesSetAsideBeforeStay();
    void catalogueDamagedWhereNoLoadReads();
    void outOfRangePreferencesAreSkippedOnceEach();
    void decimalPlacesAtTheExtremes_data();
    void decimalPlacesAtTheExtremes();
    void configurationDecimalsAtTheExtremes_data();
    void configurationDecimalsAtTheExtremes();
};

void TestHostileDatabases::offeredForReplacement_data()
{
    addDatabaseRows();
}

// Offers the bytes to a running service, which must either take them exactly as they are or refuse
// them without a trace: one error message, no change of readiness and both files as they were. The
// same rows are then checked again through a fresh start from the folder.
void TestHostileDatabases::offeredForReplacement()
{
    QFETCH(Kind, kind);
    QFETCH(Damage, damage);
    QFETCH(QString, cause);
    QFETCH(QString, batteryText);
    PreparedCatalogue prepared;
    QVERIFY(prepared.prepared);
    ChannelManager &manager = prepared.catalogue.manager;
    // Both files are remembered although only one kind is offered, since a refusal must not touch
    // the other one either.
    const QByteArray catalogueBefore = readRaw(prepared.path(Kind::Catalogue));
    const QByteArray preferencesBefore = readRaw(prepared.path(Kind::Preferences));
    const QByteArray offered = damage(kind == Kind::Catalogue ? catalogueBefore : preferencesBefore);
    QVERIFY(!offered.isEmpty());
    // Created after the preparation, so signals sent while loading the sound files do not count.
    QSignalSpy userError(&manager, &ChannelManager::userErrorMessage);
    QSignalSpy ready(&manager, &ChannelManager::readyChanged);

    if (kind == Kind::Catalogue)
        manager.loadFixedChannelsFromDatabaseData(offered);
    else
        manager.setPreferencesDatabaseFromBytes(offered);

    if (cause.isEmpty()) {
        QCOMPARE(userError.count(), 0);
        QVERIFY(manager.ready());
        // The file equals the offered bytes, so skipping or bounding a value happens in memory and
        // is not written back.
        QCOMPARE(readRaw(prepared.path(kind)), offered);
    } else {
        const QString refused = kind == Kind::Catalogue ? QStringLiteral("The file is not a channel database: %1.")
                                                        : QStringLiteral("The file is not a channel preferences "
                                                                         "database: %1.");
        QCOMPARE(userError.count(), 1);
        QCOMPARE(userError.at(0).at(0).toString(), refused.arg(cause));
        QCOMPARE(ready.count(), 0);
        QCOMPARE(readRaw(prepared.path(Kind::Catalogue)), catalogueBefore);
        QCOMPARE(readRaw(prepared.path(Kind::Preferences)), preferencesBefore);
        // The loaded preferences keep working and keep reaching the file.
        QVERIFY(manager.setExportEnabled(VardixId(vardix::samplechannel::driveSpeed), true));
    }
    // Holds for refused and accepted bytes alike, as the out-of-range edits leave the tyre units
    // alone.
    QCOMPARE(manager.units(vardix::samplechannel::tyrePressures[0]), QStringLiteral("psi"));
    QCOMPARE(manager.displayValue(vardix::samplechannel::batteryVoltage, 12.25), batteryText);

    const NextStart next(prepared.catalogue.fixture);
    QCOMPARE(next.userError.count(), 0);
    QVERIFY(next.manager.ready());
    QCOMPARE(next.manager.name(vardix::samplechannel::driveSpeed), QStringLiteral("Drive Speed"));
    QCOMPARE(next.manager.units(vardix::samplechannel::tyrePressures[0]), QStringLiteral("psi"));
    QCOMPARE(next.manager.displayValue(vardix::samplechannel::batteryVoltage, 12.25), batteryText);
    // Export was enabled only in the branch for refused bytes, so finding it here proves that the
    // change reached the untouched preferences file.
    QCOMPARE(next.manager.exportEnabled(vardix::samplechannel::driveSpeed), !cause.isEmpty());
}

void TestHostileDatabases::foundOnDiskAtLoad_data()
{
    addDatabaseRows();
}

// Without a catalogue of the program's own to fall back on, a damaged catalogue fails
// the load; damaged preferences are set aside and start afresh.
void TestHostileDatabases::foundOnDiskAtLoad()
{
    QFETCH(Kind, kind);
    QFETCH(Damage, damage);
    QFETCH(QString, cause);
    QFETCH(QString, batteryText);
    PreparedCatalogue prepared;
    QVERIFY(prepared.prepared);
    ChannelManager &manager = prepared.catalogue.manager;
    const QString path = prepared.path(kind);
    const QByteArray found = damage(readRaw(path));
    QVERIFY(!found.isEmpty());
    // Replaces the file underneath a service that has already loaded it, so the load below has to
    // notice the change on disk.
    QVERIFY(writeRaw(path, found));
    QSignalSpy userError(&manager, &ChannelManager::userErrorMessage);
    QSignalSpy userWarning(&manager, &ChannelManager::userWarningMessage);
    QSignalSpy ready(&manager, &ChannelManager::readyChanged);
    QSignalSpy reset(manager.fixedChannelsAndEvents(), &QAbstractItemModel::modelReset);

    manager.loadFixedChannelsFromDatabaseFile();

    // With an empty cause neither flag is set: out-of-range values are dealt with one by one, and
    // the load succeeds without a warning.
    const bool setAside = !cause.isEmpty() && kind == Kind::Preferences;
    const bool failed = !cause.isEmpty() && kind == Kind::Catalogue;
    QCOMPARE(userWarning.count(), setAside ? 1 : 0);
    if (failed) {
        // Nothing of the damaged file is shown; what was loaded before stays.
        QCOMPARE(userError.count(), 1);
        QCOMPARE(userError.at(0).at(0).toString(), loadFailedMessage);
        // Exactly one change, from ready to not ready.
        QCOMPARE(ready.count(), 1);
        QVERIFY(!manager.ready());
        QCOMPARE(reset.count(), 0);
        QCOMPARE(manager.name(vardix::samplechannel::driveSpeed), QStringLiteral("Drive Speed"));
        // The state from before the failed load still answers, including the user's offset of 1.
        batteryText = QStringLiteral("12.250");
        // Loads only read: the file stays for the user to look at.
        QCOMPARE(readRaw(path), found);
    } else {
        QCOMPARE(userError.count(), 0);
        QVERIFY(manager.ready());
    }
    if (setAside) {
        // The user's preferences are gone from the fresh file, kept in the old one.
        QVERIFY(userWarning.at(0).at(0).toString().startsWith(
            QStringLiteral("The channel preferences could not be used (%1) and start afresh.").arg(cause)));
        QCOMPARE(readRaw(path + QStringLiteral(".bad")), found);
        // Back to the catalogue's own unit, and below to its own 2 decimals, since the overrides
        // went with the old file.
        QCOMPARE(manager.units(vardix::samplechannel::tyrePressures[0]), QStringLiteral("kPa"));
        batteryText = QStringLiteral("12.25");
        QVERIFY(manager.setExportEnabled(VardixId(vardix::samplechannel::driveSpeed), true));
    }
    QCOMPARE(manager.displayValue(vardix::samplechannel::batteryVoltage, 12.25), batteryText);

    // The next start meets a sound file, or the same damaged catalogue.
    const NextStart next(prepared.catalogue.fixture);
    QCOMPARE(next.manager.ready(), !failed);
    QCOMPARE(next.userError.count(), failed ? 1 : 0);
    // Export was enabled only after damaged preferences were set aside, so this shows that the
    // fresh file takes changes and is read again. In the other rows it was never enabled.
    QCOMPARE(next.manager.exportEnabled(vardix::samplechannel::driveSpeed), setAside);
}

void TestHostileDatabases::damagedCatalogueGivesWayToTheBundledOne_data()
{
    QTest::addColumn<Damage>("damage"); // none: the catalogue file is missing
    QTest::addColumn<QString>("cause");

    // An empty std::function converts to false, which the test uses to remove the file instead of
    // damaging it.
    QTest::newRow("missing") << Damage() << QStringLiteral("it is missing");
    QTest::newRow("header and junk") << Damage(headerAndJunk) << QStringLiteral("it is damaged (file is not a database)");
    QTest::newRow("truncated") << Damage(truncated) << QStringLiteral("it is damaged (database disk image is malformed)");
    QTest::newRow("another program's database")
        << Damage(anotherProgramsDatabase) << QStringLiteral("its channels cannot be read (no such table: base)");
}

// With a bundled catalogue set, the same damage that fails the load in foundOnDiskAtLoad is
// repaired: the bundled file takes the place of the damaged one, and the user gets a warning, not
// an error.
void TestHostileDatabases::damagedCatalogueGivesWayToTheBundledOne()
{
    QFETCH(Damage, damage);
    QFETCH(QString, cause);
    PreparedCatalogue prepared;
    QVERIFY(prepared.prepared);
    ChannelManager &manager = prepared.catalogue.manager;
    const QString path = prepared.path(Kind::Catalogue);
    const QByteArray sound = readRaw(path);
    const QTemporaryDir shipped;
    // The bundled file is a copy of the sound catalogue in a folder of its own, so the replacement
    // can be compared byte for byte.
    const QString bundled = writeRawInto(shipped, QStringLiteral("channels.db"), sound);
    const QByteArray found = damage ? damage(sound) : QByteArray();
    if (damage)
        QVERIFY(writeRaw(path, found));
    else
        QVERIFY(QFile::remove(path));
    // Has to come before the load, which otherwise has nothing to fall back on.
    manager.setBundledCatalogueFilePath(bundled);
    QSignalSpy userError(&manager, &ChannelManager::userErrorMessage);
    QSignalSpy userWarning(&manager, &ChannelManager::userWarningMessage);

    manager.loadFixedChannelsFromDatabaseFile();

    QVERIFY(manager.ready());
    QCOMPARE(userError.count(), 0);
    QCOMPARE(userWarning.count(), 1);
    QString told = QStringLiteral("The channel catalogue could not be used (%1) and was replaced by the program's own.")
                       .arg(cause);
    // A file that was absent leaves no old copy, so the message then ends without this sentence.
    // The path is shown with the separators of the platform.
    if (damage)
        told += QStringLiteral(" The old file was kept as %1.").arg(QDir::toNativeSeparators(path + QStringLiteral(".bad")));
    QCOMPARE(userWarning.at(0).at(0).toString(), told);
    QCOMPARE(readRaw(path), sound);
    QCOMPARE(QFile::exists(path + QStringLiteral(".bad")), bool(damage));
    if (damage)
        QCOMPARE(readRaw(path + QStringLiteral(".bad")), found);
    // The user's preferences are kept.
    QCOMPARE(manager.units(vardix::samplechannel::tyrePressures[0]), QStringLiteral("psi"));
    QCOMPARE(manager.name(vardix::samplechannel::driveSpeed), QStringLiteral("Drive Speed"));

    // Told once: the next load finds a sound catalogue.
    manager.loadFixedChannelsFromDatabaseFile();
    QVERIFY(manager.ready());
    QCOMPARE(userWarning.count(), 1);
}

void TestHostileDatabases::copiesSetAsideBeforeStay_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("earlierCopies"); // ".bad", then ".bad.1" on

    const QString catalogue = QStringLiteral("The channel catalogue could not be used");
    const QString preferences = QStringLiteral("The channel preferences could not be used");
    QTest::newRow("catalogue beside one copy") << Kind::Catalogue << catalogue << 1;
    QTest::newRow("preferences beside one copy") << Kind::Preferences << preferences << 1;
    // Ten copies take up all the names there are: ".bad" and ".bad.1" to ".bad.9".
    QTest::newRow("catalogue, every name taken") << Kind::Catalogue << catalogue << 10;
    QTest::newRow("preferences, every name taken") << Kind::Preferences << preferences << 10;
}

// The user was told where each damaged file went: a later one goes beside it. With
// every name taken the oldest copy makes room, and the file is repaired all the same:
// a damaged file left in place would fail every start from then on.
void TestHostileDatabases::copiesSetAsideBeforeStay()
{
    QFETCH(Kind, kind);
    QFETCH(QString, told);
    QFETCH(int, earlierCopies);
    PreparedCatalogue prepared;
    QVERIFY(prepared.prepared);
    ChannelManager &manager = prepared.catalogue.manager;
    const QString path = prepared.path(kind);
    const auto copyName = [&path](int copy) {
        return path + (copy == 0 ? QStringLiteral(".bad") : QStringLiteral(".bad.%1").arg(copy));
    };
    // The number says how many starts ago the copy was made, so a higher one is older. With ten
    // copies ".bad" holds "damaged 10 starts ago" and ".bad.9" holds "damaged 1 starts ago".
    const auto earlier = [](int copy) { return QByteArray("damaged ") + QByteArray::number(copy) + " starts ago"; };
    const QTemporaryDir shipped;
    const QByteArray soundCatalogue = readRaw(prepared.path(Kind::Catalogue));
    // Needed by the catalogue rows, whose load would fail without a replacement.
    manager.setBundledCatalogueFilePath(writeRawInto(shipped, QStringLiteral("channels.db"), soundCatalogue));
    for (int copy = 0; copy < earlierCopies; ++copy)
        QVERIFY(writeRaw(copyName(copy), earlier(earlierCopies - copy)));
    const QByteArray found = headerAndJunk(readRaw(path));
    QVERIFY(writeRaw(path, found));
    QSignalSpy userWarning(&manager, &ChannelManager::userWarningMessage);
    QSignalSpy userError(&manager, &ChannelManager::userErrorMessage);

    manager.loadFixedChannelsFromDatabaseFile();

    QVERIFY(manager.ready());
    QCOMPARE(userError.count(), 0);
    QCOMPARE(manager.name(vardix::samplechannel::driveSpeed), QStringLiteral("Drive Speed"));
    if (kind == Kind::Catalogue)
        QCOMPARE(readRaw(path), soundCatalogue);
    const bool full = earlierCopies == 10;
    // Full: the oldest went, the others moved a name down, the newest holds the last.
    const int keptAt = full ? 9 : earlierCopies;
    // With ten copies, ".bad" must now hold earlier(10 - 0 - 1), which was in ".bad.1" before, and
    // ".bad.8" holds earlier(1); the new file is in ".bad.9". With one copy nothing moves: ".bad"
    // keeps earlier(1) and the new file goes to ".bad.1".
    for (int copy = 0; copy < keptAt; ++copy)
        QCOMPARE(readRaw(copyName(copy)), earlier(earlierCopies - copy - (full ? 1 : 0)));
    QCOMPARE(readRaw(copyName(keptAt)), found);
    QCOMPARE(userWarning.count(), 1);
    const QString warning = userWarning.at(0).at(0).toString();
    const QString where = QDir::toNativeSeparators(copyName(keptAt));
    const QString ending = full ? QStringLiteral(" The old file was kept as %1, beside the earlier copies; the oldest "
                                                 "of them was removed to make room.")
                                      .arg(where)
                                : QStringLiteral(" The old file was kept as %1.").arg(where);
    // Only the start and the end are compared, as the cause stands between them; on failure the
    // whole warning is printed.
    QVERIFY2(warning.startsWith(told) && warning.endsWith(ending), qPrintable(warning));

    // The next start finds sound files and says nothing.
    const NextStart next(prepared.catalogue.fixture);
    QVERIFY(next.manager.ready());
    QCOMPARE(next.userError.count(), 0);
}

// A damaged page that no query of the load reaches (notes the program never
// reads) still fails the load: the check of every page runs beside the read.
void TestHostileDatabases::catalogueDamagedWhereNoLoadReads()
{
    PreparedCatalogue prepared;
    QVERIFY(prepared.prepared);
    ChannelManager &manager = prepared.catalogue.manager;
    const QString path = prepared.path(Kind::Catalogue);
    // The printf yields 20000 characters. That is more than a page of, say, 4096 bytes holds, so
    // SQLite spreads the row over a chain of overflow pages.
    QByteArray damaged = editedDatabase(readRaw(path), {QStringLiteral("CREATE TABLE notes (body TEXT)"),
                                                        QStringLiteral("INSERT INTO notes VALUES "
                                                                       "(printf('%.20000c', 'n'))")});
    QVERIFY(!damaged.isEmpty());
    // The note's overflow pages come last; the chain now leads beyond the file.
    damaged.replace(damaged.size() - 2 * pageSize(damaged), 4, QByteArray("\x7f\x7f\x7f\x7f", 4));
    QVERIFY(writeRaw(path, damaged));
    QSignalSpy userError(&manager, &ChannelManager::userErrorMessage);
    QSignalSpy reset(manager.fixedChannelsAndEvents(), &QAbstractItemModel::modelReset);

    manager.loadFixedChannelsFromDatabaseFile();

    QVERIFY(!manager.ready());
    QCOMPARE(userError.count(), 1);
    QCOMPARE(userError.at(0).at(0).toString(), loadFailedMessage);
    // The rows of the catalogue itself are readable, yet none of them may reach the model while
    // the check of the pages fails.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(manager.units(vardix::samplechannel::tyrePressures[0]), QStringLiteral("psi"));
    QCOMPARE(readRaw(path), damaged);
}

void TestHostileDatabases::outOfRangePreferencesAreSkippedOnceEach()
{
    PreparedCatalogue prepared;
    QVERIFY(prepared.prepared);
    ChannelManager &manager = prepared.catalogue.manager;
    // Covers each way an offset can be unusable: above 15, far below -15, a fraction, text, and a
    // number beyond any integer. The offset -2 and the filter frequency 2 are valid and must
    // survive among them. SQLite reads 1e999 as infinity.
    const QByteArray offered = editedDatabase(
        manager.getPreferencesDatabaseAsBytes(),
        {QStringLiteral("INSERT OR REPLACE INTO decimal_places_override VALUES (%1, 16), (%2, -1000000000), "
                        "(%3, 2.5), (%4, 'many'), (%5, 1e300)")
             .arg(vardix::samplechannel::tyrePressureBase)
             .arg(VardixId(vardix::samplechannel::coolantTemperature).baseId())
             .arg(VardixId(vardix::samplechannel::oilPressure).baseId())
             .arg(VardixId(vardix::samplechannel::gForceLateral).baseId())
             .arg(VardixId(vardix::samplechannel::engineSpeed).baseId()),
         QStringLiteral("INSERT OR REPLACE INTO decimal_places_override VALUES (%1, -2)")
             .arg(VardixId(vardix::samplechannel::manifoldPressure).baseId()),
         QStringLiteral("INSERT OR REPLACE INTO lowpass_filter_override VALUES (%1, -5), (%2, 1e999), (%3, 2)")
             .arg(VardixId(vardix::samplechannel::driveSpeed).baseId())
             .arg(VardixId(vardix::samplechannel::engineSpeed).baseId())
             .arg(VardixId(vardix::samplechannel::gForceLateral).baseId())});
    QVERIFY(!offered.isEmpty());
    // Starts just before the load, so only lines about this one are counted.
    LogLines skipped(QStringLiteral("Skipping the stored"));

    manager.setPreferencesDatabaseFromBytes(offered);

    QVERIFY(manager.ready());
    // Seven rows out of range, the tyre row among them for its four instances.
    QCOMPARE(skipped.lines().size(), 7);
    QCOMPARE(manager.decPlaces(vardix::samplechannel::tyrePressures[3]), 1); // psi, without an offset
    QCOMPARE(manager.decPlaces(vardix::samplechannel::coolantTemperature), 1);
    // decPlaces may be negative; it is the displayed text that never has fewer than 0 decimals.
    QCOMPARE(manager.decPlaces(vardix::samplechannel::manifoldPressure), -1); // in range: applied
    // This and the 20 Hz below are what holds without a stored override, as both rows were
    // skipped.
    QCOMPARE(manager.lowpassFrequencyHz(VardixId(vardix::samplechannel::driveSpeed)), 5.0);
    QCOMPARE(manager.lowpassFrequencyHz(VardixId(vardix::samplechannel::engineSpeed)), 20.0);
    QCOMPARE(manager.lowpassFrequencyHz(VardixId(vardix::samplechannel::gForceLateral)), 2.0);
    // A user's choice replaces the skipped row.
    QVERIFY(manager.setDecimalPlacesOverride(vardix::samplechannel::tyrePressureBase, 4));
    QCOMPARE(manager.decPlaces(vardix::samplechannel::tyrePressures[3]), 4);
}

void TestHostileDatabases::decimalPlacesAtTheExtremes_data()
{
    QTest::addColumn<QString>("catalogue");   // run on the catalogue before the load
    QTest::addColumn<QString>("preferences"); // run through the SQL console, then reloaded
    QTest::addColumn<VardixId::Raw>("id");
    QTest::addColumn<int>("decimals");        // shown for the value 12.25

    const VardixId::Raw battery = vardix::samplechannel::batteryVoltage; // 2 decimals
    const VardixId::Raw tyre = vardix::samplechannel::tyrePressures[0];  // 0 decimals, shown in psi (+1)
    const QString setDecimals = QStringLiteral("UPDATE base SET dec_places = %1 WHERE qualified_id = %2");
    const QString setAdjustment
        = QStringLiteral("UPDATE unit_conversions_all SET precision_adjust = %1 WHERE from_unit = 5 AND to_unit = 6");
    const QString setOffset = QStringLiteral("INSERT OR REPLACE INTO prefs.decimal_places_override VALUES (%1, %2)");
    const quint16 batteryBase = VardixId(battery).baseId();

    // The first two columns are bounded, the third is not: an offset outside -15 to 15 is skipped
    // and leaves the battery's 2. So 16 gives 15, 15 and 2, while an offset of 15 applies, makes
    // 17 and shows as 15. An offset of -15 applies too and shows 0. The values are SQL literals
    // kept as text, since several fit no int and one is a string.
    const struct
    {
        const char *value;
        int catalogueDecimals;
        int adjustedDecimals;
        int offsetDecimals;
    } extremes[] = {
        {"2147483647", 15, 15, 2},   {"1000000000", 15, 15, 2},  {"-2147483648", 0, 0, 2},
        {"9223372036854775807", 15, 15, 2}, {"1e300", 15, 15, 2}, {"-1e300", 0, 0, 2},
        {"'many'", 0, 0, 2},         {"16", 15, 15, 2},          {"15", 15, 15, 15},
        {"-15", 0, 0, 0},            {"-16", 0, 0, 2},
    };
    for (const auto &extreme : extremes) {
        const QString value = QString::fromLatin1(extreme.value);
        QTest::addRow("catalogue decimals %s", extreme.value)
            << setDecimals.arg(value).arg(battery) << QString() << battery << extreme.catalogueDecimals;
        QTest::addRow("conversion adjustment %s", extreme.value)
            << setAdjustment.arg(value) << QString() << tyre << extreme.adjustedDecimals;
        QTest::addRow("preference offset %s", extreme.value)
            << QString() << setOffset.arg(batteryBase).arg(value) << battery << extreme.offsetDecimals;
    }
}

void TestHostileDatabases::decimalPlacesAtTheExtremes()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, preferences);
    QFETCH(VardixId::Raw, id);
    QFETCH(int, decimals);
    // Rows about the preferences pass an empty string, which leaves the catalogue as it is.
    LoadedCatalogue loaded(catalogue);
    QVERIFY2(loaded.prepared, qPrintable(loaded.fixture.errorString()));
    ChannelManager &manager = loaded.manager;
    QVERIFY(manager.ready());
    // Set for every row, though only the tyre rows need it: the conversion adjustment counts only
    // while the pressure is shown in psi.
    QVERIFY(manager.setUnitsOverride(vardix::samplechannel::tyrePressureBase, QStringLiteral("psi")));
    if (!preferences.isEmpty()) {
        manager.sqlQuery(preferences);
        QCOMPARE(manager.sqlError(), QStringLiteral("OK"));
        // The console wrote straight to the table, so a load is needed for the service to pick the
        // row up.
        manager.loadFixedChannelsFromDatabaseFile();
    }

    const QString text = manager.displayValue(id, 12.25);

    QCOMPARE(decimalsIn(text), decimals);
    QVERIFY(manager.decPlaces(id) >= -ChannelManager::maxDecimalPlaces);
    // A count of at most 15 plus an offset of at most 15 can reach 30; the text is bounded once
    // more when it is formatted.
    QVERIFY(manager.decPlaces(id) <= 2 * ChannelManager::maxDecimalPlaces);
}

void TestHostileDatabases::configurationDecimalsAtTheExtremes_data()
{
    QTest::addColumn<quint32>("decPlaces");
    QTest::addColumn<int>("decimals");
    QTest::newRow("none") << 0u << 0;
    QTest::newRow("some") << 3u << 3;
    QTest::newRow("most") << 15u << 15;
    QTest::newRow("a billion") << 1'000'000'000u << 15;
    QTest::newRow("highest signed") << quint32(std::numeric_limits<qint32>::max()) << 15;
    // As a signed int this would be -1 and show no decimals, so the bound has to be applied while
    // the number is still unsigned.
    QTest::newRow("highest") << std::numeric_limits<quint32>::max() << 15;
}

// Takes the channel from a protobuf message and not from a database, with a manager that has
// loaded no files. Unlike in the test above, decPlaces itself must already be bounded to 15 here.
void TestHostileDatabases::configurationDecimalsAtTheExtremes()
{
    QFETCH(quint32, decPlaces);
    QFETCH(int, decimals);
    ChannelManager manager(QString(), QStringLiteral("en"));
    auto channels = std::make_shared<api::Channels>();
    // The message owns the channel that add_channels returns, so it must not be deleted here.
    api::ChannelProperties *channel = channels->add_channels();
    channel->set_id(0x11000001);
    channel->set_decplaces(decPlaces);

    manager.setUserChannelsFromProtobuf(channels);

    QCOMPARE(manager.decPlaces(0x11000001), decimals);
    QCOMPARE(decimalsIn(manager.displayValue(0x11000001, 12.25)), decimals);
}

QTEST_GUILESS_MAIN(TestHostileDatabases)
#include "tst_hostiledatabases.moc"
