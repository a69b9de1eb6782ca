#pragma once

#include <QtCore/QtGlobal>

#include <algorithm>
#include <optional>

class QVariant;

// Decimal places reach the display from catalogues, preference files and
// device configurations, any of which may hold nonsense. Number formatting
// takes seconds for a count in the millions and aborts for larger ones, so
// every count is bounded where it enters and sums stay far from overflow.
namespace vardix::decimals {

// More decimals than a double carries only show noise.
inline constexpr qint32 maxPlaces = 15;

// A count of decimal places within 0..maxPlaces.
constexpr qint32 bounded(qint64 places)
{
    return qint32(std::clamp<qint64>(places, 0, maxPlaces));
}

// A channel's decimal places as a file stores them, within 0..maxPlaces;
// what is not a number counts as 0.
qint32 placesFrom(const QVariant &stored);

// A unit conversion's change of decimal places, within -maxPlaces..maxPlaces;
// what is not a number counts as 0.
qint32 adjustmentFrom(const QVariant &stored);

// The user's offset from a channel's decimal places, or nothing when it is not
// a whole number within -maxPlaces..maxPlaces, the range the user can choose.
std::optional<qint32> offsetFrom(const QVariant &stored);

} // namespace vardix::decimals
