#pragma once

#include <QtQuick/QQuickPaintedItem>

#include <memory>

struct SurfacePlotSharedData;

// Paints over a table surface plot what its GPU surface does not show: the floor's
// outline, the wireframe, the selected cells, the operating point with its two
// cross-sections, the tick labels and the axis captions. Made by the plot as its
// transparent child of the same size; takes no input.
class TableSurfacePlotOverlay : public QQuickPaintedItem
{
    Q_OBJECT

public:
    TableSurfacePlotOverlay(std::shared_ptr<SurfacePlotSharedData> shared, QQuickItem *parent);

    // Runs on the render thread with the GUI thread blocked; holds the shared lock
    // only while it copies what it paints.
    void paint(QPainter *painter) override;

private:
    std::shared_ptr<SurfacePlotSharedData> m_shared;
};
