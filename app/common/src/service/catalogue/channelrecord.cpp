/*
 * Folds the user's lowpass and units choices into the fields in effect, and leaves the catalogue's
 * own values untouched so that each derivation can be repeated from them.
 */
#include "service/catalogue/channelrecord.h"

#include "service/channels/decimalplaces.h"
#include "service/channels/unitconversion.h"

#include <numbers>

void ChannelRecord::setLowpassFrequencyOverride(double hz)
{
    lowpassFrequencyOverrideHz = hz;
    // NaN compares unequal to 0, so a NaN override counts as set and shows up
    // as a NaN time constant instead of silently falling back.
    effectiveLowpassFrequencyHz = (hz != 0.0) ? hz : lowpassFrequencyHz;
    // The time constant is 1/(2πf), so 10 Hz gives about 0.0159 s; 0 Hz would divide by zero and
    // maps to 0, unfiltered.
    lowpassTimeConstant = (effectiveLowpassFrequencyHz != 0.0)
                              ? 1.0 / (2.0 * std::numbers::pi * effectiveLowpassFrequencyHz)
                              : 0.0;
}

bool ChannelRecord::canShowIn(quint32 targetUnitsId, const UnitConversion &conversion) const
{
    return targetUnitsId == unitsId
           || conversion.conversionsFrom(int(unitsId)).contains(int(targetUnitsId));
}

void ChannelRecord::applyUnitsOverride(const UnitConversion &conversion)
{
    if (overrideUnitsId != 0 && overrideUnitsId != unitsId && canShowIn(overrideUnitsId, conversion)) {
        activeUnitsId = overrideUnitsId;
        // Added in 64 bits, so that the sum is bounded before it is narrowed.
        effectiveDecPlaces = vardix::decimals::bounded(
            qint64(decPlaces) + conversion.precisionAdjust(int(unitsId), int(overrideUnitsId)));
    } else {
        activeUnitsId = unitsId;
        effectiveDecPlaces = decPlaces;
    }
    activeUnits = conversion.unitSymbol(int(activeUnitsId));
}
