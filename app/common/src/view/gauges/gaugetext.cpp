/*
 * Turns gauge numbers into display strings, stored alignment numbers into Qt flags, and shortens
 * text to a given width. The functions share no state and can be called in any order. A number
 * that cannot be written comes back as a null QString, so callers need no separate error path.
 */
#include "view/gauges/gaugetext.h"

#include <QtGui/QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace vardix::gauge {

namespace {

// Below 2^63 so the rounded count fits a qint64.
constexpr double MaxMilliseconds = 9.0e18;

Qt::Alignment horizontalAlignment(HAlignment alignment)
{
    // No default case: a stored number without an enumerator skips the switch and reaches the
    // centred return below.
    switch (alignment) {
    case HAlignment::AlignHNone:
    case HAlignment::AlignLeft: return Qt::AlignLeft;
    case HAlignment::AlignRight: return Qt::AlignRight;
    case HAlignment::AlignHCenter: break;
    }
    return Qt::AlignHCenter;
}

Qt::Alignment verticalAlignment(VAlignment alignment)
{
    switch (alignment) {
    case VAlignment::AlignVNone:
    case VAlignment::AlignTop: return Qt::AlignTop;
    case VAlignment::AlignBottom: return Qt::AlignBottom;
    case VAlignment::AlignVCenter: break;
    }
    return Qt::AlignVCenter;
}

} // namespace

QString valueText(double value, int decimalPlaces)
{
    if (!std::isfinite(value))
        return {};
    return QString::number(value, 'f', std::clamp(decimalPlaces, 0, MaxDecimalPlaces));
}

QString timeText(double seconds)
{
    if (!std::isfinite(seconds))
        return {};
    // Rounding the whole time before splitting it lets the carry reach the minutes: 59.9996 s
    // becomes 60000 ms and reads "1:00.000", not "0:60.000".
    const double milliseconds = std::round(std::abs(seconds) * 1000.0);
    if (milliseconds >= MaxMilliseconds)
        return {};
    const auto total = static_cast<qint64>(milliseconds);
    const qint64 minutes = total / 60000;
    const qint64 wholeSeconds = total / 1000 % 60;
    const qint64 millis = total % 1000;
    // The sign comes from the input because the total is a magnitude.
    return QStringLiteral("%1%2:%3.%4")
        .arg(seconds < 0 ? QStringLiteral("-") : QString())
        .arg(minutes)
        .arg(wholeSeconds, 2, 10, QLatin1Char('0'))
        .arg(millis, 3, 10, QLatin1Char('0'));
}

Qt::Alignment textAlignment(HAlignment horizontal, VAlignment vertical)
{
    return horizontalAlignment(horizontal) | verticalAlignment(vertical);
}

QString fittedText(const QString &text, const QFontMetricsF &metrics, double width)
{
    return metrics.elidedText(text, Qt::ElideRight, std::max(0.0, width));
}

} // namespace vardix::gauge
