#pragma once

#include "view/surfaceplot/surfacerenderstate.h"

// Tables and views written compactly for the surface plot's tests.

// A grid as the plot holds it after reading a model: cells by column, headers 0, 1,
// 2 ... where not given.
inline SurfaceGrid gridOf(const QList<QList<float>> &columns, QList<float> xValues = {}, QList<float> yValues = {})
{
    SurfaceGrid grid;
    grid.zValues = columns;
    while (xValues.size() < columns.size())
        xValues.append(float(xValues.size()));
    while (yValues.size() < columns.first().size())
        yValues.append(float(yValues.size()));
    grid.xValues = xValues;
    grid.yValues = yValues;
    vardix::surface::updateValueRange(grid);
    grid.valid = true;
    return grid;
}

// A table of `columns` x `rows` cells of 0.
inline SurfaceGrid flatGrid(int columns, int rows)
{
    return gridOf(QList<QList<float>>(columns, QList<float>(rows, 0)));
}

inline SurfaceRenderState viewOf(const SurfaceGrid &grid, double tilt, double rotation = 0, double zoom = 1)
{
    SurfaceRenderState view;
    view.grid = grid;
    view.tilt = tilt;
    view.rotation = rotation;
    view.zoom = zoom;
    return view;
}
