#pragma once

#include "view/gauges/gaugeenums.h"

#include <QtCore/QRectF>
#include <QtCore/QSizeF>

// How much of a bar or cropped picture is shown for a value, and where.
namespace vardix::gauge {

struct ValueRange {
    double min = 0.0;
    double max = 0.0;
};

// Share of the range the value has reached, from 0 to 1. The value is held within the
// range first; a range given high to low fills from its `min` end all the same. An empty
// range, a range with an infinite end and a NaN value give 0.
double fillRatio(double value, ValueRange range);

// The fill ratio, or its complement when the gauge is inverted.
double fillFraction(double value, ValueRange range, bool invert);

// The filled part of a gauge of the given size: it grows towards `direction` from the
// opposite edge or corner. A fill outside [0, 1] is held within it, a NaN fill counts as
// 0, a negative size as 0, and a direction without an enumerator fills nothing.
QRectF filledRect(Direction direction, QSizeF gaugeSize, double fill);

// A cropped-image gauge draws its picture at its own size, fixed to the edge or corner
// the fill grows from (centred across a one-axis direction), and shows only the part
// inside `clip`. A direction without an enumerator leaves the picture at the top-left
// corner with nothing of it shown.
struct CroppedPicture {
    QRectF picture;
    QRectF clip;
};

CroppedPicture croppedPicture(Direction direction, QSizeF gaugeSize, QSizeF pictureSize,
                              double fill);

} // namespace vardix::gauge
