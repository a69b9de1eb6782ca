/*
 * Reads decimal counts from stored variants under two policies: places and adjustments are clamped
 * into range, whereas a user's offset is rejected unless it fits exactly.
 */
#include "service/channels/decimalplaces.h"

#include <QtCore/QVariant>

#include <cmath>

namespace {

std::optional<double> finiteNumber(const QVariant &stored)
{
    bool isNumber = false;
    const double number = stored.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        return std::nullopt;
    return number;
}

qint32 clampedFrom(const QVariant &stored, qint32 lowest)
{
    const std::optional<double> number = finiteNumber(stored);
    // Clamped while still a double, since converting an out-of-range double to an integer is
    // undefined. The cast drops fractions: 2.7 gives 2.
    return number ? qint32(std::clamp(*number, double(lowest), double(vardix::decimals::maxPlaces))) : 0;
}

} // namespace

namespace vardix::decimals {

qint32 placesFrom(const QVariant &stored)
{
    return clampedFrom(stored, 0);
}

qint32 adjustmentFrom(const QVariant &stored)
{
    return clampedFrom(stored, -maxPlaces);
}

std::optional<qint32> offsetFrom(const QVariant &stored)
{
    const std::optional<double> number = finiteNumber(stored);
    // 2.5 and 16 both give nothing here.
    if (!number || std::trunc(*number) != *number || std::abs(*number) > maxPlaces)
        return std::nullopt;
    return qint32(*number);
}

} // namespace vardix::decimals
