/*
 * Reads a table model into columns of floats and maps them onto a box of side 1. readSurfaceGrid()
 * copies headers and cells and ends with updateValueRange(); GridPlacement copies that range when
 * it is built, so the range must be set before. spreadSingleRowOrColumn() prepares a table of one
 * row or column for callers that need two of each.
 */
#include "view/surfaceplot/surfacegrid.h"

#include <QtCore/QAbstractItemModel>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vardix::surface {
namespace {

// Whatever does not convert to a number reads as 0.
float numberOf(const QVariant &value)
{
    return toSurfaceFloat(value.toDouble());
}

// The first header and the span to the last; a span that is not positive counts as 1.
std::pair<float, float> headerSpan(const QList<float> &headers)
{
    const float first = headers.constFirst();
    const float last = headers.constLast();
    // Headers from 10 to 50 give {10, 40}, so 20 lands at 0.25. A single header gives a span of 1,
    // which keeps the later division defined.
    return {first, last > first ? last - first : 1.0f};
}

} // namespace

// A conversion of a double beyond the float's range is undefined: such values are
// taken as the infinities they round to.
float toSurfaceFloat(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest)
        return std::numeric_limits<float>::infinity();
    if (value < -largest)
        return -std::numeric_limits<float>::infinity();
    // NaN fails both comparisons above and stays NaN here.
    return float(value);
}

SurfaceGrid readSurfaceGrid(const QAbstractItemModel *model)
{
    SurfaceGrid grid;
    if (!model)
        return grid;
    const int columns = std::min(model->columnCount(), MaxSurfaceColumns);
    const int rows = std::min(model->rowCount(), MaxSurfaceRows);
    if (columns <= 0 || rows <= 0)
        return grid;

    grid.xValues.reserve(columns);
    for (int column = 0; column < columns; ++column)
        grid.xValues.append(numberOf(model->headerData(column, Qt::Horizontal, Qt::DisplayRole)));
    grid.yValues.reserve(rows);
    for (int row = 0; row < rows; ++row)
        grid.yValues.append(numberOf(model->headerData(row, Qt::Vertical, Qt::DisplayRole)));
    grid.zValues.reserve(columns);
    for (int column = 0; column < columns; ++column) {
        QList<float> cells;
        cells.reserve(rows);
        for (int row = 0; row < rows; ++row)
            cells.append(numberOf(model->data(model->index(row, column), Qt::DisplayRole)));
        grid.zValues.append(std::move(cells));
    }
    updateValueRange(grid);
    grid.valid = true;
    return grid;
}

// Infinite cells are left out with NaN ones: one of them would flatten every other cell.
void updateValueRange(SurfaceGrid &grid)
{
    // The range starts inside out, so the first finite cell sets both ends.
    grid.zMin = std::numeric_limits<float>::max();
    grid.zMax = -std::numeric_limits<float>::max();
    for (const QList<float> &column : std::as_const(grid.zValues)) {
        for (const float value : column) {
            if (!std::isfinite(value))
                continue;
            grid.zMin = std::min(grid.zMin, value);
            grid.zMax = std::max(grid.zMax, value);
        }
    }
    // Cells that all hold 5 give the range 5 to 6. With no finite cell zMin is still the largest
    // float, adding 1 does not change it, and GridPlacement sees an empty range.
    if (grid.zMin >= grid.zMax)
        grid.zMax = grid.zMin + 1.0f;
}

SurfaceGrid spreadSingleRowOrColumn(SurfaceGrid grid)
{
    // Rows are spread first, so the column copied below already has two cells: a table of 1 by 1
    // becomes 2 by 2.
    if (grid.yValues.size() == 1) {
        grid.yValues = {0.0f, 1.0f};
        for (QList<float> &column : grid.zValues) {
            const float only = column.constFirst();
            column.append(only);
        }
    }
    if (grid.xValues.size() == 1) {
        grid.xValues = {0.0f, 1.0f};
        const QList<float> only = grid.zValues.constFirst();
        grid.zValues.append(only);
    }
    return grid;
}

float clampUnit(float value)
{
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

// Keeps a reference to the grid, which must outlive this object. The value range is taken in
// double, since the distance from -3e38 to 3e38 does not fit a float.
GridPlacement::GridPlacement(const SurfaceGrid &grid)
    : m_grid(grid)
    , m_zMin(grid.zMin)
    , m_zRange(double(grid.zMax) - grid.zMin)
{
    std::tie(m_xFirst, m_xRange) = headerSpan(grid.xValues);
    std::tie(m_yFirst, m_yRange) = headerSpan(grid.yValues);
}

float GridPlacement::height(float value) const
{
    // With zMin 2 and zMax 6, a value of 3 gives 0.25 and a value of 8 gives 1.5.
    return emptyValueRange() ? 0.5f : float((value - m_zMin) / m_zRange);
}

float GridPlacement::clampedHeight(float value) const
{
    return emptyValueRange() ? 0.5f : clampUnit(height(value));
}

} // namespace vardix::surface
