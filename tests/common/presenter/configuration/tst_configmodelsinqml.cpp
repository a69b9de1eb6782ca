#include "presenter/configuration/configurationtypes.h"

#include "configfixture.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>

// The keyed, variant-list and table models as QML creates them on a root of the presenter.
class ConfigModelsInQmlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void created_data();
    void created();
};

void ConfigModelsInQmlTest::initTestCase()
{
    vardix::configuration::registerTypes();
}

void ConfigModelsInQmlTest::created_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QByteArray>("expression"); // read from the model as `m`
    QTest::addColumn<QVariant>("value");
    QTest::newRow("keyed element") << QByteArray(R"(ConfigMapModel { path: "branches"; keyField: "name"; key: "b" })")
                                   << QByteArray("m.dataPath + ' ' + m.data.name") << QVariant("branches[1] b");
    QTest::newRow("variant list") << QByteArray(R"(ConfigVariantListModel { path: "branches" })")
                                  << QByteArray("m.list[1].name") << QVariant("b");
    QTest::newRow("table") << QByteArray(R"(ConfigTableModel { path: "table" })")
                           << QByteArray("m.valid && m.columnChannelId") << QVariant(9);
    QTest::newRow("table axis") << QByteArray(R"(ConfigTableAxisModel { path: "table"; axis: ConfigTableAxisModel.AxisY })")
                                << QByteArray("m.headerValue(1)") << QVariant(20.0);
}

void ConfigModelsInQmlTest::created()
{
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, expression);
    QFETCH(QVariant, value);
    PresenterFixture fixture(R"(branches { name: "a" } branches { name: "b" }
                                table { columnCount: 1 rowCount: 2 rowHeaders: 10 rowHeaders: 20 columnChannelId: 9 })");
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("config", &fixture.presenter);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Vardix\nQtObject {\n property QtObject m: " + model.replace("{ ", "{ root: config.clientRoot; ")
                          + "\n function read() { return " + expression + " }\n}",
                      QUrl("qrc:/models.qml"));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QVariant result;
    QVERIFY(QMetaObject::invokeMethod(object.get(), "read", Q_RETURN_ARG(QVariant, result)));
    QCOMPARE(result, value);
}

QTEST_MAIN(ConfigModelsInQmlTest)
#include "tst_configmodelsinqml.moc"
