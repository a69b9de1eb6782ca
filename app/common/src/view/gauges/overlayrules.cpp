#include "view/gauges/overlayrules.h"

#include <algorithm>

namespace gauge {

OverlayLayout overlayLayout(const QRectF &box)
{
    const double messageHeight = box.height() / 3;
    return {QRectF(box.x(), box.y(), box.width(), messageHeight),
            QRectF(box.x(), box.y() + messageHeight, box.width(), box.height() - messageHeight)};
}

OverlayColours overlayColours(const OverlayColours &fixedColours,
                              const QList<OverlayColourRange> &ranges, double value)
{
    const auto holdsValue = [value](const OverlayColourRange &range) {
        return range.rangeStart <= value && value < range.rangeEnd;
    };
    const auto range = std::find_if(ranges.begin(), ranges.end(), holdsValue);
    return range == ranges.end() ? fixedColours : range->colours;
}

} // namespace gauge
