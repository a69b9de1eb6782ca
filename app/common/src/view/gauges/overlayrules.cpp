/*
 * Works out an overlay's text areas, colours and remaining display time from its arguments alone,
 * keeping no state.
 */
#include "view/gauges/overlayrules.h"

#include <algorithm>

namespace vardix::gauge {

OverlayLayout overlayLayout(const QRectF &box)
{
    const double messageHeight = box.height() / 3;
    // The value area takes what the message leaves, so both together fill the box: y 30 and height
    // 90 give 30 to 60 and 60 to 120.
    return {QRectF(box.x(), box.y(), box.width(), messageHeight),
            QRectF(box.x(), box.y() + messageHeight, box.width(), box.height() - messageHeight)};
}

OverlayColours overlayColours(const OverlayColours &fixedColours,
                              const QList<OverlayColourRange> &ranges, double value)
{
    const auto holdsValue = [value](const OverlayColourRange &range) {
        // Half-open, so with ranges 0 to 10 and 10 to 20 the value 10 belongs to the second only.
        return range.rangeStart <= value && value < range.rangeEnd;
    };
    const auto range = std::find_if(ranges.begin(), ranges.end(), holdsValue);
    return range == ranges.end() ? fixedColours : range->colours;
}

bool overlayStillShown(qint64 shownAtMs, qint64 nowMs, double timeoutSeconds,
                       bool cancelEventArrived)
{
    if (cancelEventArrived)
        return false;
    // In double, so neither the difference nor the timeout overflows; a NaN timeout fails
    // the comparison and hides.
    const double elapsedMs = static_cast<double>(nowMs) - static_cast<double>(shownAtMs);
    // Shown at 1000 with a 2 s timeout, it is still up at 2999 and gone at 3000.
    return elapsedMs < timeoutSeconds * 1000.0;
}

} // namespace vardix::gauge
