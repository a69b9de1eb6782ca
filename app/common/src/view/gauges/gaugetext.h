#pragma once

#include "view/gauges/gaugeenums.h"

#include <QtCore/QString>

class QFontMetricsF;

// The texts of value, time, text and status gauges.
namespace vardix::gauge {

// More digits than a double carries are noise; they are not written.
inline constexpr int MaxDecimalPlaces = 15;

// The value with `decimalPlaces` digits after the point (held within 0 to
// MaxDecimalPlaces). A value that is not finite has no text.
QString valueText(double value, int decimalPlaces);

// A time in seconds as m:ss.zzz (83.5 is "1:23.500"): minutes without leading zeros and
// without hours, rounded to the millisecond; a negative time is its magnitude after a
// minus sign. A time that is not finite, or too large to count in milliseconds, has no
// text.
QString timeText(double seconds);

// AlignLeft for AlignHNone and AlignLeft, AlignRight for AlignRight, centred for
// AlignHCenter and every other number; likewise top, bottom and centred vertically.
Qt::Alignment textAlignment(HAlignment horizontal, VAlignment vertical);

// Text wider than `width` is cut at the right with an ellipsis.
QString fittedText(const QString &text, const QFontMetricsF &metrics, double width);

} // namespace vardix::gauge
