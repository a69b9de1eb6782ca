#pragma once

#include <QtCore/QObject>

// How far a user may see into the vehicle's data. Every catalogue channel carries
// one of these; a user sees the channel when the current level is at least it.
namespace AccessLevel {
Q_NAMESPACE

enum Level {
    All = 0,
    Dealer = 1,
    OEM = 2,
    Developer = 3,
    Internal = 4,
};
Q_ENUM_NS(Level)

} // namespace AccessLevel
