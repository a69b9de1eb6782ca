// The settings hub: defaults, what it stores and when, the custom values, and a reload
// after an import that keeps every imported value.

#include "presenter/settings/settingspresenter.h"
#include "settingsstore.h"

#include <QtCore/QMetaProperty>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <limits>

// Exercises the presenter against a real settings store that is emptied before each test. Stored
// text is written before the presenter is constructed, since the constructor loads it; changes
// then go through the setters, write() or an import. Results are read from three sides: the
// properties and the custom map, the signals caught by spies, and the store opened separately.
// Fixed settings live under "settings/", while custom values have top-level keys starting with
// "customSetting-". Several tests build a second presenter or look for the store file to tell a
// value held in memory from one that was saved.
class SettingsPresenterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void defaultsComeFromAnEmptyStoreThatStaysUntouched_data();
    void defaultsComeFromAnEmptyStoreThatStaysUntouched();
    void oneChangeWritesEveryKey();
    void theSameValueChangesNothing();
    void notANumberAlwaysCounts();
    void storedTextsLoadIntoTheirTypes_data();
    void storedTextsLoadIntoTheirTypes();
    void customValuesFromTheLastRun_data();
    void customValuesFromTheLastRun();
    void manyCustomValuesLoadBesideNamesTheMapRefuses();
    void writtenCustomValuesAreStoredAndShown();
    void readAsksTheStoreNotTheMap();
    void writeWithoutAMapOnlyStores();
    void importKeepsEveryImportedValue();
    void importsConnectNothingTwice();
    void importThatChangesNothingSavesNothing();
};

namespace {

// Lists the keys directly inside the group and without its prefix, so "settings/host" appears as
// "host" and can be compared with property names.
QStringList settingsKeys()
{
    QSettings store;
    store.beginGroup(QStringLiteral("settings"));
    return store.childKeys();
}

} // namespace

// Runs before each data row too, so every row of a table meets an empty store.
void SettingsPresenterTest::init()
{
    useFreshSettingsStore();
}

// The names are looked up through the Qt property system at run time, so a renamed property shows
// up as a failing row and not as a compile error.
void SettingsPresenterTest::defaultsComeFromAnEmptyStoreThatStaysUntouched_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("windowCount") << QByteArray("windowCount") << QVariant(1);
    QTest::newRow("locale") << QByteArray("locale") << QVariant(QString());
    QTest::newRow("host") << QByteArray("host") << QVariant(QString());
    QTest::newRow("useSSL") << QByteArray("useSSL") << QVariant(false);
    // The cast makes the expected value a plain int, not a variant holding the Qt::Key enum.
    QTest::newRow("voicePttKeyCode") << QByteArray("voicePttKeyCode") << QVariant(int(Qt::Key_F1));
    QTest::newRow("pushToTalkMode") << QByteArray("pushToTalkMode") << QVariant(true);
    QTest::newRow("voiceUseSSL") << QByteArray("voiceUseSSL") << QVariant(true);
    QTest::newRow("voicePriority") << QByteArray("voicePriority") << QVariant(1);
    QTest::newRow("textUseSSL") << QByteArray("textUseSSL") << QVariant(true);
    QTest::newRow("liveDrawerClosed") << QByteArray("liveDrawerClosed") << QVariant(false);
    QTest::newRow("liveDrawerWidth") << QByteArray("liveDrawerWidth") << QVariant(350.0);
    QTest::newRow("liveValuesListHeight") << QByteArray("liveValuesListHeight") << QVariant(400.0);
    QTest::newRow("windowType0") << QByteArray("windowType0") << QVariant(QStringLiteral("grid"));
    QTest::newRow("windowType1") << QByteArray("windowType1") << QVariant(QStringLiteral("plots"));
    QTest::newRow("windowType3") << QByteArray("windowType3") << QVariant(QStringLiteral("plots"));
    QTest::newRow("connectGpxWaypoints") << QByteArray("connectGpxWaypoints") << QVariant(true);
}

void SettingsPresenterTest::defaultsComeFromAnEmptyStoreThatStaysUntouched()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    const SettingsPresenter settings;

    QCOMPARE(settings.property(property.constData()), expected);
    QVERIFY(settings.custom());
    QCOMPARE(settings.custom()->count(), 0);
    // Neither construction nor reading a property may save. Otherwise merely starting would fix
    // today's defaults in the store.
    QVERIFY(!storeFileExists());
}

// A single setter call makes the presenter save all its properties, not only the changed one. The
// expected keys come from the meta object, so a newly added property is covered without touching
// this test.
void SettingsPresenterTest::oneChangeWritesEveryKey()
{
    SettingsPresenter settings;
    QSignalSpy changed(&settings, &SettingsPresenter::propertyChanged);

    QVERIFY(settings.set_host(QStringLiteral("telemetry.example:8765")));

    QCOMPARE(changed.count(), 1);
    QStringList expected;
    const QMetaObject *meta = settings.metaObject();
    // Counting from 0 takes in the properties inherited from QObject, which is why objectName is
    // among the stored keys.
    for (int i = 0; i < meta->propertyCount(); ++i)
        expected.append(QString::fromLatin1(meta->property(i).name()));
    // The map itself is no stored setting; its values go under keys of their own.
    expected.removeOne(QStringLiteral("custom"));
    QStringList stored = settingsKeys();
    stored.sort();
    expected.sort();
    QCOMPARE(stored, expected);
    QVERIFY(stored.contains(QStringLiteral("objectName")));
    const QSettings store;
    QCOMPARE(store.value(QStringLiteral("settings/host")).toString(), QStringLiteral("telemetry.example:8765"));
    // windowType0 was never set here, so finding "grid" shows that untouched defaults are written
    // as well.
    QCOMPARE(store.value(QStringLiteral("settings/windowType0")).toString(), QStringLiteral("grid"));
}

// A setter returns whether the value changed. Handing it the current value, here the defaults 1
// and "grid", must return false, emit nothing and leave the store without a file.
void SettingsPresenterTest::theSameValueChangesNothing()
{
    SettingsPresenter settings;
    QSignalSpy windowCountChanged(&settings, &SettingsPresenter::windowCountChanged);

    QVERIFY(!settings.set_windowCount(1));
    QVERIFY(!settings.set_windowType0(QStringLiteral("grid")));

    QCOMPARE(windowCountChanged.count(), 0);
    QVERIFY(!storeFileExists());
}

// NaN is unequal to itself, so a setter that compares old and new sees a change each time. Both
// calls return true and both emit, although the same value is passed twice.
void SettingsPresenterTest::notANumberAlwaysCounts()
{
    SettingsPresenter settings;
    QSignalSpy changed(&settings, &SettingsPresenter::liveDrawerWidthChanged);
    const double notANumber = std::numeric_limits<double>::quiet_NaN();

    QVERIFY(settings.set_liveDrawerWidth(notANumber));
    QVERIFY(settings.set_liveDrawerWidth(notANumber));

    QCOMPARE(changed.count(), 2);
    // Looks at the argument of the second signal; isnan is needed because an ordinary equality
    // test fails for NaN.
    QVERIFY(std::isnan(changed.at(1).at(0).toDouble()));
}

// An INI file holds plain text, so the type has to come from the property that the key belongs to:
// "3" becomes an int for windowCount and "420.5" a double for liveDrawerWidth.
void SettingsPresenterTest::storedTextsLoadIntoTheirTypes_data()
{
    QTest::addColumn<QByteArray>("iniLine");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("number") << QByteArray("windowCount=3") << QByteArray("windowCount") << QVariant(3);
    QTest::newRow("true") << QByteArray("useSSL=true") << QByteArray("useSSL") << QVariant(true);
    QTest::newRow("false") << QByteArray("pushToTalkMode=false") << QByteArray("pushToTalkMode") << QVariant(false);
    QTest::newRow("decimal") << QByteArray("liveDrawerWidth=420.5") << QByteArray("liveDrawerWidth")
                             << QVariant(420.5);
    QTest::newRow("text") << QByteArray("windowType2=track+grid") << QByteArray("windowType2")
                          << QVariant(QStringLiteral("track+grid"));
    // A plain conversion of "three" to int would give 0. The text has to be refused instead, so
    // that the default 1 stays.
    QTest::newRow("no number keeps the default") << QByteArray("windowCount=three") << QByteArray("windowCount")
                                                 << QVariant(1);
}

void SettingsPresenterTest::storedTextsLoadIntoTheirTypes()
{
    QFETCH(QByteArray, iniLine);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    // Has to come before the presenter is built, because the constructor is what reads the store.
    QVERIFY(writeStoreFile("[settings]\n" + iniLine + "\n"));

    const SettingsPresenter settings;

    QCOMPARE(settings.property(property.constData()), expected);
}

// Custom values have no declared type, so it is derived from the text: "250" turns into the double
// 250, "true" and "false" into booleans, and other text such as the URL stays text.
void SettingsPresenterTest::customValuesFromTheLastRun_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("number text") << QStringLiteral("windowType0TrackPlusGridLeftWidth") << QVariant(250.0);
    QTest::newRow("folder URL") << QStringLiteral("logpath") << QVariant(QStringLiteral("file:///home/crew/logs"));
    QTest::newRow("false") << QStringLiteral("voicePlaybackEnabled") << QVariant(false);
    QTest::newRow("true") << QStringLiteral("dataLoggingTabIndex0plot") << QVariant(true);
    // The key in the file's second section reads as "customSetting-group/inner". A name containing
    // a slash is not put into the map, neither whole nor as "group".
    QTest::newRow("name with a slash") << QStringLiteral("group") << QVariant();
}

void SettingsPresenterTest::customValuesFromTheLastRun()
{
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    // QSettings reads the entries of [General] as keys without a group, which gives the first four
    // their bare "customSetting-" names.
    QVERIFY(writeStoreFile("[General]\n"
                           "customSetting-windowType0TrackPlusGridLeftWidth=250\n"
                           "customSetting-logpath=file:///home/crew/logs\n"
                           "customSetting-voicePlaybackEnabled=false\n"
                           "customSetting-dataLoggingTabIndex0plot=true\n"
                           "[customSetting-group]\n"
                           "inner=1\n"));

    const SettingsPresenter settings;

    QCOMPARE(settings.custom()->value(name), expected);
    // Four of the five stored values belong in the map; the one with a slash is left out.
    QCOMPARE(settings.custom()->count(), 4);
}

// The names are put into the map all at once; a name the map cannot take as a property
// must not cost the others their place.
void SettingsPresenterTest::manyCustomValuesLoadBesideNamesTheMapRefuses()
{
    QByteArray store = "[General]\n";
    for (int i = 0; i < 3000; ++i)
        store += "customSetting-panel" + QByteArray::number(i) + "Width=" + QByteArray::number(i) + "\n";
    // Names such as destroyed, deleteLater and objectName already belong to QObject, so they clash
    // with adding a property of that name.
    for (const char *reserved : {"valueChanged", "destroyed", "deleteLater", "objectName", "keys"})
        store += QByteArray("customSetting-") + reserved + "=1\n";
    QVERIFY(writeStoreFile(store));

    const SettingsPresenter settings;

    // The first and the last panel are checked, so a load that stopped early or lost its beginning
    // would fail.
    QCOMPARE(settings.custom()->value(QStringLiteral("panel0Width")), QVariant(0.0));
    QCOMPARE(settings.custom()->value(QStringLiteral("panel2999Width")), QVariant(2999.0));
    // A lower bound on purpose: the 3000 panels must be there, while it is left open whether a
    // reserved name counts.
    QVERIFY(settings.custom()->count() >= 3000);
}

// write() stores the value, shows it in the map and emits propertyWritten once per call. A name
// with a slash can be written and read back as well, although such names are not loaded into the
// map at the next start.
void SettingsPresenterTest::writtenCustomValuesAreStoredAndShown()
{
    SettingsPresenter settings;
    QSignalSpy written(&settings, &SettingsPresenter::propertyWritten);

    settings.write(QStringLiteral("logpath"), QStringLiteral("file:///tmp/logs"));
    settings.write(QStringLiteral("folder/inside"), 7);

    QCOMPARE(written.count(), 2);
    QCOMPARE(written.at(0).at(0).toString(), QStringLiteral("logpath"));
    QCOMPARE(settings.custom()->value(QStringLiteral("logpath")).toString(), QStringLiteral("file:///tmp/logs"));
    QCOMPARE(QSettings().value(QStringLiteral("customSetting-logpath")).toString(), QStringLiteral("file:///tmp/logs"));
    QCOMPARE(settings.read(QStringLiteral("folder/inside")).toInt(), 7);
    // An unknown name gives an invalid QVariant, which a caller can tell from a stored empty text.
    QVERIFY(!settings.read(QStringLiteral("never written")).isValid());
    // Custom values are kept under their own keys only.
    QVERIFY(!QSettings().contains(QStringLiteral("settings/custom")));
}

void SettingsPresenterTest::readAsksTheStoreNotTheMap()
{
    SettingsPresenter settings;
    settings.write(QStringLiteral("logpath"), QStringLiteral("stored"));

    // Inserting into the map directly bypasses write(), so the store keeps "stored" and read()
    // must return that and not the newer map value.
    settings.custom()->insert(QStringLiteral("logpath"), QStringLiteral("changed in QML"));

    QCOMPARE(settings.read(QStringLiteral("logpath")).toString(), QStringLiteral("stored"));
}

// The map can be replaced by null through its setter. From then on write() has to skip the map but
// still store the value and emit its signal.
void SettingsPresenterTest::writeWithoutAMapOnlyStores()
{
    SettingsPresenter settings;
    QVERIFY(settings.set_custom(nullptr));
    QSignalSpy written(&settings, &SettingsPresenter::propertyWritten);

    settings.write(QStringLiteral("logpath"), QStringLiteral("stored"));

    QCOMPARE(written.count(), 1);
    QCOMPARE(settings.read(QStringLiteral("logpath")).toString(), QStringLiteral("stored"));
}

// Loading sets the properties one after the other; saving everything at the first
// change would write the properties not loaded yet back over their imported keys.
void SettingsPresenterTest::importKeepsEveryImportedValue()
{
    SettingsPresenter settings;
    QSignalSpy windowCountChanged(&settings, &SettingsPresenter::windowCountChanged);
    QSignalSpy hostChanged(&settings, &SettingsPresenter::hostChanged);

    // The values are texts even for the number and the boolean, which is the form an export gives
    // them.
    settings.importSettingsFromString(QStringLiteral(R"({"settings/windowCount": "3", "settings/host": "h",)"
                                                     R"( "settings/textUseSSL": "false"})"));

    // Exactly one signal, carrying 3: a default written back during loading would show as a
    // further change or as another value.
    QCOMPARE(windowCountChanged.count(), 1);
    QCOMPARE(windowCountChanged.at(0).at(0).toInt(), 3);
    QCOMPARE(hostChanged.count(), 1);
    QCOMPARE(settings.windowCount(), 3);
    QCOMPARE(settings.host(), QStringLiteral("h"));
    QCOMPARE(settings.textUseSSL(), false);
    const QSettings store;
    QCOMPARE(store.value(QStringLiteral("settings/windowCount")).toInt(), 3);
    QCOMPARE(store.value(QStringLiteral("settings/host")).toString(), QStringLiteral("h"));
    QCOMPARE(store.value(QStringLiteral("settings/textUseSSL")).toBool(), false);
    // voicePriority is not in the imported text, so its key proves that a full save did follow
    // once loading was done.
    QVERIFY(settingsKeys().contains(QStringLiteral("voicePriority")));

    // A new presenter sees only the store, which confirms that the imported values outlast the
    // first one.
    const SettingsPresenter nextRun;
    QCOMPARE(nextRun.windowCount(), 3);
    QCOMPARE(nextRun.host(), QStringLiteral("h"));
}

// Loading must not leave an extra signal connection behind on each import. If it did, the single
// change after two imports would be announced more than once.
void SettingsPresenterTest::importsConnectNothingTwice()
{
    SettingsPresenter settings;
    settings.importSettingsFromString(QStringLiteral(R"({"settings/windowCount": "2"})"));
    settings.importSettingsFromString(QStringLiteral(R"({"settings/windowCount": "4"})"));
    // Created after the imports, so their own change signals are not counted.
    QSignalSpy changed(&settings, &SettingsPresenter::propertyChanged);

    QVERIFY(settings.set_vehicleId(QStringLiteral("car-7")));

    QCOMPARE(changed.count(), 1);
}

void SettingsPresenterTest::importThatChangesNothingSavesNothing()
{
    SettingsPresenter settings;

    // "1" is already the value of windowCount, so no property changes and the save of all keys is
    // not set off. The import itself still writes both keys, including the one that matches no
    // setting.
    settings.importSettingsFromString(QStringLiteral(R"({"settings/windowCount": "1", "other/key": "x"})"));

    // With a full save the group would hold every property; only the imported key may be there.
    QCOMPARE(settingsKeys(), QStringList{QStringLiteral("windowCount")});
    QCOMPARE(QSettings().value(QStringLiteral("other/key")).toString(), QStringLiteral("x"));
}

QTEST_GUILESS_MAIN(SettingsPresenterTest)
#include "tst_settingspresenter.moc"
