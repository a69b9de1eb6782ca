#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtGui/QColor>

// How an overlay box lays out its texts and picks its colours.
namespace gauge {

struct OverlayLayout {
    QRectF message; // upper third of the box
    QRectF value;   // lower two thirds
};

OverlayLayout overlayLayout(const QRectF &box);

struct OverlayColours {
    QColor text;
    QColor box;
};

// One value range of a multi-colour overlay: from rangeStart (included) to rangeEnd
// (excluded).
struct OverlayColourRange {
    double rangeStart = 0.0;
    double rangeEnd = 0.0;
    OverlayColours colours;
};

// The first range that holds the value gives the colours; when none does (NaN holds in
// none), the overlay keeps its fixed colours.
OverlayColours overlayColours(const OverlayColours &fixedColours,
                              const QList<OverlayColourRange> &ranges, double value);

} // namespace gauge
