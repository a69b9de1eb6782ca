/*
 * Looks up names, units, decimals, enumeration words and filters of channels in a small sample
 * catalogue and compares each answer with a fixed expectation. Each test gets its own loaded
 * catalogue from init(), so units overrides, user channels and associations set by one test cannot
 * reach the next. User data arrives as protobuf messages built by the helpers at the top, and goes
 * in through the manager's setters before the lookups are made. The tests fix the order of
 * precedence between sources: an associated enumeration, then the channel's own text, then the
 * plain number.
 */
#include "loadedcatalogue.h"
#include "service/catalogue/channellistmodel.h"
#include "service/catalogue/enumlistmodel.h"

#include "messages.pb.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <limits>
#include <numbers>

using List = ChannelManager::ChannelList;

namespace {

// Units "a" and "b" whose two conversion rows are deliberately not inverses,
// and a channel in "a", so a result shows which row was used.
const QString skewedUnits = QStringLiteral(
    "INSERT INTO units VALUES (90, 'a'), (91, 'b');"
    "INSERT INTO unit_conversions_all VALUES (90, 91, 0, 2, 0, 0), (91, 90, 0, 0.25, 0, 0);"
    "INSERT INTO base (base_id, qualified_id, name, abbreviation, units, units_id, dec_places, "
    "variable_name) VALUES (0x0F01, 0x01000F01, 'Skewed', 'Sk', 'a', 90, 1, 'Skewed');");
// Its base part, 0x0F01, is what a units override is stored under, while lookups use the whole
// identifier. Both must agree with the row inserted above.
constexpr VardixId::Raw skewedChannel = 0x01000F01;

// The bit 0x10000000 sends a lookup to the user table instead of the catalogue. The low 16 bits
// are the base and the byte above them the index, so 0x11000001 has base 1 and index 0 and reads
// as "Unknown - 1 0" once the channel is gone.
constexpr VardixId::Raw userChannel = 0x11000001;
constexpr VardixId::Raw userChannelTwo = 0x11000002;
constexpr VardixId::Raw userEvent = 0x31000003;

// Appends to whichever list is passed, so the same helper fills channels and events. The message
// keeps ownership of the returned entry; callers use the pointer only to set further fields.
api::ChannelProperties *addChannel(google::protobuf::RepeatedPtrField<api::ChannelProperties> *list,
                                   VardixId::Raw id, const char *name)
{
    api::ChannelProperties *channel = list->Add();
    channel->set_id(id);
    channel->set_name(name);
    channel->set_variablename(name);
    return channel;
}

// Gives each kind of user entry one example: a number with units, one decimal and a 2 Hz filter, a
// channel with its own enumeration text, and an event. The tests rely on these values, for
// instance 42.25 shown as "42.3" and 2 shown as "High".
std::shared_ptr<api::Channels> twoChannelsAndAnEvent()
{
    auto channels = std::make_shared<api::Channels>();
    api::ChannelProperties *pump = addChannel(channels->mutable_channels(), userChannel, "PumpDuty");
    pump->set_units("%");
    pump->set_unitsid(21);
    pump->set_decplaces(1);
    pump->set_lowpassfrequencyhz(2);
    addChannel(channels->mutable_channels(), userChannelTwo, "FanMode")->set_enumerationtext("0=Off;1=Low;2=High");
    addChannel(channels->mutable_events(), userEvent, "LaunchArmed");
    return channels;
}

// Only the first of the three enumerations is usable. "Empty" has an identifier but no values, and
// "NoId" has a value but keeps the protobuf default identifier 0, so both must be dropped. "First"
// has an empty short name, which must leave no short name entry for the value 1.
std::shared_ptr<api::UserEnums> gearAndBrokenEnums()
{
    auto enums = std::make_shared<api::UserEnums>();
    api::UserEnum *gear = enums->add_enums();
    gear->set_id(3);
    gear->set_name("Gear");
    for (const auto &[number, word, shortWord] :
         {std::tuple{-1, "Reverse", "R"}, std::tuple{0, "Neutral", "N"}, std::tuple{1, "First", ""}}) {
        api::EnumValue *value = gear->add_values();
        value->set_value(number);
        value->set_name(word);
        value->set_shortname(shortWord);
    }
    api::UserEnum *empty = enums->add_enums();
    empty->set_id(4);
    empty->set_name("Empty");
    api::UserEnum *noId = enums->add_enums();
    noId->set_name("NoId");
    noId->add_values()->set_name("Zero");
    return enums;
}

// Channels paired with enumeration identifiers, in message order.
std::shared_ptr<api::EnumAssociations> associate(
    std::initializer_list<std::pair<VardixId::Raw, quint32>> pairs)
{
    // Repeated channels are kept as given, since the order decides which association counts when a
    // channel occurs twice.
    auto associations = std::make_shared<api::EnumAssociations>();
    for (const auto &[channel, enumId] : pairs) {
        api::EnumAssociation *association = associations->add_associations();
        association->set_channelid(channel);
        association->set_enumid(enumId);
    }
    return associations;
}

} // namespace

// Qt Test runs the private slots as tests, apart from init() and cleanup(), which surround each
// one. A slot ending in _data fills the table for the slot of the same name without the ending,
// and the column names there must match the QFETCH names exactly.
class TestChannelLookups : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void names_data();
    void names();
    void displayValue_data();
    void displayValue();
    void channelProperties();
    void unitConversionBothWays();
    void conversionBackUsesTheReverseRow();
    void availableUnits_data();
    void availableUnits();
    void enumNames();
    void channelByVariableName();
    void catalogueFromQmlContext();

    void userChannelsJoinAndLeave();
    void userEnumerations();
    void associatedEnumerationNamesValues();

private:
    // Held by pointer so that it can be built anew for each test; it is null outside the span from
    // init() to cleanup().
    std::unique_ptr<LoadedCatalogue> m_catalogue;
};

void TestChannelLookups::init()
{
    // The extra SQL goes in with the catalogue's creation, so the skewed units are present at the
    // first load. Qt Test calls init() for every data row too, and skips the test body if a check
    // here fails.
    m_catalogue = std::make_unique<LoadedCatalogue>(skewedUnits);
    QVERIFY2(m_catalogue->prepared, qPrintable(m_catalogue->fixture.errorString()));
    QVERIFY(m_catalogue->manager.ready());
}

void TestChannelLookups::cleanup()
{
    // Runs after a failed test as well, so the old manager and its databases are gone before
    // init() makes the next ones.
    m_catalogue.reset();
}

void TestChannelLookups::names_data()
{
    QTest::addColumn<VardixId::Raw>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("variableName");
    QTest::newRow("channel") << vardix::samplechannel::driveSpeed << "Drive Speed" << "DriveSpeed";
    QTest::newRow("instance") << vardix::samplechannel::tyrePressures[2] << "Tyre Pressure Rear Left"
                              << "TyrePressureRearLeft";
    QTest::newRow("placeholder") << VardixId::Raw(0) << "NO CHANNEL" << "";
    // An unknown identifier is named by base and then index: 0x00030007 splits into base 7 and
    // index 3, giving "Unknown - 7 3".
    QTest::newRow("unknown: base and index") << VardixId::Raw(0x00030007) << "Unknown - 7 3" << "";
    // 0x90 is 144, the base of the drive speed channel. The match must be on the whole qualified
    // identifier, so the base by itself finds nothing.
    QTest::newRow("base id alone is no match") << VardixId::Raw(0x00000090) << "Unknown - 144 0" << "";
    // The same channel with the user bit set must not fall back to the catalogue. No user channels
    // are loaded here, so the name is built from the base 144 and the index 0.
    QTest::newRow("user bit looks in the user table")
        << VardixId::Raw(vardix::samplechannel::driveSpeed | 0x10000000) << "Unknown - 144 0" << "";
}

void TestChannelLookups::names()
{
    QFETCH(VardixId::Raw, id);
    QFETCH(QString, name);
    QFETCH(QString, variableName);
    QCOMPARE(m_catalogue->manager.name(id), name);
    QCOMPARE(m_catalogue->manager.variableName(id), variableName);
}

void TestChannelLookups::displayValue_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<VardixId::Raw>("id");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("2 decimals") << vardix::samplechannel::batteryVoltage << QVariant(12.3456) << "12.35";
    QTest::newRow("0 decimals rounds") << vardix::samplechannel::satellitesInUse << QVariant(7.6) << "8";
    QTest::newRow("7 decimals") << vardix::samplechannel::gpsLatitude << QVariant(-33.8688197) << "-33.8688197";
    // Values use fixed notation without thousands separators, so the text stays a plain number.
    QTest::newRow("no grouping") << vardix::samplechannel::batteryVoltage << QVariant(12345.0) << "12345.00";
    QTest::newRow("number from text") << vardix::samplechannel::batteryVoltage << QVariant("13.8") << "13.80";
    QTest::newRow("not a number") << vardix::samplechannel::batteryVoltage << QVariant(nan) << "NAN";
    QTest::newRow("infinity") << vardix::samplechannel::batteryVoltage << QVariant(inf) << "INF";
    QTest::newRow("enumeration word") << vardix::samplechannel::loggingStatus << QVariant(2) << "Logging";
    // The number arrives as a double and must still find the word for 1; a lookup that insisted on
    // an integer variant would miss it.
    QTest::newRow("enumeration from a double") << vardix::samplechannel::loggingStatus << QVariant(1.0) << "Armed";
    QTest::newRow("enumeration value unknown") << vardix::samplechannel::loggingStatus << QVariant(5) << "Unknown: 5";
    QTest::newRow("JSON enumeration") << vardix::samplechannel::telemetryStatus << QVariant(2) << "Connected";
    QTest::newRow("string channel") << vardix::samplechannel::driverName << QVariant("Ana Ruiz") << "Ana Ruiz";
    // No record exists for this identifier, yet the text comes through unchanged. The row after it
    // shows the same for a number, which is not rounded to the 0 decimals reported for unknown
    // channels.
    QTest::newRow("unknown string channel") << VardixId::Raw(0x4100FFFF) << QVariant("pit") << "pit";
    QTest::newRow("unknown channel") << VardixId::Raw(0x0100FFFF) << QVariant(3.14159) << "3.14159";
}

void TestChannelLookups::displayValue()
{
    QFETCH(VardixId::Raw, id);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(m_catalogue->manager.displayValue(id, value), text);
}

void TestChannelLookups::channelProperties()
{
    const ChannelManager &manager = m_catalogue->manager;
    QCOMPARE(manager.units(vardix::samplechannel::driveSpeed), QStringLiteral("km/h"));
    QCOMPARE(manager.units(vardix::samplechannel::gear), QString());
    QCOMPARE(manager.units(0x0100FFFF), QString());
    QCOMPARE(manager.decPlaces(vardix::samplechannel::batteryVoltage), 2);
    QCOMPARE(manager.decPlaces(0x0100FFFF), 0);
    QCOMPARE(manager.accessLevel(vardix::samplechannel::knockLevel), AccessLevel::Developer);
    QCOMPARE(manager.accessLevel(vardix::samplechannel::coprocessorStatus), AccessLevel::Internal);
    QCOMPARE(manager.accessLevel(0x0100FFFF), AccessLevel::All);
    QVERIFY(manager.neverStale(VardixId(vardix::samplechannel::loggingStatus)));
    QVERIFY(!manager.neverStale(VardixId(vardix::samplechannel::driveSpeed)));
    QVERIFY(!manager.neverStale(VardixId(0x0100FFFF)));
    // The time constant is 1 / (2 * pi * f). For 10 Hz that is 1 / (20 * pi), about 0.0159
    // seconds. Without a filter frequency the answer is 0, not a division by zero.
    QCOMPARE(manager.lowpassTimeConstant(VardixId(vardix::samplechannel::gForceLateral)), 1.0 / (20.0 * std::numbers::pi));
    QCOMPARE(manager.lowpassFrequencyHz(VardixId(vardix::samplechannel::gForceLateral)), 10.0);
    QCOMPARE(manager.lowpassTimeConstant(VardixId(vardix::samplechannel::gpsLatitude)), 0.0);
    QCOMPARE(manager.lowpassTimeConstant(VardixId(0x0100FFFF)), 0.0);
    QVERIFY(!manager.exportEnabled(vardix::samplechannel::driveSpeed));
}

void TestChannelLookups::unitConversionBothWays()
{
    ChannelManager &manager = m_catalogue->manager;
    const VardixId::Raw id = vardix::samplechannel::coolantTemperature;
    QCOMPARE(manager.value(id, 100), 100.0);
    // In its own units a channel has no conversion at all, rather than one that changes nothing.
    QVERIFY(!manager.unitConversionFor(VardixId(id)));

    // The override is keyed by base identifier, so the index part is stripped first. The check on
    // the result matters, as the setter can refuse.
    QVERIFY(manager.setUnitsOverride(VardixId(id).baseId(), QStringLiteral("°F")));

    QCOMPARE(manager.units(id), QStringLiteral("°F"));
    QCOMPARE(manager.value(id, 100), 212.0);
    QCOMPARE(manager.rawValue(id, 212), 100.0);
    QCOMPARE(manager.displayValue(id, 100), QStringLiteral("212.0"));
    // The last argument turns the conversion off, so the raw 100 is shown although the override is
    // active.
    QCOMPARE(manager.displayValue(id, 100, false), QStringLiteral("100.0"));
    const std::optional<ConversionValues> conversion = manager.unitConversionFor(VardixId(id));
    QVERIFY(conversion);
    // -40 is the same temperature in both units, so it checks the scale and the offset together:
    // -40 * 1.8 + 32 = -40.
    QCOMPARE(UnitConversion::applyConversion(*conversion, -40), -40.0);
    // Unknown channels pass values through.
    QCOMPARE(manager.value(0x0100FFFF, 7.5), 7.5);
    QCOMPARE(manager.rawValue(0x0100FFFF, 7.5), 7.5);
}

void TestChannelLookups::conversionBackUsesTheReverseRow()
{
    ChannelManager &manager = m_catalogue->manager;
    // With exact inverses both directions would agree whichever row was used. Here a to b
    // multiplies by 2 and b to a by 0.25, so 10 becomes 20 one way and 2.5 the other.
    QVERIFY(manager.setUnitsOverride(VardixId(skewedChannel).baseId(), QStringLiteral("b")));

    QCOMPARE(manager.value(skewedChannel, 10), 20.0);
    QCOMPARE(manager.rawValue(skewedChannel, 10), 2.5); // the catalogue's row, not 10 / 2
}

void TestChannelLookups::availableUnits_data()
{
    QTest::addColumn<VardixId::Raw>("id");
    QTest::addColumn<QStringList>("units");
    // The channel's own units come first, then those it can be converted to. With no conversion
    // the list still holds its own units; only an unknown channel gives an empty list.
    QTest::newRow("converts") << vardix::samplechannel::coolantTemperature << QStringList{"°C", "°F"};
    QTest::newRow("converts nowhere") << vardix::samplechannel::batteryVoltage << QStringList{"V"};
    QTest::newRow("unknown channel") << VardixId::Raw(0x0100FFFF) << QStringList{};
}

void TestChannelLookups::availableUnits()
{
    QFETCH(VardixId::Raw, id);
    QFETCH(QStringList, units);
    QCOMPARE(m_catalogue->manager.availableUnits(id), units);
}

void TestChannelLookups::enumNames()
{
    ChannelManager &manager = m_catalogue->manager;
    QCOMPARE(manager.enumName(11), QStringLiteral("LoggingStatus"));
    QCOMPARE(manager.enumName(4242), QStringLiteral("Unknown Enum: 4242"));
    manager.setUserEnumsFromProtobuf(gearAndBrokenEnums());
    // User enumerations are filed under their identifier plus 0x100000, so 3 becomes 0x100003 and
    // cannot collide with a catalogue enumeration numbered 3. The plain 3 therefore stays unknown.
    QCOMPARE(manager.enumName(0x100003), QStringLiteral("Gear (User)"));
    QCOMPARE(manager.enumName(3), QStringLiteral("Unknown Enum: 3"));
}

void TestChannelLookups::channelByVariableName()
{
    ChannelManager &manager = m_catalogue->manager;
    QCOMPARE(manager.findChannelIdByVariableName(QStringLiteral("DriveSpeed")), vardix::samplechannel::driveSpeed);
    // The match is case-sensitive, and 0 stands for not found. An empty name must also give 0,
    // although the placeholder has an empty variable name.
    QCOMPARE(manager.findChannelIdByVariableName(QStringLiteral("drivespeed")), 0u);
    QCOMPARE(manager.findChannelIdByVariableName(QString()), 0u);
    manager.setUserChannelsFromProtobuf(twoChannelsAndAnEvent());
    QCOMPARE(manager.findChannelIdByVariableName(QStringLiteral("LaunchArmed")), userEvent);
}

void TestChannelLookups::catalogueFromQmlContext()
{
    QQmlEngine engine;
    QObject item;
    QCOMPARE(ChannelManager::fromQmlContext(&item), nullptr);

    engine.rootContext()->setContextProperty(QStringLiteral("channelManager"), &m_catalogue->manager);
    // An object can be given a context only once, so the last step below changes the property in
    // that context rather than the context itself.
    QQmlEngine::setContextForObject(&item, engine.rootContext());
    QCOMPARE(ChannelManager::fromQmlContext(&item), &m_catalogue->manager);

    QObject notACatalogue;
    engine.rootContext()->setContextProperty(QStringLiteral("channelManager"), &notACatalogue);
    // The property exists but holds another type of object, so the result must be null instead of
    // a wrongly cast pointer.
    QCOMPARE(ChannelManager::fromQmlContext(&item), nullptr);
}

void TestChannelLookups::userChannelsJoinAndLeave()
{
    ChannelManager &manager = m_catalogue->manager;
    // The spies are attached before the change, because they count only what is emitted after
    // their creation.
    QSignalSpy userReset(manager.userChannelsAndEvents(), &QAbstractItemModel::modelReset);
    QSignalSpy fixedReset(manager.fixedChannelsAndEvents(), &QAbstractItemModel::modelReset);
    QSignalSpy properties(&manager, &ChannelManager::channelPropertiesChanged);

    manager.setUserChannelsFromProtobuf(twoChannelsAndAnEvent());

    // Channels come first and events after them, each in message order, so the event is at
    // position 2.
    const QList<ChannelRecord> &user = manager.records(List::User);
    QCOMPARE(user.size(), 3);
    QCOMPARE(user.at(0).id.raw(), userChannel);
    QCOMPARE(user.at(2).id.raw(), userEvent);
    QCOMPARE(user.at(0).isEvent, false);
    QCOMPARE(user.at(2).isEvent, true);
    QCOMPARE(userReset.count(), 1);
    QCOMPARE(fixedReset.count(), 0);
    QCOMPARE(manager.userChannelsAndEvents()->rowCount(), 3);
    QCOMPARE(properties.count(), 1);

    QCOMPARE(manager.name(userChannel), QStringLiteral("PumpDuty"));
    QCOMPARE(manager.units(userChannel), QStringLiteral("%"));
    QCOMPARE(manager.displayValue(userChannel, 42.25), QStringLiteral("42.3"));
    QCOMPARE(manager.displayValue(userChannelTwo, 2), QStringLiteral("High"));
    // The filter of 2 Hz gives 1 / (2 * pi * 2), the same formula as for catalogue channels.
    QCOMPARE(manager.lowpassTimeConstant(VardixId(userChannel)), 1.0 / (4.0 * std::numbers::pi));

    auto replacement = std::make_shared<api::Channels>();
    addChannel(replacement->mutable_channels(), userChannelTwo, "FanMode");
    addChannel(replacement->mutable_channels(), userChannelTwo, "FanSpeed"); // the later one counts
    manager.setUserChannelsFromProtobuf(replacement);

    // Both entries with the same identifier stay in the list, though a lookup by identifier
    // reaches only one of them.
    QCOMPARE(manager.records(List::User).size(), 2);
    QCOMPARE(manager.name(userChannelTwo), QStringLiteral("FanSpeed"));
    // A message replaces the whole user list instead of being merged into it, so a channel it
    // leaves out is unknown afterwards.
    QCOMPARE(manager.name(userChannel), QStringLiteral("Unknown - 1 0"));

    manager.setUserChannelsFromProtobuf(nullptr);
    QVERIFY(manager.records(List::User).isEmpty());
    // One notification for each of the three calls so far: the first list, its replacement and the
    // null that clears it.
    QCOMPARE(properties.count(), 3);
    // A catalogue reload leaves the user's channels alone.
    manager.setUserChannelsFromProtobuf(twoChannelsAndAnEvent());
    manager.loadFixedChannelsFromDatabaseFile();
    QCOMPARE(manager.records(List::User).size(), 3);
}

void TestChannelLookups::userEnumerations()
{
    ChannelManager &manager = m_catalogue->manager;
    QSignalSpy userReset(manager.userEnums(), &QAbstractItemModel::modelReset);
    QSignalSpy fixedReset(manager.fixedEnums(), &QAbstractItemModel::modelReset);

    manager.setUserEnumsFromProtobuf(gearAndBrokenEnums());

    const EnumerationTable &user = manager.enumerations(List::User);
    // Comparing all the keys shows that the enumeration without values and the one without an
    // identifier were left out, not just that Gear was read.
    QCOMPARE(user.values.keys(), QList<quint32>{0x100003});
    QCOMPARE(user.valueName(0x100003, -1), QStringLiteral("Reverse"));
    QCOMPARE(user.shortNames.value(0x100003), (EnumValueNames{{-1, "R"}, {0, "N"}}));
    QCOMPARE(userReset.count(), 1);
    QCOMPARE(fixedReset.count(), 0);
    QCOMPARE(manager.userEnums()->rowCount(), 1);

    manager.setUserEnumsFromProtobuf(nullptr);
    // A null message empties the table and resets the model, so views drop the old rows.
    QCOMPARE(manager.enumerations(List::User).size(), 0);
    QCOMPARE(userReset.count(), 2);
    QCOMPARE(manager.userEnums()->rowCount(), 0);
}

void TestChannelLookups::associatedEnumerationNamesValues()
{
    ChannelManager &manager = m_catalogue->manager;
    manager.setUserChannelsFromProtobuf(twoChannelsAndAnEvent());
    manager.setUserEnumsFromProtobuf(gearAndBrokenEnums());

    manager.setEnumAssociations(associate({{userChannel, 0x100003}}));
    QCOMPARE(manager.displayValue(userChannel, -1), QStringLiteral("Reverse"));
    QCOMPARE(manager.displayValue(userChannel, 5), QStringLiteral("5.0")); // no such word: a number

    // A shared enumeration wins over the channel's own text; of two for one
    // channel, the later one.
    manager.setEnumAssociations(associate({{userChannelTwo, 0x100003}, {userChannelTwo, 11}}));
    // 11 is the catalogue's LoggingStatus, so a user channel may be associated with a catalogue
    // enumeration. The next line shows that the first association is gone: each call replaces the
    // whole set.
    QCOMPARE(manager.displayValue(userChannelTwo, 2), QStringLiteral("Logging"));
    QCOMPARE(manager.displayValue(userChannel, -1), QStringLiteral("-1.0"));

    // Where the shared enumeration has no word, the channel's own text answers.
    manager.setEnumAssociations(associate({{userChannelTwo, 0x100003}, {userChannel, 4242}}));
    // The channel's own text says "Off" for 0, so "Neutral" proves that the associated enumeration
    // is asked first. It has no word for 2, which is where "High" comes from.
    QCOMPARE(manager.displayValue(userChannelTwo, 0), QStringLiteral("Neutral"));
    QCOMPARE(manager.displayValue(userChannelTwo, 2), QStringLiteral("High"));
    QCOMPARE(manager.displayValue(userChannelTwo, 5), QStringLiteral("Unknown: 5"));
    // 4242 names no enumeration and this channel has no text of its own, so the value falls
    // through to a number with its one decimal.
    QCOMPARE(manager.displayValue(userChannel, 1), QStringLiteral("1.0"));

    manager.setEnumAssociations(nullptr);
    QCOMPARE(manager.displayValue(userChannelTwo, 2), QStringLiteral("High"));
}

// No GUI application is created, so everything used above has to work with a plain
// QCoreApplication.
QTEST_GUILESS_MAIN(TestChannelLookups)
#include "tst_channellookups.moc"
