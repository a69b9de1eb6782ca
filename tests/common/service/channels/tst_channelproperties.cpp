/*
 * Checks the value type that holds a channel's display settings: its defaults, its JSON form, its
 * equality and its access through Qt's meta-object system. Most tests start from the fully filled
 * coolant() sample, whose values differ from the defaults and fallbacks where that matters, so a
 * property that is lost or not reset shows up. The variable name stands apart throughout: it is
 * neither written to JSON, nor changed by reading it, nor compared. The meta types have to be
 * registered before the last test looks one up by name.
 */
#include "service/channels/channelmetatypes.h"
#include "service/channels/channelproperties.h"

#include <QtCore/QAssociativeIterable>
#include <QtCore/QJsonDocument>
#include <QtCore/QMetaType>
#include <QtCore/QVariant>
#include <QtTest/QTest>

#include <limits>

namespace {

// Interpolation is off and the decimals are 1 here, unlike both the defaults (true, 3) and the
// values used when JSON lacks them (true, 0).
ChannelProperties coolant()
{
    ChannelProperties properties;
    properties.set_name(QStringLiteral("Coolant Temperature"));
    properties.set_abbreviation(QStringLiteral("CLT"));
    properties.set_units(QStringLiteral("\u00b0C"));
    properties.set_color(QColor(0x12, 0xab, 0xef));
    properties.set_quantity(QStringLiteral("Temperature"));
    properties.set_category(QStringLiteral("Engine"));
    properties.set_decPlaces(1);
    properties.set_displayMin(-40);
    properties.set_displayMax(150);
    properties.set_warningMin(-0.5);
    properties.set_warningMax(110.25);
    properties.set_interpolate(false);
    properties.set_variableName(QStringLiteral("CoolantTemperature"));
    return properties;
}

// Text that is no JSON object comes back as an empty object, so a typing error in a row would look
// like the \"empty object\" case.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class TestChannelProperties : public QObject
{
    Q_OBJECT

private slots:
    // QMetaType::fromName finds an alias such as ChannelIdToProperties only after it was
    // registered, so this has to run before the tests.
    void initTestCase() { registerChannelMetaTypes(); }
    void defaults();
    void roundTripKeepsEveryShownProperty_data();
    void roundTripKeepsEveryShownProperty();
    void fromJsonFallbacks_data();
    void fromJsonFallbacks();
    void equalityIgnoresVariableNameAndNaN();
    void settersOnlyStoreThroughMetaObject();
    void mapIsKnownByAliasAndOrderedUnsigned();
};

void TestChannelProperties::defaults()
{
    const ChannelProperties properties;
    QCOMPARE(properties, ChannelProperties());
    QVERIFY(!properties.color().isValid());
    const QJsonObject object = properties.toJson();
    // Twelve of the thirteen properties are written; variableName is the one left out.
    QCOMPARE(object.size(), 12);
    QCOMPARE(object.value(QLatin1String("decPlaces")), QJsonValue(3));
    QCOMPARE(object.value(QLatin1String("interpolate")), QJsonValue(true));
    // An invalid colour is still written, as black. Reading has to undo this, see the \"no colour
    // as written\" row.
    QCOMPARE(object.value(QLatin1String("color")), QJsonValue(QStringLiteral("#000000")));
    QVERIFY(!object.contains(QLatin1String("variableName")));
}

void TestChannelProperties::roundTripKeepsEveryShownProperty_data()
{
    QTest::addColumn<ChannelProperties>("original");
    QTest::addColumn<QString>("colorText");
    QTest::newRow("every property set") << coolant() << "#12abef";
    QTest::newRow("defaults, no colour") << ChannelProperties() << "#000000";
}

void TestChannelProperties::roundTripKeepsEveryShownProperty()
{
    QFETCH(ChannelProperties, original);
    QFETCH(QString, colorText);
    const QJsonObject object = original.toJson();
    QCOMPARE(object.value(QLatin1String("color")), QJsonValue(colorText));

    ChannelProperties copy;
    // The copy gets a variable name that the original lacks. It must survive reading, and the
    // comparison below still holds because equality leaves it out.
    copy.set_variableName(QStringLiteral("Kept"));
    copy.fromJson(QJsonDocument::fromJson(QJsonDocument(object).toJson()).object());
    QCOMPARE(copy, original);
    // For the defaults row both colours must be invalid: the \"#000000\" in the object must not
    // turn into a real black.
    QCOMPARE(copy.color(), original.color());
    QCOMPARE(copy.variableName(), QStringLiteral("Kept"));
}

void TestChannelProperties::fromJsonFallbacks_data()
{
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<int>("decPlaces");
    QTest::addColumn<bool>("interpolate");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("displayMax");
    QTest::addColumn<QColor>("color");

    // The colour of coolant(). Unlike the other properties, the colour is not reset when the
    // object has no usable one.
    const QColor kept(0x12, 0xab, 0xef);
    // Missing keys do not bring back the defaults of a new object: decimals become 0, not 3, while
    // interpolation does become true.
    QTest::newRow("empty object") << QJsonObject() << 0 << true << "" << 0.0 << kept;
    QTest::newRow("interpolate as text") << json(R"({"interpolate":"false"})") << 0 << true << "" << 0.0 << kept;
    QTest::newRow("interpolate false") << json(R"({"interpolate":false})") << 0 << false << "" << 0.0 << kept;
    // A fraction is not rounded or cut to 2; the value counts as missing and gives 0.
    QTest::newRow("fractional decimals") << json(R"({"decPlaces":2.5})") << 0 << true << "" << 0.0 << kept;
    // Numbers are not turned into text, nor text into numbers, so each of the three falls back.
    QTest::newRow("wrong types") << json(R"({"name":7,"displayMax":"9","decPlaces":"2"})") << 0 << true << ""
                                 << 0.0 << kept;
    QTest::newRow("values") << json(R"({"name":"Oil","displayMax":8.5,"decPlaces":2})") << 2 << true << "Oil" << 8.5
                            << kept;
    QTest::newRow("invalid colour name") << json(R"({"color":"not a colour"})") << 0 << true << "" << 0.0 << kept;
    QTest::newRow("colour") << json(R"({"color":"#00ff7f"})") << 0 << true << "" << 0.0 << QColor(0, 255, 127);
    // Black stands for no colour when read, so a channel cannot be given pure black this way and
    // keeps the colour it had.
    QTest::newRow("no colour as written") << json(R"({"color":"#000000"})") << 0 << true << "" << 0.0 << kept;
}

void TestChannelProperties::fromJsonFallbacks()
{
    QFETCH(QJsonObject, object);

    // Starting from filled properties shows that reading overwrites: the abbreviation \"CLT\" and
    // the warning minimum -0.5 must be gone afterwards, although no row mentions them.
    ChannelProperties properties = coolant();
    properties.fromJson(object);
    QTEST(properties.decPlaces(), "decPlaces");
    QTEST(properties.interpolate(), "interpolate");
    QTEST(properties.name(), "name");
    QTEST(properties.displayMax(), "displayMax");
    QTEST(properties.color(), "color");
    QCOMPARE(properties.abbreviation(), QString());
    QCOMPARE(properties.warningMin(), 0.0);
    QCOMPARE(properties.variableName(), QStringLiteral("CoolantTemperature"));
}

void TestChannelProperties::equalityIgnoresVariableNameAndNaN()
{
    ChannelProperties other = coolant();
    other.set_variableName(QStringLiteral("Other"));
    QCOMPARE(other, coolant());

    other.set_warningMax(110.0);
    QVERIFY(!(other == coolant()));

    ChannelProperties unknown;
    // NaN differs from itself, so properties holding one are unequal even to themselves. Code that
    // looks for changes by comparing will see one each time.
    unknown.set_displayMin(std::numeric_limits<double>::quiet_NaN());
    QVERIFY(!(unknown == unknown));
}

void TestChannelProperties::settersOnlyStoreThroughMetaObject()
{
    const QMetaObject &meta = ChannelProperties::staticMetaObject;
    QCOMPARE(meta.propertyCount(), 13);
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // Builds for example \"set_decPlaces(int)\". A new property therefore needs a setter that
        // follows this naming, takes the property's own type and is visible to the meta-object.
        const QByteArray signature = QByteArray("set_") + property.name() + '(' + property.typeName() + ')';
        QVERIFY2(meta.indexOfMethod(signature.constData()) >= 0, signature.constData());
    }

    ChannelProperties properties;
    const QMetaMethod setDecPlaces = meta.method(meta.indexOfMethod("set_decPlaces(int)"));
    // The type is a gadget, not a QObject, so calls and writes go through the OnGadget variants
    // with a plain pointer.
    QVERIFY(setDecPlaces.invokeOnGadget(&properties, Q_ARG(int, 7)));
    QCOMPARE(properties.decPlaces(), 7);
    const QMetaProperty displayMin = meta.property(meta.indexOfProperty("displayMin"));
    QVERIFY(displayMin.writeOnGadget(&properties, -12.5));
    QCOMPARE(properties.displayMin(), -12.5);
}

void TestChannelProperties::mapIsKnownByAliasAndOrderedUnsigned()
{
    const QMetaType alias = QMetaType::fromName("ChannelIdToProperties");
    QVERIFY(alias.isValid());
    QCOMPARE(alias, QMetaType::fromType<ChannelIdToProperties>());

    ChannelIdToProperties map;
    ChannelProperties high;
    high.set_name(QStringLiteral("high"));
    ChannelProperties low;
    low.set_name(QStringLiteral("low"));
    // As a signed number 0x80000001 is negative and would sort before 0x7FFFFFFF. Expecting
    // \"low\" first, though it is inserted last, proves that keys compare as unsigned.
    map.insert(VardixId(0x80000001u), high);
    map.insert(VardixId(0x7FFFFFFFu), low);

    const QVariant variant(alias, &map);
    QVERIFY(variant.canConvert<QAssociativeIterable>());
    const QAssociativeIterable iterable = variant.value<QAssociativeIterable>();
    QStringList names;
    for (auto it = iterable.begin(); it != iterable.end(); ++it)
        names.append(it.value().value<ChannelProperties>().name());
    QCOMPARE(names, QStringList({"low", "high"}));
}

QTEST_GUILESS_MAIN(TestChannelProperties)
#include "tst_channelproperties.moc"
