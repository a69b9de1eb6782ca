#pragma once

#include "view/rhiitem/rhiitem.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QPoint>
#include <QtCore/QPointer>

#include <memory>

class QTimer;
class TableSurfacePlotOverlay;
struct SurfacePlotSharedData;

// A lookup table of a table model shown as a shaded 3-D surface: column headers
// along x, row headers along y, cells as heights. Dragging with the left button turns
// and tilts it, the wheel or a right-button drag zooms; a click picks a cell (Shift
// for a rectangle from the last plain click), and pressing on a cell for 250 ms then
// dragging up or down changes its value. The item only reports these cell actions by
// signal; it never writes to the model. Its GPU surface is drawn by a
// SurfacePlotRenderer; a TableSurfacePlotOverlay child paints the lines and texts.
class TableSurfacePlot : public RhiItem
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(double rotation READ rotation WRITE setRotation NOTIFY rotationChanged)
    Q_PROPERTY(double elevation READ elevation WRITE setElevation NOTIFY elevationChanged)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(int selX1 READ selX1 WRITE setSelX1 NOTIFY selX1Changed)
    Q_PROPERTY(int selY1 READ selY1 WRITE setSelY1 NOTIFY selY1Changed)
    Q_PROPERTY(int selX2 READ selX2 WRITE setSelX2 NOTIFY selX2Changed)
    Q_PROPERTY(int selY2 READ selY2 WRITE setSelY2 NOTIFY selY2Changed)
    Q_PROPERTY(QString captionX READ captionX WRITE setCaptionX NOTIFY captionXChanged)
    Q_PROPERTY(QString captionY READ captionY WRITE setCaptionY NOTIFY captionYChanged)
    Q_PROPERTY(double activeX READ activeX WRITE setActiveX NOTIFY activeXChanged)
    Q_PROPERTY(double activeY READ activeY WRITE setActiveY NOTIFY activeYChanged)

public:
    explicit TableSurfacePlot(QQuickItem *parent = nullptr);
    ~TableSurfacePlot() override;

    // Not owned. A model destroyed while shown leaves the plot without a model.
    QAbstractItemModel *model() const;
    void setModel(QAbstractItemModel *model);

    // Degrees about the height axis, not clamped; a value that is not finite is refused.
    double rotation() const;
    void setRotation(double rotation);
    // Degrees above the table's plane, 0 (edge-on) .. 90 (from above); NaN is refused.
    double elevation() const;
    void setElevation(double elevation);
    // 0.5 .. 3; NaN is refused.
    double zoom() const;
    void setZoom(double zoom);

    int selX1() const;
    void setSelX1(int selX1);
    int selY1() const;
    void setSelY1(int selY1);
    int selX2() const;
    void setSelX2(int selX2);
    int selY2() const;
    void setSelY2(int selY2);

    QString captionX() const;
    void setCaptionX(const QString &captionX);
    QString captionY() const;
    void setCaptionY(const QString &captionY);

    // The operating point in header units; NaN in either hides its marker.
    double activeX() const;
    void setActiveX(double activeX);
    double activeY() const;
    void setActiveY(double activeY);

    // The cell whose grid point lies nearest to (x, y) in item pixels within `radius`;
    // false, with `col` and `row` untouched, when there is none.
    bool pickCell(int x, int y, int &col, int &row, float radius) const;

    // The record shared with the renderer and the overlay.
    const std::shared_ptr<SurfacePlotSharedData> &sharedData() const { return m_shared; }

    RhiItemRenderer *createRenderer() override;

signals:
    void modelChanged();
    void rotationChanged();
    void elevationChanged();
    void zoomChanged();
    void selX1Changed();
    void selY1Changed();
    void selX2Changed();
    void selY2Changed();
    void captionXChanged();
    void captionYChanged();
    void activeXChanged();
    void activeYChanged();
    void cellClicked(int col, int row);
    void cellRangeClicked(int col1, int row1, int col2, int row2);
    void cellValueDragStarted(int col, int row);
    void cellValueDragged(int col, int row, double delta);
    void cellValueDragFinished(int col, int row);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    // A grab lost in the middle of a value drag ends it as a release would.
    void mouseUngrabEvent() override;

private:
    enum class Repaint { SurfaceAndOverlay, OverlayOnly };

    void scheduleRebuild();
    void rebuildFromModel();
    void reportCutTable();
    void forgetDestroyedModel();
    void startValueDragOnHold();
    void dragValue(int dy);
    void turn(int dx, int dy);
    void zoomBy(double step);
    void reportClick(Qt::KeyboardModifiers modifiers);
    void repaint(Repaint what);

    void finishValueDrag();

    // Runs `change` on the shared record under its lock.
    template<typename Change>
    void changeShared(Change change);
    // Stores `value` in a field of the shared record unless it is the same; on a change
    // repaints `what` and emits `changed`, both outside the lock.
    template<typename Value>
    void store(Value &field, const Value &value, Repaint what, void (TableSurfacePlot::*changed)());
    template<typename Value>
    Value load(const Value &field) const;

    QPointer<QAbstractItemModel> m_model;
    std::shared_ptr<SurfacePlotSharedData> m_shared;
    TableSurfacePlotOverlay *m_overlay = nullptr;
    QPoint m_lastPos;
    QPoint m_pressPos;
    bool m_moved = false;
    int m_anchorCol = -1;
    int m_anchorRow = -1;
    bool m_valueDragging = false;
    int m_dragCol = -1;
    int m_dragRow = -1;
    QTimer *m_holdTimer = nullptr;
    QTimer *m_rebuildTimer = nullptr;
    // The last table cut told to the user: the same cut read again is not told twice.
    QString m_reportedCut;
};
