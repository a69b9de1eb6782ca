// Loading a recording file into the data logger as the window does it: the
// event loop keeps turning while a large file is read and its samples built
// (each step held on its way while the loop turns), the window's thread doing
// a small share of the work, with the progress told on the way, only ever
// growing; a load again while one is held stays within the memory budget plus
// the file's decoded size; a load that fails keeps the recording shown; a
// second load while one is underway is refused; resuming, live batches and the
// logger's end during a load leave no trace; resuming or clearing afterwards
// lets go of the recording off the window's thread, before a load that follows,
// and the logger's end waits for it.

#include "heapmeter.h"
#include "livebatches.h"
#include "loadedcatalogue.h"
#include "loopwatch.h"
#include "rawfile.h"
#include "recordings.h"
#include "waitceiling.h"

#include "platform/processtimes.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <atomic>
#include <chrono>

using namespace vardix::testrecordings;
using vardix::recording::LoadStep;

namespace {

constexpr VardixId::Raw firstChannel = 0x02000000; // beyond the catalogue: neither filtered nor converted

// A file that takes a while to load, and one that loads at once.
constexpr qsizetype mediumChannels = 100;
constexpr qsizetype smallChannels = 3;
constexpr qsizetype smallSamples = 50;

// The values a logger shows of a generated recording's channel at some of its samples.
std::vector<double> shownValues(const DataLogger &logger, qsizetype channel)
{
    std::vector<double> values;
    for (const qsizetype sample : {qsizetype(0), qsizetype(7), qsizetype(smallSamples - 1)})
        values.push_back(logger.getValueAtTime(VardixId(firstChannel + VardixId::Raw(channel)), generatedTime(sample)));
    return values;
}

// The processor time the window's thread spends on the data logger's own work while it
// runs events: what the logger and its recording loader do on their events (the steps of
// a load hand their results over through them). An event inside one is counted with it.
class LoggerWorkMeter : public QCoreApplication
{
public:
    using QCoreApplication::QCoreApplication;

    static LoggerWorkMeter &instance() { return *static_cast<LoggerWorkMeter *>(QCoreApplication::instance()); }

    std::chrono::nanoseconds used() const { return m_used; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0 || !(qobject_cast<DataLogger *>(receiver) || qobject_cast<RecordingLoader *>(receiver)))
            return QCoreApplication::notify(receiver, event);
        ++m_depth;
        const std::chrono::nanoseconds before = vardix::threadProcessorTime();
        const bool handled = QCoreApplication::notify(receiver, event);
        m_used += vardix::threadProcessorTime() - before;
        --m_depth;
        return handled;
    }

private:
    std::chrono::nanoseconds m_used{0};
    int m_depth = 0;
};

qint64 milliseconds(std::chrono::nanoseconds time)
{
    return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(time).count());
}

// The heap bytes a recording file takes once read and checked: the file's decoded size.
qint64 decodedBytes(const QString &path, qint64 memoryBudgetBytes)
{
    const HeapMeter meter;
    QString error;
    const std::optional<Recording> recording = vardix::recording::readFile(path, memoryBudgetBytes, &error);
    return recording ? meter.kept() : -1;
}

} // namespace

class TstRecordingLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void largeLoadKeepsTheEventLoopTurning();
    void loadWhileOneIsHeldStaysWithinBudgetAndDecodedSize();
    void damagedFileKeepsTheRecording();
    void secondLoadWhileOneIsUnderwayIsRefused();
    void resumingStopsTheLoad();
    void liveBatchesDuringTheLoadLeaveNoTrace();
    void loggerEndsWhileLoading();
    void lettingGoOfTheRecordingLeavesTheWindowFree_data();
    void lettingGoOfTheRecordingLeavesTheWindowFree();
    void loggerEndsWhileLettingGo();

private:
    QString path(const QString &name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    QString m_medium;
    QString m_small;
};

void TstRecordingLoad::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_medium = path(QStringLiteral("medium.dlf"));
    m_small = path(QStringLiteral("small.dlf"));
    QString error;
    QVERIFY2(writeGeneratedRecording(m_medium, LoggedSamples::recordingCapacity, mediumChannels, firstChannel, &error),
             qPrintable(error));
    QVERIFY2(writeGeneratedRecording(m_small, smallSamples, smallChannels, firstChannel, &error), qPrintable(error));
}

void TstRecordingLoad::largeLoadKeepsTheEventLoopTurning()
{
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.prepared);
    const QString large = path(QStringLiteral("large.dlf"));
    constexpr qsizetype samples = LoggedSamples::recordingCapacity;
    constexpr qsizetype channels = 600;
    QString error;
    QVERIFY2(writeGeneratedRecording(large, samples, channels, firstChannel, &error), qPrintable(error));

    DataLogger logger(&catalogue.manager);
    // Were a step to run on this thread, holding it would hold the loop too, and the
    // hold would end by itself.
    const LoadHold hold({LoadStep::Reading, LoadStep::Building});
    logger.setLoadStepHook(hold.hook());
    QSignalSpy progress(&logger, &DataLogger::logFileLoadProgressed);
    QSignalSpy opened(&logger, &DataLogger::logFileOpened);
    LoopWatch loop;
    QVERIFY(loop.restart());
    QElapsedTimer loading;
    loading.start();
    const std::chrono::nanoseconds processBefore = vardix::processTimes().processorTime;
    const std::chrono::nanoseconds eventsBefore = LoggerWorkMeter::instance().used();
    const std::chrono::nanoseconds startBefore = vardix::threadProcessorTime();
    QVERIFY(logger.loadLogFile(large));
    const std::chrono::nanoseconds startUsed = vardix::threadProcessorTime() - startBefore;
    for (const char *step : {"reading", "building"}) {
        QVERIFY2(QTest::qWaitFor([&] { return hold.isHeld(); }, vardix::testwait::ceilingMs), step);
        QVERIFY2(loop.settle(), step);
        QVERIFY2(hold.letGo(), step);
    }
    QVERIFY(QTest::qWaitFor([&] { return logger.loadingLogPath().isEmpty(); }, 300'000));
    const qint64 loadMs = loading.elapsed();
    const std::chrono::nanoseconds windowUsed = startUsed + LoggerWorkMeter::instance().used() - eventsBefore;
    const std::chrono::nanoseconds processUsed = vardix::processTimes().processorTime - processBefore;
    QCOMPARE(opened.size(), 1);
    QVERIFY(loop.settle());
    // How the loop fared is for the reader: how long it waits is up to the machine.
    qInfo("loaded %lld channels of %lld samples in %lld ms; the event loop turned %lld times, at most %lld ms apart",
          qint64(channels), qint64(samples), loadMs, loop.turns(), loop.longestGapMs());
    // The window's thread does a small share of the load's work, whatever the load's steps
    // hand it between them. Measured in processor time, which a thread waiting for a core
    // does not use, and of the logger's work alone, not of the test's waits: a busy machine
    // stretches the load, not the shares.
    qInfo("the window's thread used %lld ms of processor time on the load, the process %lld ms",
          milliseconds(windowUsed), milliseconds(processUsed));
    QVERIFY2(windowUsed * 10 < processUsed,
             qPrintable(QStringLiteral("the window's thread used %1 ms of the load's %2 ms of processor time")
                            .arg(milliseconds(windowUsed))
                            .arg(milliseconds(processUsed))));
    QCOMPARE(logger.newestRecordedData(), generatedTime(samples - 1));
    const VardixId last(firstChannel + VardixId::Raw(channels - 1));
    QCOMPARE(logger.getValueAtTime(last, generatedTime(777)), double(generatedValue(channels - 1, 777)));

    // The share done grows on the way, through reading and building alike.
    QVERIFY2(progress.size() >= 10, qPrintable(QString::number(progress.size())));
    double before = 0;
    for (const QList<QVariant> &told : progress) {
        const double share = told.first().toDouble();
        QVERIFY2(share > before && share <= 1.0, qPrintable(QStringLiteral("%1 after %2").arg(share).arg(before)));
        before = share;
    }
    QVERIFY(before > 0.9);
}

void TstRecordingLoad::loadWhileOneIsHeldStaysWithinBudgetAndDecodedSize()
{
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.prepared);
    constexpr qint64 budget = qint64(64) << 20;
    constexpr qsizetype samples = LoggedSamples::recordingCapacity;
    const qsizetype channels = LoggedSamples::channelsWithin(budget, samples);
    const QString atTheBudget = path(QStringLiteral("at the budget.dlf"));
    QString error;
    QVERIFY2(writeGeneratedRecording(atTheBudget, samples, channels, firstChannel, &error), qPrintable(error));
    const qint64 decoded = decodedBytes(atTheBudget, budget);
    QVERIFY(decoded > 0);

    const HeapMeter fromEmpty;
    DataLogger logger(&catalogue.manager, nullptr, vardix::livedata::monotonicClock(), budget);
    QVERIFY2(loadRecording(logger, atTheBudget, &error), qPrintable(error));
    const qint64 held = logger.memoryHeldBytes();
    QVERIFY(held > budget * 9 / 10 && held <= budget);

    const HeapMeter again;
    QVERIFY2(loadRecording(logger, atTheBudget, &error), qPrintable(error));
    // Beside the samples held, only the file's content read: the old samples go
    // before the new ones are built. Bookkeeping (channel lists and indexes, the
    // signals' and threads' own) is allowed a little more.
    const qint64 slack = budget / 32;
    qInfo("samples held %lld bytes, the file decoded %lld; during the second load the heap rose by %lld, "
          "at most %lld above an empty logger",
          held, decoded, again.peak(), fromEmpty.peak());
    QVERIFY2(again.peak() <= decoded + slack,
             qPrintable(QStringLiteral("%1 bytes more during the load, the file decoded %2").arg(again.peak()).arg(decoded)));
    QVERIFY(fromEmpty.peak() <= budget + decoded + slack);
    QCOMPARE(logger.newestRecordedData(), generatedTime(samples - 1));
}

void TstRecordingLoad::damagedFileKeepsTheRecording()
{
    LoadedCatalogue catalogue;
    DataLogger logger(&catalogue.manager);
    QVERIFY(loadRecording(logger, m_small));
    const std::vector<double> shown = shownValues(logger, 1);
    QCOMPARE(shown[1], double(generatedValue(1, 7)));

    // Cut off in the middle: found damaged only once half of it was read.
    const QString damaged = path(QStringLiteral("damaged.dlf"));
    const QByteArray whole = vardix::testfiles::readRaw(m_medium);
    QVERIFY(vardix::testfiles::writeRaw(damaged, whole.left(whole.size() / 2)));
    QSignalSpy progress(&logger, &DataLogger::logFileLoadProgressed);
    QSignalSpy opened(&logger, &DataLogger::logFileOpened);
    QString reason;
    QVERIFY(!loadRecording(logger, damaged, &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(!progress.isEmpty());
    QCOMPARE(opened.size(), 0);
    QCOMPARE(logger.lastOpenedLogPath(), m_small);
    QCOMPARE(logger.newestRecordedData(), generatedTime(smallSamples - 1));
    QCOMPARE(shownValues(logger, 1), shown);
    QCOMPARE(logger.loadingLogPath(), QString());
}

void TstRecordingLoad::secondLoadWhileOneIsUnderwayIsRefused()
{
    LoadedCatalogue catalogue;
    DataLogger logger(&catalogue.manager);
    QSignalSpy opened(&logger, &DataLogger::logFileOpened);
    QVERIFY(logger.loadLogFile(m_medium));
    QCOMPARE(logger.loadingLogPath(), m_medium);
    QVERIFY(!logger.loadLogFile(m_small));
    QCOMPARE(logger.loadingLogPath(), m_medium);

    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 120'000);
    QCOMPARE(logger.lastOpenedLogPath(), m_medium);
    QCOMPARE(logger.newestRecordedData(), generatedTime(LoggedSamples::recordingCapacity - 1));
    // Once it is in, the next one loads.
    QVERIFY(loadRecording(logger, m_small));
    QCOMPARE(logger.newestRecordedData(), generatedTime(smallSamples - 1));
}

void TstRecordingLoad::resumingStopsTheLoad()
{
    LoadedCatalogue catalogue;
    DataLogger logger(&catalogue.manager);
    logger.set_recordNewData(false);
    QSignalSpy opened(&logger, &DataLogger::logFileOpened);
    QSignalSpy progress(&logger, &DataLogger::logFileLoadProgressed);
    QVERIFY(logger.loadLogFile(m_medium));
    QVERIFY(QTest::qWaitFor([&] { return !progress.isEmpty(); }, 120'000));

    logger.set_recordNewData(true);
    QCOMPARE(logger.loadingLogPath(), QString());
    logger.logValues(5000, liveValues({{firstChannel, 42.0}}));
    QCOMPARE(logger.getLastValue(VardixId(firstChannel)), 42.0);
    // What is told next is of the next load alone: the one stopped tells nothing.
    logger.set_recordNewData(false);
    QVERIFY(loadRecording(logger, m_small));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(logger.lastOpenedLogPath(), m_small);
    QCOMPARE(shownValues(logger, 2)[2], double(generatedValue(2, smallSamples - 1)));
}

void TstRecordingLoad::liveBatchesDuringTheLoadLeaveNoTrace()
{
    LoadedCatalogue catalogue;
    DataLogger logger(&catalogue.manager);
    QVERIFY(logger.recordNewData());
    // Batches of the file's first channel and of one it lacks, all the while.
    constexpr VardixId::Raw liveOnly = firstChannel + VardixId::Raw(mediumChannels);
    QTimer live;
    qulonglong liveTimeMs = 0;
    QObject::connect(&live, &QTimer::timeout, [&] {
        liveTimeMs += 10;
        logger.logValues(liveTimeMs, liveValues({{firstChannel, -1.0}, {liveOnly, -2.0}}));
    });
    live.start(1);
    QVERIFY(loadRecording(logger, m_medium));
    QVERIFY(liveTimeMs > 0);
    QVERIFY(QTest::qWaitFor([&, told = liveTimeMs] { return liveTimeMs > told; }, 10'000));
    live.stop();

    QCOMPARE(logger.recordNewData(), false);
    QCOMPARE(logger.oldestRecordedData(), generatedTime(0));
    QCOMPARE(logger.newestRecordedData(), generatedTime(LoggedSamples::recordingCapacity - 1));
    QCOMPARE(shownValues(logger, 0), (std::vector<double>{generatedValue(0, 0), generatedValue(0, 7),
                                                          generatedValue(0, smallSamples - 1)}));
    std::vector<float> series;
    logger.getSeriesInWindow(VardixId(liveOnly), generatedTime(0), generatedTime(100), 0, series, true);
    QVERIFY(series.empty()); // a channel the recording does not have
}

void TstRecordingLoad::loggerEndsWhileLoading()
{
    LoadedCatalogue catalogue;
    auto logger = std::make_unique<DataLogger>(&catalogue.manager);
    QSignalSpy progress(logger.get(), &DataLogger::logFileLoadProgressed);
    QVERIFY(logger->loadLogFile(m_medium));
    QVERIFY(QTest::qWaitFor([&] { return !progress.isEmpty(); }, 120'000));
    logger.reset();
    // Nothing of the load is left to arrive.
    QTest::qWait(0);
}

void TstRecordingLoad::lettingGoOfTheRecordingLeavesTheWindowFree_data()
{
    QTest::addColumn<bool>("resumed");
    QTest::newRow("logging resumed") << true;
    QTest::newRow("recording cleared") << false;
}

// The samples of a loaded recording are let go of on the loader's thread: holding it
// there holds neither the window nor the logger, and a load asked for meanwhile waits
// for the release, so that the two recordings are not held at once.
void TstRecordingLoad::lettingGoOfTheRecordingLeavesTheWindowFree()
{
    QFETCH(bool, resumed);
    LoadedCatalogue catalogue;
    DataLogger logger(&catalogue.manager);
    QVERIFY(loadRecording(logger, m_medium));
    const qint64 recordingBytes = logger.memoryHeldBytes();
    QThread *const window = QThread::currentThread();
    std::atomic<QThread *> lettingGo = nullptr;
    const LoadHold hold({LoadStep::LettingGo, LoadStep::Reading});
    logger.setLoadStepHook([window, &lettingGo, held = hold.hook()](LoadStep step) {
        if (step == LoadStep::LettingGo)
            lettingGo = QThread::currentThread();
        // Held on the window's thread, the test would be held too.
        if (QThread::currentThread() != window)
            held(step);
    });

    if (resumed)
        logger.set_recordNewData(true);
    else
        logger.clear();
    QVERIFY2(lettingGo != window, "the recording was let go of on the window's thread");
    QVERIFY(hold.waitHeld());
    QVERIFY(lettingGo != nullptr);
    QVERIFY(logger.memoryHeldBytes() < recordingBytes / 10);
    QCOMPARE(logger.lastOpenedLogPath(), QString());
    if (resumed) {
        logger.logValues(5000, liveValues({{firstChannel, 42.0}}));
        QCOMPARE(logger.getLastValue(VardixId(firstChannel)), 42.0);
        logger.set_recordNewData(false);
    }
    QVERIFY(logger.loadLogFile(m_small));
    QVERIFY(hold.letGo());
    QVERIFY2(hold.waitHeld(), "the load that followed did not begin");
    QVERIFY(hold.letGo());
    QVERIFY(QTest::qWaitFor([&] { return logger.loadingLogPath().isEmpty(); }, vardix::testwait::ceilingMs));
    QCOMPARE(logger.lastOpenedLogPath(), m_small);
    QCOMPARE(shownValues(logger, 2)[1], double(generatedValue(2, 7)));
}

// The logger ends while the release of its recording is underway: the end waits for the
// release, which runs to its end.
void TstRecordingLoad::loggerEndsWhileLettingGo()
{
    LoadedCatalogue catalogue;
    auto logger = std::make_unique<DataLogger>(&catalogue.manager);
    QVERIFY(loadRecording(*logger, m_medium));
    // Nobody lets go of the hold while the logger's end waits: it ends by itself, soon.
    const LoadHold hold({LoadStep::LettingGo}, 200);
    std::atomic<bool> lettingGo = false;
    logger->setLoadStepHook([&lettingGo, held = hold.hook()](LoadStep step) {
        if (step == LoadStep::LettingGo)
            lettingGo = true;
        held(step);
    });
    logger->clear();
    logger.reset();
    QVERIFY(lettingGo);
    QVERIFY(!hold.isHeld());
    QTest::qWait(0);
}

int main(int argc, char **argv)
{
    LoggerWorkMeter application(argc, argv);
    TstRecordingLoad test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_recordingload.moc"
