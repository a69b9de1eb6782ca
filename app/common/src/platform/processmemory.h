#pragma once

#include <QtCore/QtGlobal>

#include <optional>

namespace vardix {

struct ProcessMemory
{
    // In RAM now (the working set).
    qint64 residentBytes = 0;
    // Committed for the process's own data and stack, resident or not.
    qint64 privateBytes = 0;
};

// The process's memory now; nothing when the system does not say.
std::optional<ProcessMemory> processMemory();

// Bytes of the process's memory resident in RAM now; 0 when the system does not say.
qint64 residentMemoryBytes();

} // namespace vardix
