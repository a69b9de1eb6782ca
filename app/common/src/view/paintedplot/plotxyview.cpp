/*
 * Turns pointer and key input into state for the next frame. The mouse and hover handlers record
 * positions in item pixels, set flags and call update(); paint() then has the renderer copy that
 * state, draw the frame and report the plotting area, which is published as a property. The arrow
 * keys take another path: they ask the primary source directly to move its cursor.
 */
#include "view/paintedplot/plotxyview.h"

#include "service/channels/propertysetter.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

using vardix::xyplot::roundedPoint;

namespace {

// Logged samples the cursor moves per arrow key, without and with Shift.
constexpr int cursorStep = 3;
constexpr int cursorStepWithShift = 10;

} // namespace

PlotXYView::PlotXYView(QQuickItem *parent)
    : PlotView(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
}

void PlotXYView::paint(QPainter *painter)
{
    // Rendering draws only from what this call copies, and the surface rectangle is read from the
    // layout that rendering stores, so the three steps must keep this order.
    m_renderer.synchronize(*this);
    // The painter arrives scaled from item to device pixels; the plot is laid out in device pixels.
    const qreal deviceRatio = painter->device()->devicePixelRatio();
    // At a ratio of 2 this scales by 0.5, so one plot unit covers one device pixel.
    painter->setWorldTransform(QTransform::fromScale(1.0 / deviceRatio, 1.0 / deviceRatio));
    m_renderer.render(*painter, QSize(painter->device()->width(), painter->device()->height()));
    set_plottingSurfaceRect(m_renderer.plottingSurfaceRect());
}

bool PlotXYView::set_plottingSurfaceRect(const QRect &plottingSurfaceRect)
{
    return updateProperty(m_plottingSurfaceRect, plottingSurfaceRect, this, &PlotXYView::plottingSurfaceRectChanged);
}

void PlotXYView::keyPressEvent(QKeyEvent *event)
{
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? cursorStepWithShift : cursorStep;
    switch (event->key()) {
    case Qt::Key_Left:
        offsetCursor(-step);
        break;
    case Qt::Key_Right:
        offsetCursor(step);
        break;
    default:
        event->ignore();
    }
}

void PlotXYView::keyReleaseEvent(QKeyEvent *)
{
}

// Steps through the samples of the primary source's first data set; the
// source answers with its own update.
void PlotXYView::offsetCursor(int offset)
{
    PlotDataSource *source = plotData();
    const PlotSeriesConfig *xSeries = plotConfig() ? plotConfig()->getXSeriesConfig(0) : nullptr;
    if (source && xSeries)
        source->offsetCursorLogPosition(source->firstAvailableDataIndex(), xSeries->seriesId(), offset);
}

void PlotXYView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_clickPos = roundedPoint(event->position());
        forceActiveFocus();
        update();
    } else if (event->button() == Qt::RightButton) {
        // Hovering is cleared together with the crosshair, so m_hovering is never true while the
        // crosshair is off.
        if (m_crosshairEnabled)
            m_hovering = false;
        m_crosshairEnabled = !m_crosshairEnabled;
        update();
    }
}

void PlotXYView::mouseMoveEvent(QMouseEvent *event)
{
    // Drags with the right button arrive here too, since both buttons are accepted, and must not
    // move the cursor.
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    m_clickPos = roundedPoint(event->position());
    update();
}

void PlotXYView::mouseReleaseEvent(QMouseEvent *)
{
}

void PlotXYView::mouseDoubleClickEvent(QMouseEvent *)
{
}

void PlotXYView::hoverEnterEvent(QHoverEvent *)
{
    if (!m_crosshairEnabled)
        return;
    m_hovering = true;
    update();
}

void PlotXYView::hoverMoveEvent(QHoverEvent *event)
{
    if (!m_crosshairEnabled)
        return;
    m_hovering = true;
    m_hoverPos = roundedPoint(event->position());
    update();
}

void PlotXYView::hoverLeaveEvent(QHoverEvent *)
{
    m_hovering = false;
    update();
}
