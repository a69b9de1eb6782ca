/*
 * Loads the channel catalogue under good, damaged and translated conditions and checks what the
 * manager then holds and announces. The usual path is to set the catalogue and preferences paths,
 * attach signal spies, call the load and compare the ready state, signal counts, records and
 * models. LoadedCatalogue performs a first load itself, so tests built on it examine a second load
 * or a change of language. The recurring rule is that a failed load reports itself once and leaves
 * in place whatever was loaded before.
 */
#include "loadedcatalogue.h"
#include "service/catalogue/channellistmodel.h"
#include "service/catalogue/enumlistmodel.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringListModel>
#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <optional>

using List = ChannelManager::ChannelList;

namespace {

// Every column the loader reads, so a test view can stand in for the table.
const QString baseColumns = QStringLiteral(
    "b.base_id, b.qualified_id, %1 AS name, b.abbreviation, b.units, b.units_id, b.dec_places, "
    "b.interpolate, b.lowpass_frequency_hz, b.is_event, b.is_string, b.is_runtime, b.display_min, "
    "b.display_max, b.warning_min, b.warning_max, b.category, b.quantity, b.variable_name, "
    "b.enumeration_text, b.access_level, b.never_stale");

// A catalogue translated into German for one channel and English otherwise.
QString translatedCatalogue()
{
    // The cross join yields one row per channel and language, and coalesce falls back to the
    // English name where no translation exists. The column list has its own %1 filled in before it
    // is inserted for %2, so the two sets of markers do not mix.
    return QStringLiteral(
               "CREATE TABLE languages (code TEXT);"
               "INSERT INTO languages VALUES ('en'), ('de');"
               "CREATE TABLE translated_names (qualified_id INTEGER, language_code TEXT, name TEXT);"
               "INSERT INTO translated_names VALUES (%1, 'de', 'Fahrgeschwindigkeit');"
               "CREATE VIEW base_tr AS SELECT %2, l.code AS language_code FROM base b CROSS JOIN "
               "languages l LEFT JOIN translated_names t ON t.qualified_id = b.qualified_id AND "
               "t.language_code = l.code;")
        .arg(vardix::samplechannel::driveSpeed)
        .arg(baseColumns.arg(QStringLiteral("coalesce(t.name, b.name)")));
}

// Loaded lists are expected to hold one more, 125, because the placeholder with identifier 0 comes
// before the rows of the table.
int sampleChannelCount()
{
    return 124; // rows of "base" in the sample catalogue
}

// Translations that give the placeholder's name and nothing else, installed while it lives.
class PlaceholderTranslations : public QTranslator
{
public:
    // An application object must exist, and the name is stored before the translator is installed,
    // since lookups may come from then on.
    explicit PlaceholderTranslations(QString name)
        : m_name(std::move(name))
    {
        QCoreApplication::installTranslator(this);
    }
    // Removal happens here, while the name and the overridden translate() still exist, so no
    // lookup can reach a half-destroyed translator.
    ~PlaceholderTranslations() override { QCoreApplication::removeTranslator(this); }

    // A translator that has loaded no file counts as empty by default, and Qt then does not
    // announce a language change when it is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that there is no translation here, so it goes on to other
        // translators and finally to the source text. Both context and text must match exactly.
        const bool placeholder = qstrcmp(context, "ChannelManager") == 0 && qstrcmp(sourceText, "NO CHANNEL") == 0;
        return placeholder ? m_name : QString();
    }

private:
    QString m_name;
};

} // namespace

// There is no shared init() here: each test builds its own fixture or loaded catalogue, because
// the state before the load is what differs between them.
class TestChannelManagerLoad : public QObject
{
    Q_OBJECT

private slots:
    void languageFromLocale_data();
    void languageFromLocale();
    void loadsTheCatalogue();
    void failedSetupIsReported_data();
    void failedSetupIsReported();
    void preferencePathWithQuoteLoads();
    void failedReloadKeepsPreviousChannels();
    void failedChannelQueryIsAFailedLoad_data();
    void failedChannelQueryIsAFailedLoad();
    void optionalColumnsDefault();
    void rowsWithoutOrWithARepeatedIdentifier();
    void enumerationsOfTheCatalogue();
    void missingEnumerationTableKeepsTheListShown();
    void unusableUnitsOverrideIsIgnoredAtLoad_data();
    void unusableUnitsOverrideIsIgnoredAtLoad();
    void translatedCatalogueFollowsTheLanguage();
    void sameLanguageDoesNotReload();
    void placeholderIsNamedInTheLanguageOfTheTranslations();
};

void TestChannelManagerLoad::languageFromLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("zh_CN") << "zh_CN" << "zh";
    QTest::newRow("de_DE") << "de_DE" << "de";
    QTest::newRow("fr") << "fr" << "fr";
    QTest::newRow("ja_JP") << "ja_JP" << "ja";
    // Without a match the answer is English, so the result is always a usable language code.
    QTest::newRow("sv_SE has none") << "sv_SE" << "en";
    QTest::newRow("pt_BR has none") << "pt_BR" << "en";
    // "de_en" contains two supported codes and English is preferred, even though the German one
    // comes first.
    QTest::newRow("en wins wherever it is") << "de_en" << "en";
    QTest::newRow("case-sensitive") << "DE" << "en";
    QTest::newRow("empty") << "" << "en";
}

void TestChannelManagerLoad::languageFromLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(ChannelManager::supportedLanguage(locale), language);
    // The constructor must reduce the locale in the same way as the static function, so both are
    // held to the same expectation.
    QCOMPARE(ChannelManager(QString(), locale).language(), language);
}

void TestChannelManagerLoad::loadsTheCatalogue()
{
    CatalogueFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
    ChannelManager manager(QString(), QStringLiteral("en"));
    manager.setChannelsDatabaseFilePath(fixture.cataloguePath());
    manager.setPreferencesDatabaseFilePath(fixture.preferencesPath());
    // The spies come after the paths and before the load, so the counts below belong to the load
    // alone.
    QSignalSpy ready(&manager, &ChannelManager::readyChanged);
    QSignalSpy properties(&manager, &ChannelManager::channelPropertiesChanged);
    QSignalSpy aboutToReset(manager.fixedChannelsAndEvents(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(manager.fixedChannelsAndEvents(), &QAbstractItemModel::modelReset);
    QSignalSpy userReset(manager.userChannelsAndEvents(), &QAbstractItemModel::modelReset);
    QSignalSpy userError(&manager, &ChannelManager::userErrorMessage);
    QVERIFY(!manager.ready());

    manager.loadFixedChannelsFromDatabaseFile();

    QVERIFY(manager.ready());
    // The ready signal carries the new state. A single emission with true means that a first load
    // does not also announce a false state.
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toBool(), true);
    QCOMPARE(properties.count(), 1);
    // Resetting the model once, not row by row, lets a view rebuild a single time. The user model
    // must stay untouched, as its channels do not come from the catalogue.
    QCOMPARE(aboutToReset.count(), 1);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(userReset.count(), 0);
    QCOMPARE(manager.fixedChannelsAndEvents()->rowCount(), sampleChannelCount() + 1);
    QCOMPARE(userError.count(), 0);

    const QList<ChannelRecord> &fixed = manager.records(List::Fixed);
    QCOMPARE(fixed.size(), sampleChannelCount() + 1);
    // Identifier 0 is reserved for the placeholder, which is always first, so row 0 of the list
    // can stand for no selection.
    QCOMPARE(fixed.at(0).id.raw(), 0u);
    QCOMPARE(fixed.at(0).name, QStringLiteral("NO CHANNEL"));
    QCOMPARE(fixed.at(0).abbreviation, QStringLiteral("NO CHANNEL"));
    QCOMPARE(manager.name(0), QStringLiteral("NO CHANNEL"));
    QCOMPARE(fixed.at(1).id.raw(), 0x01000001u); // catalogue order follows
    QVERIFY(manager.records(List::User).isEmpty());

    QCOMPARE(manager.allUnits()->rowCount(), 28);
    QVERIFY(manager.allUnits()->stringList().contains(QStringLiteral("°F")));
    QVERIFY(QFile::exists(fixture.preferencesPath()));
}

void TestChannelManagerLoad::failedSetupIsReported_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("preferences");
    QTest::addColumn<QByteArray>("preferenceBytes");
    // In each row exactly one of the two paths is unusable, so the failure can be put down to that
    // database.
    QTest::newRow("catalogue missing") << "absent.db" << "channels-prefs.db" << QByteArray();
    QTest::newRow("preference folder missing")
        << "channels.db" << "missing/channels-prefs.db" << QByteArray();
    // Damaged preferences are set aside and start afresh (see the hostile database tests);
    // a folder in their place is no file to set aside.
    QTest::newRow("preferences a folder") << "channels.db" << "." << QByteArray();
}

void TestChannelManagerLoad::failedSetupIsReported()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, preferences);
    QFETCH(QByteArray, preferenceBytes);
    CatalogueFixture fixture;
    const QDir folder(fixture.folder());
    if (!preferenceBytes.isEmpty()) {
        QFile file(folder.filePath(preferences));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(preferenceBytes);
    }
    ChannelManager manager(QString(), QStringLiteral("en"));
    manager.setChannelsDatabaseFilePath(folder.filePath(catalogue));
    manager.setPreferencesDatabaseFilePath(folder.filePath(preferences));
    QSignalSpy ready(&manager, &ChannelManager::readyChanged);
    QSignalSpy userError(&manager, &ChannelManager::userErrorMessage);

    manager.loadFixedChannelsFromDatabaseFile();

    QVERIFY(!manager.ready());
    // The manager was not ready before and is not ready now, so there is no change to announce;
    // the failure shows only in the single user message.
    QCOMPARE(ready.count(), 0);
    QCOMPARE(userError.count(), 1);
    QCOMPARE(userError.at(0).at(0).toString(),
             QStringLiteral("Unable to load channels. Please try writing to a device, reading back "
                            "and then saving."));
    // Not even the placeholder is added when a first load fails.
    QVERIFY(manager.records(List::Fixed).isEmpty());
    // The driver would have made an empty catalogue at a missing path.
    QVERIFY(QFile::exists(folder.filePath(catalogue)) == (catalogue == QStringLiteral("channels.db")));
    // With no preferences to write to, the setter must refuse instead of claiming success.
    QVERIFY(!manager.setExportEnabled(VardixId(vardix::samplechannel::driveSpeed), true));
}

void TestChannelManagerLoad::preferencePathWithQuoteLoads()
{
    CatalogueFixture fixture;
    // A single quote ends a string literal in SQL, so a path put into a statement unescaped would
    // break it.
    const QString preferences = QDir(fixture.folder()).filePath(QStringLiteral("driver's prefs.db"));
    ChannelManager manager(QString(), QStringLiteral("en"));
    manager.setChannelsDatabaseFilePath(fixture.cataloguePath());
    manager.setPreferencesDatabaseFilePath(preferences);

    manager.loadFixedChannelsFromDatabaseFile();

    QVERIFY(manager.ready());
    QVERIFY(QFile::exists(preferences));
    // A successful write shows that the preferences are really usable under this path, not merely
    // created.
    QVERIFY(manager.setExportEnabled(VardixId(vardix::samplechannel::driveSpeed), true));
}

void TestChannelManagerLoad::failedReloadKeepsPreviousChannels()
{
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.manager.ready());
    QSignalSpy ready(&catalogue.manager, &ChannelManager::readyChanged);
    QSignalSpy userError(&catalogue.manager, &ChannelManager::userErrorMessage);

    // Only the path changes here; the channels loaded earlier stay in use until the next load.
    catalogue.manager.setChannelsDatabaseFilePath(catalogue.fixture.folder() + QStringLiteral("/gone.db"));
    catalogue.manager.loadFixedChannelsFromDatabaseFile();

    QCOMPARE(ready.count(), 1);
    // The manager was ready before, so this time the change to false is announced, unlike in a
    // failed first load.
    QCOMPARE(ready.at(0).at(0).toBool(), false);
    QCOMPARE(userError.count(), 1);
    // The old channels remain available for lookups although ready() is false, so callers must not
    // read ready() as a sign that the list is empty.
    QCOMPARE(catalogue.fixed().size(), sampleChannelCount() + 1);
    QCOMPARE(catalogue.manager.name(vardix::samplechannel::driveSpeed), QStringLiteral("Drive Speed"));
}

void TestChannelManagerLoad::failedChannelQueryIsAFailedLoad_data()
{
    QTest::addColumn<QString>("breakage");
    // This column is required, in contrast to access_level and never_stale, whose absence is
    // tolerated with default values.
    QTest::newRow("column missing") << "ALTER TABLE base DROP COLUMN quantity;";
    QTest::newRow("no channel table") << "DROP TABLE base;";
}

void TestChannelManagerLoad::failedChannelQueryIsAFailedLoad()
{
    QFETCH(QString, breakage);
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.manager.ready());
    QSignalSpy ready(&catalogue.manager, &ChannelManager::readyChanged);
    QSignalSpy userError(&catalogue.manager, &ChannelManager::userErrorMessage);
    QSignalSpy reset(catalogue.manager.fixedChannelsAndEvents(), &QAbstractItemModel::modelReset);
    // The damage is done after the first load, so there is a good state that the failing load
    // could wrongly replace.
    QVERIFY(catalogue.fixture.execute(breakage));

    catalogue.manager.loadFixedChannelsFromDatabaseFile();

    QVERIFY(!catalogue.manager.ready());
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toBool(), false);
    QCOMPARE(userError.count(), 1);
    QCOMPARE(userError.at(0).at(0).toString(),
             QStringLiteral("Unable to load channels. Please try writing to a device, reading back "
                            "and then saving."));
    // The query has to fail before the model is touched; a reset followed by the old rows would
    // still disturb every view.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(catalogue.fixed().size(), sampleChannelCount() + 1);
    QCOMPARE(catalogue.manager.name(vardix::samplechannel::driveSpeed), QStringLiteral("Drive Speed"));
    // The units are checked as well as the names, since each lookup must keep its data from the
    // earlier load.
    QCOMPARE(catalogue.manager.units(vardix::samplechannel::coolantTemperature), QStringLiteral("°C"));
}

void TestChannelManagerLoad::optionalColumnsDefault()
{
    // The columns are removed before the first load, so no values from an earlier read can be
    // mistaken for the defaults.
    LoadedCatalogue catalogue(QStringLiteral(
        "ALTER TABLE base DROP COLUMN access_level; ALTER TABLE base DROP COLUMN never_stale;"));
    QVERIFY2(catalogue.prepared, qPrintable(catalogue.fixture.errorString()));

    QCOMPARE(catalogue.fixed().size(), sampleChannelCount() + 1);
    for (const ChannelRecord &record : catalogue.fixed()) {
        QCOMPARE(record.accessLevel, 0);
        QCOMPARE(record.neverStale, false);
    }
    // In the untouched sample this channel is Internal and the logging status is never stale, so
    // these answers can only come from the defaults.
    QCOMPARE(catalogue.manager.accessLevel(vardix::samplechannel::coprocessorStatus), AccessLevel::All);
    QVERIFY(!catalogue.manager.neverStale(VardixId(vardix::samplechannel::loggingStatus)));
}

void TestChannelManagerLoad::rowsWithoutOrWithARepeatedIdentifier()
{
    // A copy of the channel table without the sample's constraints takes rows
    // that a catalogue of another origin may hold.
    LoadedCatalogue catalogue(
        QStringLiteral("CREATE TABLE loose AS SELECT * FROM base; DROP TABLE base; ALTER TABLE loose RENAME TO base;"
                       "INSERT INTO base (base_id, qualified_id, name, units, units_id, dec_places) VALUES "
                       "(0, 0, 'No Identifier', '', 0, 0), (%1, %2, 'Road Speed', 'km/h', 1, 1);")
            .arg(VardixId(vardix::samplechannel::driveSpeed).baseId())
            .arg(vardix::samplechannel::driveSpeed));
    // The two arguments above keep the base and the qualified identifier of the added row
    // consistent with the drive speed channel it repeats.
    QVERIFY2(catalogue.prepared, qPrintable(catalogue.fixture.errorString()));
    QVERIFY(catalogue.manager.ready());

    // Both rows of the repeated identifier are listed; lookups answer with the later.
    QCOMPARE(catalogue.fixed().size(), sampleChannelCount() + 2);
    // The expected size of 126 is 124 original rows, the repeated one and the placeholder. The row
    // with identifier 0 is missing from the sum because the loader drops it.
    QCOMPARE(catalogue.fixed().last().name, QStringLiteral("Road Speed"));
    QCOMPARE(catalogue.manager.name(vardix::samplechannel::driveSpeed), QStringLiteral("Road Speed"));
    // Had the dropped row been kept, it would have replaced the placeholder's name, as the later
    // of two equal identifiers wins.
    QCOMPARE(catalogue.manager.name(0), QStringLiteral("NO CHANNEL"));
    for (const ChannelRecord &record : catalogue.fixed())
        QVERIFY(record.name != QStringLiteral("No Identifier"));
}

void TestChannelManagerLoad::enumerationsOfTheCatalogue()
{
    // The expectation must be set before the catalogue is built, since the message is logged
    // during its load. The test also fails if the message does not appear with exactly this count.
    QTest::ignoreMessage(QtInfoMsg, "Fixed enums model updated with 9 items");
    LoadedCatalogue catalogue;
    const EnumerationTable &fixed = catalogue.manager.enumerations(List::Fixed);

    QCOMPARE(fixed.size(), 9); // "Reserved" has no values
    QVERIFY(!fixed.names.contains(61));
    QCOMPARE(catalogue.manager.enumName(11), QStringLiteral("LoggingStatus"));
    QCOMPARE(catalogue.manager.enumName(60), QStringLiteral("Enum 60"));
    QCOMPARE(fixed.valueName(11, 2), QStringLiteral("Logging"));
    QCOMPARE(fixed.shortNames.value(52).value(3), QStringLiteral("Err"));
    // An enumeration without any short names gets no entry at all, so callers have to expect a
    // missing key and not an empty map.
    QVERIFY(!fixed.shortNames.contains(11));
}

void TestChannelManagerLoad::missingEnumerationTableKeepsTheListShown()
{
    LoadedCatalogue catalogue;
    // Taken before the table is dropped, to compare with the rows that the model shows after the
    // second load.
    const int shownEnumerations = catalogue.manager.fixedEnums()->rowCount();
    QSignalSpy enumerationsReset(catalogue.manager.fixedEnums(), &QAbstractItemModel::modelReset);
    QVERIFY(catalogue.fixture.execute(QStringLiteral("DROP TABLE enums;")));

    catalogue.manager.loadFixedChannelsFromDatabaseFile();

    // A missing enumeration table does not fail the load, whereas a missing channel table does.
    QVERIFY(catalogue.manager.ready());
    // Lookups see an empty table while the model goes on showing its old rows, so the two may
    // differ after such a load.
    QCOMPARE(catalogue.manager.enumerations(List::Fixed).size(), 0);
    QCOMPARE(catalogue.manager.enumName(11), QStringLiteral("Unknown Enum: 11"));
    // Lists keep what they showed; only a complete read replaces them.
    QCOMPARE(enumerationsReset.count(), 0);
    QCOMPARE(catalogue.manager.fixedEnums()->rowCount(), shownEnumerations);
    // A channel's own enumeration text does not need the table.
    QCOMPARE(catalogue.manager.displayValue(vardix::samplechannel::loggingStatus, 1), QStringLiteral("Armed"));
}

void TestChannelManagerLoad::unusableUnitsOverrideIsIgnoredAtLoad_data()
{
    QTest::addColumn<VardixId::Raw>("id");
    QTest::addColumn<QString>("overrideUnits");
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("decimals");
    // No conversion leads from km/h to °C, so both the units and the decimals must stay those of
    // the catalogue.
    QTest::newRow("no conversion") << vardix::samplechannel::driveSpeed << "°C" << "km/h" << 1;
    QTest::newRow("own units") << vardix::samplechannel::driveSpeed << "km/h" << "km/h" << 1;
    QTest::newRow("converted, decimals adjusted") << vardix::samplechannel::oilPressure << "bar" << "bar" << 2;
    // Changing to a much smaller unit takes decimals away, and the result must stop at 0 instead
    // of going below it.
    QTest::newRow("negative decimals clamp") << vardix::samplechannel::manifoldPressure << "Pa" << "Pa" << 0;
}

void TestChannelManagerLoad::unusableUnitsOverrideIsIgnoredAtLoad()
{
    QFETCH(VardixId::Raw, id);
    QFETCH(QString, overrideUnits);
    QFETCH(QString, units);
    QFETCH(int, decimals);
    LoadedCatalogue catalogue;
    // Written behind the service's back, as an older program or an import would leave it.
    catalogue.manager.sqlQuery(
        QStringLiteral("INSERT INTO prefs.units_override VALUES (%1, (SELECT id FROM units WHERE symbol = '%2'))")
            .arg(VardixId(id).baseId())
            .arg(overrideUnits));
    // Checks that the row was really inserted; otherwise the cases expecting unchanged units would
    // pass without testing anything.
    QCOMPARE(catalogue.manager.sqlError(), QStringLiteral("OK"));

    // The first load ran before the row existed, so a second one is needed to read it.
    catalogue.manager.loadFixedChannelsFromDatabaseFile();

    QCOMPARE(catalogue.manager.units(id), units);
    QCOMPARE(catalogue.manager.decPlaces(id), decimals);
}

void TestChannelManagerLoad::translatedCatalogueFollowsTheLanguage()
{
    // The locale de_DE is reduced to de, the code stored in the languages table, before rows are
    // chosen. With 124 channels and two languages the view has 248 rows, of which only the German
    // ones may be listed.
    LoadedCatalogue catalogue(translatedCatalogue(), QStringLiteral("de_DE"));
    QVERIFY2(catalogue.prepared, qPrintable(catalogue.fixture.errorString()));
    QCOMPARE(catalogue.fixed().size(), sampleChannelCount() + 1);
    QCOMPARE(catalogue.manager.name(vardix::samplechannel::driveSpeed), QStringLiteral("Fahrgeschwindigkeit"));
    QSignalSpy ready(&catalogue.manager, &ChannelManager::readyChanged);

    catalogue.manager.setLanguage(QStringLiteral("en_GB"));

    // A reload announces itself twice, as not ready and then as ready again.
    QCOMPARE(ready.count(), 2);
    QCOMPARE(catalogue.manager.name(vardix::samplechannel::driveSpeed), QStringLiteral("Drive Speed"));
    // The other columns must survive the change as well; they pass through the view next to the
    // translated name.
    QCOMPARE(catalogue.manager.accessLevel(vardix::samplechannel::knockLevel), AccessLevel::Developer);

    // A language the catalogue has no rows for gives no channels at all.
    catalogue.manager.setLanguage(QStringLiteral("ja_JP"));
    // The one record left is the placeholder, which does not come from the database.
    QCOMPARE(catalogue.fixed().size(), 1);
}

void TestChannelManagerLoad::sameLanguageDoesNotReload()
{
    LoadedCatalogue catalogue;
    QSignalSpy ready(&catalogue.manager, &ChannelManager::readyChanged);

    // en_US is reduced to en, which is already in use, so comparing the whole locale strings would
    // cause a needless reload.
    catalogue.manager.setLanguage(QStringLiteral("en_US"));
    QCOMPARE(ready.count(), 0);

    // A change to another supported language does reload, and the manager ends up ready again.
    catalogue.manager.setLanguage(QStringLiteral("fr_FR"));
    QCOMPARE(ready.count(), 2);
    QCOMPARE(catalogue.manager.language(), QStringLiteral("fr"));
    QVERIFY(catalogue.manager.ready());
}

void TestChannelManagerLoad::placeholderIsNamedInTheLanguageOfTheTranslations()
{
    // Installed before the catalogue is built, so the first load already picks up the name.
    // Declared first, it also outlives the manager. The type cannot be moved, so it is built in
    // place, and emplace() below removes the old translator before installing the new one.
    std::optional<PlaceholderTranslations> translations(std::in_place, QStringLiteral("KEIN KANAL"));
    LoadedCatalogue catalogue;
    QCOMPARE(catalogue.manager.name(0), QStringLiteral("KEIN KANAL"));
    QCOMPARE(catalogue.fixed().at(0).abbreviation, QStringLiteral("KEIN KANAL"));
    QSignalSpy ready(&catalogue.manager, &ChannelManager::readyChanged);
    QSignalSpy properties(&catalogue.manager, &ChannelManagerCommon::channelPropertiesChanged);
    QSignalSpy rowChanged(catalogue.manager.fixedChannelsAndEvents(), &QAbstractItemModel::dataChanged);

    // A language whose channel names the catalogue does not have keeps the channels
    // loaded; only the placeholder takes the name of the translations now loaded.
    translations.emplace(QStringLiteral("채널 없음"));
    // Replacing the translator alone is not what the test relies on; this call makes the manager
    // look up the placeholder's name again.
    catalogue.manager.setLanguage(QStringLiteral("ko_KR"));

    QCOMPARE(ready.count(), 0);
    QCOMPARE(catalogue.manager.name(0), QStringLiteral("채널 없음"));
    const QModelIndex placeholderRow = catalogue.manager.fixedChannelsAndEvents()->index(0, 0);
    QCOMPARE(placeholderRow.data(ChannelRole::Name).toString(), QStringLiteral("채널 없음"));
    QCOMPARE(placeholderRow.data(ChannelRole::Abbreviation).toString(), QStringLiteral("채널 없음"));
    // One changed row and no reset, so a view keeps its selection and scroll position.
    QCOMPARE(rowChanged.count(), 1);
    QCOMPARE(rowChanged.at(0).at(0).toModelIndex(), placeholderRow);
    QCOMPARE(properties.count(), 1);

    // The same translations again change nothing.
    catalogue.manager.setLanguage(QStringLiteral("ko"));
    // The name is compared before anything is announced, so both counts stay at the 1 reached
    // above.
    QCOMPARE(rowChanged.count(), 1);
    QCOMPARE(properties.count(), 1);
}

// Only a core application is started, which is enough for the translators and the databases.
QTEST_GUILESS_MAIN(TestChannelManagerLoad)
#include "tst_channelmanagerload.moc"
