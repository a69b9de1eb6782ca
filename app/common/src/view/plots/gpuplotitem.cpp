/*
 * Holds the settings the GPU plots share and turns key presses and wheel turns into calls on the
 * presenter. Setters hand the new value and its change signal to updateProperty; the constructor
 * ties the signals that need a new frame to update(). Zoom, pan and cursor changes are not stored
 * here: they go to the presenter, and its updated signal brings the repaint.
 */
#include "view/plots/gpuplotitem.h"

#include "service/channels/propertysetter.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>

namespace {

void navigateByKey(DataLoggerPresenter &presenter, const QKeyEvent &event)
{
    // The sign gives the direction and Shift the step: Shift+Up calls zoom(10), Down calls
    // zoom(-1), and Ctrl+Shift+Left calls pan(-10).
    const double factor = event.modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    const bool panning = event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
    case Qt::Key_Up:
        presenter.zoom(factor);
        break;
    case Qt::Key_Down:
        presenter.zoom(-factor);
        break;
    case Qt::Key_Left:
        panning ? presenter.pan(-factor) : presenter.panCursor(-factor);
        break;
    case Qt::Key_Right:
        panning ? presenter.pan(factor) : presenter.panCursor(factor);
        break;
    default:
        break;
    }
}

void navigateByWheel(DataLoggerPresenter &presenter, const QWheelEvent &event)
{
    // A purely horizontal scroll has a y of 0 and must not zoom. Only the sign of the turn counts,
    // so deltas of 15 and 120 both zoom by 2.
    const int turn = event.angleDelta().y();
    if (turn != 0)
        presenter.zoom(turn > 0 ? 2 : -2);
}

} // namespace

GpuPlotItem::GpuPlotItem(QQuickItem *parent)
    : RhiItem(parent)
{
    setAntialiasing(true);
    setFlag(ItemIsFocusScope);
    // This goes through followPresenter() rather than straight to update(), because a new
    // presenter's own updates must be connected as well.
    connect(this, &GpuPlotItem::presenterChanged, this, &GpuPlotItem::followPresenter);
    connect(this, &GpuPlotItem::plottedIdsChanged, this, &QQuickItem::update);
    connect(this, &GpuPlotItem::valueMinChanged, this, &QQuickItem::update);
    connect(this, &GpuPlotItem::valueMaxChanged, this, &QQuickItem::update);
    connect(this, &GpuPlotItem::autoscaleIndexChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
}

bool GpuPlotItem::set_presenter(DataLoggerPresenter *presenter)
{
    return updateProperty(m_presenter, presenter, this, &GpuPlotItem::presenterChanged);
}

bool GpuPlotItem::set_backgroundColor(const QColor &backgroundColor)
{
    return updateProperty(m_backgroundColor, backgroundColor, this, &GpuPlotItem::backgroundColorChanged);
}

bool GpuPlotItem::set_gridlineColor(const QColor &gridlineColor)
{
    return updateProperty(m_gridlineColor, gridlineColor, this, &GpuPlotItem::gridlineColorChanged);
}

bool GpuPlotItem::set_plottedIds(const IdList &plottedIds)
{
    return updateProperty(m_plottedIds, plottedIds, this, &GpuPlotItem::plottedIdsChanged);
}

bool GpuPlotItem::set_plottedColors(const ColorList &plottedColors)
{
    return updateProperty(m_plottedColors, plottedColors, this, &GpuPlotItem::plottedColorsChanged);
}

bool GpuPlotItem::set_valueMin(double valueMin)
{
    return updateProperty(m_valueMin, valueMin, this, &GpuPlotItem::valueMinChanged);
}

bool GpuPlotItem::set_valueMax(double valueMax)
{
    return updateProperty(m_valueMax, valueMax, this, &GpuPlotItem::valueMaxChanged);
}

bool GpuPlotItem::set_autoscaleIndex(int autoscaleIndex)
{
    return updateProperty(m_autoscaleIndex, autoscaleIndex, this, &GpuPlotItem::autoscaleIndexChanged);
}

bool GpuPlotItem::set_disableRendering(bool disableRendering)
{
    return updateProperty(m_disableRendering, disableRendering, this, &GpuPlotItem::disableRenderingChanged);
}

// Connections to an earlier presenter stay: its updates still ask for frames,
// which then draw from the present one.
void GpuPlotItem::followPresenter()
{
    // Since old connections stay, returning to an earlier presenter would connect it a second
    // time; UniqueConnection prevents that.
    if (m_presenter)
        connect(m_presenter, &PlotDataSource::updated, this, &QQuickItem::update, Qt::UniqueConnection);
    // Runs for a null presenter too, so that the plot is redrawn once its presenter is taken away.
    update();
}

bool GpuPlotItem::event(QEvent *event)
{
    // The presenter can be null or already destroyed, and then keys and wheel do nothing here. The
    // event type is tested before each cast, which is what makes the cast valid.
    if (m_presenter) {
        if (event->type() == QEvent::KeyPress)
            navigateByKey(*m_presenter, *static_cast<QKeyEvent *>(event));
        else if (event->type() == QEvent::Wheel)
            navigateByWheel(*m_presenter, *static_cast<QWheelEvent *>(event));
    }
    return RhiItem::event(event);
}
