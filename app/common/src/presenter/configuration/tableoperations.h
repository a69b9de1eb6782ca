#pragma once

#include <QtCore/QSize>

namespace api {
class Table;
}

// Reshaping and tidying of a two-dimensional lookup table, as the configuration
// editor's table commands do it.

// An axis longer than this is refused: a stored or requested count must not turn into an
// allocation without bound. Far above what the axis editors offer (256).
inline constexpr int MaxTableAxisCells = 4096;

// Sets the table to size.width() columns and size.height() rows. A negative width or
// height keeps the table's current count, and a count below 1 becomes 1. Every row, both
// header lists and the list of rows are brought to those counts: missing values are 0.0,
// missing rows are added, surplus ones are dropped from the end, so a ragged table comes
// out regular. Returns false, leaving the table untouched, when either count would
// exceed MaxTableAxisCells.
[[nodiscard]] bool resizeTable(api::Table &table, QSize size);

// Sorts the column (X axis) headers ascending; NaN headers go last, in their old order,
// as do headers that compare equal. Cells do not move: each keeps its row and column
// position, so it now sits under whatever header took that position.
void sortTableColumnHeaders(api::Table &table);

// The same for the row (Y axis) headers.
void sortTableRowHeaders(api::Table &table);
