/*
 * Checks the list model that shows a repeated field as rows, with a role for each element's path,
 * one for the element as a whole, and further roles for fields of a message element. A test points
 * the model at a path in a mounted configuration, runs presenter commands and compares the
 * announced signals as text lines, or compares the model with the message itself. Besides the
 * rows, the model has a length and a validity that are announced separately, and the expected
 * lines fix their order after the row signals. Lists whose parent element is inserted, removed or
 * not yet there get most of the attention, since the path can then stop or start resolving.
 */
#include "presenter/configuration/configlistmodel.h"

#include "mountedconfiguration.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

namespace {

using Cmd = ConfigurationCommand::Cmd;

// Branch a has one leaf, b has two of which the first is named x, and c has none. The tables rely
// on these numbers, for example index 3 being the first free branch and branches[1].leaves[-1]
// being row 1.
const QString ThreeBranches = R"(branches { name: "a" leaves { } } branches { name: "b" leaves { name: "x" } leaves { } }
                                 branches { name: "c" })";

// Supplies the three branches as the default configuration, so that most tests need to give only a
// path.
struct ModelFixture : ModelAt<ConfigListModel>
{
    explicit ModelFixture(const QString &path, const QString &configuration = ThreeBranches)
        : ModelAt(path, configuration)
    {
    }
};

// Looks a role up by its name, the reverse of how roleNames() is keyed. An unknown name gives -1,
// so a test expecting an invalid value should first check that the role exists.
int roleOf(const ConfigListModel &model, const QByteArray &name)
{
    return model.roleNames().key(name, -1);
}

} // namespace

// Lets a list of steps be a column of a QtTest table. The macro must stand at global scope, which
// is why it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(CommandStep)

class ConfigListModelTest : public QObject
{
    Q_OBJECT

private slots:
    void rolesOfAMessageList();
    void readingRows();
    void listsOfScalarsAndSingularFields();
    void unresolvedPaths_data();
    void unresolvedPaths();
    void notifications_data();
    void notifications();
    void ancestorInsertionResetsAfterwards();
    void pathMadeLater_data();
    void pathMadeLater();
    void rootChanges();
    void staysConsistentUnderRealCommands();
};

void ConfigListModelTest::rolesOfAMessageList()
{
    ModelFixture list("branches");
    // Numbers 256 and 257 are fixed, and the element's own fields follow from 258. The fields of
    // the sub-message leaf appear flattened with its name in front, as in leaf_count. Neither leaf
    // itself nor the repeated message leaves gets a role. The tables below use these numbers, so a
    // new field in the message can shift them.
    const QHash<int, QByteArray> expected{{256, "path"},       {257, "modelData"},   {258, "name"},
                                          {259, "leaf_name"},  {260, "leaf_count"},  {261, "leaf_samples"},
                                          {262, "leaf_colour"}, {263, "leaf_display_name"}, {264, "ids"}};
    QCOMPARE(list.model.roleNames(), expected);
    QVERIFY(list.model.valid());
    QCOMPARE(list.model.length(), 3);
    QCOMPARE(list.model.rowCount(), 3);
}

void ConfigListModelTest::readingRows()
{
    ModelFixture list("branches", R"(branches { name: "a" ids: 5 ids: 6 leaf { count: 2 samples: 1.5 } } branches { })");
    ConfigListModel &model = list.model;
    QCOMPARE(model.data(model.index(1), ConfigListModel::PathRole), QVariant("branches[1]"));
    QCOMPARE(model.data(model.index(0), roleOf(model, "name")), QVariant("a"));
    // The ids are 5 and 6, and the role gives only the first. A repeated scalar read through a
    // role is a single value and not a list.
    QCOMPARE(model.data(model.index(0), roleOf(model, "ids")), QVariant(5u));
    QCOMPARE(model.data(model.index(0), roleOf(model, "leaf_count")), QVariant(2));
    QCOMPARE(model.data(model.index(0), roleOf(model, "leaf_samples")), QVariant(1.5));
    QCOMPARE(model.data(model.index(0), ConfigListModel::ModelDataRole).toHash().value("name"), QVariant("a"));
    // Two branches are mounted, so row 2 is just past the end and must read as invalid.
    QCOMPARE(model.data(model.index(2), roleOf(model, "name")), QVariant());
    QCOMPARE(model.value("name", 0), QVariant("a"));
    // Unlike data(), value() takes a field's own name. The flattened role name leaf_count is not
    // such a name and gives an invalid variant.
    QCOMPARE(model.value("leaf_count", 0), QVariant());
    QCOMPARE(model.value("name", 2), QVariant());

    // Reading a sub-message field makes the sub-message present, empty.
    QVERIFY(!list.fixture.config->branches(1).has_leaf());
    QCOMPARE(model.data(model.index(1), roleOf(model, "leaf_count")), QVariant(0));
    QVERIFY(list.fixture.config->branches(1).has_leaf());

    // A field whose own name holds "_" has a role but reads invalid through it.
    ModelFixture leaves("branches[0].leaves", R"(branches { leaves { display_name: "shown" } })");
    const int displayName = roleOf(leaves.model, "display_name");
    // Rules out the -1 of an unknown name, without which the invalid read that follows would prove
    // nothing.
    QVERIFY(displayName >= ConfigListModel::FirstFieldRole);
    QCOMPARE(leaves.model.data(leaves.model.index(0), displayName), QVariant());
    QCOMPARE(leaves.model.value("display_name", 0), QVariant("shown"));
}

void ConfigListModelTest::listsOfScalarsAndSingularFields()
{
    ModelFixture values("values", "values: 1.5 values: 2.5");
    // Scalars have no fields, so only the two fixed roles remain, and the element role gives the
    // number itself instead of a hash.
    QCOMPARE(values.model.roleNames(), (QHash<int, QByteArray>{{256, "path"}, {257, "modelData"}}));
    QCOMPARE(values.model.data(values.model.index(1), ConfigListModel::ModelDataRole), QVariant(2.5));
    QCOMPARE(values.model.value("name", 0), QVariant());

    ModelFixture singular("branch", R"(branch { name: "b" })");
    // The field exists, which makes the path valid, but it is not repeated and therefore has no
    // rows.
    QVERIFY(singular.model.valid());
    QCOMPARE(singular.model.rowCount(), 0);
    QCOMPARE(singular.model.data(singular.model.index(0), ConfigListModel::ModelDataRole), QVariant());
}

void ConfigListModelTest::unresolvedPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("an element") << "branches[0]";
    QTest::newRow("no such field") << "twigs";
    // The branches are 0 to 2, so the parent at index 3 is the first that is missing.
    QTest::newRow("parent out of range") << "branches[3].leaves";
    QTest::newRow("empty") << "";
    // Other spellings of a path, which the notifications would not match.
    QTest::newRow("index with a leading zero") << "branches[00].leaves";
    QTest::newRow("leading dot") << ".branches";
}

void ConfigListModelTest::unresolvedPaths()
{
    QFETCH(QString, path);
    ModelFixture list(path);
    QVERIFY(!list.model.valid());
    QCOMPARE(list.model.rowCount(), 0);
    QCOMPARE(list.model.length(), 0);
    // Roles come from the element type, which is unknown while the path does not resolve, so even
    // the two fixed roles are absent.
    QVERIFY(list.model.roleNames().isEmpty());
    QCOMPARE(list.model.data(list.model.index(0), ConfigListModel::PathRole), QVariant());
}

void ConfigListModelTest::notifications_data()
{
    QTest::addColumn<QString>("modelPath");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("expected");

    // The new branch becomes row 3. Afterwards the path role, 256, is refreshed for rows 0 to 3,
    // and the length is announced last, when the rows are already in place.
    QTest::newRow("append") << "branches" << int(Cmd::Append) << "branches" << QVariant(QVariantMap())
                            << QStringList{"insert 3 3", "inserted", "data 0 3 [256]", "length 4"};
    // Removing row 0 moves the other two up, so what was branches[1] now has the path branches[0].
    // Their path role must be refreshed, though their fields did not change.
    QTest::newRow("remove") << "branches" << int(Cmd::Remove) << "branches[0]" << QVariant()
                            << QStringList{"remove 0 0", "removed", "data 0 1 [256]", "length 2"};
    // With three branches, -1 is row 2. Only the role of the edited field, 258 for name, is
    // announced.
    QTest::newRow("edit counted from the end") << "branches" << int(Cmd::Edit) << "branches[-1].name" << QVariant("z")
                                               << QStringList{"data 2 2 [258]"};
    // The path leaf.count maps to the flattened role leaf_count, 260, and touches row 1 alone.
    QTest::newRow("edit two levels down") << "branches" << int(Cmd::Edit) << "branches[1].leaf.count" << QVariant(3)
                                          << QStringList{"data 1 1 [260]"};
    // The repeated message leaves has no role to name, so the model refreshes rows 0 to 2 with an
    // empty role list, which in Qt means that any role may have changed.
    QTest::newRow("edit in a list without a role") << "branches" << int(Cmd::Edit) << "branches[1].leaves[0].name"
                                                   << QVariant("y") << QStringList{"data 0 2 []"};
    QTest::newRow("edit three levels down") << "branches" << int(Cmd::Edit) << "branches[1].leaves[0].leaf" << QVariant()
                                            << QStringList();
    // A move is reported as changed data for the rows and not as a row move. The length stays the
    // same and is not announced.
    QTest::newRow("move") << "branches" << int(Cmd::Move) << "branches[0]" << QVariant(2) << QStringList{"data 0 2 []"};
    QTest::newRow("sibling list") << "branches[1].leaves" << int(Cmd::Append) << "branches[0].leaves"
                                  << QVariant(QVariantMap()) << QStringList();
    // Branch c moves up to branches[1] and has no leaves. The path still resolves, so there is no
    // validity line, only a reset and the length falling from 2 to 0.
    QTest::newRow("removal above") << "branches[1].leaves" << int(Cmd::Remove) << "branches[0]" << QVariant()
                                   << QStringList{"reset", "length 0"};
    QTest::newRow("overwrite of the whole message") << "branches" << int(Cmd::RecursizeOverwrite) << ""
                                                    << QVariant(QString()) << QStringList{"reset"};
    QTest::newRow("path counted from the end follows the list")
        << "branches[-1].leaves" << int(Cmd::Append) << "branches" << QVariant(QVariantMap{{"name", "d"}})
        << QStringList{"reset"};
    // The path of the edit uses -1 while the model stands on branches[1].leaves. That branch has
    // two leaves, so the change belongs to row 1.
    QTest::newRow("element of its own list") << "branches[1].leaves" << int(Cmd::Edit) << "branches[1].leaves[-1].name"
                                             << QVariant("y") << QStringList{"data 1 1 [258]"};
}

void ConfigListModelTest::notifications()
{
    QFETCH(QString, modelPath);
    QFETCH(int, cmd);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(QStringList, expected);
    ModelFixture list(modelPath);
    ModelSignals<ConfigListModel> announced(list.model);
    list.fixture.modify(Cmd(cmd), path, value);
    QCOMPARE(announced.lines, expected);
}

void ConfigListModelTest::ancestorInsertionResetsAfterwards()
{
    ModelFixture list("branches[1].leaves");
    // With the root passed in, its insert signal goes into the same lines. This makes the order
    // testable: the model may reset only after the root has announced the insertion, since its
    // parent list is changing until then.
    ModelSignals<ConfigListModel> announced(list.model, list.fixture.root());
    list.fixture.modify(Cmd::Append, "branches", QVariantMap());
    QCOMPARE(announced.lines, (QStringList{"root insert branches", "reset"}));
}

// A list under an element that does not exist yet (a view shown before its first group is
// added) follows once a command makes the element, and from then on its own list.
void ConfigListModelTest::pathMadeLater_data()
{
    QTest::addColumn<QString>("modelPath");
    QTest::addColumn<QList<CommandStep>>("steps");
    QTest::addColumn<QStringList>("expected");

    // The append creates branches[3], the model resets and becomes valid with no rows, so no
    // length is announced. In the second step -1 means the same branch, and its two new leaves
    // arrive as ordinary insertions.
    QTest::newRow("appended parent") << "branches[3].leaves"
                                     << QList<CommandStep>{{Cmd::Append, "branches", QVariantMap()},
                                                           {Cmd::Resize, "branches[-1].leaves", 2}}
                                     << QStringList{"reset", "valid 1", "insert 0 1", "inserted", "data 0 1 [256]",
                                                    "length 2"};
    // Growing from 3 to 5 creates indexes 3 and 4 at once, and the model waiting for 4 must
    // notice, although the path of the command names only the list.
    QTest::newRow("grown parent list") << "branches[4].leaves"
                                       << QList<CommandStep>{{Cmd::Resize, "branches", 5},
                                                             {Cmd::Append, "branches[4].leaves", QVariantMap()}}
                                       << QStringList{"reset", "valid 1", "insert 0 0", "inserted", "data 0 0 [256]",
                                                      "length 1"};
    // After the append there are four branches, 0 to 3, so index 5 is still missing. Neither step
    // may cause a signal.
    QTest::newRow("still beyond the list") << "branches[5].leaves"
                                           << QList<CommandStep>{{Cmd::Append, "branches", QVariantMap()},
                                                                 {Cmd::Edit, "branches[3].name", "d"}}
                                           << QStringList();
}

void ConfigListModelTest::pathMadeLater()
{
    QFETCH(QString, modelPath);
    QFETCH(QList<CommandStep>, steps);
    QFETCH(QStringList, expected);
    ModelFixture list(modelPath);
    // The case is only meaningful if the list is missing at the start.
    QVERIFY(!list.model.valid());
    ModelSignals<ConfigListModel> announced(list.model);
    for (const CommandStep &step : std::as_const(steps))
        list.fixture.modify(step.cmd, step.path, step.value);
    QCOMPARE(announced.lines, expected);
}

void ConfigListModelTest::rootChanges()
{
    ModelFixture list("branches");
    ModelSignals<ConfigListModel> announced(list.model);
    QSignalSpy rootChanged(&list.model, &ConfigListModel::rootChanged);
    list.model.setRoot(list.fixture.root());
    QCOMPARE(rootChanged.count(), 0);
    // Setting the same root again must leave the rows alone as well, since a reset would make
    // views drop their state.
    QVERIFY(announced.lines.isEmpty());

    list.model.setRoot(nullptr);
    QCOMPARE(rootChanged.count(), 1);
    // The order is fixed: rows first, then validity, then length.
    QCOMPARE(announced.lines, (QStringList{"reset", "valid 0", "length 0"}));

    // A root that drops its message empties the model; mounting again fills it.
    list.model.setRoot(list.fixture.root());
    announced.lines.clear();
    list.fixture.presenter.setBinaryClientConfiguration(fromText(R"(branches { })"));
    // The list shrinks from 3 rows to 1 and stays valid, so the length is announced without a
    // validity line.
    QCOMPARE(announced.lines, (QStringList{"reset", "length 1"}));
}

void ConfigListModelTest::staysConsistentUnderRealCommands()
{
    // The folder is deleted with this object, so it has to outlive the save and load steps. The
    // path is turned into a file URL in text form, as the file commands are given it here.
    QTemporaryDir folder;
    const QString file = QUrl::fromLocalFile(folder.filePath("branch.bin")).toString();
    ModelFixture list("branches");
    ConfigListModel nested;
    // Root first, then path. Both models listen to the same root, so every step tests the outer
    // list and a list inside one of its elements together.
    nested.setRoot(list.fixture.root());
    nested.set_path("branches[1].leaves");
    QAbstractItemModelTester checkList(&list.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester checkNested(&nested, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The order matters: the copy must come before the pastes and the save before the loads. The
    // resize sets 8 branches and the removal leaves 7. Since the undo below expects 8 again, the
    // two loads together add one branch. The last resize leaves only branches[0].
    const CommandStep steps[] = {
        {Cmd::Append, "branches", QVariantMap{{"name", "d"}}},
        {Cmd::Append, "branches[1].leaves", QVariantMap()},
        {Cmd::Edit, "branches[1].leaves[0].name", "y"},
        {Cmd::Duplicate, "branches[1]", QVariantMap()},
        {Cmd::Copy, "branches[0]", {}},
        {Cmd::Paste, "branches[-1]", {}},
        {Cmd::Paste, "branches[1].leaves", {}},
        {Cmd::Move, "branches[4]", 0},
        {Cmd::Resize, "branches", 8},
        {Cmd::Resize, "branches[1].leaves", 1},
        {Cmd::Remove, "branches[0]", {}},
        {Cmd::FileSave, "branches[1]", file},
        {Cmd::FileLoad, "branches", file},
        {Cmd::FileLoad, "branches[1]", file},
        {Cmd::Resize, "branches", 1},
    };
    for (const auto &step : steps) {
        list.fixture.modify(step.cmd, step.path, step.value);
        // Compared with the message itself and not with fixed numbers, so steps can be added
        // freely before the last one. Row count and length are checked separately, because the
        // model announces them by separate signals.
        QCOMPARE(list.model.rowCount(), list.fixture.config->branches_size());
        QCOMPARE(list.model.length(), list.fixture.config->branches_size());
    }
    // Only branches[0] is left, so the nested model's parent at index 1 is gone and its path must
    // no longer resolve.
    QVERIFY(!nested.valid());
    // Undo gives the list back its length and elements, and the nested list its element.
    list.fixture.presenter.undo(nullptr);
    QCOMPARE(list.model.rowCount(), 8);
    QCOMPARE(list.model.length(), list.fixture.config->branches_size());
    QVERIFY(nested.valid());
}

QTEST_MAIN(ConfigListModelTest)
#include "tst_configlistmodel.moc"
