/*
 * Runs the identifier functions of the Vardix.Helpers script libraries from C++ and compares their
 * results with expected numbers and flags. A small QML probe object has one function, call(),
 * which picks a library and a function by name and applies a list of arguments. initTestCase()
 * builds the probe once, and the table in functions_data() drives it.
 */
#include <QtCore/QVariant>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QTest>

#include <memory>

// The plugin is linked statically, so it has to be referenced here for the linker to keep it and
// the import to be found.
Q_IMPORT_QML_PLUGIN(VardixHelpersPlugin)

// The identifier layout repeated in the views' script libraries must agree
// with the C++ value types.
class TestVardixIdScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void functions_data();
    void functions();

private:
    // Declared before the probe so that the probe is destroyed first, while its engine still
    // exists.
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_probe;
};

void TestVardixIdScripts::initTestCase()
{
    // Qt 6.4 does not search the modules' resource folder by default.
    m_engine.addImportPath(QStringLiteral("qrc:/modules"));
    QQmlComponent component(&m_engine);
    component.setData("import QtQml\n"
                      "import Vardix.Helpers as Helpers\n"
                      "QtObject {\n"
                      "    function call(library, name, args) {\n"
                      "        const scripts = { VardixId: Helpers.VardixId, VardixEnumId: Helpers.VardixEnumId }\n"
                      "        return scripts[library][name].apply(null, args)\n"
                      "    }\n"
                      "}\n",
                      QUrl());
    m_probe.reset(component.create());
    QVERIFY2(m_probe, qPrintable(component.errorString()));
}

void TestVardixIdScripts::functions_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QVariant>("result");

    const auto row = [](const char *name, const char *library, const char *function, QVariantList arguments,
                        QVariant result) {
        QTest::newRow(name) << QString::fromLatin1(library) << QString::fromLatin1(function) << arguments << result;
    };
    // Arguments and results stay below 0x80000000, so each literal fits a signed int inside its
    // QVariant.
    row("user channel", "VardixId", "isUser", {0x11000005}, true);
    row("catalogue channel", "VardixId", "isUser", {0x01000005}, false);
    row("event", "VardixId", "isEvent", {0x21000002}, true);
    row("string channel is no event", "VardixId", "isEvent", {0x41000B20}, false);
    row("base of an instance", "VardixId", "baseId", {0x0186006B}, 0x6B);
    row("set event", "VardixId", "setEvent", {0x01000B30}, 0x21000B30);
    row("set user", "VardixId", "setUser", {0x01000005}, 0x11000005);
    row("clear version", "VardixId", "setVersion", {0x01000064, 0}, 0x64);
    // Of 3 only the lowest bit counts and lands in bit 24. Shifting the whole 3 would give
    // 0x03000064 and set a device bit.
    row("only lowest version bit", "VardixId", "setVersion", {0x64, 3}, 0x01000064);
    // The old index must be cleared first: merely OR-ing 2 onto index 1 would give 3, that is
    // 0x0103006B.
    row("new index", "VardixId", "withNewIndex", {0x0101006B, 2}, 0x0102006B);
    row("wildcard index", "VardixId", "withNewIndex", {0x41010C00, 255}, 0x41FF0C00);
    row("fixed enumeration", "VardixEnumId", "EnumId", {5}, 5);
    row("user enumeration", "VardixEnumId", "EnumId", {5, true}, 0x100005);
    // 0x7FF00007 also has bit 20 set, yet the result is 7: the user bit comes from the second
    // argument, not from the number.
    row("high bits dropped", "VardixEnumId", "EnumId", {0x7FF00007}, 7);
    row("value", "VardixEnumId", "enumIdValue", {0x100005}, 5);
    row("user bit", "VardixEnumId", "enumIdUser", {0x100005}, true);
    row("zero is invalid", "VardixEnumId", "enumIdValid", {0}, false);
    // Number 0 is valid once the user bit is set; the row above rejects a raw value of 0.
    row("user zero is valid", "VardixEnumId", "enumIdValid", {0x100000}, true);
    row("from raw", "VardixEnumId", "enumIdFromRaw", {0x100009}, 0x100009);
    row("to raw", "VardixEnumId", "enumIdToRaw", {0x100009}, 0x100009);
}

void TestVardixIdScripts::functions()
{
    QFETCH(QString, library);
    QFETCH(QString, function);
    QFETCH(QVariantList, arguments);
    QFETCH(QVariant, result);

    QVariant returned;
    // Untyped QML functions take and return QVariant, so each argument is wrapped; the list
    // travels as one argument and call() spreads it with apply().
    QVERIFY(QMetaObject::invokeMethod(m_probe.get(), "call", Q_RETURN_ARG(QVariant, returned),
                                      Q_ARG(QVariant, library), Q_ARG(QVariant, function),
                                      Q_ARG(QVariant, arguments)));
    if (result.typeId() == QMetaType::Bool)
        QCOMPARE(returned.toBool(), result.toBool());
    else
        QCOMPARE(returned.toLongLong(), result.toLongLong());
    // The conversions above are lenient: a returned 1 passes as true and an undefined result as
    // false. Requiring a bool exactly where a bool is expected catches both.
    QCOMPARE(returned.typeId() == QMetaType::Bool, result.typeId() == QMetaType::Bool);
}

QTEST_GUILESS_MAIN(TestVardixIdScripts)
#include "tst_vardixidscripts.moc"
