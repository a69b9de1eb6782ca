/*
 * Computes new views and cursor positions from old ones, without any stored state. The arithmetic
 * runs in double, and view ends return to whole milliseconds through truncatedMs.
 */
#include "presenter/plotdata/timeview.h"

#include "service/channels/numericcasts.h"

#include <array>
#include <utility>

namespace {

double widthOf(vardix::plotdata::TimeView view)
{
    return double(vardix::saturatingSub(view.endMs, view.startMs));
}

} // namespace

namespace vardix::plotdata {

TimestampMs truncatedMs(double timeMs)
{
    return vardix::truncatedTo<TimestampMs>(timeMs).value_or(0);
}

TimeView panned(TimeView view, double factor)
{
    // Factor 100 shifts by half the width: 1000 to 3000 becomes 2000 to 4000.
    const double shiftMs = widthOf(view) * factor / 200.0;
    return {truncatedMs(double(view.startMs) + shiftMs), truncatedMs(double(view.endMs) + shiftMs)};
}

TimeView zoomed(TimeView view, double cursorMs, double factor)
{
    const double width = widthOf(view);
    const double narrowingMs = width * factor / 100.0;
    // The share of the narrowing taken off at the start; the end gives up the rest. Without a
    // cursor strictly inside the view, both sides give up half.
    double anchor = 0.5;
    if (width != 0 && cursorMs > double(view.startMs) && cursorMs < double(view.endMs))
        anchor = (cursorMs - double(view.startMs)) / width;
    // Widening skips the push, so the cursor keeps its relative place. Narrowing 0 to 1000 by
    // factor 20 with the cursor at 875 takes off 200: the anchor 0.875 becomes 1.125, which gives
    // 225 to 1025.
    if (narrowingMs > 0) {
        if (anchor < 0.45)
            anchor -= 0.25;
        if (anchor > 0.55)
            anchor += 0.25;
        if (width - 2 * narrowingMs <= 10)
            return view;
    }
    return {truncatedMs(double(view.startMs) + anchor * narrowingMs),
            truncatedMs(double(view.endMs) - (1 - anchor) * narrowingMs)};
}

TimeView clampedToLogged(TimeView view, double loggedStartMs, double loggedEndMs)
{
    const TimestampMs loggedStart = truncatedMs(loggedStartMs);
    const TimestampMs loggedEnd = truncatedMs(loggedEndMs);
    if (loggedStartMs > double(view.startMs))
        view.startMs = loggedStart;
    if (double(view.endMs) > loggedEndMs)
        view.endMs = loggedEnd;
    // Handles a view that lay wholly outside. With 0 to 3000 logged, a view of 5000 to 6000 has
    // its end cut to 3000, and its start then falls back to 0. A view before the log gets its end
    // corrected by the next check.
    if (view.startMs > view.endMs)
        view.startMs = loggedStart;
    if (view.endMs < loggedStart)
        view.endMs = loggedEnd;
    return view;
}

double pannedCursor(TimeView view, double cursorMs, double factor)
{
    const double timeMs = widthOf(view) * factor / 200.0 + cursorMs;
    if (timeMs < double(view.startMs))
        return double(view.startMs);
    if (double(view.endMs) < timeMs)
        return double(view.endMs);
    return timeMs;
}

double timePerDivisionMs(double widthMs)
{
    // (shown width below, time per division), narrowest first.
    constexpr std::array<std::pair<double, double>, 5> steps{
        {{800, 10}, {2000, 100}, {4000, 200}, {7000, 500}, {15000, 1000}}};
    // The comparison is strict: a width of 800 gets 100, not 10, and 15000 or more falls through
    // to 2000.
    for (const auto &[below, perDivision] : steps) {
        if (widthMs < below)
            return perDivision;
    }
    return 2000;
}

} // namespace vardix::plotdata
