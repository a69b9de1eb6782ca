#include "service/livedata/clocks.h"

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>

namespace vardix::livedata {

MillisecondClock monotonicClock()
{
    QElapsedTimer started;
    started.start();
    return [started] { return started.elapsed(); };
}

MillisecondClock systemClock()
{
    return [] { return QDateTime::currentMSecsSinceEpoch(); };
}

} // namespace vardix::livedata
