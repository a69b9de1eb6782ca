// Saving a recording file in the background as the window does it: the file
// holds the samples as they were when the save began, every channel's value
// at its own time, while recording goes on with a full ring, the ring is
// cleared, or a loaded recording gives way to a new one; the live path never
// waits for a save held before it has read a value, nor for one held reading
// the samples the ring let go of; a save stopped while its thread still reads
// leaves the next save its samples; a save or load while one is underway is
// refused; the logger's end during a save leaves either file whole.

#include "livebatches.h"
#include "loadedcatalogue.h"
#include "recordings.h"
#include "waitceiling.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace vardix::testrecordings;

namespace {

constexpr VardixId::Raw firstChannel = 0x02000000; // beyond the catalogue: neither filtered nor converted
constexpr int channels = 20;

// A value that tells its channel and its time apart from every other.
double valueAt(int channel, qulonglong timeMs)
{
    return double(channel) * 1e6 + double(timeMs % 1'000'000);
}

LiveValues batchAt(qulonglong timeMs)
{
    LiveValues batch;
    for (int channel = 0; channel < channels; ++channel)
        batch.append({VardixId(firstChannel + VardixId::Raw(channel)), valueAt(channel, timeMs)});
    return batch;
}

// A logger whose ring is full: its next samples push the oldest out.
struct FullRing
{
    FullRing()
        : logger(&catalogue.manager)
    {
        for (qulonglong sample = 0; sample < qulonglong(LoggedSamples::recordingCapacity); ++sample)
            logTo(sample);
    }

    void logTo(qulonglong sample) { logger.logValues(sample * 10, batchAt(sample * 10)); }

    LoadedCatalogue catalogue;
    DataLogger logger;
};

// A logger that recorded `samples` samples 10 ms apart from 0 on, then paused.
struct PausedRecording
{
    explicit PausedRecording(qsizetype samples)
        : logger(&catalogue.manager)
    {
        for (qulonglong sample = 0; sample < qulonglong(samples); ++sample)
            logger.logValues(sample * 10, batchAt(sample * 10));
        logger.set_recordNewData(false);
    }

    LoadedCatalogue catalogue;
    DataLogger logger;
};

// Whether the file holds `count` consecutive samples of the ring 10 ms apart,
// from one at `earliestMs` to `latestMs` on, each channel's value at its
// sample's own time; says what is amiss when not.
bool holdsConsecutiveSamples(const QString &path, qsizetype count, TimestampMs earliestMs, TimestampMs latestMs,
                             QString *amiss)
{
    QString error;
    const std::optional<Recording> recording =
        vardix::recording::readFile(path, LoggedSamples::defaultMemoryBudgetBytes, &error);
    if (!recording) {
        *amiss = error;
        return false;
    }
    if (qsizetype(recording->timesMs.size()) != count || recording->channels.size() != std::size_t(channels)) {
        *amiss = QStringLiteral("%1 samples of %2 channels").arg(recording->timesMs.size()).arg(recording->channels.size());
        return false;
    }
    const TimestampMs firstMs = recording->timesMs.front();
    if (firstMs < earliestMs || firstMs > latestMs) {
        *amiss = QStringLiteral("the first sample at %1 ms").arg(firstMs);
        return false;
    }
    for (std::size_t sample = 0; sample < recording->timesMs.size(); ++sample) {
        const TimestampMs timeMs = recording->timesMs[sample];
        if (timeMs != firstMs + TimestampMs(sample) * 10) {
            *amiss = QStringLiteral("sample %1 at %2 ms").arg(sample).arg(timeMs);
            return false;
        }
        for (int channel = 0; channel < channels; ++channel) {
            if (recording->channels[std::size_t(channel)].values[sample] != float(valueAt(channel, qulonglong(timeMs)))) {
                *amiss = QStringLiteral("channel %1 at %2 ms holds another time's value").arg(channel).arg(timeMs);
                return false;
            }
        }
    }
    return true;
}

bool waitForTheSave(const DataLogger &logger)
{
    return QTest::qWaitFor([&] { return !logger.isSaving(); }, vardix::testwait::ceilingMs);
}

} // namespace

class TstRecordingSave : public QObject
{
    Q_OBJECT

private slots:
    void recordingGoesOnWhileSaving();
    void oldestSamplesAreSavedThoughTheNextSampleEndsTheirBlock();
    void clearingWhileSavingKeepsWhatTheSaveBegan();
    void resumingAfterALoadWhileSavingKeepsTheLoadedRecording();
    void liveBatchesGoOnWhileASaveIsHeld_data();
    void liveBatchesGoOnWhileASaveIsHeld();
    void aStoppedSaveLeavesTheNextOneItsSamples();
    void secondSaveOrLoadIsRefused();
    void loggerEndsWhileSaving();
};

// Recording pushes the oldest samples out of the full ring one by one, while
// the save reads them a piece at a time.
void TstRecordingSave::recordingGoesOnWhileSaving()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("full.dlf"));
    FullRing full;
    QSignalSpy saved(&full.logger, &DataLogger::logFileSaved);
    QSignalSpy failed(&full.logger, &DataLogger::logFileSaveFailed);
    const TimestampMs oldestMs = full.logger.oldestRecordedData();

    QVERIFY(full.logger.startSave(path, {}));
    qulonglong sample = LoggedSamples::recordingCapacity;
    QVERIFY(QTest::qWaitFor(
        [&] {
            full.logTo(sample++);
            return !full.logger.isSaving();
        },
        vardix::testwait::ceilingMs));

    QVERIFY2(saved.size() == 1, qPrintable(failed.isEmpty() ? QString() : failed.first().first().toString()));
    QString amiss;
    // The save began with the ring as it was at one of the samples logged meanwhile.
    QVERIFY2(holdsConsecutiveSamples(path, LoggedSamples::recordingCapacity, oldestMs,
                                     full.logger.oldestRecordedData(), &amiss),
             qPrintable(amiss));
}

// The oldest sample is the last of its block in the ring, so that the very next sample
// recorded lets go of the whole block: the save has read it by the time it begins.
void TstRecordingSave::oldestSamplesAreSavedThoughTheNextSampleEndsTheirBlock()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("full.dlf"));
    FullRing full;
    qulonglong sample = LoggedSamples::recordingCapacity;
    while (full.logger.oldestRecordedData() / 10 % ChannelHistory::blockSamples != ChannelHistory::blockSamples - 1)
        full.logTo(sample++);
    const TimestampMs oldestMs = full.logger.oldestRecordedData();
    const SaveHold hold({vardix::recording::SaveStep::SamplesFixed});
    full.logger.setSaveStepHook(hold.hook());
    QSignalSpy failed(&full.logger, &DataLogger::logFileSaveFailed);

    QVERIFY(full.logger.startSave(path, {}));
    QVERIFY(hold.waitHeld());
    full.logTo(sample);
    QVERIFY(hold.letGo());
    QVERIFY(waitForTheSave(full.logger));

    QVERIFY2(failed.isEmpty(), qPrintable(failed.isEmpty() ? QString() : failed.first().first().toString()));
    QString amiss;
    QVERIFY2(holdsConsecutiveSamples(path, LoggedSamples::recordingCapacity, oldestMs, oldestMs, &amiss),
             qPrintable(amiss));
}

void TstRecordingSave::clearingWhileSavingKeepsWhatTheSaveBegan()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cleared.dlf"));
    FullRing full;
    const TimestampMs oldestMs = full.logger.oldestRecordedData();

    QVERIFY(full.logger.startSave(path, {}));
    full.logger.clear();
    full.logTo(1'000'000);
    QVERIFY(waitForTheSave(full.logger));

    QString amiss;
    QVERIFY2(holdsConsecutiveSamples(path, LoggedSamples::recordingCapacity, oldestMs, oldestMs, &amiss),
             qPrintable(amiss));
    // The channels and their last values stayed with the ring.
    QCOMPARE(full.logger.getLastValue(VardixId(firstChannel + 3)), valueAt(3, 10'000'000));
}

void TstRecordingSave::resumingAfterALoadWhileSavingKeepsTheLoadedRecording()
{
    const QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.dlf"));
    const QString copy = folder.filePath(QStringLiteral("copy.dlf"));
    FullRing full;
    QVERIFY(saveInBackground(full.logger, first));
    QVERIFY(loadRecording(full.logger, first));

    QVERIFY(full.logger.startSave(copy, {}));
    full.logger.set_recordNewData(true);
    full.logTo(1'000'000);
    QVERIFY(waitForTheSave(full.logger));

    QString amiss;
    QVERIFY2(holdsConsecutiveSamples(copy, LoggedSamples::recordingCapacity, 0, 0, &amiss), qPrintable(amiss));
    QCOMPARE(full.logger.oldestRecordedData(), full.logger.newestRecordedData()); // a new recording of one sample
}

void TstRecordingSave::liveBatchesGoOnWhileASaveIsHeld_data()
{
    QTest::addColumn<bool>("loadedFirst");
    QTest::addColumn<bool>("clearedFirst");
    QTest::newRow("resumed after a pause") << false << false;
    QTest::newRow("cleared, then resumed") << false << true;
    QTest::newRow("resumed after a load") << true << false;
}

// The save is held on its thread; were it holding the logger's lock meanwhile, the live
// path would wait until the hold ends by itself.
void TstRecordingSave::liveBatchesGoOnWhileASaveIsHeld()
{
    QFETCH(bool, loadedFirst);
    QFETCH(bool, clearedFirst);
    using vardix::recording::SaveStep;
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("held.dlf"));
    constexpr qsizetype recorded = 3 * ChannelHistory::blockSamples + 7;
    PausedRecording paused(recorded);
    DataLogger &logger = paused.logger;
    if (loadedFirst) {
        const QString recording = folder.filePath(QStringLiteral("recording.dlf"));
        QVERIFY(saveInBackground(logger, recording));
        QVERIFY(loadRecording(logger, recording));
    }
    // Cleared or given way to a new recording, the ring hands its samples to the save,
    // which then reads them where nothing else does.
    const bool handedToTheSave = loadedFirst || clearedFirst;
    std::vector<SaveStep> steps{SaveStep::SamplesFixed};
    if (handedToTheSave)
        steps.push_back(SaveStep::ReadingValues);
    const SaveHold hold(steps);
    logger.setSaveStepHook(hold.hook());

    QVERIFY(logger.startSave(path, {}));
    QVERIFY(hold.waitHeld());
    if (clearedFirst)
        logger.clear();
    logger.set_recordNewData(true);
    qulonglong liveMs = 1'000'000;
    logger.logValues(liveMs, batchAt(liveMs));
    if (handedToTheSave) {
        QVERIFY2(hold.letGo(), "the live path waited for the save held before reading");
        QVERIFY(hold.waitHeld());
        liveMs += 10;
        logger.logValues(liveMs, batchAt(liveMs));
    }
    QVERIFY2(hold.letGo(), "the live path waited for the held save");
    QVERIFY(waitForTheSave(logger));

    QString amiss;
    QVERIFY2(holdsConsecutiveSamples(path, recorded, 0, 0, &amiss), qPrintable(amiss));
    QCOMPARE(logger.getLastValue(VardixId(firstChannel + 5)), valueAt(5, liveMs));
}

// The stopped save is held on its thread, which then still reads, while the next save
// waits for that thread and the ring is cleared: the next save writes what the ring held
// when it began, and the stopped one lets go of nothing the next one reads.
void TstRecordingSave::aStoppedSaveLeavesTheNextOneItsSamples()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("next.dlf"));
    constexpr qsizetype recorded = 2 * ChannelHistory::blockSamples + 5;
    PausedRecording paused(recorded);
    DataLogger &logger = paused.logger;
    const SaveHold hold({vardix::recording::SaveStep::SamplesFixed});
    logger.setSaveStepHook(hold.hook());
    QVERIFY(logger.startSave(folder.filePath(QStringLiteral("stopped.dlf")), {}));
    QVERIFY(hold.waitHeld());
    logger.cancelSave();
    logger.setSaveStepHook({});
    QSignalSpy failed(&logger, &DataLogger::logFileSaveFailed);

    QVERIFY(logger.startSave(path, {}));
    logger.clear();
    QVERIFY(hold.letGo());
    QVERIFY(waitForTheSave(logger));

    QVERIFY2(failed.isEmpty(), qPrintable(failed.isEmpty() ? QString() : failed.first().first().toString()));
    QString amiss;
    QVERIFY2(holdsConsecutiveSamples(path, recorded, 0, 0, &amiss), qPrintable(amiss));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("stopped.dlf"))));
}

void TstRecordingSave::secondSaveOrLoadIsRefused()
{
    const QTemporaryDir folder;
    FullRing full;
    const QString first = folder.filePath(QStringLiteral("first.dlf"));
    QVERIFY(saveInBackground(full.logger, first));
    QSignalSpy paths(&full.logger, &DataLogger::savingLogPathChanged);

    QVERIFY(full.logger.startSave(folder.filePath(QStringLiteral("second.dlf")), {}));
    QVERIFY(!full.logger.startSave(folder.filePath(QStringLiteral("third.dlf")), {}));
    QVERIFY(!full.logger.loadLogFile(first));
    QVERIFY(!full.logger.isLoading());
    QVERIFY(waitForTheSave(full.logger));

    QCOMPARE(paths.size(), 2);
    QCOMPARE(paths.at(0).at(0).toString(), folder.filePath(QStringLiteral("second.dlf")));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("third.dlf"))));
    // And a save while a load is underway.
    QVERIFY(full.logger.loadLogFile(first));
    QVERIFY(!full.logger.startSave(folder.filePath(QStringLiteral("third.dlf")), {}));
    QVERIFY(QTest::qWaitFor([&] { return !full.logger.isLoading(); }, vardix::testwait::ceilingMs));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("third.dlf"))));
}

// Either file is whole: the one before, or the one saved; nothing is left beside it.
void TstRecordingSave::loggerEndsWhileSaving()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.dlf"));
    auto full = std::make_unique<FullRing>();
    QVERIFY(saveInBackground(full->logger, path));
    full->logTo(1'000'000);

    QVERIFY(full->logger.startSave(path, {}));
    full.reset();

    QString error;
    const std::optional<Recording> recording =
        vardix::recording::readFile(path, LoggedSamples::defaultMemoryBudgetBytes, &error);
    QVERIFY2(recording, qPrintable(error));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("run.dlf")});
}

QTEST_MAIN(TstRecordingSave)
#include "tst_recordingsave.moc"
