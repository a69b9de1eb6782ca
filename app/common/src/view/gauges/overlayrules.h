#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QtGlobal>
#include <QtGui/QColor>

// How an overlay box lays out its texts, picks its colours and how long it shows.
namespace vardix::gauge {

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

// Whether an overlay shown at `shownAtMs` still shows at `nowMs` (both milliseconds of
// one steady clock). It hides once `timeoutSeconds` have passed, or when its cancel event
// has arrived. A timeout of 0 or below hides it at once, and so does one that is not a
// number, rather than leaving the screen covered until the cancel event.
bool overlayStillShown(qint64 shownAtMs, qint64 nowMs, double timeoutSeconds,
                       bool cancelEventArrived);

} // namespace vardix::gauge
