#pragma once

#include <QtCore/QList>
#include <QtGui/QColor>

// The colours of a heat-map table: a cell's background from a colour scale over the
// table's value range, and a text colour that stands out against it.
namespace vardix::tablecolours {

// aqua, lime, yellow, orange, red: the stops of the scale, lowest value first.
const QList<QColor> &defaultTableColors();

// The stops share the range lowest to highest in equal segments; a value blends the two
// stops of its segment linearly (red, green and blue; opaque). No stops give black, one
// stop that colour. Values above the range and values that are not finite give black.
QColor colourScaleColor(double value, double lowest, double highest, const QList<QColor> &stops);

// dark on backgrounds whose luma (0.2126 R + 0.7152 G + 0.0722 B) is at least 0.5, light
// on darker ones.
QColor contrastTextColor(const QColor &background, const QColor &light, const QColor &dark);

} // namespace vardix::tablecolours
