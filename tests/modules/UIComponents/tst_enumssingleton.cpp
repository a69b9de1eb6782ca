/*
 * Compares the enumerations that QML reads through the Enums singleton with those in the protobuf
 * schema. Some tests evaluate small QML snippets in one shared engine and check the numbers that
 * come back. Another parses the text of Enums.qml to check which enumerations it declares and in
 * what order. The schema side is read from the protobuf descriptors at run time, so a value added
 * to the schema fails here until the singleton has it too. The import path set in initTestCase
 * must be in place before a snippet is compiled.
 */
#include "constants.pb.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <utility>

// A statically linked QML module has to be referenced from the executable, or the snippets' import
// of it cannot be resolved.
Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)

// The views read and write enumeration fields as plain numbers and name them
// through the Enums singleton, so each name must give the schema's number.
class EnumsSingletonTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsValuesByName_data();
    void readsValuesByName();
    void readsValuesFromJavaScriptLibrary();
    void readsEverySchemaValueByName();
    void declaresSchemaEnumerationsFirstInSchemaOrder();
    void leavesOutSerialEnumerations();

private:
    // Gives an invalid QVariant both when the snippet does not compile and when the expression is
    // undefined.
    QVariant evaluate(const QString &expression);
    // The url is only the base for relative imports. The caller owns the object and must release
    // it before the engine goes.
    std::unique_ptr<QObject> create(const QByteArray &qml, const QUrl &url = {});

    QQmlEngine m_engine;
};

namespace {

using EnumDeclaration = std::pair<QString, QList<std::pair<QString, int>>>;

const QString kEnumsResource = QStringLiteral(":/modules/Vardix/UIComponents/Enums.qml");

// These follow the schema's enumerations in Enums.qml, in exactly this order. Adding, moving or
// removing one there needs the same change here.
const QStringList kViewOnlyEnumerations = {
    "SpeedControlMode", "RetarderMode", "DynoType", "VehicleDriveType", "SpeedControlUnits", "RampType",
    "AutoStartType", "DynoControlMode", "DriveTestEndMethod", "PodPosition", "DynoMode", "DriveTestMode",
    "HubFrequencyFilter", "TargetControl", "ControlRate", "HubDirection", "FanProfileMode",
    "AtmosphericCorrectionMode", "FuelType", "EngineType", "SparkMode", "EngineTorqueCalculation",
    "ChristmasTreeSequence", "UserLevel", "UiScreenArea", "UiPageId", "VcuGaugeType"};

QList<EnumDeclaration> schemaDeclarations()
{
    // The anchor is only a way in: its descriptor leads to the schema file that declares it, and
    // that file lists its top-level enumerations in declaration order.
    const google::protobuf::FileDescriptor *constants = api::EnumReflectionAnchor_descriptor()->file();
    QList<EnumDeclaration> declarations;
    for (int i = 0; i < constants->enum_type_count(); ++i) {
        const google::protobuf::EnumDescriptor *enumType = constants->enum_type(i);
        EnumDeclaration declaration{QString::fromStdString(enumType->name()), {}};
        // The index v is a position, not a number. Aliases are entries of their own, so two names
        // for 0 both stay in the list.
        for (int v = 0; v < enumType->value_count(); ++v)
            declaration.second.append({QString::fromStdString(enumType->value(v)->name()), enumType->value(v)->number()});
        declarations.append(declaration);
    }
    return declarations;
}

// The declarations as the singleton's text lists them; the engine keeps no
// declaration order that could be asked for.
QList<EnumDeclaration> singletonDeclarations()
{
    QFile file(kEnumsResource);
    // An empty list cannot pass unnoticed, because the caller compares the number of declarations
    // first.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression enumLine(R"(^\s*enum (\w+) \{)");
    // Takes one value to a line: "Dial = 3, // note" gives "Dial" and "3". A line laid out
    // otherwise is skipped without a word, and its value is then missing from the comparison.
    static const QRegularExpression valueLine(R"(^\s*(\w+) = (-?\d+),?( //.*)?$)");
    QList<EnumDeclaration> declarations;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        // An enum line opens a declaration and the value lines after it join the last one opened.
        // The isEmpty check keeps last() from being called before the first enum line.
        if (const auto match = enumLine.match(line); match.hasMatch())
            declarations.append({match.captured(1), {}});
        else if (const auto value = valueLine.match(line); value.hasMatch() && !declarations.isEmpty())
            declarations.last().second.append({value.captured(1), value.captured(2).toInt()});
    }
    return declarations;
}

} // namespace

std::unique_ptr<QObject> EnumsSingletonTest::create(const QByteArray &qml, const QUrl &url)
{
    QQmlComponent component(&m_engine);
    component.setData(qml, url);
    std::unique_ptr<QObject> object(component.create());
    // The tests see only a null pointer, so the reason is logged here.
    if (!object)
        qWarning().noquote() << component.errorString();
    return object;
}

QVariant EnumsSingletonTest::evaluate(const QString &expression)
{
    // The expression becomes a property binding. If it throws, the object is still created and the
    // property stays undefined.
    const auto object = create("import QtQuick\nimport Vardix.UIComponents 1.0\nQtObject { property var value: "
                               + expression.toUtf8() + " }");
    return object ? object->property("value") : QVariant();
}

void EnumsSingletonTest::initTestCase()
{
    // Qt 6.4 does not look for modules under the resource root by itself.
    m_engine.addImportPath(QStringLiteral("qrc:/modules"));
}

void EnumsSingletonTest::readsValuesByName_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("expected");

    QTest::newRow("qualified") << "Enums.GaugeType.Dial" << 3;
    QTest::newRow("unqualified AlwaysTrue") << "Enums.AlwaysTrue" << 7;
    QTest::newRow("qualified AlwaysTrue") << "Enums.ConditionComparison.AlwaysTrue" << 7;
    QTest::newRow("unqualified AlwaysFalse") << "Enums.AlwaysFalse" << 0;
    QTest::newRow("qualified AlwaysFalse") << "Enums.ConditionComparison.AlwaysFalse" << 0;
    // The component loader compares one field with both numberings.
    QTest::newRow("TimePlotComponent") << "Enums.ComponentType.TimePlotComponent" << 7;
    QTest::newRow("TimePlot") << "Enums.DynoComponentType.TimePlot" << 7;
    QTest::newRow("NumericalComponent") << "Enums.ComponentType.NumericalComponent" << 0;
    QTest::newRow("Numerical") << "Enums.DynoComponentType.Numerical" << 0;
    // Unknown and Major share 0, so numbers counted from the position in the list would fail one
    // of these rows.
    QTest::newRow("alias Unknown") << "Enums.VersionNumber.Unknown" << 0;
    QTest::newRow("alias Major") << "Enums.VersionNumber.Major" << 0;
    QTest::newRow("after the alias") << "Enums.VersionNumber.Minor" << 2;
    QTest::newRow("port declared before lower ones") << "Enums.ServicePortNums.SystemPortPartnerUnit" << 7786;
    QTest::newRow("port after higher ones") << "Enums.ServicePortNums.BusPort" << 7777;
    QTest::newRow("name starting with an underscore") << "Enums.AnalogHwPullup._1kInternal" << 1;
    QTest::newRow("only value") << "Enums.CanTpmsType.VardixTPMS" << 0;
    QTest::newRow("after a reserved number") << "Enums.SpeedControlMode.EngineRPM" << 2;
    QTest::newRow("pod declared first") << "Enums.PodPosition.FrontLeft" << 159;
    QTest::newRow("pod declared later, smaller") << "Enums.PodPosition.FrontRoller" << 157;
    QTest::newRow("fuel after a gap") << "Enums.FuelType.Methanol" << 5;
    QTest::newRow("last value with a comment") << "Enums.FuelType.Nitromethane" << 10;
    QTest::newRow("page inside the scrollable range") << "Enums.UiPageId.LiveDataPage" << 1005;
    QTest::newRow("first footer page") << "Enums.UiPageId.FooterMusic" << 2000;
    QTest::newRow("last page") << "Enums.UiPageId.CalendarPage" << 3034;
    // The spelling is part of what is checked: correcting it in the singleton alone fails this
    // row.
    QTest::newRow("stored misspelling") << "Enums.VcuGaugeType.VcuDialGaue" << 1;
    QTest::newRow("view-only unqualified") << "Enums.LoadedStart" << 1;
}

void EnumsSingletonTest::readsValuesByName()
{
    QFETCH(QString, expression);
    QFETCH(int, expected);

    const QVariant value = evaluate(expression);
    // An invalid value converts to 0, so without this check a missing name would pass in the rows
    // that expect 0, such as AlwaysFalse.
    QVERIFY2(value.isValid(), qPrintable(expression));
    QCOMPARE(value.toInt(), expected);
}

void EnumsSingletonTest::readsValuesFromJavaScriptLibrary()
{
    // A library script does not share the scope of the view that imports it, so it has to import
    // the module itself and reach Enums through its own qualifier.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile library(dir.filePath("gauge.js"));
    QVERIFY(library.open(QIODevice::WriteOnly));
    library.write(".pragma library\n"
                  ".import Vardix.UIComponents 1.0 as Vardix\n"
                  "function dial() { return Vardix.Enums.GaugeType.Dial; }\n");
    // Closing writes out the buffered text before the engine reads the file.
    library.close();

    // View.qml is never written. Its URL only places the snippet in the folder where "gauge.js" is
    // found.
    const auto object = create("import QtQuick\nimport \"gauge.js\" as Gauge\nQtObject { property var value: Gauge.dial() }",
                               QUrl::fromLocalFile(dir.filePath("View.qml")));
    QVERIFY(object);
    QCOMPARE(object->property("value").toInt(), 3);
}

void EnumsSingletonTest::readsEverySchemaValueByName()
{
    const QList<EnumDeclaration> schema = schemaDeclarations();
    // Names and numbers run in parallel: entry i of the array read back belongs to names[i] and
    // numbers[i].
    QStringList names;
    QList<int> numbers;
    for (const auto &[enumName, values] : schema) {
        for (const auto &[valueName, number] : values) {
            names.append("Enums." + enumName + "." + valueName);
            numbers.append(number);
        }
    }
    const auto object = create("import QtQuick\nimport Vardix.UIComponents 1.0\nQtObject { property var values: ["
                               + names.join(", ").toUtf8() + "] }");
    QVERIFY(object);
    const QVariantList read = object->property("values").toList();
    // If one lookup throws, for instance on a missing enumeration, the whole array stays undefined
    // and reads as an empty list. This stops the test before at(i) goes out of range.
    QCOMPARE(read.size(), numbers.size());
    for (int i = 0; i < numbers.size(); ++i) {
        // Names the missing value, which would otherwise read as 0 and match a schema value
        // numbered 0.
        QVERIFY2(read.at(i).isValid(), qPrintable(names.at(i)));
        QCOMPARE(read.at(i).toInt(), numbers.at(i));
    }
}

void EnumsSingletonTest::declaresSchemaEnumerationsFirstInSchemaOrder()
{
    const QList<EnumDeclaration> schema = schemaDeclarations();
    const QList<EnumDeclaration> declared = singletonDeclarations();
    // Must come first: first() and sliced() below need at least schema.size() entries.
    QCOMPARE(declared.size(), schema.size() + kViewOnlyEnumerations.size());

    // Compares enumeration names, value names, numbers and the order of both levels. For the
    // view-only tail below, just the enumeration names are compared.
    QCOMPARE(declared.first(schema.size()), schema);
    QStringList tail;
    for (const auto &declaration : declared.sliced(schema.size()))
        tail.append(declaration.first);
    QCOMPARE(tail, kViewOnlyEnumerations);
}

void EnumsSingletonTest::leavesOutSerialEnumerations()
{
    // typeof gives the text "undefined" for a missing name, whereas a snippet that fails to
    // compile gives an empty string. A broken snippet therefore cannot pass as a missing
    // enumeration.
    QCOMPARE(evaluate("typeof Enums.CanBitRate").toString(), "undefined");
    QCOMPARE(evaluate("typeof Enums.SerialMessageId").toString(), "undefined");
    QCOMPARE(evaluate("typeof Enums.BitRate1Mbps").toString(), "undefined");
}

QTEST_MAIN(EnumsSingletonTest)
#include "tst_enumssingleton.moc"
