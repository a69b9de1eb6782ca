/*
 * Turns left presses and drags into cursor times for the presenter and leaves the drawing to
 * PlotRenderer. Both mouse handlers go through moveCursorTo(), which decides whether the cursor
 * may move.
 */
#include "view/plots/gputimeplot.h"

#include "view/plots/plotrenderer.h"

#include <QtGui/QMouseEvent>

GpuTimePlot::GpuTimePlot(QQuickItem *parent)
    : GpuPlotItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
}

RhiItemRenderer *GpuTimePlot::createRenderer()
{
    return new PlotRenderer;
}

// Pressed buttons are taken, so the plot keeps the mouse while dragging,
// whether or not the press moved the cursor.
void GpuTimePlot::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        moveCursorTo(event->position().x());
}

void GpuTimePlot::mouseMoveEvent(QMouseEvent *event)
{
    // A move event carries no button of its own, so the held buttons are tested instead.
    event->accept();
    if (event->buttons().testFlag(Qt::LeftButton))
        moveCursorTo(event->position().x());
}

void GpuTimePlot::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void GpuTimePlot::moveCursorTo(qreal x)
{
    DataLoggerPresenter *presenter = this->presenter();
    if (!presenter || !presenter->paused() || !(width() > 0))
        return;
    // With a width of 400 and a window of 8000 ms starting at 2000, x = 100 gives 4000. A drag
    // beyond the item's edge gives a time outside the window.
    const double time = x / width() * presenter->windowTotalTimeMs() + presenter->windowStartTimeMs();
    presenter->setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, time);
    // Key presses reach only the item with active focus, so this lets the arrow keys work after a
    // click.
    forceActiveFocus(Qt::MouseFocusReason);
}
