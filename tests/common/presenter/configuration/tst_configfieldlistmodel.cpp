/*
 * Checks the list model that shows one repeated scalar field, such as "values" or
 * "branches[1].ids", as rows. A test mounts the text configuration on a root, points the model at
 * a path in it, then changes the message through the presenter or sends a root signal by hand.
 * What the model announced is compared as short text lines such as "insert 4 5", and its rows are
 * compared with the list stored under the same path. The recorder of signals has to be created
 * after the model has resolved its path, since the expected lines cover only what follows the
 * change. The data-driven tests share one configuration, so the row numbers in their tables depend
 * on its contents.
 */
#include "presenter/configuration/configfieldlistmodel.h"

#include "mountedconfiguration.h"
#include "messagelog.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

namespace {

using Cmd = ConfigurationCommand::Cmd;

// The tables below count on these sizes: four values, branch a with ids 1 and 2, branch b with the
// single id 3, and a table of 4 columns by 1 row. Adding a value here shifts nearly every expected
// range, since "data 0 3" stands for rows 0 to 3.
const QString Lists = R"(values: 1.5 values: 2.5 values: 3.5 values: 4.5 counts: 7
                         branches { name: "a" ids: 1 ids: 2 } branches { name: "b" ids: 3 }
                         table { columnCount: 4 rowCount: 1 columnHeaders: 10 columnHeaders: 20 columnHeaders: 30
                                 columnHeaders: 40 rows { columns: 1 columns: 2 columns: 3 columns: 4 } })";

// Reads through index() and data() just as a view would, so comparing the result with the stored
// list also covers the row count.
QVariantList displayed(const ConfigFieldListModel &model)
{
    QVariantList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.data(model.index(row), Qt::DisplayRole);
    return values;
}

} // namespace

// QtTest runs the private slots, and a slot called name_data fills the table for the slot called
// name, which then runs once per row. As the Q_OBJECT class sits in a .cpp file, the .moc include
// at the end is needed for its meta-object code.
class ConfigFieldListModelTest : public QObject
{
    Q_OBJECT

private slots:
    void readingAList();
    void unresolvedPaths_data();
    void unresolvedPaths();
    void commands_data();
    void commands();
    void notificationsMatchedByText_data();
    void notificationsMatchedByText();
    void changesAboveTheListResolveAgain_data();
    void changesAboveTheListResolveAgain();
    void rootChanges();
    void staysConsistentUnderRealCommands();
};

void ConfigFieldListModelTest::readingAList()
{
    // Column headers 10, 20, 30, 40 give 30.0 at row 2. Only the display role carries the element;
    // the edit role and the user role come back as invalid variants, as does an invalid index.
    ModelAt<ConfigFieldListModel> headers("table.columnHeaders", Lists);
    ConfigFieldListModel &model = headers.model;
    QVERIFY(model.valid());
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.data(model.index(2), Qt::DisplayRole), QVariant(30.0));
    QCOMPARE(model.data(model.index(2), Qt::EditRole), QVariant());
    QCOMPARE(model.data(model.index(2), Qt::UserRole), QVariant());
    QCOMPARE(model.data(QModelIndex(), Qt::DisplayRole), QVariant());
    QCOMPARE(model.roleNames().value(Qt::DisplayRole), QByteArray("display"));

    // Index -1 counts from the end: with two branches it means branches[1], whose only id is 3.
    // The literal is unsigned because ids reads as an unsigned number.
    ModelAt<ConfigFieldListModel> ids("branches[-1].ids", Lists);
    QCOMPARE(displayed(ids.model), (QVariantList{3u}));
}

void ConfigFieldListModelTest::unresolvedPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no such field") << "twigs" << false;
    // There are two branches, at 0 and 1, so index 2 is the first one out of range.
    QTest::newRow("parent out of range") << "branches[2].ids" << false;
    QTest::newRow("through a scalar") << "values.x" << false;
    // The one row here that expects a valid model: the path names an existing field, but a field
    // that is not repeated has no elements to show. Validity therefore doesn't imply rows.
    QTest::newRow("a singular field has no rows") << "group_name" << true;
    QTest::newRow("an element") << "values[0]" << false;
}

void ConfigFieldListModelTest::unresolvedPaths()
{
    QFETCH(QString, path);
    QFETCH(bool, valid);
    ModelAt<ConfigFieldListModel> list(path, Lists);
    QCOMPARE(list.model.valid(), valid);
    QCOMPARE(list.model.rowCount(), 0);
    // With no rows, asking for row 0 has to give an invalid variant whether or not the path
    // resolved.
    QCOMPARE(list.model.data(list.model.index(0), Qt::DisplayRole), QVariant());
}

void ConfigFieldListModelTest::commands_data()
{
    QTest::addColumn<QString>("modelPath");
    // The command is carried as an int in the table and cast back to Cmd before it is run.
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("log");

    // Growing from 4 to 6 adds rows 4 and 5, so both ends of the range are inclusive. Insertions
    // also log a line with the same range, which the last column checks.
    QTest::newRow("resize by two") << "values" << int(Cmd::Resize) << "values" << QVariant(6)
                                   << QStringList{"insert 4 5", "inserted"}
                                   << QStringList{"ConfigFieldListModel::rootBeginInsertRows 4 5"};
    // Shrinking from 4 to 1 keeps row 0 and removes rows 1 to 3 in a single announcement. Unlike
    // an insertion, a removal logs nothing.
    QTest::newRow("shrink") << "values" << int(Cmd::Resize) << "values" << QVariant(1)
                            << QStringList{"remove 1 3", "removed"} << QStringList();
    QTest::newRow("append") << "values" << int(Cmd::Append) << "values" << QVariant(5.5)
                            << QStringList{"insert 4 4", "inserted"}
                            << QStringList{"ConfigFieldListModel::rootBeginInsertRows 4 4"};
    QTest::newRow("remove") << "values" << int(Cmd::Remove) << "values[1]" << QVariant()
                            << QStringList{"remove 1 1", "removed"} << QStringList();
    // An edit of one scalar is announced for the whole list, rows 0 to 3, and not for row 1 alone.
    // The [0] is the changed role, Qt::DisplayRole. The log keeps the exact path that was
    // notified.
    QTest::newRow("edit an element") << "values" << int(Cmd::Edit) << "values[1]" << QVariant(9.5)
                                     << QStringList{"data 0 3 [0]"}
                                     << QStringList{R"(ConfigFieldListModel::rootDataChanged "values[1]")"};
    // The element at 0 goes to index 3. The model reports this as changed data over the rows and
    // not as a row move, so a view's selection stays on the row number and doesn't follow the
    // value.
    QTest::newRow("move") << "values" << int(Cmd::Move) << "values[0]" << QVariant(3) << QStringList{"data 0 3 [0]"}
                          << QStringList{R"(ConfigFieldListModel::rootDataChanged "values")"};
    QTest::newRow("another list") << "values" << int(Cmd::Append) << "counts" << QVariant(8) << QStringList()
                                  << QStringList();
    QTest::newRow("a list of the table") << "table.columnHeaders" << int(Cmd::Edit) << "table.columnHeaders[0]"
                                         << QVariant(5.0) << QStringList{"data 0 3 [0]"}
                                         << QStringList{R"(ConfigFieldListModel::rootDataChanged "table.columnHeaders[0]")"};
    // Widening the table from 4 to 6 columns changes the header list from outside its own path, so
    // the model resets where a direct resize of the list would insert rows.
    QTest::newRow("table resized") << "table.columnHeaders" << int(Cmd::TableResize) << "table" << QVariant(QSize(6, 1))
                                   << QStringList{"reset"} << QStringList();
}

void ConfigFieldListModelTest::commands()
{
    QFETCH(QString, modelPath);
    QFETCH(int, cmd);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, log);
    ModelAt<ConfigFieldListModel> list(modelPath, Lists);
    // Created once the model stands on its path, so the lines hold only what the command causes.
    // The tester beside it checks the model's signals against its row counts during the change.
    ModelSignals<ConfigFieldListModel> announced(list.model);
    QAbstractItemModelTester tester(&list.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const MessageLog messages;
    list.fixture.modify(Cmd(cmd), path, value);
    QCOMPARE(announced.lines, expected);
    QCOMPARE(messages.infoMessages(), log);
    // The expected rows are read back from the presenter under the model's own path, so each table
    // row also proves that the model's contents match the message, even where no signal was
    // expected.
    const QVariant stored = list.fixture.presenter.read(modelPath, ConfigurationPresenter::Client);
    QCOMPARE(displayed(list.model), stored.toList());
}

// Notifications the root sends, not only those the commands make: a field whose name
// begins with the list's, and element changes of the form [i].field.
void ConfigFieldListModelTest::notificationsMatchedByText_data()
{
    QTest::addColumn<QString>("notified");
    QTest::addColumn<QStringList>("expected");
    // The comparison is by leading text: "valuesExtra" starts with "values" and so refreshes rows
    // 0 to 3, though it is another name. This costs a needless refresh but misses no change.
    QTest::newRow("a field whose name begins with the list's") << "valuesExtra" << QStringList{"data 0 3 [0]"};
    QTest::newRow("an element counted from the end") << "values[-1]" << QStringList{"data 0 3 [0]"};
    // A single row is picked only when a field follows the index: "values[1].x" gives row 1, while
    // plain "values[-1]" above refreshes the list.
    QTest::newRow("one row by a field below it") << "values[1].x" << QStringList{"data 1 1 [0]"};
    // Negative indexes are added to the row count: -1 with four rows gives row 3, and -5 in the
    // next entry gives -1, which is before the start and announces nothing.
    QTest::newRow("counted from the end") << "values[-1].x" << QStringList{"data 3 3 [0]"};
    QTest::newRow("before the start") << "values[-5].x" << QStringList();
    QTest::newRow("past the end") << "values[4].x" << QStringList();
    // When the text between the brackets is not a number no row can be chosen, and the model falls
    // back to refreshing rows 0 to 3.
    QTest::newRow("no number") << "values[-].x" << QStringList{"data 0 3 [0]"};
    QTest::newRow("unrelated") << "counts" << QStringList();
}

void ConfigFieldListModelTest::notificationsMatchedByText()
{
    QFETCH(QString, notified);
    QFETCH(QStringList, expected);
    ModelAt<ConfigFieldListModel> list("values", Lists);
    ModelSignals<ConfigFieldListModel> announced(list.model);
    // The root's signal is emitted directly, without touching the message. That is why the table
    // can use paths which name no real field.
    emit list.fixture.root()->dataChanged(notified);
    QCOMPARE(announced.lines, expected);
}

void ConfigFieldListModelTest::changesAboveTheListResolveAgain_data()
{
    QTest::addColumn<QString>("modelPath");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariantList>("shown");
    QTest::addColumn<bool>("valid");

    // Removing branch a moves b to index 0. Nothing is left at branches[1], so the model turns
    // invalid and empty instead of following b to its new index.
    QTest::newRow("enclosing element removed") << "branches[1].ids" << int(Cmd::Remove) << "branches[0]" << QVariant()
                                               << QVariantList() << false;
    QTest::newRow("element inserted before it") << "branches[1].ids" << int(Cmd::Duplicate) << "branches[0]"
                                                << QVariant() << QVariantList{3u} << true;
    QTest::newRow("enclosing list emptied") << "branches[0].ids" << int(Cmd::Resize) << "branches" << QVariant(0)
                                            << QVariantList() << false;
    // Moving branch b to index 0 puts its id 3 where 1 and 2 were. The model keeps to its path,
    // not to the element it first showed.
    QTest::newRow("enclosing element moved") << "branches[0].ids" << int(Cmd::Move) << "branches[1]" << QVariant(0)
                                             << QVariantList{3u} << true;
    // With two branches, branches[1] and branches[-1] are the same element. An append under the
    // other spelling must still reach the model, giving 3 and 4.
    QTest::newRow("list named from the end, another spelling")
        << "branches[-1].ids" << int(Cmd::Append) << "branches[1].ids" << QVariant(4) << QVariantList{3u, 4u} << true;
}

void ConfigFieldListModelTest::changesAboveTheListResolveAgain()
{
    QFETCH(QString, modelPath);
    QFETCH(int, cmd);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(QVariantList, shown);
    QFETCH(bool, valid);
    ModelAt<ConfigFieldListModel> list(modelPath, Lists);
    QAbstractItemModelTester tester(&list.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.fixture.modify(Cmd(cmd), path, value);
    QCOMPARE(list.model.valid(), valid);
    QCOMPARE(displayed(list.model), shown);
}

void ConfigFieldListModelTest::rootChanges()
{
    ModelAt<ConfigFieldListModel> list("values", Lists);
    ModelSignals<ConfigFieldListModel> announced(list.model);
    QSignalSpy rootChanged(&list.model, &ConfigFieldListModel::rootChanged);
    // Setting the root it already has must not emit rootChanged.
    list.model.setRoot(list.fixture.root());
    QCOMPARE(rootChanged.count(), 0);

    // Detaching resets first and reports the lost validity afterwards.
    list.model.setRoot(nullptr);
    QCOMPARE(rootChanged.count(), 1);
    QCOMPARE(announced.lines, (QStringList{"reset", "valid 0"}));
    QCOMPARE(list.model.rowCount(), 0);
    // The line count stays at 2, which shows that a detached model no longer hears the old root.
    list.fixture.modify(Cmd::Append, QStringLiteral("values"), 1.0);
    QCOMPARE(announced.lines.size(), 2);

    // Mounting another message on the root resolves the path in it.
    list.model.setRoot(list.fixture.root());
    // Attaching the root again announces changes too; they are dropped here so that the next
    // comparison covers only the mount.
    announced.lines.clear();
    list.fixture.presenter.setBinaryClientConfiguration(fromText(QStringLiteral("values: 8")));
    QCOMPARE(announced.lines, QStringList{"reset"});
    QCOMPARE(displayed(list.model), QVariantList{8.0});
}

void ConfigFieldListModelTest::staysConsistentUnderRealCommands()
{
    ModelAt<ConfigFieldListModel> list("branches[1].ids", Lists);
    QAbstractItemModelTester tester(&list.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The model's ids go from {3} to {3, 4} to {5, 4} in the first two steps. Later, the resize to
    // 1 removes branches[1] and so the model's list, the next append makes that element again, and
    // the last step leaves it holding just 6. The list is thus lost and found again within one
    // run.
    const CommandStep steps[] = {
        {Cmd::Append, "branches[1].ids", 4},
        {Cmd::Edit, "branches[1].ids[0]", 5},
        {Cmd::Append, "branches", QVariantMap()},
        {Cmd::Copy, "branches[0]", {}},
        {Cmd::Paste, "branches[0]", {}},
        {Cmd::Move, "branches[2]", 0},
        {Cmd::Remove, "branches[1].ids[0]", {}},
        {Cmd::Duplicate, "branches[1]", {}},
        {Cmd::Resize, "branches", 1},
        {Cmd::Append, "branches", QVariantMap()},
        {Cmd::Append, "branches[1].ids", 6},
    };
    for (const auto &step : steps) {
        list.fixture.modify(step.cmd, step.path, step.value);
        // While branches[1] doesn't exist, the stored value has to convert to an empty list to
        // equal the model's zero rows.
        const QVariantList stored = list.fixture.presenter.read("branches[1].ids", ConfigurationPresenter::Client).toList();
        QCOMPARE(displayed(list.model), stored);
    }
    // Undo changes the message by another way than a new command, and the model has to follow that
    // as well.
    list.fixture.presenter.undo(nullptr);
    QCOMPARE(displayed(list.model), list.fixture.presenter.read("branches[1].ids", ConfigurationPresenter::Client).toList());
}

QTEST_MAIN(ConfigFieldListModelTest)
#include "tst_configfieldlistmodel.moc"
