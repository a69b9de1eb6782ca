/*
 * Settles the gauge's size first, then fits the picture into it.
 */
#include "view/gauges/camerapicture.h"

#include <algorithm>

namespace vardix::gauge {

namespace {

int filledIn(int stored, int pictureLength)
{
    // Only 0 means unset; a negative length becomes 0, which leaves the gauge empty and ends in
    // the early return below.
    return stored == 0 ? pictureLength : std::max(0, stored);
}

} // namespace

CameraPicture cameraPicture(QSize storedSize, QSize pictureSize)
{
    const QSize picture(std::max(0, pictureSize.width()), std::max(0, pictureSize.height()));
    const QSize gaugeSize(filledIn(storedSize.width(), picture.width()),
                          filledIn(storedSize.height(), picture.height()));
    if (picture.isEmpty() || gaugeSize.isEmpty())
        return {gaugeSize, QRectF()};
    // A 640x480 picture in a 1280x720 gauge becomes 960x720, with its left edge at (1280 - 960) /
    // 2 = 160.
    const QSizeF fitted = QSizeF(picture).scaled(QSizeF(gaugeSize), Qt::KeepAspectRatio);
    const QPointF topLeft((gaugeSize.width() - fitted.width()) / 2,
                          (gaugeSize.height() - fitted.height()) / 2);
    return {gaugeSize, QRectF(topLeft, fitted)};
}

} // namespace vardix::gauge
