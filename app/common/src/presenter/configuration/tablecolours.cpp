/*
 * Computes heat-map colours from plain values: a default list of stops, a blend between
 * neighbouring stops, and a readable text colour. The functions do not call each other, and the
 * only state kept is the constant default list.
 */
#include "presenter/configuration/tablecolours.h"

#include <algorithm>
#include <cmath>

namespace vardix::tablecolours {

const QList<QColor> &defaultTableColors()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QList<QColor> colours{QColor(u"aqua"), QColor(u"lime"), QColor(u"yellow"), QColor(u"orange"),
                                       QColor(u"red")};
    return colours;
}

QColor colourScaleColor(double value, double lowest, double highest, const QList<QColor> &stops)
{
    if (stops.isEmpty())
        return QColor(Qt::black);
    if (stops.size() == 1)
        return stops.first();
    if (!std::isfinite(value))
        return QColor(Qt::black);
    // Wide enough that no difference of two doubles overflows.
    using Wide = long double;
    // Five stops over 0 to 100 give a step of 25; the value 30 then lies 0.2 of the way from the
    // second stop to the third.
    const Wide step = (Wide(highest) - Wide(lowest)) / Wide(stops.size() - 1);
    for (qsizetype i = 1; i < stops.size(); ++i) {
        const Wide upper = Wide(lowest) + Wide(i) * step;
        if (Wide(value) > upper)
            continue;
        const Wide lower = Wide(lowest) + Wide(i - 1) * step;
        const QColor &from = stops.at(i - 1);
        // Equal bounds, as when lowest equals highest, would divide by zero below.
        if (lower == upper)
            return from;
        const QColor &to = stops.at(i);
        // The clamp gives values below lowest the first stop's colour.
        const float share = float(std::clamp<Wide>((Wide(value) - lower) / (upper - lower), 0, 1));
        const auto blend = [share](float a, float b) { return a + (b - a) * share; };
        return QColor::fromRgbF(blend(from.redF(), to.redF()), blend(from.greenF(), to.greenF()),
                                blend(from.blueF(), to.blueF()), 1.0f);
    }
    return QColor(Qt::black);
}

QColor contrastTextColor(const QColor &background, const QColor &light, const QColor &dark)
{
    const double luma = 0.2126 * background.redF() + 0.7152 * background.greenF() + 0.0722 * background.blueF();
    return luma >= 0.5 ? dark : light;
}

} // namespace vardix::tablecolours
