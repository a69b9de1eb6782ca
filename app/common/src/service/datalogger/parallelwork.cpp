#include "service/datalogger/parallelwork.h"

#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>

#include <algorithm>
#include <atomic>

namespace vardix::datalogger {

void runInParallel(qsizetype count, const std::function<void(qsizetype)> &work)
{
    // Items are taken one at a time by whoever is free, so that items of unequal
    // cost still spread evenly.
    std::atomic<qsizetype> next{0};
    const auto takeItems = [&] {
        for (qsizetype item = next.fetch_add(1); item < count; item = next.fetch_add(1))
            work(item);
    };
    QThreadPool *pool = QThreadPool::globalInstance();
    const qsizetype helpersWanted = std::min<qsizetype>(pool->maxThreadCount(), count) - 1;
    QSemaphore helpersDone;
    int helpers = 0;
    while (helpers < helpersWanted && pool->tryStart([&] {
        takeItems();
        helpersDone.release();
    }))
        ++helpers;
    takeItems();
    helpersDone.acquire(helpers);
}

} // namespace vardix::datalogger
