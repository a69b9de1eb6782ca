#pragma once

#include <QtCore/QtGlobal>

#include <cmath>
#include <limits>
#include <optional>

// Conversions between number types that never invoke undefined behaviour: values
// from files, the network and QML may be out of range, NaN or infinite.
namespace vardix {

// The float nearest to `value`; beyond the float range that is the infinity of its sign.
constexpr float narrowToFloat(double value) noexcept
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest)
        return std::numeric_limits<float>::infinity();
    if (value < -largest)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

constexpr qint64 saturatingAdd(qint64 left, qint64 right) noexcept
{
    qint64 sum = 0;
    if (__builtin_add_overflow(left, right, &sum))
        return right > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

constexpr qint64 saturatingSub(qint64 left, qint64 right) noexcept
{
    qint64 difference = 0;
    if (__builtin_sub_overflow(left, right, &difference))
        return right < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return difference;
}

// An unsigned count of milliseconds beyond the signed range counts as the largest signed one.
constexpr qint64 saturatingSigned(quint64 value) noexcept
{
    constexpr auto largest = static_cast<quint64>(std::numeric_limits<qint64>::max());
    return static_cast<qint64>(value > largest ? largest : value);
}

// `value` truncated toward zero into Integer's range, clamped at its ends; nothing
// for NaN and the infinities, which have no integer to stand for.
template <typename Integer>
std::optional<Integer> truncatedTo(double value) noexcept
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Both limits of a 64-bit integer are exact doubles as powers of two (the
    // upper one as 2^63, which is already out of range).
    constexpr double lowest = static_cast<double>(std::numeric_limits<Integer>::min());
    constexpr double beyondLargest = static_cast<double>(std::numeric_limits<Integer>::max()) + 1.0;
    const double truncated = std::trunc(value);
    if (truncated < lowest)
        return std::numeric_limits<Integer>::min();
    if (truncated >= beyondLargest)
        return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(truncated);
}

} // namespace vardix
