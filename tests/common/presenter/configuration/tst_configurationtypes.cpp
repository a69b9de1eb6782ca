/*
 * Drives the registered configuration types from inline QML documents, which a small helper
 * compiles while gathering the engine's errors. One test binds two models to a real presenter,
 * calls QML functions that edit through it, then compares both the protobuf message and the
 * bindings. The others check that two types refuse to be created in QML and that meta types can be
 * looked up by name. Registration has to come first, since the documents import the Vardix module.
 */
#include "presenter/configuration/configurationtypes.h"

#include "configfixture.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>

namespace {

// Returns null when the document does not compile or its root cannot be created; pass errors to
// learn why. The component dies with this call while the object lives on, so the engine must
// outlive the returned object.
std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &document, QStringList *errors = nullptr)
{
    QQmlComponent component(&engine);
    component.setData(document, QUrl("qrc:/test.qml"));
    std::unique_ptr<QObject> object(component.create());
    if (errors) {
        for (const QQmlError &error : component.errors())
            *errors << error.description();
    }
    return object;
}

} // namespace

class ConfigurationTypesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void qmlEditsThroughThePresenterAndSeesTheModels();
    void uncreatableTypesGiveTheirReasons_data();
    void uncreatableTypesGiveTheirReasons();
    void metaTypesAreKnownByName();
};

void ConfigurationTypesTest::initTestCase()
{
    vardix::configuration::registerTypes();
}

void ConfigurationTypesTest::qmlEditsThroughThePresenterAndSeesTheModels()
{
    PresenterFixture fixture(R"(branches { name: "a" } branches { name: "b" })");
    // Declared after the fixture and before the object, so that destruction runs object, engine,
    // presenter and no binding outlives the presenter it reads.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("config", &fixture.presenter);
    std::unique_ptr<QObject> object = create(engine, R"(
        import QtQml
        import Vardix
        QtObject {
            property ConfigListModel list: ConfigListModel { root: config.clientRoot; path: "branches" }
            property ConfigModel first: ConfigModel { root: config.clientRoot; path: "branches[0]" }
            property int count: list.length
            property string firstName: first.valid ? first.data.name : ""
            function rename(name) {
                config.modify(null, ConfigurationCommand.Edit, "branches[0].name", name, ConfigurationPresenter.Client)
            }
            function add() {
                config.modify(ConfigurationCommand.Append, "branches", { name: "c" }, ConfigurationPresenter.Client)
            }
            function size() { return config.size("branches", ConfigurationPresenter.Client) }
        })");
    QVERIFY(object);
    QCOMPARE(object->property("count").toInt(), 2);
    QCOMPARE(object->property("firstName").toString(), QString("a"));

    // An untyped QML function takes and returns QVariant, hence the argument type here and the
    // return type for size() below. The call runs synchronously in this thread, so its effects can
    // be compared at once.
    QMetaObject::invokeMethod(object.get(), "rename", Q_ARG(QVariant, "renamed"));
    QCOMPARE(fixture.config->branches(0).name(), "renamed");
    QCOMPARE(object->property("firstName").toString(), QString("renamed"));

    QMetaObject::invokeMethod(object.get(), "add");
    QCOMPARE(object->property("count").toInt(), 3);
    QVariant size;
    QMetaObject::invokeMethod(object.get(), "size", Q_RETURN_ARG(QVariant, size));
    QCOMPARE(size.toInt(), 3);
    QCOMPARE(fixture.config->branches(2).name(), "c");
}

void ConfigurationTypesTest::uncreatableTypesGiveTheirReasons_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QString>("reason");
    // Registered with an empty reason, for which the engine gives its own text.
    QTest::newRow("command") << QByteArray("ConfigurationCommand") << QString("Element is not creatable.");
    QTest::newRow("presenter") << QByteArray("ConfigurationPresenter") << QString("Can not create this class");
}

void ConfigurationTypesTest::uncreatableTypesGiveTheirReasons()
{
    QFETCH(QByteArray, type);
    QFETCH(QString, reason);
    QQmlEngine engine;
    QStringList errors;
    // The type is the value of a property, so its refusal fails the whole document: create() gives
    // null and the only error is the reason itself.
    QVERIFY(!create(engine, "import QtQml\nimport Vardix\nQtObject { property QtObject made: " + type + " { } }", &errors));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first(), reason);
}

void ConfigurationTypesTest::metaTypesAreKnownByName()
{
    // QMetaType::fromName() gives an invalid type for a name that is not registered, so a lost
    // registration or a changed spelling fails here, with the name as the message.
    for (const char *name : {"ConfigurationCommand", "ConfigurationCommand::Cmd", "std::shared_ptr<google::protobuf::Message>",
                             "std::shared_ptr<api::Channels>", "std::shared_ptr<api::UserEnums>",
                             "std::shared_ptr<api::EnumAssociations>"})
        QVERIFY2(QMetaType::fromName(name).isValid(), name);
}

QTEST_MAIN(ConfigurationTypesTest)
#include "tst_configurationtypes.moc"
