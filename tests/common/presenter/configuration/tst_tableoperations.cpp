/*
 * Tests resizing a table message and sorting its headers. A table stores its column and row counts
 * next to the lists of headers and rows, so the resize tests check the counts and the lists
 * separately. The helpers build tables whose values tell their position and turn lists of doubles
 * into text for comparison. A resize either succeeds and leaves a regular table, or is refused and
 * leaves the message as it was; sorting touches one header list and never the cells.
 */
#include "presenter/configuration/tableoperations.h"

#include "messages.pb.h"

#include <QtTest/QTest>

#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Cell (r, c) of a test table holds (r + 1) * 100 + c + 1; column header c holds
// 10 * (c + 1), row header r holds -(r + 1), so a moved or lost value shows.
double cellValue(int row, int column)
{
    // Cell (0, 0) is 101 and cell (1, 2) is 203. The values are distinct for up to 100 columns,
    // and none is 0, the value expected in new cells.
    return (row + 1) * 100.0 + column + 1;
}

// Counts, headers and cells agree in the result. Sizes of 0 are allowed and give empty lists.
api::Table regularTable(int columns, int rows)
{
    api::Table table;
    table.set_columncount(quint32(columns));
    table.set_rowcount(quint32(rows));
    for (int c = 0; c < columns; ++c)
        table.add_columnheaders(10.0 * (c + 1));
    for (int r = 0; r < rows; ++r) {
        table.add_rowheaders(-(r + 1.0));
        api::TableRow *row = table.add_rows();
        for (int c = 0; c < columns; ++c)
            row->add_columns(cellValue(r, c));
    }
    return table;
}

// Written with all digits so that -0, NaN and infinities show in a failure message.
QStringList texts(const google::protobuf::RepeatedField<double> &values)
{
    // Comparing text instead of doubles also makes the checks exact: NaN equals NaN, and -0
    // differs from 0, neither of which holds for the numbers. Seventeen digits are enough to tell
    // any two doubles apart.
    QStringList result;
    for (double value : values)
        result.append(QString::number(value, 'g', 17));
    return result;
}

QStringList texts(const QList<double> &values)
{
    // Goes through the other overload, so that expected and actual values are formatted alike.
    google::protobuf::RepeatedField<double> field;
    for (double value : values)
        field.Add(value);
    return texts(field);
}

} // namespace

class TableOperationsTest : public QObject
{
    Q_OBJECT

private slots:
    void resizeKeepsOldCellsAndZeroFillsNew_data();
    void resizeKeepsOldCellsAndZeroFillsNew();
    void resizeRegularisesRaggedTable();
    void resizeRefusesAxesAboveCap_data();
    void resizeRefusesAxesAboveCap();
    void resizeAcceptsAxesAtCap();

    void sortHeaders_data();
    void sortHeaders();
    void sortingLeavesCellsInPlace();
};

void TableOperationsTest::resizeKeepsOldCellsAndZeroFillsNew_data()
{
    QTest::addColumn<int>("oldColumns");
    QTest::addColumn<int>("oldRows");
    // The requested size; columns and rows are the expected outcome. A negative extent keeps the
    // stored count, and 0 is raised to 1.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    QTest::newRow("height only") << 4 << 2 << QSize(-1, 3) << 4 << 3;
    QTest::newRow("zero gives one by one") << 4 << 2 << QSize(0, 0) << 1 << 1;
    QTest::newRow("width only, shrink") << 5 << 5 << QSize(2, -1) << 2 << 5;
    QTest::newRow("keep width, one row") << 3 << 4 << QSize(-1, 0) << 3 << 1;
    QTest::newRow("grow both") << 2 << 2 << QSize(3, 3) << 3 << 3;
    QTest::newRow("same size") << 3 << 2 << QSize(3, 2) << 3 << 2;
    QTest::newRow("shrink one, grow other") << 4 << 2 << QSize(1, 5) << 1 << 5;
    // Any negative extent means keep, not just -1.
    QTest::newRow("most negative keeps both") << 3 << 2
                                              << QSize(std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::min())
                                              << 3 << 2;
    // The minimum of 1 also applies to a count that is kept: 0 by 0 becomes 1 by 1.
    QTest::newRow("new table") << 0 << 0 << QSize(-1, -1) << 1 << 1;
}

void TableOperationsTest::resizeKeepsOldCellsAndZeroFillsNew()
{
    QFETCH(int, oldColumns);
    QFETCH(int, oldRows);
    QFETCH(QSize, size);
    QFETCH(int, columns);
    QFETCH(int, rows);

    api::Table table = regularTable(oldColumns, oldRows);
    table.set_maxcolumncount(2); // limits are the size control's, not the command's
    QVERIFY(resizeTable(table, size));

    QCOMPARE(table.columncount(), quint32(columns));
    QCOMPARE(table.rowcount(), quint32(rows));
    QCOMPARE(table.columnheaders_size(), columns);
    QCOMPARE(table.rowheaders_size(), rows);
    QCOMPARE(table.rows_size(), rows);
    for (int c = 0; c < columns; ++c)
        QCOMPARE(table.columnheaders(c), c < oldColumns ? 10.0 * (c + 1) : 0.0);
    for (int r = 0; r < rows; ++r) {
        QCOMPARE(table.rowheaders(r), r < oldRows ? -(r + 1.0) : 0.0);
        QCOMPARE(table.rows(r).columns_size(), columns);
        for (int c = 0; c < columns; ++c) {
            // A cell survives only if both its row and its column existed. Growing from 2 x 2 to 3
            // x 3 keeps cell (1, 1) at 202, while (1, 2) is new and 0.
            const bool kept = r < oldRows && c < oldColumns;
            QCOMPARE(table.rows(r).columns(c), kept ? cellValue(r, c) : 0.0);
        }
    }
}

void TableOperationsTest::resizeRegularisesRaggedTable()
{
    // Counts say 2 x 2, but the lists disagree with them and with each other.
    api::Table table;
    table.set_columncount(2);
    table.set_rowcount(2);
    table.add_columnheaders(1.0);
    // Three row headers against one column header, and below them rows of one, three and no cells.
    for (double header : {5.0, 6.0, 7.0})
        table.add_rowheaders(header);
    table.add_rows()->add_columns(1.0);
    api::TableRow *wide = table.add_rows();
    for (double value : {2.0, 3.0, 4.0})
        wide->add_columns(value);
    table.add_rows();

    // Keeping both extents means the stored counts of 2, not the lengths of the lists. Even
    // without a change of size the lists are brought into line.
    QVERIFY(resizeTable(table, QSize(-1, -1)));

    QCOMPARE(texts(table.columnheaders()), texts({1.0, 0.0}));
    QCOMPARE(texts(table.rowheaders()), texts({5.0, 6.0}));
    QCOMPARE(table.rows_size(), 2);
    // The short row is padded with 0 and the long one loses its 4; the third row is gone.
    QCOMPARE(texts(table.rows(0).columns()), texts({1.0, 0.0}));
    QCOMPARE(texts(table.rows(1).columns()), texts({2.0, 3.0}));
}

void TableOperationsTest::resizeRefusesAxesAboveCap_data()
{
    QTest::addColumn<quint32>("storedColumns");
    QTest::addColumn<QSize>("size");

    QTest::newRow("width above cap") << 3u << QSize(MaxTableAxisCells + 1, 2);
    QTest::newRow("height above cap") << 3u << QSize(2, MaxTableAxisCells + 1);
    QTest::newRow("largest int") << 3u << QSize(std::numeric_limits<int>::max(), 1);
    // Converted to int, this count would be -1 and look like a small or kept extent, so a check
    // made after such a conversion would miss it.
    QTest::newRow("kept stored count above cap") << 0xFFFFFFFFu << QSize(-1, 2);
}

void TableOperationsTest::resizeRefusesAxesAboveCap()
{
    QFETCH(quint32, storedColumns);
    QFETCH(QSize, size);

    api::Table table = regularTable(3, 2);
    // Only the count changes; the lists still hold three columns.
    table.set_columncount(storedColumns);
    // The serialised bytes cover counts, headers and cells, so a refusal that comes after part of
    // the work was done would show.
    const std::string before = table.SerializeAsString();

    QVERIFY(!resizeTable(table, size));
    QCOMPARE(table.SerializeAsString(), before);
}

void TableOperationsTest::resizeAcceptsAxesAtCap()
{
    api::Table table = regularTable(1, 1);
    // The cap itself is still allowed. The second axis stays short to limit the number of cells.
    QVERIFY(resizeTable(table, QSize(MaxTableAxisCells, 2)));
    QCOMPARE(table.columncount(), quint32(MaxTableAxisCells));
    QCOMPARE(table.rows(1).columns_size(), MaxTableAxisCells);
    QCOMPARE(table.rows(0).columns(0), cellValue(0, 0));
}

void TableOperationsTest::sortHeaders_data()
{
    QTest::addColumn<bool>("rowAxis");
    QTest::addColumn<QList<double>>("headers");
    QTest::addColumn<QList<double>>("expected");

    // Registers each case for both axes, so the two sort functions are held to the same results.
    const auto bothAxes = [](const char *name, const QList<double> &headers,
                         const QList<double> &expected) {
        QTest::addRow("columns: %s", name) << false << headers << expected;
        QTest::addRow("rows: %s", name) << true << headers << expected;
    };
    bothAxes("unsorted", {10, 30, 20}, {10, 20, 30});
    bothAxes("already sorted", {-5, 0, 5}, {-5, 0, 5});
    bothAxes("duplicates", {3, 1, 3, 2}, {1, 2, 3, 3});
    // NaN is neither less nor greater than any number, so a plain less-than is no valid order for
    // sorting such a list. The NaNs are expected behind all the numbers.
    bothAxes("NaN last", {NaN, 2, NaN, 1}, {1, 2, NaN, NaN});
    bothAxes("infinities", {Inf, 0, -Inf}, {-Inf, 0, Inf});
    // Zero and negative zero compare equal: they keep their order.
    bothAxes("zero before negative zero", {0.0, -1, -0.0}, {-1, 0.0, -0.0});
    bothAxes("negative zero before zero", {-0.0, 1, 0.0}, {-0.0, 0.0, 1});
    bothAxes("single", {7}, {7});
    bothAxes("empty", {}, {});
}

void TableOperationsTest::sortHeaders()
{
    QFETCH(bool, rowAxis);
    QFETCH(QList<double>, headers);
    QFETCH(QList<double>, expected);

    api::Table table;
    // Both references point into the table, so the result of the sort can be read through them
    // afterwards.
    google::protobuf::RepeatedField<double> &axis =
        rowAxis ? *table.mutable_rowheaders() : *table.mutable_columnheaders();
    google::protobuf::RepeatedField<double> &otherAxis =
        rowAxis ? *table.mutable_columnheaders() : *table.mutable_rowheaders();
    // The other axis gets the same values; if the wrong one were sorted, or both, the last check
    // would fail.
    for (double header : headers) {
        axis.Add(header);
        otherAxis.Add(header);
    }

    rowAxis ? sortTableRowHeaders(table) : sortTableColumnHeaders(table);

    QCOMPARE(texts(axis), texts(expected));
    QCOMPARE(texts(otherAxis), texts(headers));
}

void TableOperationsTest::sortingLeavesCellsInPlace()
{
    api::Table table = regularTable(3, 3);
    // The column headers are now 10, 30, 20 and the row headers NaN, -2, -3, so both sorts have
    // something to move.
    table.set_columnheaders(1, 30.0);
    table.set_columnheaders(2, 20.0);
    table.set_rowheaders(0, NaN);
    const api::Table before = table;

    sortTableColumnHeaders(table);
    sortTableRowHeaders(table);

    QCOMPARE(texts(table.columnheaders()), texts({10.0, 20.0, 30.0}));
    QCOMPARE(texts(table.rowheaders()), texts({-3.0, -2.0, NaN}));
    QCOMPARE(table.rows_size(), before.rows_size());
    // Cells do not travel with their headers: 102 stood under header 30 and stands under 20 after
    // the sort, still in the second column.
    for (int r = 0; r < before.rows_size(); ++r)
        QCOMPARE(texts(table.rows(r).columns()), texts(before.rows(r).columns()));
}

// Runs with a core application only, so nothing here may need a GUI.
QTEST_GUILESS_MAIN(TableOperationsTest)
#include "tst_tableoperations.moc"
