#pragma once

#include <QtCore/QtGlobal>

namespace vardix {

// Bytes of the process's memory resident in RAM now; 0 when the system does not say.
qint64 residentMemoryBytes();

} // namespace vardix
