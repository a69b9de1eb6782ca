#pragma once

#include "view/plots/gpuplotitem.h"

// Recorded channels against time, one trace per filled slot, with a value grid,
// a time grid and the presenter's cursor, drawn by PlotRenderer as one line
// strip. Besides the keys and the wheel, a left press or drag while the
// presenter is paused puts the cursor under the mouse and takes the focus.
class GpuTimePlot : public GpuPlotItem
{
    Q_OBJECT
    Q_CLASSINFO("QML.Element", "GpuTimePlot")

public:
    explicit GpuTimePlot(QQuickItem *parent = nullptr);

    RhiItemRenderer *createRenderer() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void moveCursorTo(qreal x);
};
