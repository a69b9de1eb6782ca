#pragma once

#include <QtCore/QtGlobal>

namespace vardix {

// Milliseconds on a clock that never steps back and, unlike the monotonic clock,
// runs on while the machine sleeps; for intervals only.
qint64 millisecondsIncludingSleep();

} // namespace vardix
