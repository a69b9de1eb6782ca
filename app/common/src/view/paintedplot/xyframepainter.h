#pragma once

#include "view/paintedplot/plotgeometry.h"

#include <QtCore/QSize>

class QPainter;
class XYTextCache;
struct XYSnapshot;

namespace vardix::xyplot {

// Paints one frame of the XY plot from `snapshot` onto a painter whose
// coordinates are pixels of a `frame`-sized device: background, focus frame,
// grid, reference lines, axes with ticks and titles, the traces of every
// available data set (the selected one on top), the cursor, the legend and the
// hover crosshair. Returns the layout it painted, which the next
// synchronisation maps pointer positions with.
XYLayout paintXYFrame(QPainter &painter, const XYSnapshot &snapshot, XYTextCache &texts, QSize frame);

} // namespace vardix::xyplot
