/*
 * Finds the band the value lies in and blends that band's two end colours; between the mid stops
 * the colour is constant.
 */
#include "view/gauges/colourfade.h"

#include "view/gauges/valueposition.h"

#include <algorithm>
#include <cmath>

namespace vardix::gauge {

QColor blendColours(const QColor &from, const QColor &to, double t)
{
    const float share = std::isnan(t) ? 0.0f : float(std::clamp(t, 0.0, 1.0));
    // Both colours are brought to RGB so that the components mixed below mean the same, whatever
    // model each was given in.
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto mix = [share](float x, float y) { return x * (1.0f - share) + y * share; };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                            mix(a.blueF(), b.blueF()), mix(a.alphaF(), b.alphaF()));
}

QColor fadeColour(const FadeStops &stops, const FadeColours &colours, double value)
{
    if (value > stops.midUpperValue) {
        // The fallback of 1.0 gives maxColour when there is no position to blend by; the lower
        // band uses 0.0 for minColour in the same way.
        const double t = positionBetween(value, stops.midUpperValue, stops.maxValue).value_or(1.0);
        return blendColours(colours.midColour, colours.maxColour, t);
    }
    if (value < stops.midLowerValue) {
        const double t = positionBetween(value, stops.minValue, stops.midLowerValue).value_or(0.0);
        return blendColours(colours.minColour, colours.midColour, t);
    }
    return colours.midColour;
}

} // namespace vardix::gauge
