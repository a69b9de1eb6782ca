#pragma once

#include "view/plots/plotsources.h"
#include "view/plots/timeplotvertices.h"

#include <QtGui/QColor>

class GpuTimePlot;

namespace vardix::plot {

// The synchronisation step of a time plot's frame: what the frame shows, read
// from the item and its presenter while the GUI thread waits. The samples stay
// in buffers of the reader, which the scene points into, until the next read.
class TimePlotSceneReader
{
public:
    void read(const GpuTimePlot &plot);

    // Null when the plot has no presenter: the frame shows the background alone.
    const TimePlotScene *scene() const { return m_hasPresenter ? &m_scene : nullptr; }
    // An invalid colour clears to opaque black.
    const QColor &background() const { return m_background; }

private:
    SlotSeries m_slots;
    TimePlotScene m_scene;
    QColor m_background;
    bool m_hasPresenter = false;
};

} // namespace vardix::plot
