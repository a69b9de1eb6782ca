/*
 * Builds the callables that the live path reads its milliseconds from: two count from their own
 * creation, the third from the epoch.
 */
#include "service/livedata/clocks.h"

#include "platform/boottime.h"

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>

namespace vardix::livedata {

MillisecondClock monotonicClock()
{
    QElapsedTimer started;
    started.start();
    // Captured by value, so copies of the clock share one start.
    return [started] { return started.elapsed(); };
}

MillisecondClock sleepCountingClock()
{
    const qint64 startedMs = millisecondsIncludingSleep();
    return [startedMs] { return millisecondsIncludingSleep() - startedMs; };
}

MillisecondClock systemClock()
{
    return [] { return QDateTime::currentMSecsSinceEpoch(); };
}

} // namespace vardix::livedata
