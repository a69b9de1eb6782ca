/*
 * The GUI-thread side of the surface plot: it turns a table model into a grid, keeps view and
 * marks in data shared with the renderer and the overlay, and translates mouse input into view
 * changes, clicks and value edits. Writes to the shared data go through store() or changeShared(),
 * which hold the mutex only for the change itself; repaints and signals follow after it is
 * released. Model changes arrive through a short timer, except during a value drag, when the grid
 * is edited directly and read back from the model at the end. A left press can therefore become a
 * click, a turn of the view or, when held still on a cell, a value drag.
 */
#include "view/surfaceplot/tablesurfaceplot.h"

#include "presenter/toast/userwarning.h"
#include "view/surfaceplot/surfacegrid.h"
#include "view/surfaceplot/surfacepicking.h"
#include "view/surfaceplot/surfaceplotrenderer.h"
#include "view/surfaceplot/surfacerenderstate.h"
#include "view/surfaceplot/tablesurfaceplotoverlay.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace vardix::surface;

namespace {

// Pick radii in pixels: a press that may become a value drag reaches further than a click.
constexpr float holdRadius = 28;
// Squared distance is compared in the picking, so both radii describe a circle around the press.
constexpr float clickRadius = 18;
// A press becomes a value drag when held this long within holdSlop pixels.
constexpr int holdMs = 250;
constexpr int holdSlop = 6;
// A left drag within this many pixels of the press still ends in a click.
constexpr int clickSlop = 4;
// Each model signal restarts the timer, so a burst of changes leads to one rebuild, this long
// after the last of them.
constexpr int rebuildDelayMs = 16;
// A drag of 100 pixels turns the view by 35 degrees.
constexpr double degreesPerPixel = 0.35;
// A right drag of 100 pixels changes the zoom by 0.4.
constexpr double zoomPerPixel = 0.004;
constexpr double zoomPerNotch = 0.1;
// Qt reports wheel angles in eighths of a degree; the usual notch of 15 degrees gives 120.
constexpr double wheelNotch = 120;
// One pixel of a value drag moves the cell by this share of the table's range.
constexpr double rangePerPixel = 1.0 / 600;
constexpr double minimumZoom = 0.5;
constexpr double maximumZoom = 3;
// Also the offset between the stored tilt (-90 .. 0) and the elevation property (0 .. 90): a tilt
// of -30 is an elevation of 60.
constexpr double lowestTilt = -90;

// Event positions, truncated towards zero, kept far from int overflow (NaN at the limit).
constexpr double positionLimit = 1 << 24;

QPoint wholePixels(const QPointF &position)
{
    // NaN fails the comparison and so ends at the lower limit. The conversion to int only sees
    // values within the limit, where it is well defined.
    const auto whole = [](double value) {
        return int(value > -positionLimit ? std::min(std::trunc(value), positionLimit) : -positionLimit);
    };
    return {whole(position.x()), whole(position.y())};
}

qint64 squaredDistance(QPoint a, QPoint b)
{
    // Positions stay within 2^24, so a difference fits an int, but its square can reach 2^50 and
    // needs 64 bits.
    const qint64 dx = a.x() - b.x();
    const qint64 dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

// Two NaNs are the same; numbers are when 1 + each agree to twelve digits.
bool same(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // The plain equality catches equal infinities, whose difference would be NaN. For 0.5 and 0.5
    // + 1e-13 the left side is about 0.1, below 1.5, so they count as the same.
    return a == b || std::abs(a - b) * 1e12 <= std::min(std::abs(1 + a), std::abs(1 + b));
}

bool same(int a, int b)
{
    return a == b;
}

bool same(const QString &a, const QString &b)
{
    return a == b;
}

} // namespace

template<typename Change>
void TableSurfacePlot::changeShared(Change change)
{
    // `change` runs with the mutex held, and QMutex is not recursive: it must not call load(),
    // store() or a property accessor, nor emit a signal.
    const QMutexLocker lock(&m_shared->mutex);
    change(*m_shared);
}

template<typename Value>
void TableSurfacePlot::store(Value &field, const Value &value, Repaint what, void (TableSurfacePlot::*changed)())
{
    {
        // `field` must be a member of the shared data, as only that is covered by this mutex. The
        // inner scope releases it before the signal, because a connected slot may read the
        // property again and would deadlock. An unchanged value neither repaints nor emits, which
        // also stops binding loops.
        const QMutexLocker lock(&m_shared->mutex);
        if (same(field, value))
            return;
        field = value;
    }
    repaint(what);
    emit(this->*changed)();
}

template<typename Value>
Value TableSurfacePlot::load(const Value &field) const
{
    // The reference is formed by the caller without reading it; the copy returned is made before
    // the lock is released.
    const QMutexLocker lock(&m_shared->mutex);
    return field;
}

TableSurfacePlot::TableSurfacePlot(QQuickItem *parent)
    : RhiItem(parent)
    , m_shared(std::make_shared<SurfacePlotSharedData>())
    , m_holdTimer(new QTimer(this))
    , m_rebuildTimer(new QTimer(this))
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(false);
    setAlphaBlending(true);
    // The overlay works from the same shared data. It has to exist before anything calls repaint()
    // or geometryChange(), which use it unchecked.
    m_overlay = new TableSurfacePlotOverlay(m_shared, this);
    m_holdTimer->setSingleShot(true);
    m_holdTimer->setInterval(holdMs);
    connect(m_holdTimer, &QTimer::timeout, this, &TableSurfacePlot::startValueDragOnHold);
    m_rebuildTimer->setSingleShot(true);
    m_rebuildTimer->setInterval(rebuildDelayMs);
    connect(m_rebuildTimer, &QTimer::timeout, this, &TableSurfacePlot::rebuildFromModel);
}

TableSurfacePlot::~TableSurfacePlot()
{
    // Cuts the model's connections while the members that the slots use are still alive.
    setModel(nullptr);
}

QAbstractItemModel *TableSurfacePlot::model() const
{
    return m_model;
}

void TableSurfacePlot::setModel(QAbstractItemModel *model)
{
    if (model == m_model)
        return;
    // Removes every connection from the old model to this item, so its later changes or its
    // destruction no longer have an effect here.
    if (m_model)
        QObject::disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model) {
        connect(model, &QAbstractItemModel::dataChanged, this, &TableSurfacePlot::scheduleRebuild);
        connect(model, &QAbstractItemModel::modelReset, this, &TableSurfacePlot::scheduleRebuild);
        connect(model, &QAbstractItemModel::layoutChanged, this, &TableSurfacePlot::scheduleRebuild);
        for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                                  &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
            connect(model, signal, this, &TableSurfacePlot::scheduleRebuild);
        connect(model, &QObject::destroyed, this, &TableSurfacePlot::forgetDestroyedModel);
    }
    // Done at once rather than through the timer, so that modelChanged is emitted with the new
    // grid already in place.
    rebuildFromModel();
    emit modelChanged();
}

// The plot would otherwise go on showing, and picking in, a table that is gone.
void TableSurfacePlot::forgetDestroyedModel()
{
    // Cleared before the rebuild: when `destroyed` arrives only the QObject part of the model is
    // left, and its table functions must not be called any more.
    m_model = nullptr;
    rebuildFromModel();
    emit modelChanged();
}

double TableSurfacePlot::rotation() const
{
    return load(m_shared->state.rotation);
}

void TableSurfacePlot::setRotation(double rotation)
{
    // NaN and infinities are ignored. Finite angles are stored as given; only turn() wraps them.
    if (std::isfinite(rotation))
        store(m_shared->state.rotation, rotation, Repaint::SurfaceAndOverlay, &TableSurfacePlot::rotationChanged);
}

double TableSurfacePlot::elevation() const
{
    return load(m_shared->state.tilt) - lowestTilt;
}

void TableSurfacePlot::setElevation(double elevation)
{
    // Infinities pass this check and are clamped like other values: an elevation of 120 becomes
    // 90, stored as a tilt of 0.
    if (!std::isnan(elevation))
        store(m_shared->state.tilt, std::clamp(elevation, 0.0, -lowestTilt) + lowestTilt, Repaint::SurfaceAndOverlay,
              &TableSurfacePlot::elevationChanged);
}

double TableSurfacePlot::zoom() const
{
    return load(m_shared->state.zoom);
}

void TableSurfacePlot::setZoom(double zoom)
{
    // NaN has to be kept out beforehand, since std::clamp would pass it through; a zoom of 10 is
    // stored as 3.
    if (!std::isnan(zoom))
        store(m_shared->state.zoom, std::clamp(zoom, minimumZoom, maximumZoom), Repaint::SurfaceAndOverlay,
              &TableSurfacePlot::zoomChanged);
}

int TableSurfacePlot::selX1() const
{
    return load(m_shared->marks.selX1);
}

void TableSurfacePlot::setSelX1(int selX1)
{
    store(m_shared->marks.selX1, selX1, Repaint::SurfaceAndOverlay, &TableSurfacePlot::selX1Changed);
}

int TableSurfacePlot::selY1() const
{
    return load(m_shared->marks.selY1);
}

void TableSurfacePlot::setSelY1(int selY1)
{
    store(m_shared->marks.selY1, selY1, Repaint::SurfaceAndOverlay, &TableSurfacePlot::selY1Changed);
}

int TableSurfacePlot::selX2() const
{
    return load(m_shared->marks.selX2);
}

void TableSurfacePlot::setSelX2(int selX2)
{
    store(m_shared->marks.selX2, selX2, Repaint::SurfaceAndOverlay, &TableSurfacePlot::selX2Changed);
}

int TableSurfacePlot::selY2() const
{
    return load(m_shared->marks.selY2);
}

void TableSurfacePlot::setSelY2(int selY2)
{
    store(m_shared->marks.selY2, selY2, Repaint::SurfaceAndOverlay, &TableSurfacePlot::selY2Changed);
}

QString TableSurfacePlot::captionX() const
{
    return load(m_shared->marks.captionX);
}

void TableSurfacePlot::setCaptionX(const QString &captionX)
{
    // Captions and the operating point ask only the overlay to repaint, unlike the selection
    // corners above.
    store(m_shared->marks.captionX, captionX, Repaint::OverlayOnly, &TableSurfacePlot::captionXChanged);
}

QString TableSurfacePlot::captionY() const
{
    return load(m_shared->marks.captionY);
}

void TableSurfacePlot::setCaptionY(const QString &captionY)
{
    store(m_shared->marks.captionY, captionY, Repaint::OverlayOnly, &TableSurfacePlot::captionYChanged);
}

double TableSurfacePlot::activeX() const
{
    return load(m_shared->marks.activeX);
}

void TableSurfacePlot::setActiveX(double activeX)
{
    // NaN is allowed and hides the point. Because same() treats two NaNs as equal, hiding it again
    // emits nothing.
    store(m_shared->marks.activeX, activeX, Repaint::OverlayOnly, &TableSurfacePlot::activeXChanged);
}

double TableSurfacePlot::activeY() const
{
    return load(m_shared->marks.activeY);
}

void TableSurfacePlot::setActiveY(double activeY)
{
    store(m_shared->marks.activeY, activeY, Repaint::OverlayOnly, &TableSurfacePlot::activeYChanged);
}

bool TableSurfacePlot::pickCell(int x, int y, int &col, int &row, float radius) const
{
    SurfaceRenderState view;
    {
        // The search visits all grid points, so it runs on a copy and does not hold up the render
        // thread. On a miss `col` and `row` keep the caller's values.
        const QMutexLocker lock(&m_shared->mutex);
        view = m_shared->state;
    }
    const std::optional<SurfaceCell> cell = vardix::surface::pickCell(view, size(), QPoint(x, y), radius);
    if (!cell)
        return false;
    col = cell->column;
    row = cell->row;
    return true;
}

RhiItemRenderer *TableSurfacePlot::createRenderer()
{
    return new SurfacePlotRenderer;
}

void TableSurfacePlot::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    RhiItem::geometryChange(newGeometry, oldGeometry);
    m_overlay->setSize(newGeometry.size());
}

void TableSurfacePlot::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // A press of another button in the middle of a value drag ends the drag first, so
    // that its end is always reported.
    if (m_valueDragging)
        finishValueDrag();
    m_holdTimer->stop();
    // m_pressPos stays fixed until the next press and is where clicks and holds are located;
    // m_lastPos follows the mouse to give the steps between moves.
    m_lastPos = m_pressPos = wholePixels(event->position());
    m_moved = false;
    m_dragCol = m_dragRow = -1;
    int col = 0;
    int row = 0;
    // Only a left press near a cell can turn into a value drag; elsewhere the timer stays off and
    // the press can only turn the view.
    if (event->button() == Qt::LeftButton && pickCell(m_pressPos.x(), m_pressPos.y(), col, row, holdRadius))
        m_holdTimer->start();
}

void TableSurfacePlot::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint position = wholePixels(event->position());
    const int dx = position.x() - m_lastPos.x();
    const int dy = position.y() - m_lastPos.y();
    m_lastPos = position;
    // Measured as a circle: a move of (4, 4) gives 32, within 36, and keeps the hold alive; (5, 4)
    // gives 41 and ends it.
    if (m_holdTimer->isActive() && squaredDistance(position, m_pressPos) > holdSlop * holdSlop)
        m_holdTimer->stop();

    const Qt::MouseButtons buttons = event->buttons();
    // Tested before the turn, since both use the left button; once a value drag runs, the view
    // stays put.
    if (m_valueDragging && m_dragCol >= 0 && buttons.testFlag(Qt::LeftButton)) {
        dragValue(dy);
    } else if (buttons.testFlag(Qt::LeftButton)) {
        // Compared per axis against the press. m_moved stays set until the next press, so
        // returning to the start does not make it a click again. The view turns even for moves
        // below the limit.
        if (std::abs(position.x() - m_pressPos.x()) > clickSlop || std::abs(position.y() - m_pressPos.y()) > clickSlop)
            m_moved = true;
        turn(dx, dy);
    } else if (buttons.testFlag(Qt::RightButton)) {
        // Screen y grows downwards, so dragging up by 50 pixels adds 0.2 to the zoom.
        zoomBy(-dy * zoomPerPixel);
    }
}

void TableSurfacePlot::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    m_holdTimer->stop();
    // The release that ends a value drag must not be reported as a click as well.
    if (m_valueDragging) {
        finishValueDrag();
        return;
    }
    if (!m_moved && event->button() == Qt::LeftButton)
        reportClick(event->modifiers());
}

void TableSurfacePlot::mouseUngrabEvent()
{
    // No release follows once the grab is lost, so the hold is cancelled and a running drag is
    // finished here.
    m_holdTimer->stop();
    if (m_valueDragging)
        finishValueDrag();
}

void TableSurfacePlot::wheelEvent(QWheelEvent *event)
{
    event->accept();
    // One notch away from the user adds 0.1; finer devices report fractions of a notch and zoom by
    // the matching share.
    zoomBy(event->angleDelta().y() / wheelNotch * zoomPerNotch);
}

void TableSurfacePlot::scheduleRebuild()
{
    // While a cell is dragged, the user's writes come back as model changes; reading them then
    // would replace the grid under the drag. finishValueDrag() rebuilds instead.
    if (!m_valueDragging)
        m_rebuildTimer->start();
}

void TableSurfacePlot::rebuildFromModel()
{
    // Reading the model can take long, so it happens before the lock; only the move into place is
    // done under it.
    SurfaceGrid grid = readSurfaceGrid(m_model);
    changeShared([&grid](SurfacePlotSharedData &shared) { shared.state.grid = std::move(grid); });
    repaint(Repaint::SurfaceAndOverlay);
    reportCutTable();
}

// The configuration's table models name their table by its path.
void TableSurfacePlot::reportCutTable()
{
    using vardix::surface::MaxSurfaceColumns;
    using vardix::surface::MaxSurfaceRows;
    // No model counts as 0 x 0 and leaves through the branch below, so m_model can be used without
    // a check after it.
    const int columns = m_model ? m_model->columnCount() : 0;
    const int rows = m_model ? m_model->rowCount() : 0;
    if (columns <= MaxSurfaceColumns && rows <= MaxSurfaceRows) {
        // Forgotten once the table fits, so that the same table growing too large again is
        // reported anew.
        m_reportedCut.clear();
        return;
    }
    QString table = m_model->property("path").toString();
    if (table.isEmpty())
        table = m_model->objectName();
    const int shownColumns = std::min(columns, MaxSurfaceColumns);
    const int shownRows = std::min(rows, MaxSurfaceRows);
    // One multi-argument replacement: a name holding "%2" stays as it is.
    const QString size = QString::number(columns) + QStringLiteral(" x ") + QString::number(rows);
    const QString shown = QString::number(shownColumns) + QStringLiteral(" x ") + QString::number(shownRows);
    const QString cut = QStringLiteral("[TableSurfacePlot] table \"%1\" of %2 cells: only the first %3 drawn, "
                                       "%4 columns and %5 rows left out")
                            .arg(table, size, shown, QString::number(columns - shownColumns),
                                 QString::number(rows - shownRows));
    // This runs on every rebuild. The text holds the table's name and size, so the warning appears
    // again only when one of them changes.
    if (cut == m_reportedCut)
        return;
    m_reportedCut = cut;
    vardix::toast::warnUser(cut, tr("The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.")
                                     .arg(table, QString::number(columns), QString::number(rows),
                                          QString::number(shownColumns), QString::number(shownRows)));
}

void TableSurfacePlot::startValueDragOnHold()
{
    int col = 0;
    int row = 0;
    // Picked again, because small moves within holdSlop have already turned the view and the grid
    // may have been rebuilt since the press.
    if (!pickCell(m_pressPos.x(), m_pressPos.y(), col, row, holdRadius))
        return;
    // Set before the signal, so that model changes made by its handlers are already held back by
    // scheduleRebuild().
    m_valueDragging = true;
    m_dragCol = col;
    m_dragRow = row;
    setCursor(Qt::SplitVCursor);
    emit cellValueDragStarted(col, row);
}

// The cell moves at once on the surface; the model follows when the QML user writes
// the reported change, and is read again when the drag ends.
void TableSurfacePlot::dragValue(int dy)
{
    m_moved = true;
    double range = 0;
    changeShared([&range](SurfacePlotSharedData &shared) {
        // Read anew for every step, so the speed of the drag follows the table's current range.
        range = double(shared.state.grid.zMax) - shared.state.grid.zMin;
    });
    // A flat table has no range to scale by; 1 lets its cells still be moved, by 1/600 per pixel.
    if (range < 1e-6)
        range = 1;
    // Upwards is positive: with a range of 300, moving up 12 pixels gives 300 / 600 * 12 = 6. This
    // is the change of one mouse step, not the total since the press.
    const double delta = range * rangePerPixel * -dy;
    changeShared([this, delta](SurfacePlotSharedData &shared) {
        SurfaceGrid &grid = shared.state.grid;
        // The lock was released in between and the grid can be replaced during a drag, for
        // instance by setModel(), so the remembered cell is checked against the current one.
        if (!grid.valid || m_dragCol >= grid.zValues.size() || m_dragRow >= grid.zValues.at(m_dragCol).size())
            return;
        float &cell = grid.zValues[m_dragCol][m_dragRow];
        cell = toSurfaceFloat(double(cell) + delta);
        // The new value may lie outside the old limits, and the next step takes its range from
        // them.
        updateValueRange(grid);
    });
    repaint(Repaint::SurfaceAndOverlay);
    emit cellValueDragged(m_dragCol, m_dragRow, delta);
}

void TableSurfacePlot::turn(int dx, int dy)
{
    changeShared([dx, dy](SurfacePlotSharedData &shared) {
        SurfaceRenderState &view = shared.state;
        view.rotation -= dx * degreesPerPixel;
        // Dragging down tips the view towards edge-on: 10 pixels take a tilt of -30 to -33.5.
        view.tilt = std::clamp(view.tilt - dy * degreesPerPixel, lowestTilt, 0.0);
        // Keeps the angle from growing without end: -350 and a drag of 100 pixels to the right
        // give -385, stored as -25, which looks the same.
        if (view.rotation < -360)
            view.rotation += 360;
        else if (view.rotation > 360)
            view.rotation -= 360;
    });
    repaint(Repaint::SurfaceAndOverlay);
    emit rotationChanged();
    emit elevationChanged();
}

// Reported on every step, also when the bounds left the zoom as it was.
void TableSurfacePlot::zoomBy(double step)
{
    changeShared([step](SurfacePlotSharedData &shared) {
        shared.state.zoom = std::clamp(shared.state.zoom + step, minimumZoom, maximumZoom);
    });
    repaint(Repaint::SurfaceAndOverlay);
    emit zoomChanged();
}

// Located at the press, not the release.
void TableSurfacePlot::reportClick(Qt::KeyboardModifiers modifiers)
{
    int col = 0;
    int row = 0;
    // A click away from the surface reports nothing and keeps the anchor.
    if (!pickCell(m_pressPos.x(), m_pressPos.y(), col, row, clickRadius))
        return;
    // The anchor is the last plainly clicked cell and stays where it is, so repeated shift clicks
    // span ranges from the same cell. With the anchor at (5, 2), a shift click on (3, 7) reports
    // 3, 2, 5, 7; both corners are included. Without an anchor it counts as a plain click.
    if (modifiers.testFlag(Qt::ShiftModifier) && m_anchorCol >= 0 && m_anchorRow >= 0) {
        emit cellRangeClicked(std::min(m_anchorCol, col), std::min(m_anchorRow, row), std::max(m_anchorCol, col),
                              std::max(m_anchorRow, row));
        return;
    }
    m_anchorCol = col;
    m_anchorRow = row;
    emit cellClicked(col, row);
}

// Reads back what the QML user wrote during the drag.
void TableSurfacePlot::finishValueDrag()
{
    unsetCursor();
    // Cleared before the rebuild and the signal, so that model changes made by handlers of the
    // signal are scheduled normally again. A change the model did not take over disappears from
    // the surface with the rebuild.
    m_valueDragging = false;
    rebuildFromModel();
    emit cellValueDragFinished(m_dragCol, m_dragRow);
}

void TableSurfacePlot::repaint(Repaint what)
{
    // The overlay is repainted in either case, because its lines and labels are placed with the
    // same view and grid as the surface.
    if (what == Repaint::SurfaceAndOverlay)
        update();
    m_overlay->update();
}
