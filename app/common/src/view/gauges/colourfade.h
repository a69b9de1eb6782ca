#pragma once

#include <QtGui/QColor>

// The single colour of a colour-fade gauge, blended from three by the value.
namespace vardix::gauge {

struct FadeStops {
    double minValue = 0.0;
    double midLowerValue = 0.0;
    double midUpperValue = 0.0;
    double maxValue = 0.0;
};

struct FadeColours {
    QColor minColour;
    QColor midColour;
    QColor maxColour;
};

// Per component (red, green, blue, alpha): from * (1 - t) + to * t, t held within [0, 1]
// and NaN taken as 0.
QColor blendColours(const QColor &from, const QColor &to, double t);

// Above midUpperValue: blend mid to max by the position between midUpperValue and
// maxValue; else below midLowerValue: blend min to mid by the position between minValue
// and midLowerValue; else (NaN included) midColour. A band of zero width shows its outer
// colour: maxColour above the mid band, minColour below it.
QColor fadeColour(const FadeStops &stops, const FadeColours &colours, double value);

} // namespace vardix::gauge
