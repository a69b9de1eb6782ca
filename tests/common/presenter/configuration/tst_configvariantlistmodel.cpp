/*
 * Checks a list model that exposes a repeated message field as a list of variant maps, one map per
 * element. Each test mounts the model on a path into one sample configuration, then edits through
 * the fixture or moves the path and compares the list, the validity and the signals or log lines.
 * The expected maps come from a single helper, so a new scalar field in the leaf type has to be
 * added there.
 */
#include "presenter/configuration/configvariantlistmodel.h"

#include "mountedconfiguration.h"
#include "messagelog.h"

#include <QtTest/QSignalSpy>

namespace {

using Cmd = ConfigurationCommand::Cmd;

const QString Points = R"(branches { leaves { name: "a" count: 1 samples: 5 } leaves { name: "b" count: 2 }
    leaves { name: "c" count: 3 } } branches { leaves { name: "z" } })";

// The map expected for one leaf. Fields that are not set, such as colour and display_name, still
// have an entry holding their default, keyed by the field's name in the schema.
QVariantMap point(const QString &name, int count)
{
    return {{"name", name}, {"count", count}, {"colour", 0}, {"display_name", QString()}};
}

struct ListOn : ModelAt<ConfigVariantListModel>
{
    explicit ListOn(const QString &path) : ModelAt(path, Points) {}
};

} // namespace

class ConfigVariantListModelTest : public QObject
{
    Q_OBJECT

private slots:
    void elementsAsMaps();
    void listChangesOnlyWhenItDiffers_data();
    void listChangesOnlyWhenItDiffers();
    void pathsThatNameNoMessageList_data();
    void pathsThatNameNoMessageList();
};

// Repeated fields and sub-messages have no entry.
void ConfigVariantListModelTest::elementsAsMaps()
{
    ListOn on("branches[0].leaves");
    QVERIFY(on.model.valid());
    QCOMPARE(on.model.list(), (QVariantList{point("a", 1), point("b", 2), point("c", 3)}));
    // Branches have only a name entry, here empty, since their leaves are repeated and get none.
    ListOn branches("branches");
    QCOMPARE(branches.model.list(), (QVariantList{QVariantMap{{"name", QString()}}, QVariantMap{{"name", QString()}}}));
}

void ConfigVariantListModelTest::listChangesOnlyWhenItDiffers_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QVariantList>("list");
    const QVariantList unchanged{point("a", 1), point("b", 2), point("c", 3)};
    QTest::newRow("an edit of an element") << int(Cmd::Edit) << "branches[0].leaves[1].count" << QVariant(20) << true
                                           << QVariantList{point("a", 1), point("b", 20), point("c", 3)};
    // The list is the same before and after, because samples is repeated and has no entry, so
    // listChanged must stay silent although the element did change.
    QTest::newRow("a field without an entry") << int(Cmd::Append) << "branches[0].leaves[0].samples" << QVariant(6.0)
                                              << false << unchanged;
    QTest::newRow("a field elsewhere") << int(Cmd::Edit) << "branches[1].leaves[0].name" << QVariant("y") << false
                                       << unchanged;
    QTest::newRow("removing all") << int(Cmd::Resize) << "branches[0].leaves" << QVariant(0) << true << QVariantList();
    // The path stays "branches[0].leaves" but now resolves to the former second branch. The list
    // becomes its one leaf "z" with the default count 0, and the model remains valid.
    QTest::newRow("removing the branch before") << int(Cmd::Remove) << "branches[0]" << QVariant() << true
                                                << QVariantList{point("z", 0)};
}

void ConfigVariantListModelTest::listChangesOnlyWhenItDiffers()
{
    QFETCH(int, cmd);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(bool, changed);
    QFETCH(QVariantList, list);
    ListOn on("branches[0].leaves");
    // Connected after the model has been mounted, so its first filling is not counted.
    QSignalSpy changes(&on.model, &ConfigVariantListModel::listChanged);
    on.fixture.modify(Cmd(cmd), path, value);
    QCOMPARE(changes.size(), changed ? 1 : 0);
    QCOMPARE(on.model.list(), list);
    QVERIFY(on.model.valid());
}

void ConfigVariantListModelTest::pathsThatNameNoMessageList_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("log");
    const QStringList wrongKind{"ConfigVariantListModel must point at a repeated field which is a message type"};
    QTest::newRow("a list of scalars") << "values" << wrongKind;
    QTest::newRow("a singular message") << "leaf" << wrongKind;
    QTest::newRow("an unknown field") << "nosuch" << wrongKind;
    // A parent index past the end also makes the model invalid, but without the message about the
    // kind of field.
    QTest::newRow("a parent that does not resolve") << "branches[9].leaves" << QStringList();
}

// The model turns invalid and keeps its last list.
void ConfigVariantListModelTest::pathsThatNameNoMessageList()
{
    QFETCH(QString, path);
    QFETCH(QStringList, log);
    // Starts on a valid path with three leaves, so the size compared below can only be the list
    // kept from before. The log is opened after that and holds just what set_path() reports.
    ListOn on("branches[0].leaves");
    const MessageLog messages;
    on.model.set_path(path);
    QVERIFY(!on.model.valid());
    QCOMPARE(on.model.list().size(), 3);
    QCOMPARE(messages.infoMessages(), log);
}

QTEST_MAIN(ConfigVariantListModelTest)
#include "tst_configvariantlistmodel.moc"
