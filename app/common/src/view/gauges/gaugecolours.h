#pragma once

#include "view/gauges/gaugeenums.h"

#include <QtGui/QColor>

class QString;

// The colour a gauge takes for its value.
namespace vardix::gauge {

// A stored colour: "#RRGGBB", or "#AARRGGBB" with alpha first, hexadecimal digits in
// either case. Any other text (also the empty text of an unset field) is transparent,
// so a gauge with a broken colour draws nothing in it rather than guessing one.
QColor colourFromText(const QString &text);

// The three value bands of a multi-colour bar.
struct ColourBands {
    double midLowerValue = 0.0;
    double midUpperValue = 0.0;
    QColor minColour;
    QColor midColour;
    QColor maxColour;
};

// A bar's colour: `singleColour` unless the type is MultiColour; then the unclamped value
// picks a band: below midLowerValue, else below midUpperValue, else the top band (also
// for NaN, for which neither test holds).
QColor barColour(ColourType type, const QColor &singleColour, const ColourBands &bands,
                 double value);

// Text colours of a value or time gauge.
struct ThresholdColours {
    QColor colour;
    QColor lowColour;
    double lowColourThreshold = 0.0;
    QColor highColour;
    double highColourThreshold = 0.0;
};

// Below the low threshold gives lowColour (tested first, so it wins when the thresholds
// cross), else above the high threshold gives highColour, else colour; NaN gives colour.
QColor valueTextColour(const ThresholdColours &colours, double value);

} // namespace vardix::gauge
