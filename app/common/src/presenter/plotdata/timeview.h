#pragma once

#include "service/channels/livevalues.h"

// The arithmetic of a stored plot view: a stretch of the data logger's time line
// that the user pans, zooms and clamps. Factors and times are finite; the
// caller refuses the others.
namespace vardix::plotdata {

struct TimeView
{
    TimestampMs startMs = 0;
    TimestampMs endMs = 0;

    friend bool operator==(const TimeView &, const TimeView &) = default;
};

// A time held as a double (always a whole, finite number of milliseconds here)
// on the time line; anything else would count as 0.
TimestampMs truncatedMs(double timeMs);

// The view moved by `factor` half-percents of its width (positive: later).
TimeView panned(TimeView view, double factor);

// The view narrowed by `factor` percent of its width (negative: widened),
// around the cursor when it lies inside, pushed further towards the side the
// cursor is on; a view that would end up 10 ms wide or less stays as it is.
TimeView zoomed(TimeView view, double cursorMs, double factor);

// The view kept inside the logged range, or the whole range when nothing of it is inside.
TimeView clampedToLogged(TimeView view, double loggedStartMs, double loggedEndMs);

// The cursor moved by `factor` half-percents of the view's width, kept inside the view.
double pannedCursor(TimeView view, double cursorMs, double factor);

// The time per grid division for a shown width.
double timePerDivisionMs(double widthMs);

} // namespace vardix::plotdata
