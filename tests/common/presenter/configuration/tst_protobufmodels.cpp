/*
 * Exercises the two models that show a protobuf message to QML, one as rows of a repeated message
 * field, the other as a map of key and value. A test parses a message from text, hands it to the
 * model with setMessage() and compares roles, rows, keys and emitted signals with what the message
 * holds. The models share the message with the test, so edits go both ways: a row added to the
 * message shows in the list model, and a QML assignment lands in the message. The type
 * registration runs first, because the last test looks the types up by name.
 */
#include "presenter/configuration/configurationtypes.h"
#include "presenter/configuration/protobuflistmodel.h"
#include "presenter/configuration/protobufmapmodel.h"

#include "configfixture.h"
#include "messagelog.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

namespace {

// The second leaf sets only some of its fields, and the first also fills the repeated field
// samples, for which the list model offers no role.
const QString Leaves = R"(branches { name: "b" leaves { name: "x" count: 1 samples: 2 colour: Blue } leaves { name: "y" count: 2 } })";

} // namespace

class ProtobufModelsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listRolesSkipRepeatedFields();
    void listRows();
    void listFieldsThatAreNoMessageList_data();
    void listFieldsThatAreNoMessageList();
    void listReset();
    void mapKeys();
    void mapWritesBackWhatQmlAssigns();
    void mapKeepsKeysOfAnEarlierMessage();
    void bothAreMetaTypes();
};

void ProtobufModelsTest::initTestCase()
{
    vardix::configuration::registerTypes();
}

void ProtobufModelsTest::listRolesSkipRepeatedFields()
{
    ProtobufListModel model;
    // One leaf without content is enough, because the roles follow from the element type and not
    // from set values. They count up from Qt::UserRole, which is 256, and the repeated samples
    // takes no number: colour follows count directly as 258.
    model.setMessage(fromText<cfgtest::Branch>(R"(leaves { })"), "leaves");
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{256, "name"}, {257, "count"}, {258, "colour"}, {259, "display_name"}}));
}

void ProtobufModelsTest::listRows()
{
    ProtobufListModel model;
    // Watches the model from here on and turns inconsistent indices or change signals into test
    // failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy lengths(&model, &ProtobufListModel::lengthChanged);
    auto device = fromText(Leaves);
    // The aliasing constructor points at the branch but shares ownership of the device. The branch
    // belongs to the device, so a shared pointer owning the branch alone would delete it a second
    // time.
    model.setMessage(std::shared_ptr<google::protobuf::Message>(device, device->mutable_branches(0)), "leaves");
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.length(), 2);
    QCOMPARE(lengths.size(), 1);
    QCOMPARE(model.index(0).data(256), QVariant("x"));
    // An enum is read as its number: Blue is 2.
    QCOMPARE(model.index(0).data(258), QVariant(2));
    QCOMPARE(model.index(1).data(257), QVariant(2));
    QCOMPARE(model.index(1).data(300), QVariant());
    // Row 2 is one past the last of the two rows.
    QCOMPARE(model.data(model.index(0).sibling(2, 0), 256), QVariant());
    // The length is published by setMessage only.
    device->mutable_branches(0)->add_leaves();
    // The row count is taken from the message as it is now, so it sees the third leaf although the
    // model was told nothing.
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.length(), 2);
}

// A singular field makes reflection abort when asked for its size; a list of scalars has
// no fields to read from its elements.
void ProtobufModelsTest::listFieldsThatAreNoMessageList_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("log");
    const QStringList notFound{R"(Could not find repeated field: %1)"};
    QTest::newRow("unknown") << "nosuch" << 0 << notFound;
    QTest::newRow("singular message") << "leaf" << 0 << notFound;
    QTest::newRow("singular scalar") << "name" << 0 << notFound;
    // The rows are counted even though the elements offer no roles, and nothing is logged.
    QTest::newRow("list of scalars") << "ids" << 3 << QStringList();
}

void ProtobufModelsTest::listFieldsThatAreNoMessageList()
{
    QFETCH(QString, field);
    QFETCH(int, rows);
    QFETCH(QStringList, log);
    ProtobufListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Must exist before setMessage(), which is the call expected to log.
    const MessageLog messages;
    model.setMessage(fromText<cfgtest::Branch>(R"(name: "n" ids: 1 ids: 2 ids: 3 leaf { })"), field.toUtf8().constData());
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.length(), rows);
    QVERIFY(model.roleNames().isEmpty());
    // Only the list of scalars has a row 0 to ask.
    if (rows > 0)
        QCOMPARE(model.index(0).data(Qt::UserRole), QVariant());
    QStringList expected;
    for (const QString &line : std::as_const(log))
        expected.append(line.arg(field));
    QCOMPARE(messages.allMessages(), expected);
}

void ProtobufModelsTest::listReset()
{
    ProtobufListModel model;
    model.setMessage(fromText<cfgtest::Branch>("leaves { } leaves { } leaves { }"), "leaves");
    // Both spies start after setMessage(), so they count only what reset() emits.
    QSignalSpy lengths(&model, &ProtobufListModel::lengthChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.reset();
    model.reset();
    // The second reset finds the length already 0 and does not announce it again, whereas
    // modelReset comes with both calls.
    QCOMPARE(lengths.size(), 1);
    QCOMPARE(lengths.first().first().toInt(), 0);
    QCOMPARE(resets.size(), 2);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.roleNames().isEmpty());
}

// The singular fields that are no messages, in declaration order.
void ProtobufModelsTest::mapKeys()
{
    ProtobufMapModel model;
    QSignalSpy valid(&model, &ProtobufMapModel::validChanged);
    model.setMessage(fromText<cfgtest::Branch>(R"(name: "n" leaf { count: 2 } ids: 4)"));
    // leaf is a message and ids is repeated, so only name remains.
    QCOMPARE(model.keys(), QStringList{"name"});
    QCOMPARE(model.value("name"), QVariant("n"));
    QCOMPARE(valid.size(), 1);
    QVERIFY(model.valid());
    model.setMessage(fromText<cfgtest::Leaf>(R"(name: "l" colour: Green)"));
    // count and display_name are keys although the text does not set them.
    QCOMPARE(model.keys(), (QStringList{"name", "count", "colour", "display_name"}));
    QCOMPARE(model.value("colour"), QVariant(1));
    // The model was valid before and stays so, which gives no second signal.
    QCOMPARE(valid.size(), 1);
}

void ProtobufModelsTest::mapWritesBackWhatQmlAssigns()
{
    ProtobufMapModel model;
    const auto leaf = fromText<cfgtest::Leaf>(R"(name: "l")");
    // Connected before setMessage(), to show that filling the map from a message does not count as
    // a user's edit.
    QSignalSpy edits(&model, &ProtobufMapModel::userEdited);
    model.setMessage(leaf);
    QCOMPARE(edits.size(), 0);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("leafMap", &model);
    QQmlComponent component(&engine);
    component.setData(R"(import QtQml
        QtObject {
            function assign() { leafMap.count = 42; leafMap.name = "renamed" }
            function assignUnknown() { leafMap.weight = 3 }
        })",
                      QUrl("qrc:/map.qml"));
    // Declared after the engine and therefore destroyed before it.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QMetaObject::invokeMethod(object.get(), "assign");
    QCOMPARE(toText(*leaf), R"(name: "renamed" count: 42)");
    QCOMPARE(edits.size(), 2);
    // The signal carries the very message that was set, not a copy of it.
    QCOMPARE(edits.last().first().value<std::shared_ptr<google::protobuf::Message>>().get(), leaf.get());

    model.insert("weight", 0); // a key of an earlier message
    const MessageLog messages;
    QMetaObject::invokeMethod(object.get(), "assignUnknown");
    // The map has the key but the leaf has no such field: the assignment is logged and not
    // reported as an edit, yet the map itself keeps the 3.
    QCOMPARE(messages.allMessages(), QStringList{R"(Could not find field:  "weight")"});
    QCOMPARE(edits.size(), 2);
    QCOMPARE(model.value("weight"), QVariant(3));
}

void ProtobufModelsTest::mapKeepsKeysOfAnEarlierMessage()
{
    ProtobufMapModel model;
    model.setMessage(fromText<cfgtest::Leaf>(R"(name: "l" count: 3)"));
    QSignalSpy valid(&model, &ProtobufMapModel::validChanged);
    model.setMessage(nullptr);
    QCOMPARE(valid.size(), 1);
    QCOMPARE(valid.first().first().toBool(), false);
    // Without a message the model is invalid, but the old keys and values stay readable.
    QCOMPARE(model.value("count"), QVariant(3));
    model.setMessage(nullptr);
    QCOMPARE(valid.size(), 1);
}

void ProtobufModelsTest::bothAreMetaTypes()
{
    for (const char *name : {"ProtobufListModel*", "ProtobufMapModel*"}) {
        const QMetaType type = QMetaType::fromName(name);
        QVERIFY2(type.isValid(), name);
        // Creation through the meta-object works only with an invokable constructor that needs no
        // arguments; otherwise the result is null.
        std::unique_ptr<QObject> created(type.metaObject()->newInstance());
        QVERIFY2(created, name);
        QVERIFY(!created->parent());
    }
}

QTEST_MAIN(ProtobufModelsTest)
#include "tst_protobufmodels.moc"
