/*
 * Checks the table model, the axis model that shows a table's headers, the colour scale and the
 * paths of the difference reporter. ModelOn mounts a configuration and keeps a model tester
 * attached, so a command that breaks the item model rules fails the test by itself. TableSignals
 * writes the model's signals down as lines, and comparing them as a list catches missing, extra
 * and misordered ones. Tests that need another root message mount it themselves and attach their
 * own tester.
 */
#include "presenter/configuration/configdifferencereporter.h"
#include "presenter/configuration/configtableaxismodel.h"
#include "presenter/configuration/tablecolours.h"
#include "presenter/configuration/tableoperations.h"

#include "mountedconfiguration.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

#include <google/protobuf/util/message_differencer.h>

#include <limits>

namespace {

using Cmd = ConfigurationCommand::Cmd;
using vardix::tablecolours::colourScaleColor;
using vardix::tablecolours::contrastTextColor;
using vardix::tablecolours::defaultTableColors;

// NaN compares unequal to everything, itself included, so both the range and the change detection
// need to treat it specially.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A 3 x 2 table: columns 500, 1000, 1500, rows 10, 20; cells 0 to 100.
const QString Table = R"(table { columnCount: 3 rowCount: 2 columnHeaders: 500 columnHeaders: 1000 columnHeaders: 1500
    rowHeaders: 10 rowHeaders: 20 rows { columns: 0 columns: 25 columns: 50 } rows { columns: 75 columns: 100 columns: 12.5 } })";

// To the precision QColor keeps (16 bits a component).
QString rgb(const QColor &colour)
{
    // Three significant digits hide the rounding of 16-bit components: a half is stored as about
    // 32768/65535 = 0.500008 and prints as 0.5.
    const auto component = [](float value) { return QString::number(value, 'g', 3); };
    return component(colour.redF()) + u' ' + component(colour.greenF()) + u' ' + component(colour.blueF());
}

// The model's structural and value signals as lines.
class TableSignals : public QObject
{
public:
    // Records from its construction on, so a test creates it after the model is set up and sees
    // just what a command causes.
    explicit TableSignals(QAbstractItemModel &model)
    {
        connect(&model, &QAbstractItemModel::modelReset, this, [this] { lines << "reset"; });
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                    QStringList names;
                    for (int role : roles)
                        names << QString::number(role);
                    // Reads as top row, left column, bottom row, right column and then the roles:
                    // "data 0,0 1,2 [0,257]" covers two rows and three columns.
                    lines << QStringLiteral("data %1,%2 %3,%4 [%5]")
                                 .arg(from.row()).arg(from.column()).arg(to.row()).arg(to.column()).arg(names.join(','));
                });
        connect(&model, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation orientation, int first, int last) {
            lines << QStringLiteral("headers %1 %2 %3").arg(orientation == Qt::Horizontal ? "columns" : "rows").arg(first).arg(last);
        });
    }

    // The three signals share this list, so it also keeps their order relative to each other.
    QStringList lines;
};

// A model on a configuration, checked throughout by the model tester.
template<typename Model = ConfigTableModel>
struct ModelOn : ModelAt<Model>
{
    explicit ModelOn(const QString &configuration, const QString &path = "table") : ModelAt<Model>(path, configuration) {}

    // Built after the base has finished and destroyed before it, so the model exists as long as
    // the tester does. The this-> is needed because model belongs to a base that depends on the
    // template parameter.
    QAbstractItemModelTester tester{&this->model, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

} // namespace

class ConfigTableModelTest : public QObject
{
    Q_OBJECT

private slots:
    void colourScale_data();
    void colourScale();
    void cellsAndHeaders();
    void valueRange_data();
    void valueRange();
    void stopLists();
    void refreshes_data();
    void refreshes();
    void aNanCellIsNotAChange();
    void declaredCountsBeyondTheStoredCells();
    void unresolvedPaths_data();
    void unresolvedPaths();
    void enclosingElementRemoved();
    void ancestorReplaced();
    void reporterPaths();
    void axisModel_data();
    void axisModel();
    void axisModelFollowsEdits();
};

// With the default stops over 0 to 100.
void ConfigTableModelTest::colourScale_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("background");
    // Whether black was chosen as the text colour instead of white.
    QTest::addColumn<bool>("darkText");
    QTest::newRow("lowest: aqua") << 0.0 << "0 1 1" << true;
    QTest::newRow("a quarter: lime") << 25.0 << "0 1 0" << true;
    QTest::newRow("half: yellow") << 50.0 << "1 1 0" << true;
    QTest::newRow("three quarters: orange") << 75.0 << rgb(QColor(u"orange")) << true;
    QTest::newRow("highest: red") << 100.0 << "1 0 0" << false;
    // The five default stops lie 25 apart on this range. 12.5 is halfway between aqua (0 1 1) and
    // lime (0 1 0), which gives blue 0.5.
    QTest::newRow("between aqua and lime") << 12.5 << "0 1 0.5" << true;
    // The two ends differ: a value above the range shows black, while one below it takes the first
    // stop.
    QTest::newRow("above the range") << 101.0 << "0 0 0" << false;
    QTest::newRow("below the range: the first stop") << -5.0 << "0 1 1" << true;
    QTest::newRow("not a number") << NaN << "0 0 0" << false;
    // Not treated like other values below the range: minus infinity is not finite and shows black.
    QTest::newRow("minus infinity") << -Inf << "0 0 0" << false;
}

void ConfigTableModelTest::colourScale()
{
    QFETCH(double, value);
    QFETCH(QString, background);
    QFETCH(bool, darkText);
    const QColor colour = colourScaleColor(value, 0, 100, defaultTableColors());
    // An invalid QColor also reads as 0 0 0, so without this check a missing colour would pass for
    // black.
    QVERIFY(colour.isValid());
    QCOMPARE(rgb(colour), background);
    QCOMPARE(contrastTextColor(colour, Qt::white, Qt::black), darkText ? QColor(Qt::black) : QColor(Qt::white));
}

void ConfigTableModelTest::cellsAndHeaders()
{
    ModelOn on(Table);
    const ConfigTableModel &model = on.model;
    QVERIFY(model.valid());
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 3);
    // The last cell of the second row holds 12.5, so its background below is the midpoint between
    // aqua and lime.
    QCOMPARE(model.index(1, 2).data().toDouble(), 12.5);
    QCOMPARE(rgb(model.index(1, 2).data(ConfigTableModel::BackgroundRole).value<QColor>()), "0 1 0.5");
    // This cell holds 100, the highest value, so its background is red and its text white.
    QCOMPARE(model.index(1, 1).data(ConfigTableModel::ForegroundRole).value<QColor>(), QColor(Qt::white));
    // Background first, then foreground: views that read the pair by position depend on this
    // order.
    QCOMPARE(model.index(1, 1).data(ConfigTableModel::CellColorsRole).toList(),
             (QVariantList{QColor(Qt::red), QColor(Qt::white)}));
    QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toDouble(), 1500.0);
    QCOMPARE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toDouble(), 20.0);
    // A section without a stored header answers with its own number.
    QCOMPARE(model.headerData(7, Qt::Horizontal, Qt::DisplayRole), QVariant(7));
    QCOMPARE(model.roleNames().value(ConfigTableModel::CellColorsRole), "cellColors");
    QCOMPARE(model.roleNames().value(ConfigTableModel::BackgroundRole), "background");
    QCOMPARE(model.roleNames().value(Qt::DisplayRole), "display");
}

// Cells that are not finite never widen the range and show black.
void ConfigTableModelTest::valueRange_data()
{
    QTest::addColumn<QList<double>>("cells");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("background");
    // The range comes from the cells alone and does not start at 0. If 0 were included, -2 would
    // no longer be the highest value and could not show red.
    QTest::newRow("all negative: -10 is the lowest") << QList<double>{-10, -6, -2} << 0 << "0 1 1";
    QTest::newRow("all negative: -2 is the highest") << QList<double>{-10, -6, -2} << 2 << "1 0 0";
    // The infinity is left out, so the range is 0 to 100 and 100 is red.
    QTest::newRow("an infinity beside finite cells") << QList<double>{0, Inf, 100} << 2 << "1 0 0";
    QTest::newRow("the infinity itself") << QList<double>{0, Inf, 100} << 1 << "0 0 0";
    // NaN stands first here, so the range must not be seeded from the first cell unchecked. With
    // 10 to 20 as the range, 20 is red.
    QTest::newRow("NaN beside finite cells") << QList<double>{NaN, 10, 20} << 2 << "1 0 0";
    // Highest minus lowest overflows a double here, yet 0 must still come out halfway, as yellow.
    QTest::newRow("the extremes of double") << QList<double>{std::numeric_limits<double>::lowest(), 0, std::numeric_limits<double>::max()}
                                            << 1 << "1 1 0";
}

void ConfigTableModelTest::valueRange()
{
    QFETCH(QList<double>, cells);
    QFETCH(int, column);
    QFETCH(QString, background);
    QString text = QStringLiteral("table { columnCount: 3 rowCount: 1 rows {");
    // Uses the spellings nan and inf that the protobuf text format reads, and 17 significant
    // digits, enough to restore any double exactly.
    for (double cell : cells)
        text += QStringLiteral(" columns: %1").arg(std::isnan(cell) ? "nan" : std::isinf(cell) ? "inf" : QString::number(cell, 'g', 17));
    ModelOn on(text + " } }");
    QCOMPARE(rgb(on.model.index(0, column).data(ConfigTableModel::BackgroundRole).value<QColor>()), background);
}

void ConfigTableModelTest::stopLists()
{
    ModelOn on(Table);
    ConfigTableModel &model = on.model;
    QSignalSpy dataSpy(&model, &QAbstractItemModel::dataChanged);
    // Without stops there is nothing to interpolate, and the cells turn black.
    model.clearTableColors();
    QCOMPARE(model.index(0, 0).data(ConfigTableModel::BackgroundRole).value<QColor>(), QColor(Qt::black));
    // A negative index is ignored and leaves the list empty.
    model.setOrAddTableColor(-1, Qt::blue);
    QVERIFY(model.tableColors().isEmpty());
    // An index past the end appends one colour and fills no gap, so the list has one stop. That
    // single stop colours even the highest cell.
    model.setOrAddTableColor(7, Qt::blue);
    QCOMPARE(model.index(1, 1).data(ConfigTableModel::BackgroundRole).value<QColor>(), QColor(Qt::blue));
    // The setter returns whether the list changed, so setting equal colours again gives false.
    QVERIFY(model.set_tableColors(defaultTableColors()));
    QVERIFY(!model.set_tableColors(defaultTableColors()));
    // Index 7 is past the five defaults, so blue becomes the sixth stop.
    model.setOrAddTableColor(7, Qt::blue);
    QCOMPARE(model.tableColors().size(), 6);
    QCOMPARE(model.tableColors().last(), QColor(Qt::blue));
    // An index within the list replaces the stop there.
    model.setOrAddTableColor(0, Qt::green);
    QCOMPARE(model.tableColors().first(), QColor(Qt::green));
    QVERIFY(model.set_textColorDark(Qt::darkGray));
    // The cell holds 0 and takes the first stop, now green, on which the dark text colour is the
    // one chosen.
    QCOMPARE(model.index(0, 0).data(ConfigTableModel::ForegroundRole).value<QColor>(), QColor(Qt::darkGray));
    // None of the colour changes above emitted dataChanged. Cells read afterwards have the new
    // colours, but a view is not told through this signal.
    QCOMPARE(dataSpy.size(), 0);
}

// What the model announces for each command on its table.
void ConfigTableModelTest::refreshes_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("announced");

    // Editing one cell can move the lowest or highest value and with it the colour of the others,
    // so the whole 3 x 2 area is announced. Role 0 is Qt::DisplayRole, and 257 is the first number
    // after Qt::UserRole.
    const QString allCells = QStringLiteral("data 0,0 1,2 [0,257]");
    QTest::newRow("a cell") << int(Cmd::Edit) << "table.rows[1].columns[0]" << QVariant(60.0) << QStringList{allCells};
    // A header edit announces the cells first and then the headers of its own orientation.
    QTest::newRow("a column header") << int(Cmd::Edit) << "table.columnHeaders[1]" << QVariant(900.0)
                                     << QStringList{allCells, "headers columns 0 2"};
    QTest::newRow("a row header") << int(Cmd::Edit) << "table.rowHeaders[1]" << QVariant(15.0)
                                  << QStringList{allCells, "headers rows 0 1"};
    QTest::newRow("sorting rows that are in order changes nothing") << int(Cmd::TableSortRows) << "table" << QVariant()
                                                                    << QStringList{};
    // The width of the QSize is the column count. Going from three columns to four is announced as
    // a reset, not as an insertion.
    QTest::newRow("resize") << int(Cmd::TableResize) << "table" << QVariant(QSize(4, 2)) << QStringList{"reset"};
    // The table text sets no columnChannelId, so it starts at the default 0.
    QTest::newRow("a channel id from 0") << int(Cmd::Edit) << "table.columnChannelId" << QVariant(5)
                                         << QStringList{"reset"};
    QTest::newRow("a cell edit elsewhere") << int(Cmd::Edit) << "scalars.anInt32" << QVariant(5) << QStringList{};
}

void ConfigTableModelTest::refreshes()
{
    QFETCH(int, cmd);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(QStringList, announced);
    ModelOn on(Table);
    // Attached once the table is mounted, so the lines belong to the one command below.
    TableSignals seen(on.model);
    on.fixture.modify(Cmd(cmd), path, value);
    QCOMPARE(seen.lines, announced);
    // The model's counts must match the message after each command, also where nothing was
    // announced.
    QCOMPARE(on.model.rowCount(), int(on.fixture.config->table().rowcount()));
    QCOMPARE(on.model.columnCount(), int(on.fixture.config->table().columncount()));
}

void ConfigTableModelTest::aNanCellIsNotAChange()
{
    // Puts a NaN into row 0, column 1.
    ModelOn on(QString(Table).replace("columns: 25", "columns: nan"));
    TableSignals seen(on.model);
    // The rows are already in order, so the sort leaves the content as it was. Comparing old and
    // new cells with plain != would still see a change, because NaN differs from itself.
    on.fixture.modify(Cmd::TableSortRows, "table", {});
    QCOMPARE(seen.lines, QStringList());
}

void ConfigTableModelTest::declaredCountsBeyondTheStoredCells()
{
    ModelOn on("table { columnCount: 4294967295 rowCount: 4 rows { columns: 1 } rows { } rows { columns: 2 } }");
    // 4294967295 is the largest 32-bit unsigned number and would turn into -1 as an int, so the
    // count has to be capped before it is converted.
    QCOMPARE(on.model.columnCount(), MaxTableAxisCells);
    QCOMPARE(on.model.rowCount(), 4);
    QCOMPARE(on.model.index(0, 0).data(), QVariant(1.0));
    // A declared cell that is not stored reads as an invalid value, not as 0. Checked for a row
    // that is too short, an empty row and a row that is not stored at all.
    QCOMPARE(on.model.index(0, 1).data(), QVariant());
    QCOMPARE(on.model.index(1, 0).data(), QVariant());
    QCOMPARE(on.model.index(3, 0).data(), QVariant());
    QCOMPARE(on.model.headerData(0, Qt::Vertical, Qt::DisplayRole), QVariant(0));
}

void ConfigTableModelTest::unresolvedPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("a message of another type") << "leaf";
    QTest::newRow("a list") << "branches";
    QTest::newRow("a parent that does not resolve") << "branches[0].table";
    // The empty path names the root message, which is not a table.
    QTest::newRow("nothing") << "";
}

void ConfigTableModelTest::unresolvedPaths()
{
    QFETCH(QString, path);
    ModelOn on(Table, path);
    QVERIFY(!on.model.valid());
    QCOMPARE(on.model.rowCount(), 0);
    // A command on the real table must not bring a model to life whose path leads elsewhere.
    on.fixture.modify(Cmd::Edit, "table.rows[0].columns[0]", 3.0);
    QCOMPARE(on.model.rowCount(), 0);
}

// The table lives in an element of a list: removing that element, or one before it, must
// leave the model showing what now stands at its path, never the table it held before.
void ConfigTableModelTest::enclosingElementRemoved()
{
    MountedConfiguration<api::TableChannels> mounted(
        R"(tableChannels { name: "a" table { columnCount: 1 rowCount: 1 rows { columns: 1 } } }
           tableChannels { name: "b" table { columnCount: 2 rowCount: 1 rows { columns: 2 columns: 2 } } })");
    ConfigTableModel model;
    // Attached before the root and path are set, so the set-up is checked as well.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRoot(mounted.root());
    model.set_path("tableChannels[1].table");
    QCOMPARE(model.columnCount(), 2);

    // b moves to index 0 and index 1 no longer exists, so the model must drop b's table although
    // that table is still alive.
    mounted.modify(Cmd::Remove, "tableChannels[0]");
    QVERIFY(!model.valid());
    QCOMPARE(model.rowCount(), 0);
    mounted.modify(Cmd::Edit, "tableChannels[0].table.rows[0].columns[0]", 7.0);
    // c becomes the new index 1. It sets no table, but the model is valid again: the unset
    // sub-message is enough for the path to resolve.
    mounted.modify(Cmd::Append, "tableChannels", QVariantMap{{"name", "c"}});
    QVERIFY(model.valid());
    // Three columns by two rows, whose new cells hold 0.
    mounted.modify(Cmd::TableResize, "tableChannels[1].table", QSize(3, 2));
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.index(0, 0).data(), QVariant(0.0));

    model.set_path("tableChannels[0].table");
    mounted.modify(Cmd::Resize, "tableChannels", 0);
    QVERIFY(!model.valid());
    // The list grows back from nothing, so the element is a new one and its table has no rows.
    mounted.modify(Cmd::Resize, "tableChannels", 1);
    QVERIFY(model.valid());
    QCOMPARE(model.rowCount(), 0);
}

void ConfigTableModelTest::ancestorReplaced()
{
    MountedConfiguration<api::TableChannels> mounted(
        R"(tableChannels { table { columnCount: 1 rowCount: 1 rows { columns: 1 } } }
           tableChannels { table { columnCount: 2 rowCount: 1 rows { columns: 2 columns: 2 } } })");
    ConfigTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRoot(mounted.root());
    model.set_path("tableChannels[0].table");
    // The elements trade places, so the path now shows the table with two columns.
    mounted.modify(Cmd::Move, "tableChannels[0]", 1);
    QCOMPARE(model.columnCount(), 2);
    // Source first, then destination: the one-column table, now at index 1, is copied back over
    // the element the model shows.
    mounted.modify(Cmd::RecursizeOverwrite, "tableChannels[1]", "tableChannels[0]");
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.index(0, 0).data(), QVariant(1.0));
    // Replaces the whole configuration with an empty message. Without elements in tableChannels
    // the path fails.
    mounted.presenter.setBinaryDeviceConfiguration(std::make_shared<api::TableChannels>());
    QVERIFY(!model.valid());
}

void ConfigTableModelTest::reporterPaths()
{
    const auto before = fromText<api::Table>("columnCount: 2 rows { columns: 1 columns: 2 } columnHeaders: 1");
    const auto after = fromText<api::Table>("columnCount: 3 rows { columns: 1 columns: 5 } rows { } rowChannelId: 4");
    ConfigDifferenceReporter reporter;
    google::protobuf::util::MessageDifferencer differencer;
    // Set before Compare, because the reporter collects its paths while the comparison runs.
    differencer.ReportDifferencesTo(&reporter);
    QVERIFY(!differencer.Compare(*before, *after));
    // Element indexes start at 0, as in command paths: the second column of the first row went
    // from 2 to 5.
    QCOMPARE(reporter.modifiedPaths, (QStringList{"columnCount", "rows[0].columns[1]"}));
    // A row that exists only in the newer message is reported once as a whole, and a field that
    // was not set before counts as added.
    QCOMPARE(reporter.addedPaths, (QStringList{"rows[1]", "rowChannelId"}));
    QCOMPARE(reporter.deletedPaths, (QStringList{"columnHeaders[0]"}));
}

void ConfigTableModelTest::axisModel_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<QVariantList>("cells");
    QTest::newRow("X: the column headers") << int(ConfigTableAxisModel::AxisX) << QVariantList{500.0, 1000.0, 1500.0};
    QTest::newRow("Y: the row headers") << int(ConfigTableAxisModel::AxisY) << QVariantList{10.0, 20.0};
    // A value that is neither axis gives no columns, but the model still has its one row.
    QTest::newRow("neither") << 2 << QVariantList{};
}

void ConfigTableModelTest::axisModel()
{
    QFETCH(int, axis);
    QFETCH(QVariantList, cells);
    PresenterFixture fixture(Table);
    ConfigTableAxisModel model;
    model.set_axis(axis);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRoot(fixture.root());
    model.set_path("table");
    // Headers are laid out in a single row for both axes, so the Y axis also runs along the
    // columns.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), cells.size());
    for (int column = 0; column < cells.size(); ++column) {
        QCOMPARE(model.index(0, column).data(), cells.at(column));
        // Here the role returns the plain header value, not a pair of colours as in the table
        // model.
        QCOMPARE(model.index(0, column).data(ConfigTableModel::CellColorsRole), cells.at(column));
        QCOMPARE(model.headerValue(column), cells.at(column));
        // Sections count from 1, unlike the column indexes.
        QCOMPARE(model.headerData(column, Qt::Horizontal, Qt::DisplayRole), QVariant(column + 1));
    }
    // An index outside the headers gives 0 at either end, where a cell would give an invalid
    // value.
    QCOMPARE(model.headerValue(-1), QVariant(0));
    QCOMPARE(model.headerValue(int(cells.size())), QVariant(0));
    // The table text sets no channel ids, so the default 0 is expected.
    QCOMPARE(model.axisChannelId(), 0);
}

// The header the axis shows follows an Edit; more declared than stored headers read as
// invalid cells and 0 values.
void ConfigTableModelTest::axisModelFollowsEdits()
{
    // No axis is set, and the edits to columnHeaders below show that the X axis is the default.
    ModelOn<ConfigTableAxisModel> on(Table);
    TableSignals seen(on.model);
    on.fixture.modify(Cmd::Edit, "table.columnHeaders[2]", 1750.0);
    // The announced area is one row of three columns. Role 257 is included although an axis cell
    // has no colours of its own.
    QCOMPARE(seen.lines, (QStringList{"data 0,0 0,2 [0,257]", "headers columns 0 2"}));
    QCOMPARE(on.model.index(0, 2).data(), QVariant(1750.0));
    // Raises the declared count from 3 to 5 while three headers stay stored, so columns 3 and 4
    // have nothing behind them.
    on.fixture.modify(Cmd::Edit, "table.columnCount", 5);
    QCOMPARE(seen.lines.last(), "reset");
    QCOMPARE(on.model.columnCount(), 5);
    QCOMPARE(on.model.index(0, 4).data(), QVariant());
    QCOMPARE(on.model.headerValue(4), QVariant(0));
}

QTEST_MAIN(ConfigTableModelTest)
#include "tst_configtablemodel.moc"
