/*
 * Drives a ChannelManager through its display preferences (units, decimal places, low-pass
 * frequency, export flag), the import and export of its two SQLite files, and its SQL query call.
 * Before each test, init() builds a loaded catalogue with its own files, and cleanup() destroys
 * it. A typical test attaches signal spies, calls a setter, compares the spied identifiers with
 * the rows that should have changed, and then loads the files again to show that the result was
 * stored and not just held in memory. Tests that need an altered catalogue or an unloaded manager
 * drop the shared one first. Refusals are checked from three sides: the return value or message,
 * the absence of change signals, and the unchanged state.
 */
#include "loadedcatalogue.h"
#include "service/catalogue/channellistmodel.h"

#include "messages.pb.h"
#include "rawfile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtSql/QSqlQueryModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <limits>
#include <numbers>

#ifdef Q_OS_UNIX
#include "filesizelimit.h"
#endif

using List = ChannelManager::ChannelList;
// Something that makes the catalogue load again.
using Reload = std::function<void(ChannelManager &)>;
// QFETCH and QTest::addColumn pass values through QVariant, which needs this declaration to carry
// a std::function as a test column. It must stand outside any namespace, which is why the alias
// sits at global scope and not with the helpers below.
Q_DECLARE_METATYPE(Reload)

using vardix::testfiles::readRaw;

namespace {

// Takes the first argument of each recorded signal as a VardixId, in the order of emission.
// Duplicates are kept, so a comparison with the result checks the number and the order of
// announcements as well as which channels they named.
QList<VardixId::Raw> spiedIds(const QSignalSpy &spy)
{
    QList<VardixId::Raw> ids;
    for (const QList<QVariant> &arguments : spy)
        ids.append(arguments.at(0).value<VardixId>().raw());
    return ids;
}

// Copies the sample identifiers into a QList so that they compare directly with spiedIds() and
// changedRecords(). QList equality depends on order, so tests using this also require the four
// signals to arrive in the order of the sample array.
QList<VardixId::Raw> tyrePressures()
{
    return {vardix::samplechannel::tyrePressures.cbegin(), vardix::samplechannel::tyrePressures.cend()};
}

// The rows named by the fixed list's dataChanged, as identifiers.
QList<VardixId::Raw> changedRecords(const QSignalSpy &spy, const ChannelManager &manager)
{
    // Only the top-left index of each dataChanged is read, so one signal spanning several rows
    // would count as its first row alone. Comparing the result with tyrePressures() therefore
    // requires a separate signal for each row. Rows are looked up in the list as it is now, so
    // call this before anything reloads or reorders the records.
    QList<VardixId::Raw> ids;
    for (const QList<QVariant> &arguments : spy)
        ids.append(manager.records(List::Fixed).at(arguments.at(0).toModelIndex().row()).id.raw());
    return ids;
}

#ifdef Q_OS_UNIX
using vardix::testfiles::FileSizeLimit;
#endif

} // namespace

class TestChannelPreferences : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unitsApplyToEveryInstanceAndPersist();
    // Qt Test runs the slot with the _data suffix first to fill the table, then calls the slot of
    // the same name once per row. The two names must stay in step, or the test runs without its
    // data and QFETCH fails.
    void unitsOverrideRefusedWithoutConversion_data();
    void unitsOverrideRefusedWithoutConversion();
    void unitsOverrideForAUnitEverywhere();
    void unitSharedBySeveralRowsIsTheOneOffered();
    void preferencesReachEveryRowOfAnIdentifier();
    void decimalPlacesAreCountedFromTheChannelsOwn_data();
    void decimalPlacesAreCountedFromTheChannelsOwn();
    void decimalPlacesOutsideTheRangeAreRefused_data();
    void decimalPlacesOutsideTheRangeAreRefused();
    void offsetBelowNoneShowsNone();
    void clearingDecimalPlacesAnnouncesOnlyChanges();
    void oneEditRefreshesOnlyTheRowsItChanges();
    void lowpassOverrideAndItsClearing();
    void lowpassOverrideRefusesNonsense_data();
    void lowpassOverrideRefusesNonsense();
    void exportFlagByWholeIdentifier();
    void preferencesAsBytesRoundTrip();
    void preferencesThroughAFile();
    void emptyPreferencesStartAfresh();
    void nonDatabaseBytesAreRefused();
    void catalogueBytesThatDoNotReadAreRefused_data();
    void catalogueBytesThatDoNotReadAreRefused();
    void failedReplacementKeepsTheOldFile();
    void catalogueReplacedFromBytes();
    void replacementRefusalNamesAMissingFolder();
    void sqlConsole();
    void sqlConsoleWithoutACatalogue();
    void sqlConsoleKeepsNoTransactionOpen();
    void reloadEmptiesTheSqlConsole_data();
    void reloadEmptiesTheSqlConsole();
    void nothingStoredBeforeALoad();

private:
    // Null between tests, and also inside tests that reset it to work with a manager of their own.
    // Such tests must not touch it afterwards unless they have built a replacement.
    std::unique_ptr<LoadedCatalogue> m_catalogue;
};

void TestChannelPreferences::init()
{
    // A new catalogue for every test function and every data row, so overrides stored by one
    // cannot reach the next. The preparation is checked before ready() so that a failed fixture
    // reports its own error text. If either check fails, Qt Test skips the test body.
    m_catalogue = std::make_unique<LoadedCatalogue>();
    QVERIFY2(m_catalogue->prepared, qPrintable(m_catalogue->fixture.errorString()));
    QVERIFY(m_catalogue->manager.ready());
}

void TestChannelPreferences::cleanup()
{
    // Also runs after a failed test and after tests that already reset the pointer, where
    // resetting null does nothing.
    m_catalogue.reset();
}

void TestChannelPreferences::unitsApplyToEveryInstanceAndPersist()
{
    ChannelManager &manager = m_catalogue->manager;
    QSignalSpy unitsChanged(&manager, &ChannelManager::channelUnitsChanged);
    QSignalSpy recordChanged(manager.fixedChannelsAndEvents(), &QAbstractItemModel::dataChanged);

    // The override is given for the base identifier and must reach all four tyre instances. Each
    // one is announced twice over: by channelUnitsChanged and by dataChanged on its row in the
    // fixed list.
    QVERIFY(manager.setUnitsOverride(vardix::samplechannel::tyrePressureBase, QStringLiteral("psi")));

    QCOMPARE(spiedIds(unitsChanged), tyrePressures());
    QCOMPARE(changedRecords(recordChanged, manager), tyrePressures());
    for (const VardixId::Raw id : vardix::samplechannel::tyrePressures) {
        QCOMPARE(manager.units(id), QStringLiteral("psi"));
        QCOMPARE(manager.displayValue(id, 200), QStringLiteral("29.0")); // kPa to psi adds a decimal
    }

    // The same choice again changes nothing, so nothing is announced.
    QVERIFY(manager.setUnitsOverride(vardix::samplechannel::tyrePressureBase, QStringLiteral("psi")));
    QCOMPARE(unitsChanged.count(), 4);
    QCOMPARE(recordChanged.count(), 4);

    // Loading from the files again discards what the manager held in memory, so "psi" can only
    // come from the stored preference. The last of the four instances is looked at here, to show
    // that the stored choice covers more than the first.
    manager.loadFixedChannelsFromDatabaseFile();
    QCOMPARE(manager.units(vardix::samplechannel::tyrePressures[3]), QStringLiteral("psi"));

    // Back to the channel's own units: stored as such and shown in them.
    QVERIFY(manager.setUnitsOverride(vardix::samplechannel::tyrePressureBase, QStringLiteral("kPa")));
    QCOMPARE(manager.units(vardix::samplechannel::tyrePressures[0]), QStringLiteral("kPa"));
    QCOMPARE(manager.displayValue(vardix::samplechannel::tyrePressures[0], 200), QStringLiteral("200"));
    // The return to kPa is a real change for all four tyres, so the count goes from 4 to 8. The
    // repeated "psi" in between added nothing.
    QCOMPARE(unitsChanged.count(), 8);
}

void TestChannelPreferences::unitsOverrideRefusedWithoutConversion_data()
{
    QTest::addColumn<QString>("units");
    QTest::newRow("no conversion from km/h") << "°C";
    QTest::newRow("not a unit") << "furlong";
    QTest::newRow("empty") << "";
}

void TestChannelPreferences::unitsOverrideRefusedWithoutConversion()
{
    QFETCH(QString, units);
    ChannelManager &manager = m_catalogue->manager;
    const VardixId speed(vardix::samplechannel::driveSpeed);
    // Starts from a stored override that differs from the channel's own km/h. A refusal that
    // wrongly cleared the preference would then show as km/h, which could not be told apart if the
    // test began without an override. The spy is created afterwards so that this first change is
    // not counted.
    QVERIFY(manager.setUnitsOverride(speed.baseId(), QStringLiteral("mph")));
    QSignalSpy unitsChanged(&manager, &ChannelManager::channelUnitsChanged);

    QVERIFY(!manager.setUnitsOverride(speed.baseId(), units));

    QCOMPARE(unitsChanged.count(), 0);
    QCOMPARE(manager.units(speed.raw()), QStringLiteral("mph"));
    // The check before this line covers the value in memory, the one after it the value in the
    // file. A refused unit must have been kept out of both.
    manager.loadFixedChannelsFromDatabaseFile();
    QCOMPARE(manager.units(speed.raw()), QStringLiteral("mph"));
}

void TestChannelPreferences::unitsOverrideForAUnitEverywhere()
{
    ChannelManager &manager = m_catalogue->manager;
    QSignalSpy unitsChanged(&manager, &ChannelManager::channelUnitsChanged);

    // Works by the unit shown and not by channel: every channel in °C switches, whatever its base
    // identifier, while the drive speed in km/h keeps its unit.
    manager.setUnitsOverrideForUnit(QStringLiteral("°C"), QStringLiteral("°F"));

    QCOMPARE(manager.units(vardix::samplechannel::coolantTemperature), QStringLiteral("°F"));
    QCOMPARE(manager.units(0x016E0051), QStringLiteral("°F")); // a tyre temperature instance
    QCOMPARE(unitsChanged.count(), 7); // three engine temperatures and four tyre temperatures
    QCOMPARE(manager.units(vardix::samplechannel::driveSpeed), QStringLiteral("km/h"));
}

void TestChannelPreferences::unitSharedBySeveralRowsIsTheOneOffered()
{
    // A units table of another origin, where "psi" is also the symbol of a
    // unit that nothing converts to, met before the one kPa converts to.
    m_catalogue.reset();
    // The loose table has no key or uniqueness constraint, so the same symbol may occur more than
    // once. The two decoy rows go in before the rows of the real table, so a lookup by symbol
    // alone in table order would meet a unit with no conversion from kPa first.
    m_catalogue = std::make_unique<LoadedCatalogue>(QStringLiteral(
        "CREATE TABLE loose (id INTEGER, symbol TEXT); INSERT INTO loose VALUES (40, 'psi'), (-6, 'psi');"
        "INSERT INTO loose SELECT id, symbol FROM units; DROP TABLE units; ALTER TABLE loose RENAME TO units;"));
    QVERIFY2(m_catalogue->prepared, qPrintable(m_catalogue->fixture.errorString()));
    ChannelManager &manager = m_catalogue->manager;
    const VardixId::Raw tyre = vardix::samplechannel::tyrePressures[0];
    // Three rows now carry the symbol "psi", the two added ones and the original, yet the list
    // offered to the user must show it once. The choice made from that list then has to resolve to
    // the unit with a conversion: 200 kPa reads 29.0 psi, before and after a reload.
    QCOMPARE(manager.availableUnits(tyre).count(QStringLiteral("psi")), 1);

    QVERIFY(manager.setUnitsOverride(vardix::samplechannel::tyrePressureBase, QStringLiteral("psi")));

    QCOMPARE(manager.units(tyre), QStringLiteral("psi"));
    QCOMPARE(manager.displayValue(tyre, 200), QStringLiteral("29.0"));
    manager.loadFixedChannelsFromDatabaseFile();
    QCOMPARE(manager.units(tyre), QStringLiteral("psi"));
    QCOMPARE(manager.displayValue(tyre, 200), QStringLiteral("29.0"));
}

void TestChannelPreferences::preferencesReachEveryRowOfAnIdentifier()
{
    // A catalogue of another origin that lists the drive speed twice.
    const VardixId speed(vardix::samplechannel::driveSpeed);
    // Emptied before the replacement is built, because a plain assignment would construct the
    // second catalogue while the first still existed.
    m_catalogue.reset();
    // CREATE TABLE ... AS SELECT copies the rows without the keys and constraints of the original,
    // which is what lets a second row with the same identifiers be inserted. %1 becomes the base
    // identifier and %2 the whole one.
    m_catalogue = std::make_unique<LoadedCatalogue>(
        QStringLiteral("CREATE TABLE loose AS SELECT * FROM base; DROP TABLE base; ALTER TABLE loose RENAME TO base;"
                       "INSERT INTO base (base_id, qualified_id, name, units, units_id, dec_places, "
                       "lowpass_frequency_hz) VALUES (%1, %2, 'Road Speed', 'km/h', 1, 1, 5);")
            .arg(speed.baseId())
            .arg(speed.raw()));
    QVERIFY2(m_catalogue->prepared, qPrintable(m_catalogue->fixture.errorString()));
    ChannelManager &manager = m_catalogue->manager;
    QList<int> rows;
    for (int row = 0; row < m_catalogue->fixed().size(); ++row) {
        if (m_catalogue->fixed().at(row).id == speed)
            rows.append(row);
    }
    // Confirms that the duplicate really was loaded as a row of its own. With a single row, the
    // loop below would pass without testing anything about duplicates.
    QCOMPARE(rows.size(), 2);
    QSignalSpy unitsChanged(&manager, &ChannelManager::channelUnitsChanged);
    QSignalSpy recordChanged(manager.fixedChannelsAndEvents(), &QAbstractItemModel::dataChanged);

    QVERIFY(manager.setUnitsOverride(speed.baseId(), QStringLiteral("mph")));
    QVERIFY(manager.setDecimalPlacesOverride(speed.baseId(), 3));
    QVERIFY(manager.setLowpassFilterOverride(speed.baseId(), 20));

    for (const int row : rows) {
        const ChannelRecord &record = m_catalogue->fixed().at(row);
        QCOMPARE(record.activeUnits, QStringLiteral("mph"));
        QCOMPARE(record.shownDecPlaces(), 3);
        QCOMPARE(record.effectiveLowpassFrequencyHz, 20.0);
    }
    // Signals are sent per row and not per identifier, so the speed is announced twice for one
    // units change. The three edits each refresh both rows, which gives 3 x 2 = 6 dataChanged
    // signals.
    QCOMPARE(spiedIds(unitsChanged), (QList<VardixId::Raw>{speed.raw(), speed.raw()}));
    QCOMPARE(changedRecords(recordChanged, manager).count(speed.raw()), 6);
}

void TestChannelPreferences::decimalPlacesAreCountedFromTheChannelsOwn_data()
{
    // The columns are the places asked for, the places then reported and the text for 12.34561.
    // Fewer places round the value, so 2 places give 12.35. At the maximum, the trailing 1 is the
    // binary approximation of 12.34561 becoming visible and belongs to the expected text.
    QTest::addColumn<int>("places");
    QTest::addColumn<int>("decPlaces");
    QTest::addColumn<QString>("text");
    // Battery voltage has 2 decimals of its own.
    QTest::newRow("more") << 4 << 4 << "12.3456";
    QTest::newRow("fewer") << 0 << 0 << "12";
    QTest::newRow("same") << 2 << 2 << "12.35";
    QTest::newRow("most") << ChannelManager::maxDecimalPlaces << ChannelManager::maxDecimalPlaces
                          << "12.345610000000001";
}

void TestChannelPreferences::decimalPlacesAreCountedFromTheChannelsOwn()
{
    QFETCH(int, places);
    QFETCH(int, decPlaces);
    QFETCH(QString, text);
    ChannelManager &manager = m_catalogue->manager;
    const VardixId battery(vardix::samplechannel::batteryVoltage);
    QSignalSpy decimalsChanged(&manager, &ChannelManager::channelDecimalPlacesChanged);

    QVERIFY(manager.setDecimalPlacesOverride(battery.baseId(), places));

    QCOMPARE(manager.decPlaces(battery.raw()), decPlaces);
    QCOMPARE(manager.displayValue(battery.raw(), 12.34561), text);
    // Asking for 2 places asks for what the battery voltage already has. The call succeeds but
    // changes nothing visible, so no signal may follow. Every other row of the table announces the
    // channel exactly once.
    QCOMPARE(spiedIds(decimalsChanged),
             places == 2 ? QList<VardixId::Raw>{} : QList<VardixId::Raw>{battery.raw()});
    manager.loadFixedChannelsFromDatabaseFile();
    QCOMPARE(manager.decPlaces(battery.raw()), decPlaces);
}

void TestChannelPreferences::decimalPlacesOutsideTheRangeAreRefused_data()
{
    // The first two rows lie just outside the accepted range of 0 to maxDecimalPlaces. The extreme
    // integers guard the arithmetic: overrides are stored as an offset from the channel's own
    // decimals, and taking 2 away from the lowest int would overflow, so the range has to be
    // checked before the offset is formed.
    QTest::addColumn<int>("places");
    QTest::newRow("negative") << -1;
    QTest::newRow("too many") << ChannelManager::maxDecimalPlaces + 1;
    QTest::newRow("lowest int") << std::numeric_limits<int>::min();
    QTest::newRow("highest int") << std::numeric_limits<int>::max();
}

void TestChannelPreferences::decimalPlacesOutsideTheRangeAreRefused()
{
    QFETCH(int, places);
    ChannelManager &manager = m_catalogue->manager;
    const VardixId battery(vardix::samplechannel::batteryVoltage);
    QSignalSpy decimalsChanged(&manager, &ChannelManager::channelDecimalPlacesChanged);

    QVERIFY(!manager.setDecimalPlacesOverride(battery.baseId(), places));

    QCOMPARE(manager.decPlaces(battery.raw()), 2);
    QCOMPARE(decimalsChanged.count(), 0);
    // Looks into the attached preferences database through the SQL call. An unchanged decPlaces()
    // alone would not reveal a row that was written and would only take effect at the next load.
    manager.sqlQuery(QStringLiteral("SELECT count(*) FROM prefs.decimal_places_override"));
    QCOMPARE(manager.queryResult()->data(manager.queryResult()->index(0, 0)).toInt(), 0);
}

void TestChannelPreferences::offsetBelowNoneShowsNone()
{
    ChannelManager &manager = m_catalogue->manager;
    const VardixId battery(vardix::samplechannel::batteryVoltage); // 2 decimals of its own
    // As a file from elsewhere may hold it: an offset past the channel's decimals.
    manager.sqlQuery(QStringLiteral("INSERT INTO prefs.decimal_places_override VALUES (%1, -3)")
                         .arg(battery.baseId()));
    QCOMPARE(manager.sqlError(), QStringLiteral("OK"));

    manager.loadFixedChannelsFromDatabaseFile();

    // The negative result is reported as it is and not raised to 0, while displayValue() treats it
    // as no decimals and shows "12". Code that uses decPlaces() directly has to expect values
    // below zero.
    QCOMPARE(manager.decPlaces(battery.raw()), -1);
    QCOMPARE(manager.displayValue(battery.raw(), 12.34561), QStringLiteral("12"));
}

void TestChannelPreferences::oneEditRefreshesOnlyTheRowsItChanges()
{
    ChannelManager &manager = m_catalogue->manager;
    const VardixId speed(vardix::samplechannel::driveSpeed);
    QSignalSpy recordChanged(manager.fixedChannelsAndEvents(), &QAbstractItemModel::dataChanged);

    QVERIFY(manager.setDecimalPlacesOverride(vardix::samplechannel::tyrePressureBase, 2));
    QCOMPARE(changedRecords(recordChanged, manager), tyrePressures());

    recordChanged.clear();
    QVERIFY(manager.setLowpassFilterOverride(speed.baseId(), 20));
    QCOMPARE(changedRecords(recordChanged, manager), QList<VardixId::Raw>{speed.raw()});

    // Three calls that leave things as they are: two repeat stored values and one clears an
    // override that was never set. Each still returns true, so the return value says that the
    // request was valid and stored, not that something changed.
    recordChanged.clear();
    QVERIFY(manager.setDecimalPlacesOverride(vardix::samplechannel::tyrePressureBase, 2));
    QVERIFY(manager.setLowpassFilterOverride(speed.baseId(), 20));
    QVERIFY(manager.clearDecimalPlacesOverride(VardixId(vardix::samplechannel::batteryVoltage).baseId()));
    QCOMPARE(recordChanged.count(), 0);

    // Only the drive speed has a low-pass override at this point. The tyres carry an override for
    // decimals, which this call leaves alone, so their rows must not be refreshed.
    QVERIFY(manager.clearAllLowpassFilterOverrides());
    QCOMPARE(changedRecords(recordChanged, manager), QList<VardixId::Raw>{speed.raw()});

    // A user channel belongs to the configuration: preferences of the same
    // base identifier leave it as it came.
    auto userChannels = std::make_shared<api::Channels>();
    api::ChannelProperties *userTyre = userChannels->add_channels();
    // The user channel gets the tyre pressure's base identifier in its low bits and a different
    // high part. A match by base identifier alone would therefore catch it, and the checks below
    // would fail.
    userTyre->set_id(0x11000000u | vardix::samplechannel::tyrePressureBase);
    userTyre->set_units("kPa");
    userTyre->set_unitsid(5);
    userTyre->set_lowpassfrequencyhz(1);
    manager.setUserChannelsFromProtobuf(userChannels);
    // The message is owned by userChannels, which stays in scope here, so the pointer is still
    // valid after the channels were handed to the manager.
    const VardixId::Raw userTyreId = userTyre->id();
    QSignalSpy userRecordChanged(manager.userChannelsAndEvents(), &QAbstractItemModel::dataChanged);

    QVERIFY(manager.setUnitsOverride(vardix::samplechannel::tyrePressureBase, QStringLiteral("psi")));
    QVERIFY(manager.setDecimalPlacesOverride(vardix::samplechannel::tyrePressureBase, 3));
    QVERIFY(manager.setLowpassFilterOverride(vardix::samplechannel::tyrePressureBase, 5));

    // The fixed tyre proves that the overrides took effect, so the untouched user channel is not
    // just the result of calls that did nothing. Its decimals were never set and read as the
    // protobuf default 0. Its 1 Hz gives a time constant of 1 / (2 x pi x 1), about 0.159 s.
    QCOMPARE(manager.units(vardix::samplechannel::tyrePressures[0]), QStringLiteral("psi"));
    QCOMPARE(manager.units(userTyreId), QStringLiteral("kPa"));
    QCOMPARE(manager.decPlaces(userTyreId), 0);
    QCOMPARE(manager.lowpassTimeConstant(VardixId(userTyreId)), 1.0 / (2.0 * std::numbers::pi));
    QCOMPARE(userRecordChanged.count(), 0);
}

void TestChannelPreferences::clearingDecimalPlacesAnnouncesOnlyChanges()
{
    ChannelManager &manager = m_catalogue->manager;
    QVERIFY(manager.setDecimalPlacesOverride(vardix::samplechannel::tyrePressureBase, 2));
    for (const VardixId::Raw id : vardix::samplechannel::tyrePressures)
        QCOMPARE(manager.decPlaces(id), 2);
    // Created after the override is set, so that it counts only what the clearing announces: four
    // signals for the first call and none for the second, which finds nothing left to clear but
    // still returns true.
    QSignalSpy decimalsChanged(&manager, &ChannelManager::channelDecimalPlacesChanged);

    QVERIFY(manager.clearDecimalPlacesOverride(vardix::samplechannel::tyrePressureBase));
    QCOMPARE(spiedIds(decimalsChanged), tyrePressures());
    QCOMPARE(manager.decPlaces(vardix::samplechannel::tyrePressures[1]), 0);

    QVERIFY(manager.clearDecimalPlacesOverride(vardix::samplechannel::tyrePressureBase));
    QCOMPARE(decimalsChanged.count(), 4);
}

void TestChannelPreferences::lowpassOverrideAndItsClearing()
{
    ChannelManager &manager = m_catalogue->manager;
    const VardixId speed(vardix::samplechannel::driveSpeed); // 5 Hz of its own
    const VardixId tyre(vardix::samplechannel::tyrePressures[0]); // 1 Hz of its own
    QSignalSpy lowpassChanged(&manager, &ChannelManager::channelLowpassFilterChanged);

    QVERIFY(manager.setLowpassFilterOverride(speed.baseId(), 20));
    QVERIFY(manager.setLowpassFilterOverride(vardix::samplechannel::tyrePressureBase, 5));
    QCOMPARE(manager.lowpassFrequencyHz(speed), 20.0);
    // The time constant follows from the frequency as 1 / (2 x pi x f). With the override of 5 Hz
    // that is 1 / (10 x pi), about 0.032 s. The signal count of 5 is one for the speed and four
    // for the tyres.
    QCOMPARE(manager.lowpassTimeConstant(tyre), 1.0 / (10.0 * std::numbers::pi));
    QCOMPARE(lowpassChanged.count(), 5);

    manager.loadFixedChannelsFromDatabaseFile();
    QCOMPARE(manager.lowpassFrequencyHz(speed), 20.0);

    QVERIFY(manager.clearLowpassFilterOverride(speed.baseId()));
    QCOMPARE(manager.lowpassFrequencyHz(speed), 5.0);
    QCOMPARE(manager.lowpassTimeConstant(speed), 1.0 / (10.0 * std::numbers::pi));
    QCOMPARE(spiedIds(lowpassChanged).last(), speed.raw());

    // The speed's override is already gone, so clearing all may announce only the four tyres.
    // Without emptying the spy first, the earlier signals would hide a superfluous one for the
    // speed.
    lowpassChanged.clear();
    QVERIFY(manager.clearAllLowpassFilterOverrides());
    QCOMPARE(spiedIds(lowpassChanged), tyrePressures());
    QCOMPARE(manager.lowpassFrequencyHz(tyre), 1.0);
    QCOMPARE(manager.lowpassTimeConstant(tyre), 1.0 / (2.0 * std::numbers::pi));

    // An override of 0 Hz means "none", now and after a restart alike.
    QVERIFY(manager.setLowpassFilterOverride(speed.baseId(), 0));
    QCOMPARE(manager.lowpassFrequencyHz(speed), 5.0);
    manager.loadFixedChannelsFromDatabaseFile();
    QCOMPARE(manager.lowpassFrequencyHz(speed), 5.0);
}

void TestChannelPreferences::lowpassOverrideRefusesNonsense_data()
{
    // NaN compares false with everything, so a test such as hz < 0 lets it through, and infinity
    // passes that test as well. Both need a check for finite values. Zero is missing here because
    // it is accepted, with the meaning of no override.
    QTest::addColumn<double>("hz");
    QTest::newRow("negative") << -1.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

void TestChannelPreferences::lowpassOverrideRefusesNonsense()
{
    QFETCH(double, hz);
    ChannelManager &manager = m_catalogue->manager;
    const VardixId speed(vardix::samplechannel::driveSpeed);

    QVERIFY(!manager.setLowpassFilterOverride(speed.baseId(), hz));
    QCOMPARE(manager.lowpassFrequencyHz(speed), 5.0);
}

void TestChannelPreferences::exportFlagByWholeIdentifier()
{
    ChannelManager &manager = m_catalogue->manager;
    const VardixId::Raw frontLeft = vardix::samplechannel::tyrePressures[0];
    QSignalSpy exported(&manager, &ChannelManager::channelExportedChanged);
    QSignalSpy properties(&manager, &ChannelManager::channelPropertiesChanged);

    // Unlike the units and decimals, the export flag is announced on every successful call, even
    // when it was already set. Hence two signals of each kind for two equal calls. The flag
    // belongs to the whole identifier, so the tyre next to it stays unflagged.
    QVERIFY(manager.setExportEnabled(VardixId(frontLeft), true));
    QVERIFY(manager.setExportEnabled(VardixId(frontLeft), true));

    QVERIFY(manager.exportEnabled(frontLeft));
    QVERIFY(!manager.exportEnabled(vardix::samplechannel::tyrePressures[1]));
    QCOMPARE(spiedIds(exported), (QList<VardixId::Raw>{frontLeft, frontLeft}));
    QCOMPARE(properties.count(), 2);

    manager.loadFixedChannelsFromDatabaseFile();
    QVERIFY(manager.exportEnabled(frontLeft));
    QVERIFY(manager.setExportEnabled(VardixId(frontLeft), false));
    QVERIFY(!manager.exportEnabled(frontLeft));
}

void TestChannelPreferences::preferencesAsBytesRoundTrip()
{
    ChannelManager &manager = m_catalogue->manager;
    QVERIFY(manager.setUnitsOverride(vardix::samplechannel::tyrePressureBase, QStringLiteral("bar")));
    QVERIFY(manager.setExportEnabled(VardixId(vardix::samplechannel::driveSpeed), true));
    const QByteArray saved = manager.getPreferencesDatabaseAsBytes();
    QVERIFY(saved.startsWith("SQLite format 3"));
    // Both preferences are moved away from the saved state, so that finding "bar" and the export
    // flag afterwards can only be the work of the restored bytes.
    QVERIFY(manager.setUnitsOverride(vardix::samplechannel::tyrePressureBase, QStringLiteral("psi")));
    QVERIFY(manager.setExportEnabled(VardixId(vardix::samplechannel::driveSpeed), false));
    QSignalSpy ready(&manager, &ChannelManager::readyChanged);

    manager.setPreferencesDatabaseFromBytes(saved);

    // One signal for leaving the ready state while the database is exchanged and one for coming
    // back to it. Listeners may therefore see the manager not ready in the middle of a
    // replacement.
    QCOMPARE(ready.count(), 2);
    QVERIFY(manager.ready());
    QCOMPARE(manager.units(vardix::samplechannel::tyrePressures[2]), QStringLiteral("bar"));
    QVERIFY(manager.exportEnabled(vardix::samplechannel::driveSpeed));
}

void TestChannelPreferences::preferencesThroughAFile()
{
    ChannelManager &manager = m_catalogue->manager;
    QVERIFY(manager.setDecimalPlacesOverride(VardixId(vardix::samplechannel::batteryVoltage).baseId(), 3));
    const QUrl exported = QUrl::fromLocalFile(m_catalogue->fixture.folder() + QStringLiteral("/my prefs.db"));

    manager.writePreferencesToFile(exported);
    QCOMPARE(readRaw(exported.toLocalFile()), manager.getPreferencesDatabaseAsBytes());
    // Clears the override before reading the file back, otherwise the 3 places checked below would
    // be there whether or not the import worked. The space in the file name also takes the URL
    // conversion through a path that is not plain letters.
    QVERIFY(manager.clearDecimalPlacesOverride(VardixId(vardix::samplechannel::batteryVoltage).baseId()));
    manager.readPreferencesFromFile(exported);

    QCOMPARE(manager.decPlaces(vardix::samplechannel::batteryVoltage), 3);
    // A file that cannot be read changes nothing, and the user hears of it. A
    // pipe would block the reader and a device never end: both are refused.
    QSignalSpy ready(&manager, &ChannelManager::readyChanged);
    QSignalSpy userError(&manager, &ChannelManager::userErrorMessage);
    const QString folder = m_catalogue->fixture.folder();
    const QString refused[] = {folder + QStringLiteral("/none.db"),
                               vardix::testfiles::makeFifoInto(folder, QStringLiteral("pipe.db")),
                               QStringLiteral("/dev/zero")};
    for (const QString &path : refused) {
        // Emptied in each round so that the count of 1 belongs to this path alone. The message of
        // the last round stays in the spy, which is why the failed write further down is expected
        // as the second entry, at index 1.
        userError.clear();
        manager.readPreferencesFromFile(QUrl::fromLocalFile(path));
        QCOMPARE(ready.count(), 0);
        QCOMPARE(userError.count(), 1);
        QVERIFY(userError.at(0).at(0).toString().contains(path));
        QCOMPARE(manager.decPlaces(vardix::samplechannel::batteryVoltage), 3);
    }

    // So does a file that cannot be written.
    const QString unwritable = m_catalogue->fixture.folder() + QStringLiteral("/no folder/prefs.db");
    manager.writePreferencesToFile(QUrl::fromLocalFile(unwritable));
    QCOMPARE(userError.count(), 2);
    QVERIFY(userError.at(1).at(0).toString().contains(unwritable));
    QVERIFY(!QFile::exists(unwritable));
}

void TestChannelPreferences::emptyPreferencesStartAfresh()
{
    ChannelManager &manager = m_catalogue->manager;
    QVERIFY(manager.setUnitsOverride(vardix::samplechannel::tyrePressureBase, QStringLiteral("psi")));

    // Empty bytes are a valid request here and mean a new, empty set of preferences. The catalogue
    // has no such reading: there, empty bytes are refused with "it is empty".
    manager.loadPreferencesFromDatabaseData(QByteArray());

    QVERIFY(manager.ready());
    QCOMPARE(manager.units(vardix::samplechannel::tyrePressures[0]), QStringLiteral("kPa"));
    QVERIFY(manager.setExportEnabled(VardixId(vardix::samplechannel::driveSpeed), true)); // tables exist again
}

void TestChannelPreferences::nonDatabaseBytesAreRefused()
{
    ChannelManager &manager = m_catalogue->manager;
    QVERIFY(manager.setUnitsOverride(vardix::samplechannel::tyrePressureBase, QStringLiteral("psi")));
    const QByteArray before = readRaw(m_catalogue->fixture.preferencesPath());
    QSignalSpy userError(&manager, &ChannelManager::userErrorMessage);
    QSignalSpy ready(&manager, &ChannelManager::readyChanged);

    // Neither input starts with the SQLite header, so both must be turned down before a file is
    // replaced or the connection is closed. The zero count for readyChanged shows that the manager
    // never left its ready state, and the two messages name which of the two databases was meant.
    manager.setPreferencesDatabaseFromBytes(QByteArrayLiteral("{\"units\": \"psi\"}"));
    manager.loadFixedChannelsFromDatabaseData(QByteArray(1024, '\0'));

    QCOMPARE(userError.count(), 2);
    QCOMPARE(userError.at(0).at(0).toString(),
             QStringLiteral("The file is not a channel preferences database: it is not an SQLite database."));
    QCOMPARE(userError.at(1).at(0).toString(),
             QStringLiteral("The file is not a channel database: it is not an SQLite database."));
    QCOMPARE(ready.count(), 0);
    QCOMPARE(readRaw(m_catalogue->fixture.preferencesPath()), before);
    QCOMPARE(manager.units(vardix::samplechannel::tyrePressures[0]), QStringLiteral("psi"));
    // The earlier check could pass on values held in memory. Loading again shows that the stored
    // preferences still open and still hold "psi".
    manager.loadFixedChannelsFromDatabaseFile();
    QCOMPARE(manager.units(vardix::samplechannel::tyrePressures[0]), QStringLiteral("psi"));
}

void TestChannelPreferences::catalogueBytesThatDoNotReadAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("cause");
    // A real SQLite file whose channel table has been dropped. It passes any look at the header
    // and fails only when the channels are read, which is why its expected cause carries the
    // database's own error text. The bytes are copied into the row, so the fixture may go at the
    // end of this function.
    CatalogueFixture withoutChannels;
    QVERIFY(withoutChannels.execute(QStringLiteral("DROP TABLE base;")));
    QTest::newRow("nothing") << QByteArray() << "it is empty";
    QTest::newRow("not SQLite") << QByteArray(1024, '\0') << "it is not an SQLite database";
    QTest::newRow("SQLite without the channel table")
        << readRaw(withoutChannels.cataloguePath()) << "its channels cannot be read (no such table: base)";
}

void TestChannelPreferences::catalogueBytesThatDoNotReadAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, cause);
    ChannelManager &manager = m_catalogue->manager;
    const QByteArray before = readRaw(m_catalogue->fixture.cataloguePath());
    QSignalSpy userError(&manager, &ChannelManager::userErrorMessage);
    QSignalSpy ready(&manager, &ChannelManager::readyChanged);

    manager.loadFixedChannelsFromDatabaseData(bytes);

    QCOMPARE(userError.count(), 1);
    QCOMPARE(userError.at(0).at(0).toString(), QStringLiteral("The file is not a channel database: %1.").arg(cause));
    QCOMPARE(ready.count(), 0);
    QCOMPARE(readRaw(m_catalogue->fixture.cataloguePath()), before);
    QCOMPARE(manager.name(vardix::samplechannel::driveSpeed), QStringLiteral("Drive Speed"));
    QVERIFY(manager.setExportEnabled(VardixId(vardix::samplechannel::driveSpeed), true)); // still connected
    // The next start reads the old catalogue, and the check left nothing behind.
    manager.loadFixedChannelsFromDatabaseFile();
    QVERIFY(manager.ready());
    QCOMPARE(manager.name(vardix::samplechannel::driveSpeed), QStringLiteral("Drive Speed"));
    // The folder must hold exactly the two databases, so any temporary copy made for the check has
    // been removed. The list comes sorted by name, and '-' sorts before '.', which puts the
    // preferences first.
    QCOMPARE(QDir(m_catalogue->fixture.folder()).entryList(QDir::Files),
             (QStringList{QStringLiteral("channels-prefs.db"), QStringLiteral("channels.db")}));
}

void TestChannelPreferences::failedReplacementKeepsTheOldFile()
{
#ifdef Q_OS_UNIX
    ChannelManager &manager = m_catalogue->manager;
    QVERIFY(manager.setUnitsOverride(vardix::samplechannel::tyrePressureBase, QStringLiteral("psi")));
    const QByteArray before = readRaw(m_catalogue->fixture.preferencesPath());
    QSignalSpy userError(&manager, &ChannelManager::userErrorMessage);
    // The explicit length of 16 keeps the zero byte that ends the SQLite header; without it the
    // QByteArray would stop before that byte. The start looks like a database, and the total of 16
    // + 65536 bytes is far above the limit of 4096, so the write cannot complete.
    const QByteArray tooLarge = QByteArray("SQLite format 3\0", 16) + QByteArray(64 * 1024, '\0');

    {
        const FileSizeLimit limit(4096); // the disk "fills up" part way through the write
        manager.setPreferencesDatabaseFromBytes(tooLarge);
    }

    QCOMPARE(userError.count(), 1);
    QCOMPARE(readRaw(m_catalogue->fixture.preferencesPath()), before);
    QVERIFY(manager.ready());
    QCOMPARE(manager.units(vardix::samplechannel::tyrePressures[0]), QStringLiteral("psi"));
#else
    QSKIP("needs a file size limit to make a write fail");
#endif
}

void TestChannelPreferences::catalogueReplacedFromBytes()
{
    CatalogueFixture other;
    QVERIFY(other.execute(QStringLiteral("UPDATE base SET name = 'Road Speed' WHERE variable_name = 'DriveSpeed';")));
    ChannelManager &manager = m_catalogue->manager;
    QVERIFY(manager.setUnitsOverride(VardixId(vardix::samplechannel::driveSpeed).baseId(), QStringLiteral("mph")));

    const QByteArray replacement = readRaw(other.cataloguePath());
    // Makes sure that the two catalogues differ in the first place. With equal bytes, the
    // comparison at the end would hold even if nothing had been replaced.
    QVERIFY(manager.getChannelsDatabaseAsBytes() != replacement);

    manager.loadFixedChannelsFromDatabaseData(replacement);

    QVERIFY(manager.ready());
    QCOMPARE(manager.name(vardix::samplechannel::driveSpeed), QStringLiteral("Road Speed"));
    QCOMPARE(manager.units(vardix::samplechannel::driveSpeed), QStringLiteral("mph")); // preferences stay
    QCOMPARE(manager.getChannelsDatabaseAsBytes(), replacement);
}

void TestChannelPreferences::replacementRefusalNamesAMissingFolder()
{
    ChannelManager &manager = m_catalogue->manager;
    // Both byte arrays are fetched before the paths are changed, because the getters read the
    // files at the current paths and would return nothing from a missing folder.
    const QByteArray catalogue = manager.getChannelsDatabaseAsBytes();
    const QByteArray preferences = manager.getPreferencesDatabaseAsBytes();
    const QString missing = QDir::toNativeSeparators(m_catalogue->fixture.folder() + QStringLiteral("/device"));
    manager.setChannelsDatabaseFilePath(missing + QStringLiteral("/channels.db"));
    manager.setPreferencesDatabaseFilePath(missing + QStringLiteral("/channels-prefs.db"));
    QSignalSpy userError(&manager, &ChannelManager::userErrorMessage);

    manager.loadFixedChannelsFromDatabaseData(catalogue);
    manager.setPreferencesDatabaseFromBytes(preferences);

    QCOMPARE(userError.count(), 2);
    QCOMPARE(userError.at(0).at(0).toString(),
             QStringLiteral("Unable to check the channel database: the folder %1 does not exist.").arg(missing));
    QCOMPARE(userError.at(1).at(0).toString(),
             QStringLiteral("Unable to check the channel preferences: the folder %1 does not exist.").arg(missing));
    // The refusal leaves the loaded catalogue in use although the paths now point elsewhere. The
    // folder must not be created on the way either, since the message has just said that it does
    // not exist.
    QVERIFY(manager.ready());
    QVERIFY(!QFileInfo::exists(missing));
}

void TestChannelPreferences::sqlConsole()
{
    ChannelManager &manager = m_catalogue->manager;
    QSignalSpy errorChanged(&manager, &ChannelManager::sqlErrorChanged);

    manager.sqlQuery(QStringLiteral("SELECT symbol FROM units WHERE id IN (3, 4) ORDER BY id"));
    QCOMPARE(manager.sqlError(), QStringLiteral("OK"));
    QCOMPARE(manager.queryResult()->rowCount(), 2);
    QCOMPARE(manager.queryResult()->data(manager.queryResult()->index(1, 0)).toString(), QStringLiteral("°F"));

    manager.sqlQuery(QStringLiteral("SELECT count(*) FROM prefs.units_override"));
    // The signal follows a change of the text and not each query. The first query sets "OK", the
    // second leaves it so, and the failing one below brings the count to 2. That failure also
    // empties the rows of the result before it.
    QCOMPARE(errorChanged.count(), 1); // still "OK"

    manager.sqlQuery(QStringLiteral("SELEC nothing"));
    QVERIFY(manager.sqlError() != QStringLiteral("OK"));
    QVERIFY(!manager.sqlError().isEmpty());
    QCOMPARE(manager.queryResult()->rowCount(), 0);
    QCOMPARE(errorChanged.count(), 2);

    manager.sqlQuery(QString());
    QVERIFY(manager.sqlError() != QStringLiteral("OK"));

    // Every row is fetched, beyond the model's first batch.
    manager.sqlQuery(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                                    "SELECT i FROM n"));
    QCOMPARE(manager.sqlError(), QStringLiteral("OK"));
    QCOMPARE(manager.queryResult()->rowCount(), 1000);

    // A statement that fails part-way is no success, however many rows came first.
    manager.sqlQuery(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                                    "SELECT CASE WHEN i < 500 THEN i ELSE abs(-9223372036854775807 - 1) END FROM n"));
    QVERIFY2(manager.sqlError().contains(QStringLiteral("integer overflow")), qPrintable(manager.sqlError()));
}

void TestChannelPreferences::sqlConsoleWithoutACatalogue()
{
    m_catalogue.reset();
    // Declared before the manager, so it is destroyed after it and the files outlast the object
    // that uses them. The manager then passes through three states: never loaded, loaded, and a
    // load that failed. The last must give the same message as the first and not answer from the
    // earlier connection.
    CatalogueFixture fixture;
    ChannelManager manager(QString(), QStringLiteral("en"));
    const QString notLoaded = QStringLiteral("The channel catalogue is not loaded.");

    manager.sqlQuery(QStringLiteral("SELECT 1"));
    QCOMPARE(manager.sqlError(), notLoaded);

    manager.setChannelsDatabaseFilePath(fixture.cataloguePath());
    manager.setPreferencesDatabaseFilePath(fixture.preferencesPath());
    manager.loadFixedChannelsFromDatabaseFile();
    manager.sqlQuery(QStringLiteral("SELECT 1"));
    QCOMPARE(manager.sqlError(), QStringLiteral("OK"));

    manager.setChannelsDatabaseFilePath(fixture.folder() + QStringLiteral("/none.db"));
    manager.loadFixedChannelsFromDatabaseFile();
    manager.sqlQuery(QStringLiteral("SELECT 1"));
    QCOMPARE(manager.sqlError(), notLoaded);
    QCOMPARE(manager.queryResult()->rowCount(), 0);
}

void TestChannelPreferences::sqlConsoleKeepsNoTransactionOpen()
{
    ChannelManager &manager = m_catalogue->manager;
    const QString rolledBack = QStringLiteral("The statement left a transaction open; it was rolled back.");
    const VardixId speed(vardix::samplechannel::driveSpeed);

    // A transaction left open would swallow the writes that follow: setExportEnabled() would
    // report success, yet its row would be lost when the connection closes. In SQLite a SAVEPOINT
    // outside a transaction opens one too, so it is tried as well. The plain INSERT commits by
    // itself and must not be reported as rolled back.
    manager.sqlQuery(QStringLiteral("BEGIN"));
    QCOMPARE(manager.sqlError(), rolledBack);
    QVERIFY(manager.setExportEnabled(speed, true));
    manager.sqlQuery(QStringLiteral("SAVEPOINT edit"));
    QCOMPARE(manager.sqlError(), rolledBack);
    QVERIFY(manager.setDecimalPlacesOverride(VardixId(vardix::samplechannel::batteryVoltage).baseId(), 4));
    manager.sqlQuery(QStringLiteral("INSERT INTO prefs.export_enabled VALUES (%1)").arg(vardix::samplechannel::gpsLatitude));
    QCOMPARE(manager.sqlError(), QStringLiteral("OK"));

    // What was reported as stored is still there after the next load.
    manager.loadFixedChannelsFromDatabaseFile();
    QVERIFY(manager.exportEnabled(speed.raw()));
    QVERIFY(manager.exportEnabled(vardix::samplechannel::gpsLatitude));
    QCOMPARE(manager.decPlaces(vardix::samplechannel::batteryVoltage), 4);
}

void TestChannelPreferences::reloadEmptiesTheSqlConsole_data()
{
    QTest::addColumn<Reload>("reload");
    // The lambda is wrapped in Reload explicitly because the row accepts only the exact type of
    // its column. A bare lambda has a type of its own and would not match.
    QTest::newRow("catalogue reloaded") << Reload(
        [](ChannelManager &manager) { manager.loadFixedChannelsFromDatabaseFile(); });
    QTest::newRow("language changed") << Reload(
        [](ChannelManager &manager) { manager.setLanguage(QStringLiteral("de_DE")); });
    QTest::newRow("preferences replaced") << Reload(
        [](ChannelManager &manager) { manager.setPreferencesDatabaseFromBytes(QByteArray()); });
}

void TestChannelPreferences::reloadEmptiesTheSqlConsole()
{
    QFETCH(Reload, reload);
    ChannelManager &manager = m_catalogue->manager;
    manager.sqlQuery(QStringLiteral("SELECT symbol FROM units"));
    // The result must hold rows before the reload, otherwise finding it empty afterwards would
    // show nothing.
    QVERIFY(manager.queryResult()->rowCount() > 0);

    reload(manager);

    QVERIFY(manager.ready());
    // Rows of the closed connection would show as empty cells.
    QCOMPARE(manager.queryResult()->rowCount(), 0);
    // The columns must go as well as the rows, so the model is fully reset and not just left with
    // the header of the old query.
    QCOMPARE(manager.queryResult()->columnCount(), 0);
}

void TestChannelPreferences::nothingStoredBeforeALoad()
{
    m_catalogue.reset();
    CatalogueFixture fixture;
    ChannelManager manager(QString(), QStringLiteral("en"));
    // Setting the paths opens nothing by itself. Until a load has run, every setter has to return
    // false, and none may create the preferences file as a side effect, which the check for its
    // existence confirms.
    manager.setChannelsDatabaseFilePath(fixture.cataloguePath());
    manager.setPreferencesDatabaseFilePath(fixture.preferencesPath());

    QVERIFY(!manager.setUnitsOverride(vardix::samplechannel::tyrePressureBase, QStringLiteral("psi")));
    QVERIFY(!manager.setDecimalPlacesOverride(vardix::samplechannel::tyrePressureBase, 2));
    QVERIFY(!manager.setLowpassFilterOverride(vardix::samplechannel::tyrePressureBase, 2));
    QVERIFY(!manager.clearAllLowpassFilterOverrides());
    QVERIFY(!manager.setExportEnabled(VardixId(vardix::samplechannel::driveSpeed), true));
    QVERIFY(!QFile::exists(fixture.preferencesPath()));
    QVERIFY(manager.getPreferencesDatabaseAsBytes().isEmpty());
    // The catalogue file of the fixture does exist, so an empty result can be shown only after
    // pointing the manager at a file that does not.
    manager.setChannelsDatabaseFilePath(fixture.folder() + QStringLiteral("/none.db"));
    QVERIFY(manager.getChannelsDatabaseAsBytes().isEmpty());
}

// Starts the tests with a QCoreApplication, so they run without a display. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestChannelPreferences)
#include "tst_channelpreferences.moc"
