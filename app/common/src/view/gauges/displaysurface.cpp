/*
 * Independent helpers for a screen: its surface size, the stacking of its gauges, their opacity
 * and the choice of screen. They keep no state, so the caller holds the current screen index and
 * passes it in.
 */
#include "view/gauges/displaysurface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace vardix::gauge {

namespace {

int sideOrDefault(quint32 stored, int fallback)
{
    constexpr auto largest = quint32(std::numeric_limits<int>::max());
    // The upper limit is checked before the cast, since a larger value does not fit an int.
    return stored == 0 || stored > largest ? fallback : int(stored);
}

} // namespace

QSize screenSurfaceSize(quint32 width, quint32 height)
{
    return {sideOrDefault(width, DefaultScreenWidth), sideOrDefault(height, DefaultScreenHeight)};
}

QList<qsizetype> drawingOrder(const QList<int> &zLayers)
{
    QList<qsizetype> order(zLayers.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    // Indexes are sorted, not layers: layers {2, 0, 2} give {1, 0, 2}. The sort must be stable to
    // keep index 0 before 2.
    std::stable_sort(order.begin(), order.end(),
                     [&zLayers](qsizetype a, qsizetype b) { return zLayers[a] < zLayers[b]; });
    return order;
}

double opacityFraction(double percent)
{
    return std::isnan(percent) ? 1.0 : std::clamp(percent / 100.0, 0.0, 1.0);
}

std::optional<qsizetype> startingScreen(quint32 number, qsizetype screenCount)
{
    if (qsizetype(number) >= screenCount)
        return std::nullopt;
    return qsizetype(number);
}

std::optional<qsizetype> steppedScreen(qsizetype current, qsizetype screenCount, ScreenStep step,
                                       bool wrap)
{
    // With no screens this rejects every index, so last is at least 0 below.
    if (current < 0 || current >= screenCount)
        return std::nullopt;
    const qsizetype last = screenCount - 1;
    if (step == ScreenStep::Next) {
        if (current < last)
            return current + 1;
        return wrap ? 0 : last;
    }
    if (current > 0)
        return current - 1;
    return wrap ? last : 0;
}

} // namespace vardix::gauge
