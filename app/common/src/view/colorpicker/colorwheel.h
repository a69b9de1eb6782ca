#pragma once

#include "view/colorpicker/wheelgeometry.h"

#include <QtGui/QColor>
#include <QtGui/QConicalGradient>
#include <QtQuick/QQuickPaintedItem>

// A hue ring around a saturation/value square. A left press on the ring picks the hue,
// one in the square the saturation and value; dragging keeps picking in the same
// area until the release, which reports editFinished.
class ColorWheel : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY colorChanged)

public:
    explicit ColorWheel(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    bool set_color(const QColor &color);

    // Hue from 0 to 1; the saturation, value and alpha stay.
    Q_INVOKABLE void setHue(double value);
    Q_INVOKABLE void forceRepaint();

    void paint(QPainter *painter) override;

signals:
    void colorChanged();
    void editFinished();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class DragMode { None, Ring, Square };

    QPointF fromCentre(const QPointF &position) const;
    // Picks in the area of the drag mode and announces the colour.
    void pick();

    QColor m_color = Qt::red;
    QConicalGradient m_hueGradient;
    WheelGeometry m_geometry;
    QPointF m_mouse;
    DragMode m_dragMode = DragMode::None;
};
