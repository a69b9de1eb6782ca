#pragma once

#include <QtCore/QList>

class QAbstractItemModel;

// A lookup table as the surface plot reads it from a table model: the column header
// values along x, the row header values along y and the cells as heights.
struct SurfaceGrid {
    // One per column: the column's header value.
    QList<float> xValues;
    // One per row: the row's header value.
    QList<float> yValues;
    // Outer index column, inner index row; every inner list has one entry per row.
    QList<QList<float>> zValues;
    // The range of the finite cells; zMax > zMin once a table was read, unless the
    // float cannot tell zMin + 1 from zMin.
    float zMin = 0;
    float zMax = 1.0f;
    // A model with at least one row and one column was read.
    bool valid = false;
};

namespace vardix::surface {

// Rows and columns beyond these are not read: the surface shows the table's first
// part. Bounds the mesh, the picking and the overlay's lines of a foreign model.
inline constexpr int MaxSurfaceColumns = 256;
inline constexpr int MaxSurfaceRows = 256;

// The table of `model` (null gives an empty, invalid grid): headers and cells in the
// display role, whatever does not convert to a number reads as 0.
SurfaceGrid readSurfaceGrid(const QAbstractItemModel *model);

// The float nearest to `value`; beyond the float's range, an infinity.
float toSurfaceFloat(double value);

// Sets zMin and zMax to the range of the finite cells; with none, or all equal,
// zMax = zMin + 1.
void updateValueRange(SurfaceGrid &grid);

// A table of one row or one column is drawn as a strip over the whole depth or
// width: the single row (column) gets the headers 0 and 1 and is repeated.
SurfaceGrid spreadSingleRowOrColumn(SurfaceGrid grid);

// NaN counts as 0.
float clampUnit(float value);

// Where the grid's points lie in normalised grid coordinates: headers ascending from
// first to last map to 0 .. 1 (other orders to a range of 1 from the first), cell
// values from zMin .. zMax to heights 0 .. 1 (0.5 when the range is empty).
class GridPlacement
{
public:
    // The grid has at least one column and one row.
    explicit GridPlacement(const SurfaceGrid &grid);

    float x(float header) const { return (header - m_xFirst) / m_xRange; }
    float y(float header) const { return (header - m_yFirst) / m_yRange; }
    float column(int column) const { return x(m_grid.xValues.at(column)); }
    float row(int row) const { return y(m_grid.yValues.at(row)); }

    bool emptyValueRange() const { return !(m_zRange > 0); }
    // Not clamped: cells outside the range lie above or below the box.
    float height(float value) const;
    // Clamped to 0 .. 1; NaN at 0.
    float clampedHeight(float value) const;
    float cellHeight(int column, int row) const { return height(m_grid.zValues.at(column).at(row)); }

private:
    const SurfaceGrid &m_grid;
    float m_xFirst;
    float m_xRange;
    float m_yFirst;
    float m_yRange;
    double m_zMin;
    double m_zRange;
};

} // namespace vardix::surface
