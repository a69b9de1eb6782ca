#pragma once

#include "view/paintedplot/plotview.h"
#include "view/paintedplot/xyrenderer.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>

// One channel drawn against another: up to sixteen y channels over one x
// channel, for every data set its sources offer, with grid, ticks, titles,
// reference lines, the cursor of one data set and a legend of the values at
// the cursor. A left click or drag places the cursor (at the next frame), Left
// and Right step it through the logged samples (3 at a time, 10 with Shift),
// and a right click toggles a crosshair that follows the pointer and shows the
// values under it.
class PlotXYView : public PlotView
{
    Q_OBJECT
    Q_PROPERTY(QRect plottingSurfaceRect READ plottingSurfaceRect NOTIFY plottingSurfaceRectChanged)

public:
    explicit PlotXYView(QQuickItem *parent = nullptr);

    // The plotting area inside the axes in item pixels, as last painted, so
    // that QML can place things over it.
    QRect plottingSurfaceRect() const { return m_plottingSurfaceRect; }

    void paint(QPainter *painter) override;

signals:
    void plottingSurfaceRectChanged(const QRect &plottingSurfaceRect);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Key releases, mouse releases and double clicks are taken and do nothing,
    // so they do not travel on to the items below.
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    friend class XYRenderer;

    void offsetCursor(int offset);
    bool set_plottingSurfaceRect(const QRect &plottingSurfaceRect);

    QRect m_plottingSurfaceRect;
    // The pointer is over the item while the crosshair is enabled.
    bool m_hovering = false;
    // Toggled by the right button.
    bool m_crosshairEnabled = false;
    QPoint m_hoverPos;
    // Where the left button was last pressed or dragged to.
    QPoint m_clickPos;
    XYRenderer m_renderer;
};
