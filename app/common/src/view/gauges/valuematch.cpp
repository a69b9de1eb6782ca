/*
 * Looks up the entry for a gauge's value; both public functions share one search and differ in
 * what they return without a match.
 */
#include "view/gauges/valuematch.h"

#include <algorithm>

namespace vardix::gauge {

namespace {

template<typename Choice>
const Choice *firstMatch(const QList<Choice> &choices, double value)
{
    const auto match = std::find_if(choices.begin(), choices.end(),
                                    [value](const Choice &choice) { return choice.value == value; });
    // Points into the caller's list, so it must be used before that list changes or goes away.
    return match == choices.end() ? nullptr : &*match;
}

} // namespace

QString multiImageFile(const QList<ImageChoice> &images, double value)
{
    const ImageChoice *match = firstMatch(images, value);
    return match ? match->fileName : QString();
}

StatusAppearance statusAppearance(const QList<StatusChoice> &texts, double value)
{
    const StatusChoice *match = firstMatch(texts, value);
    // The default StatusAppearance supplies the transparent colours.
    if (!match)
        return {};
    return {match->text, match->textColour, match->backgroundColour};
}

} // namespace vardix::gauge
