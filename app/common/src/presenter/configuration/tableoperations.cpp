#include "presenter/configuration/tableoperations.h"

#include "messages.pb.h"

#include <algorithm>
#include <cmath>

namespace {

// A negative request keeps the current count; anything below 1 becomes 1. Stored counts
// are 32-bit unsigned, so the result is wider than int until it has been checked.
qint64 axisCount(int requested, quint32 current)
{
    const qint64 count = requested < 0 ? qint64(current) : qint64(requested);
    return std::max<qint64>(count, 1);
}

void resizeRows(google::protobuf::RepeatedPtrField<api::TableRow> &rows, int count)
{
    if (rows.size() > count)
        rows.DeleteSubrange(count, rows.size() - count);
    while (rows.size() < count)
        rows.Add();
}

// A strict weak order with every NaN after every number; std::sort on plain `<` is
// undefined once a NaN is among the values.
bool ascendingNaNLast(double a, double b)
{
    return a < b || (!std::isnan(a) && std::isnan(b));
}

void sortHeaders(google::protobuf::RepeatedField<double> &headers)
{
    std::stable_sort(headers.begin(), headers.end(), ascendingNaNLast);
}

} // namespace

bool resizeTable(api::Table &table, QSize size)
{
    const qint64 columns = axisCount(size.width(), table.columncount());
    const qint64 rows = axisCount(size.height(), table.rowcount());
    if (columns > MaxTableAxisCells || rows > MaxTableAxisCells)
        return false;

    table.set_columncount(quint32(columns));
    table.set_rowcount(quint32(rows));
    resizeRows(*table.mutable_rows(), int(rows));
    for (api::TableRow &row : *table.mutable_rows())
        row.mutable_columns()->Resize(int(columns), 0.0);
    table.mutable_columnheaders()->Resize(int(columns), 0.0);
    table.mutable_rowheaders()->Resize(int(rows), 0.0);
    return true;
}

void sortTableColumnHeaders(api::Table &table)
{
    sortHeaders(*table.mutable_columnheaders());
}

void sortTableRowHeaders(api::Table &table)
{
    sortHeaders(*table.mutable_rowheaders());
}
