/*
 * Compares the gauge enumerations with those of the protobuf schema, by name and number. Each row
 * pairs the name of a schema enumeration with a hand-written list of gauge enumerators; the test
 * finds the schema side at run time through the descriptor pool and compares both as sorted texts.
 * C++ cannot list an enumeration's members, so a new gauge enumerator has to be added to its row
 * by hand.
 */
#include "view/gauges/gaugeenums.h"

#include "apischema.h"

#include <google/protobuf/descriptor.h>

#include <QtCore/QStringList>
#include <QtTest/QTest>

#include <utility>

// The gauge rules read stored numbers through their own enumerations, so each must list
// exactly the schema's values, with the schema's numbers: a value added to the schema
// shows up here as a difference.
class GaugeEnumsTest : public QObject
{
    Q_OBJECT

private slots:
    void matchesTheSchema_data();
    void matchesTheSchema();
};

namespace {

using Enumerators = QList<std::pair<QString, int>>;

// Takes the name as text beside the value, since the value alone does not carry it. The cast to
// int works for scoped enumerations too.
template<typename Enumeration>
std::pair<QString, int> enumerator(const char *name, Enumeration value)
{
    return {QString::fromLatin1(name), static_cast<int>(value)};
}

// "Name=number" for each enumerator, sorted, so a mismatch names the value concerned.
QStringList listed(const Enumerators &enumerators)
{
    QStringList entries;
    for (const auto &[name, number] : enumerators)
        entries.append(QStringLiteral("%1=%2").arg(name).arg(number));
    // Sorting as text makes the order of declaration irrelevant; the same order on both sides is
    // what the comparison needs.
    entries.sort();
    return entries;
}

} // namespace

void GaugeEnumsTest::matchesTheSchema_data()
{
    using namespace vardix::gauge;
    QTest::addColumn<QString>("schemaEnumeration");
    QTest::addColumn<Enumerators>("gaugeEnumerators");

    QTest::newRow("GaugeDirection")
        << "GaugeDirection"
        << Enumerators{enumerator("Left", Direction::Left),
                       enumerator("Right", Direction::Right),
                       enumerator("Up", Direction::Up),
                       enumerator("Down", Direction::Down),
                       enumerator("UpLeft", Direction::UpLeft),
                       enumerator("UpRight", Direction::UpRight),
                       enumerator("DownLeft", Direction::DownLeft),
                       enumerator("DownRight", Direction::DownRight)};
    QTest::newRow("GaugeAngularDirection")
        << "GaugeAngularDirection"
        << Enumerators{enumerator("Clockwise", AngularDirection::Clockwise),
                       enumerator("AntiClockwise", AngularDirection::AntiClockwise)};
    QTest::newRow("GaugeMapping")
        << "GaugeMapping"
        << Enumerators{enumerator("Linear", Mapping::Linear), enumerator("NonLinear", Mapping::NonLinear)};
    QTest::newRow("GaugeColourType")
        << "GaugeColourType"
        << Enumerators{enumerator("SingleColour", ColourType::SingleColour),
                       enumerator("MultiColour", ColourType::MultiColour)};
    QTest::newRow("GaugeHAlignment")
        << "GaugeHAlignment"
        << Enumerators{enumerator("AlignHNone", HAlignment::AlignHNone),
                       enumerator("AlignHCenter", HAlignment::AlignHCenter),
                       enumerator("AlignLeft", HAlignment::AlignLeft),
                       enumerator("AlignRight", HAlignment::AlignRight)};
    QTest::newRow("GaugeVAlignment")
        << "GaugeVAlignment"
        << Enumerators{enumerator("AlignVNone", VAlignment::AlignVNone),
                       enumerator("AlignVCenter", VAlignment::AlignVCenter),
                       enumerator("AlignTop", VAlignment::AlignTop),
                       enumerator("AlignBottom", VAlignment::AlignBottom)};
    QTest::newRow("BrightnessMode")
        << "BrightnessMode"
        << Enumerators{enumerator("SingleBrightnessMode", BrightnessMode::SingleBrightnessMode),
                       enumerator("DualBrightnessMode", BrightnessMode::DualBrightnessMode),
                       enumerator("DynamicBrightnessMode", BrightnessMode::DynamicBrightnessMode)};
}

void GaugeEnumsTest::matchesTheSchema()
{
    QFETCH(QString, schemaEnumeration);
    QFETCH(Enumerators, gaugeEnumerators);

    // The pool knows enumerations by their full name, so "GaugeMapping" is looked up as
    // "api.GaugeMapping".
    const google::protobuf::EnumDescriptor *schema =
        api::reflectionEntry()->file()->pool()->FindEnumTypeByName("api." + schemaEnumeration.toStdString());
    // An unknown name gives a null descriptor. The test ends here in that case, before the loop
    // would use it.
    QVERIFY(schema);
    Enumerators schemaEnumerators;
    // The index follows the order in the schema and need not equal the number, so the number is
    // read separately.
    for (int i = 0; i < schema->value_count(); ++i)
        schemaEnumerators.append({QString::fromStdString(schema->value(i)->name()), schema->value(i)->number()});

    QCOMPARE(listed(gaugeEnumerators), listed(schemaEnumerators));
}

// Descriptors and strings need no GUI, so a plain core application is enough.
QTEST_GUILESS_MAIN(GaugeEnumsTest)
#include "tst_gaugeenums.moc"
