/*
 * Reads stored colour texts and picks a gauge's colour by comparing its value with limits. The
 * comparisons are ordered so that NaN fails each of them and reaches the last return.
 */
#include "view/gauges/gaugecolours.h"

#include <QtCore/QString>

#include <algorithm>

namespace vardix::gauge {

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool hasStoredColourForm(const QString &text)
{
    // The form is checked because QColor also accepts colour names and other lengths such as
    // "#RGB". The size test comes first, so begin() + 1 is valid.
    return (text.size() == 7 || text.size() == 9) && text.startsWith(u'#')
           && std::all_of(text.begin() + 1, text.end(), isHexDigit);
}

} // namespace

QColor colourFromText(const QString &text)
{
    // QColor reads "#AARRGGBB" with alpha first, as stored.
    return hasStoredColourForm(text) ? QColor(text) : QColor(Qt::transparent);
}

QColor barColour(ColourType type, const QColor &singleColour, const ColourBands &bands,
                 double value)
{
    if (type != ColourType::MultiColour)
        return singleColour;
    // A limit belongs to the band above it: with limits 20 and 80, 20 gives midColour and 80 gives
    // maxColour.
    if (value < bands.midLowerValue)
        return bands.minColour;
    if (value < bands.midUpperValue)
        return bands.midColour;
    return bands.maxColour;
}

QColor valueTextColour(const ThresholdColours &colours, double value)
{
    // Both tests are strict, so a value equal to a threshold keeps the normal colour.
    if (value < colours.lowColourThreshold)
        return colours.lowColour;
    if (value > colours.highColourThreshold)
        return colours.highColour;
    return colours.colour;
}

} // namespace vardix::gauge
