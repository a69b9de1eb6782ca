/*
 * Draws the wheel and turns mouse input into colours. Shapes computed on each resize serve both
 * painting and hit testing, in coordinates relative to the item's centre. A left press fixes the
 * drag mode, moves then pick in that mode, and the release ends it. Picks are announced with
 * colorChanged, which the constructor ties to a repaint, so the picking code requests none itself.
 */
#include "view/colorpicker/colorwheel.h"

#include "service/channels/propertysetter.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

ColorWheel::ColorWheel(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_hueGradient(QPointF(0, 0), 0)
{
    const QColor stops[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta};
    for (int i = 0; i < 6; ++i)
        m_hueGradient.setColorAt(i / 6.0, stops[i]);
    // The six colours sit 60 degrees apart, from 0 to 5/6; red again at 1 lets magenta fade back
    // into it without a seam.
    m_hueGradient.setColorAt(1.0, Qt::red);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    connect(this, &ColorWheel::colorChanged, this, [this] { update(); });
}

bool ColorWheel::set_color(const QColor &color)
{
    return updateProperty(m_color, color, this, &ColorWheel::colorChanged);
}

void ColorWheel::setHue(double value)
{
    // From QML: a hue must be a number from 0 to 1.
    if (std::isnan(value))
        return;
    // Rebuilt as HSV, so the hue is kept even where saturation or value is zero and RGB could not
    // hold it.
    m_color = QColor::fromHsvF(float(std::clamp(value, 0.0, 1.0)), m_color.hsvSaturationF(), m_color.valueF(),
                               m_color.alphaF());
    emit colorChanged();
}

void ColorWheel::forceRepaint()
{
    update();
}

void ColorWheel::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemVisibleHasChanged && value.boolValue)
        update();
    QQuickPaintedItem::itemChange(change, value);
}

void ColorWheel::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    m_geometry = WheelGeometry::forSize(newGeometry.width(), newGeometry.height());
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    update();
}

QPointF ColorWheel::fromCentre(const QPointF &position) const
{
    return position - QPointF(width() / 2, height() / 2);
}

void ColorWheel::pick()
{
    // Relies on m_mouse and m_dragMode being set first; a mode other than Ring is taken as Square.
    m_color = m_dragMode == DragMode::Ring ? vardix::colorwheel::ringPick(m_mouse, m_color)
                                           : vardix::colorwheel::squarePick(m_mouse, m_geometry.square, m_color);
    emit colorChanged();
}

void ColorWheel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // An ignored press is offered to the items below, and its drag does not come here.
        event->ignore();
        return;
    }
    m_mouse = fromCentre(event->position());
    if (m_geometry.onRing(m_mouse)) {
        m_dragMode = DragMode::Ring;
        setCursor(Qt::ClosedHandCursor);
    } else if (m_geometry.square.contains(m_mouse)) {
        m_dragMode = DragMode::Square;
        setCursor(Qt::BlankCursor);
    } else {
        event->ignore();
        return;
    }
    pick();
}

void ColorWheel::mouseMoveEvent(QMouseEvent *event)
{
    // A move event names no button of its own, so the held ones are checked.
    if (!(event->buttons() & Qt::LeftButton) || m_dragMode == DragMode::None)
        return;
    m_mouse = fromCentre(event->position());
    pick();
}

void ColorWheel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_dragMode != DragMode::None)
        emit editFinished();
    m_dragMode = DragMode::None;
    setCursor(Qt::ArrowCursor);
}

void ColorWheel::paint(QPainter *painter)
{
    const WheelGeometry &geometry = m_geometry;
    const QRectF &square = geometry.square;
    // A colour without hue gives -1: both ends of the saturation gradient turn white, and the
    // pointer rotates by 360 degrees, to where red is.
    const float hue = m_color.hsvHueF();
    painter->save();
    painter->translate(width() / 2, height() / 2);
    painter->setRenderHint(QPainter::Antialiasing);

    // The hue ring: only what lies between the two circles is filled.
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(QPointF(0, 0), geometry.innerRadius, geometry.innerRadius);
    ring.addEllipse(QPointF(0, 0), geometry.outerRadius, geometry.outerRadius);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_hueGradient);
    painter->drawPath(ring);

    // Saturation grows to the right, value upwards.
    QLinearGradient saturation(square.topLeft(), square.topRight());
    saturation.setColorAt(0, QColor::fromHsvF(hue, 0, 1));
    saturation.setColorAt(1, QColor::fromHsvF(hue, 1, 1));
    painter->setBrush(saturation);
    painter->drawRect(square);
    // Black of growing opacity over the saturation gradient scales it by the value: halfway down,
    // half-opaque black leaves a value of about 0.5.
    QLinearGradient value(square.topLeft(), square.bottomLeft());
    value.setColorAt(0, Qt::transparent);
    value.setColorAt(1, Qt::black);
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(value);
    painter->drawRect(square);

    // The hue pointer.
    painter->save();
    // Positive angles turn clockwise in QPainter while hues run counter-clockwise: hue 0.25
    // rotates by -90 degrees and points up.
    painter->rotate(-hue * 360.0);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    painter->drawPolygon(geometry.marker);
    painter->setPen(QPen(Qt::black, 1));
    painter->drawLine(QPointF(geometry.innerRadius + 1, 0), QPointF(geometry.outerRadius, 0));
    painter->restore();

    // The dot of the current colour.
    const QPointF dot = vardix::colorwheel::squarePoint(m_color, square);
    // A black outline around a white one keeps the dot visible on light and dark colours alike.
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(dot, geometry.dotRadius, geometry.dotRadius);
    painter->setPen(QPen(Qt::white, 1));
    painter->setBrush(m_color);
    painter->drawEllipse(dot, geometry.dotRadius - 1, geometry.dotRadius - 1);
    painter->restore();
}
