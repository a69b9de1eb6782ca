#pragma once

#include <QtCore/QtGlobal>

#include <functional>

// The millisecond clocks the live path reads. Each reader takes its clock at
// construction, so a test hands in one it moves by hand instead of waiting.
namespace vardix::livedata {

using MillisecondClock = std::function<qint64()>;

// Milliseconds since this call, on a monotonic clock.
MillisecondClock monotonicClock();

// Milliseconds since this call, the time the machine slept included: what the
// program waited for across a sleep really passed.
MillisecondClock sleepCountingClock();

// Milliseconds since 1970-01-01 00:00 UTC by the system clock.
MillisecondClock systemClock();

} // namespace vardix::livedata
