#pragma once

#include "view/plots/plotsources.h"
#include "view/plots/xyplotvertices.h"

#include <QtGui/QColor>

class GpuXyPlot;

namespace vardix::plot {

// The synchronisation step of an XY plot's frame: what the frame shows, read
// from the item and its presenter while the GUI thread waits, into buffers the
// scene points into until the next read.
class XyPlotSceneReader
{
public:
    void read(const GpuXyPlot &plot);

    // Null when the plot has no presenter: the frame shows the background alone.
    const XyPlotScene *scene() const { return m_hasPresenter ? &m_scene : nullptr; }
    const QColor &background() const { return m_background; }

private:
    PlotTrace m_horizontal;
    SlotSeries m_slots;
    XyPlotScene m_scene;
    QColor m_background;
    bool m_hasPresenter = false;
};

} // namespace vardix::plot
