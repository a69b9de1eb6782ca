/*
 * Creates the configuration models from QML source with the presenter's clientRoot as their root,
 * and reads them back through script. The QML types have to be registered before a component is
 * built, which initTestCase does ahead of the tests. Each run of a test has its own fixture and
 * engine, so an edit cannot reach the next one. One test calls a function on the created object,
 * the other collects what a signal handler hears.
 */
#include "presenter/configuration/configurationtypes.h"

#include "configfixture.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>

namespace {

// 805634339 is 12293 * 65536 + 291, so its low 16 bits hold 291, the number the channel list row
// expects as text.
const QString Configuration = R"(branches { name: "a" } branches { name: "b" }
                                 table { columnCount: 1 rowCount: 2 rowHeaders: 10 rowHeaders: 20 columnChannelId: 9 }
                                 userChannels { channels { id: 805634339 name: "Boost" } })";

} // namespace

// The configuration models as QML creates them on a root of the presenter.
class ConfigModelsInQmlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void created_data();
    void created();
    void channelListSignalsChannelRoles();
};

void ConfigModelsInQmlTest::initTestCase()
{
    vardix::configuration::registerTypes();
}

void ConfigModelsInQmlTest::created_data()
{
    QTest::addColumn<QByteArray>("model");
    // Evaluated as a script expression inside a QML function, so a row can call methods or join
    // several results into one value.
    QTest::addColumn<QByteArray>("expression"); // read from the model as `m`
    QTest::addColumn<QVariant>("value");
    // The key b matches the name of the second branch, so the model resolves to branches[1] and
    // reports that as its dataPath.
    QTest::newRow("keyed element") << QByteArray(R"(ConfigMapModel { path: "branches"; keyField: "name"; key: "b" })")
                                   << QByteArray("m.dataPath + ' ' + m.data.name") << QVariant("branches[1] b");
    QTest::newRow("variant list") << QByteArray(R"(ConfigVariantListModel { path: "branches" })")
                                  << QByteArray("m.list[1].name") << QVariant("b");
    // In script, a && b gives b when a is true, so the expected 9 also proves that the model is
    // valid. An invalid model would give false.
    QTest::newRow("table") << QByteArray(R"(ConfigTableModel { path: "table" })")
                           << QByteArray("m.valid && m.columnChannelId") << QVariant(9);
    // The Y axis reads the row headers, where index 1 holds 20.
    QTest::newRow("table axis") << QByteArray(R"(ConfigTableAxisModel { path: "table"; axis: ConfigTableAxisModel.AxisY })")
                                << QByteArray("m.headerValue(1)") << QVariant(20.0);
    QTest::newRow("channel list") << QByteArray(R"(ConfigChannelListModel { path: "userChannels.channels" })")
                                  << QByteArray("m.data(m.index(0, 0), 257) + ' ' + m.data(m.index(0, 0), 261)")
                                  << QVariant("291 Boost");
    // Takes a name instead of a path and checks the mapping in both directions: number 1 to its
    // text, and the text Hidden to 2.
    QTest::newRow("enumeration") << QByteArray(R"(ConfigEnumListModel { name: "AxisVisibility" })")
                                 << QByteArray("m.rowCount() + ' ' + m.numberToText(1) + ' ' + m.textToNumber('Hidden')")
                                 << QVariant("3 Visible On Hover 2");
    QTest::newRow("scalar list") << QByteArray(R"(ConfigFieldListModel { path: "table.rowHeaders" })")
                                 << QByteArray("m.valid && m.data(m.index(1, 0))") << QVariant(20.0);
}

void ConfigModelsInQmlTest::created()
{
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, expression);
    QFETCH(QVariant, value);
    PresenterFixture fixture(Configuration);
    QQmlEngine engine;
    // Set before the component is created, because the source refers to config.clientRoot.
    engine.rootContext()->setContextProperty("config", &fixture.presenter);
    QQmlComponent component(&engine);
    // Each row's model text has one brace followed by a space, and the root is inserted there:
    // "ConfigTableModel { path" becomes "ConfigTableModel { root: config.clientRoot; path". A
    // second such brace in a row would get a root too.
    component.setData("import QtQml\nimport Vardix\nQtObject {\n property QtObject m: " + model.replace("{ ", "{ root: config.clientRoot; ")
                          + "\n function read() { return " + expression + " }\n}",
                      QUrl("qrc:/models.qml"));
    // Declared last and so destroyed first, while the engine and the presenter it refers to still
    // exist.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QVariant result;
    // A QML function without a declared return type returns a QVariant, so the return argument
    // must have that type for the call to succeed.
    QVERIFY(QMetaObject::invokeMethod(object.get(), "read", Q_RETURN_ARG(QVariant, result)));
    QCOMPARE(result, value);
}

// A QML handler of the channel list's dataChanged hears the channel roles, not the
// element roles of the list it is built on.
void ConfigModelsInQmlTest::channelListSignalsChannelRoles()
{
    PresenterFixture fixture(Configuration);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("config", &fixture.presenter);
    QQmlComponent component(&engine);
    // A script array turns into text joined by commas, so one role gives "0:265" and further roles
    // would lengthen the entry.
    component.setData(R"(import QtQml
                         import Vardix
                         QtObject {
                             property var heard: []
                             property ConfigChannelListModel channels: ConfigChannelListModel {
                                 root: config.clientRoot
                                 path: "userChannels.channels"
                                 onDataChanged: (from, to, roles) => heard = heard.concat([from.row + ":" + roles])
                             }
                         })",
                      QUrl("qrc:/channels.qml"));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    fixture.modify(ConfigurationCommand::Edit, "userChannels.channels[0].units", "kPa");
    // Comparing the whole list also fails on a second signal or on additional roles.
    QCOMPARE(object->property("heard").toStringList(), QStringList{"0:265"});
}

QTEST_MAIN(ConfigModelsInQmlTest)
#include "tst_configmodelsinqml.moc"
