/*
 * Runs one configuration command per data row through a presenter and compares four things
 * afterwards: the configuration's text, the signals at the root, the informational log and the
 * number of publications. commands_data() supplies the rows, and commands() carries each one out
 * on a fresh fixture, so no row builds on another. The rows resize and sort a table and copy one
 * message over another, and they include sizes, paths and values that are refused. Refused
 * commands go through the same checks, so a silent change or a missing publication fails as well.
 */
#include "configfixture.h"
#include "messagelog.h"

#include <QtCore/QSize>

namespace {

using Cmd = ConfigurationCommand::Cmd;

// Cell (r, c) holds r then c as digits, so that a moved cell shows.
const QString ThreeByFour = R"(table { columnCount: 3 rowCount: 4 columnHeaders: 3 columnHeaders: 1 columnHeaders: 2
    rowHeaders: 40 rowHeaders: 10 rowHeaders: 30 rowHeaders: 20
    rows { columns: 0 columns: 1 columns: 2 } rows { columns: 10 columns: 11 columns: 12 }
    rows { columns: 20 columns: 21 columns: 22 } rows { columns: 30 columns: 31 columns: 32 } })";

// The first branch carries a leaf and one empty element in leaves, the second only a name. An
// overwrite that merged the two, or dropped nested fields, would therefore show in the text.
const QString TwoBranches = R"(branches { name: "a" leaf { count: 1 } leaves { } } branches { name: "b" })";

} // namespace

// RecursizeOverwrite and the table commands, which run like every command: the iteration
// step and configChanged follow each of them, whatever they changed.
class ConfigurationTableCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with commands() by the _data suffix and calls commands() once for each
    // row.
    void commands_data();
    void commands();
};

void ConfigurationTableCommandsTest::commands_data()
{
    QTest::addColumn<QString>("configuration");
    // Held as an int and cast back to Cmd in commands().
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("path");
    // A QVariant, because rows pass a size, a path, a number or nothing at all.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("result"); // the configuration afterwards, without the iteration step
    QTest::addColumn<QStringList>("announcements");
    QTest::addColumn<QStringList>("log");
    const QStringList none;
    // One announcement for the whole table, however many cells and headers the command touched.
    const QStringList tableChanged{"data table"};

    // TableResize
    QTest::newRow("resize keeps a negative count, raises 0 to 1")
        << ThreeByFour << int(Cmd::TableResize) << "table" << QVariant(QSize(-1, 0))
        << R"(table { columnCount: 3 rowCount: 1 columnHeaders: 3 columnHeaders: 1 columnHeaders: 2 rowHeaders: 40
               rows { columns: 0 columns: 1 columns: 2 } })"
        << tableChanged << none;
    // Each 0 is raised to 1 on its own, so the result is 1 by 1. What stays is the first of
    // everything: column header 3, row header 40 and cell 0.
    QTest::newRow("resize to nothing leaves one cell")
        << ThreeByFour << int(Cmd::TableResize) << "table" << QVariant(QSize(0, 0))
        << "table { columnCount: 1 rowCount: 1 columnHeaders: 3 rowHeaders: 40 rows { columns: 0 } }" << tableChanged
        << none;
    // Old cells keep their row and column: 3 and 4 remain the second row, and new cells go to the
    // end of each row.
    QTest::newRow("growing adds zero cells, rows and headers")
        << "table { columnCount: 2 rowCount: 2 columnHeaders: 5 columnHeaders: 6 rowHeaders: 7 rowHeaders: 8 "
           "rows { columns: 1 columns: 2 } rows { columns: 3 columns: 4 } }"
        << int(Cmd::TableResize) << "table" << QVariant(QSize(3, 3))
        << R"(table { columnCount: 3 rowCount: 3 columnHeaders: 5 columnHeaders: 6 columnHeaders: 0
               rowHeaders: 7 rowHeaders: 8 rowHeaders: 0 rows { columns: 1 columns: 2 columns: 0 }
               rows { columns: 3 columns: 4 columns: 0 } rows { columns: 0 columns: 0 columns: 0 } })"
        << tableChanged << none;
    // The width is the number of columns and the height the number of rows, so QSize(1, 2) gives
    // one column header and two row headers.
    QTest::newRow("resize creates an absent table")
        << "" << int(Cmd::TableResize) << "table" << QVariant(QSize(1, 2))
        << "table { columnCount: 1 rowCount: 2 columnHeaders: 0 rowHeaders: 0 rowHeaders: 0 rows { columns: 0 } rows { columns: 0 } }"
        << tableChanged << none;
    // The size is refused as a whole: the single row, acceptable by itself, is not applied either.
    QTest::newRow("resize beyond the table cap")
        << ThreeByFour << int(Cmd::TableResize) << "table" << QVariant(QSize(4097, 1)) << ThreeByFour << none
        << QStringList{"Table size too large QSize(4097, 1)"};
    // The counts stay 2 and 1, yet headers and cells are still filled up to them, so the table
    // changes and is announced.
    QTest::newRow("resize without a size keeps the counts")
        << "table { columnCount: 2 rowCount: 1 }" << int(Cmd::TableResize) << "table" << QVariant("big")
        << "table { columnCount: 2 rowCount: 1 columnHeaders: 0 columnHeaders: 0 rowHeaders: 0 rows { columns: 0 columns: 0 } }"
        << tableChanged << none;

    // TableSortColumns, TableSortRows
    QTest::newRow("sorting columns moves headers, not cells")
        << ThreeByFour << int(Cmd::TableSortColumns) << "table" << QVariant()
        << QString(ThreeByFour).replace("columnHeaders: 3 columnHeaders: 1 columnHeaders: 2",
                                        "columnHeaders: 1 columnHeaders: 2 columnHeaders: 3")
        << tableChanged << none;
    // Cells stay put here too: the row starting with 0 stood under header 40 and afterwards stands
    // under 10.
    QTest::newRow("sorting rows")
        << ThreeByFour << int(Cmd::TableSortRows) << "table" << QVariant()
        << QString(ThreeByFour).replace("rowHeaders: 40 rowHeaders: 10 rowHeaders: 30 rowHeaders: 20",
                                        "rowHeaders: 10 rowHeaders: 20 rowHeaders: 30 rowHeaders: 40")
        << tableChanged << none;

    // Paths that name no table change nothing, silently; a parent that does not resolve is logged.
    QTest::newRow("a message that is no table") << R"(leaf { name: "x" })" << int(Cmd::TableResize) << "leaf"
                                                << QVariant(QSize(2, 2)) << R"(leaf { name: "x" })" << none << none;
    QTest::newRow("a scalar") << "" << int(Cmd::TableSortRows) << "group_name" << QVariant() << "" << none << none;
    QTest::newRow("an unknown field") << "" << int(Cmd::TableSortColumns) << "nosuch" << QVariant() << "" << none << none;
    // The list is empty, so branches[2] already fails, and the log quotes the full path.
    QTest::newRow("a parent that does not resolve")
        << "" << int(Cmd::TableResize) << "branches[2].table" << QVariant(QSize(2, 2)) << "" << none
        << QStringList{R"(Invalid path "branches[2].table")"};

    // RecursizeOverwrite
    QTest::newRow("overwrite one element with another")
        << TwoBranches << int(Cmd::RecursizeOverwrite) << "branches[0]" << QVariant("branches[1]")
        << R"(branches { name: "a" leaf { count: 1 } leaves { } } branches { name: "a" leaf { count: 1 } leaves { } })"
        << QStringList{"data branches[1]"} << none;
    // With two elements, -2 lands on index 0, the source itself. The content must survive being
    // copied onto itself, and the change is announced all the same.
    QTest::newRow("overwrite a message with itself")
        << TwoBranches << int(Cmd::RecursizeOverwrite) << "branches[0]" << QVariant("branches[-2]") << TwoBranches
        << QStringList{"data branches[0]"} << none;
    QTest::newRow("a destination counted from the end is announced from the front")
        << TwoBranches << int(Cmd::RecursizeOverwrite) << "branches[1]" << QVariant("branches[-2]")
        << R"(branches { name: "b" } branches { name: "b" })" << QStringList{"data branches[0]"} << none;
    // An index with a leading zero is rejected, not read as 1.
    QTest::newRow("a destination in another spelling")
        << TwoBranches << int(Cmd::RecursizeOverwrite) << "branches[1]" << QVariant("branches[01]") << TwoBranches
        << none << QStringList{R"(Invalid path "branches[01]")"};
    QTest::newRow("a destination behind a leading dot")
        << TwoBranches << int(Cmd::RecursizeOverwrite) << "branches[1]" << QVariant(".branches[0]") << TwoBranches
        << none << QStringList{R"(Invalid path ".branches[0]")"};
    // There is no top-level leaf beforehand; the overwrite creates it.
    QTest::newRow("overwrite a singular message from an element")
        << TwoBranches << int(Cmd::RecursizeOverwrite) << "branches[0].leaf" << QVariant("leaf")
        << TwoBranches + " leaf { count: 1 }" << QStringList{"data leaf"} << none;
    QTest::newRow("a destination given as a number")
        << TwoBranches << int(Cmd::RecursizeOverwrite) << "branches[0]" << QVariant(1) << TwoBranches << none
        << QStringList{"Invalid destination path type QVariant(int, 1)"};
    // The log names the source type first, then the destination type. The destination leaf is
    // present afterwards, empty and unannounced.
    QTest::newRow("messages of different types")
        << TwoBranches << int(Cmd::RecursizeOverwrite) << "branches[0]" << QVariant("leaf") << TwoBranches + " leaf { }"
        << none
        << QStringList{R"(Overwrite refused, the messages differ in type: "cfgtest.Branch" "cfgtest.Leaf")"};
    // Unlike a misspelt destination, an index past the end is passed over without a log line, here
    // for the source and below for the destination.
    QTest::newRow("a source that does not resolve")
        << TwoBranches << int(Cmd::RecursizeOverwrite) << "branches[5]" << QVariant("branches[0]") << TwoBranches
        << none << none;
    QTest::newRow("a destination that does not resolve")
        << TwoBranches << int(Cmd::RecursizeOverwrite) << "branches[0]" << QVariant("branches[2]") << TwoBranches
        << none << none;
}

// The recorders are set up after the fixture, so they hold only what the command itself caused.
void ConfigurationTableCommandsTest::commands()
{
    QFETCH(QString, configuration);
    QFETCH(int, cmd);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(QString, result);
    QFETCH(QStringList, announcements);
    QFETCH(QStringList, log);

    PresenterFixture fixture(configuration);
    RootSignals announced(fixture.root());
    MessageLog messages;
    fixture.modify(Cmd(cmd), path, value);
    // The expected text is parsed and printed again, so line breaks and spacing in the rows do not
    // matter. The value 1 is the step that this one command takes from the default 0.
    QCOMPARE(fixture.text(), toText(*fromText("iteration: 1 " + result)));
    QCOMPARE(announced.lines, announcements);
    QCOMPARE(messages.infoMessages(), log);
    // Exactly one publication, also when the command was refused.
    QCOMPARE(fixture.published.size(), 1);
}

QTEST_MAIN(ConfigurationTableCommandsTest)
#include "tst_configurationtablecommands.moc"
