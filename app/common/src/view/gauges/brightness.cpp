/*
 * Picks a brightness from 0 to 100 by mode, from a stored level or from the control value itself.
 */
#include "view/gauges/brightness.h"

#include <algorithm>
#include <cmath>

namespace vardix::gauge {

namespace {

constexpr double FullBrightness = 100.0;

double level(quint32 stored)
{
    return std::min(double(stored), FullBrightness);
}

} // namespace

double displayBrightness(const BrightnessSettings &settings, double controlValue)
{
    switch (settings.mode) {
    case BrightnessMode::DualBrightnessMode:
        // A NaN control value is not equal to 0, so it selects the high level.
        return level(controlValue == 0.0 ? settings.dualModeBrightnessLow
                                         : settings.dualModeBrightnessHigh);
    case BrightnessMode::DynamicBrightnessMode:
        // NaN is tested first because std::clamp would hand it through.
        return std::isnan(controlValue) ? FullBrightness
                                        : std::clamp(controlValue, 0.0, FullBrightness);
    case BrightnessMode::SingleBrightnessMode: break;
    }
    return level(settings.singleModeBrightness);
}

} // namespace vardix::gauge
