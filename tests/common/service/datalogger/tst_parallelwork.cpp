/*
 * Holds a chosen number of global pool threads on a semaphore while runInParallel works through
 * the items, then checks that each item's counter reads exactly one, so a skipped item fails as
 * surely as a repeated one.
 */
#include "service/datalogger/parallelwork.h"

#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>
#include <QtTest/QTest>

#include <atomic>
#include <memory>
#include <vector>

class TstParallelWork : public QObject
{
    Q_OBJECT

private slots:
    void everyItemRunsOnce_data();
    void everyItemRunsOnce();
};

void TstParallelWork::everyItemRunsOnce_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("threadsKeptBusy"); // of the global pool, while the work runs

    QTest::newRow("nothing") << 0 << 0;
    QTest::newRow("one item") << 1 << 0;
    QTest::newRow("more items than threads") << 5000 << 0;
    QTest::newRow("some threads busy") << 500 << 2;
    // The calling thread then does it all, rather than wait for a thread forever.
    QTest::newRow("every thread busy") << 500 << QThreadPool::globalInstance()->maxThreadCount();
}

void TstParallelWork::everyItemRunsOnce()
{
    QFETCH(int, items);
    QFETCH(int, threadsKeptBusy);
    QThreadPool *pool = QThreadPool::globalInstance();
    QSemaphore release;
    QSemaphore busy;
    for (int i = 0; i < threadsKeptBusy; ++i) {
        pool->start([&] {
            busy.release();
            release.acquire();
        });
    }
    // Waits until the blockers are running, not merely queued by start(); with 0 it returns at
    // once.
    busy.acquire(threadsKeptBusy);

    // The counters start at zero, and are atomic so that two threads running one item would both
    // be counted.
    const auto runs = std::make_unique<std::atomic<int>[]>(std::size_t(items));
    vardix::datalogger::runInParallel(items, [&](qsizetype item) { runs[std::size_t(item)].fetch_add(1); });
    release.release(threadsKeptBusy);
    // The blockers hold this function's semaphores by reference, so they must end before it
    // returns; waiting before the release would hang.
    pool->waitForDone();

    for (int item = 0; item < items; ++item)
        QCOMPARE(runs[std::size_t(item)].load(), 1);
}

QTEST_GUILESS_MAIN(TstParallelWork)
#include "tst_parallelwork.moc"
