#pragma once

#include <QtCore/QObject>

// How far a user may see into the vehicle's data. Every catalogue channel carries
// one of these; a user sees the channel when the current level is at least it.
// Levels come from the environment and from catalogue columns as plain signed
// numbers, also outside the named range, so the type holds any int.
namespace AccessLevel {
Q_NAMESPACE

enum Level : int {
    All = 0,
    Dealer = 1,
    OEM = 2,
    Developer = 3,
    Internal = 4,
};
Q_ENUM_NS(Level)

} // namespace AccessLevel
