#pragma once

#include "service/channels/livevalues.h"
#include "service/datalogger/loggedsamples.h"
#include "service/datalogger/logtimeline.h"
#include "service/datalogger/recordingloader.h"
#include "service/datalogger/recordingsaver.h"
#include "service/livedata/clocks.h"

#include <QtCore/QObject>
#include <QtCore/QReadWriteLock>
#include <QtCore/QString>

#include <memory>
#include <utility>
#include <vector>

class ChannelManager;

namespace log22 {
class Log;
}

// Keeps the most recent 60000 samples of every live channel in memory while
// recording is on, raw and after the channel's lowpass filter, on its own time
// line (the log time) that runs on across pauses. The samples stay within a
// memory budget: channels that would pass it are not recorded, which the logger
// says once. Serves the plots' queries,
// answers with the channels' values at a time while the user looks back, and
// saves and loads recordings.
//
// Mutations run on the GUI thread; the queries also run on the render thread
// while the GUI thread waits. One read-write lock guards the samples; no signal
// is emitted while it is held, so receivers may query the logger. Recording
// files are read, and their samples built, on a thread of the loader's; the
// GUI thread only hands the samples over. Samples the ring gives up, to a clear
// or a new recording, are let go of on that thread too. Saves read the samples on a thread of
// the saver's, a short piece at a time under the read lock, while recording may
// go on; samples the ring let go of for a save underway are read without it.
// One load or save at a time.
class DataLogger : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool recordNewData READ recordNewData WRITE set_recordNewData NOTIFY recordNewDataChanged)
    Q_PROPERTY(TimestampMs oldestRecordedData READ oldestRecordedData NOTIFY oldestRecordedDataChanged)
    Q_PROPERTY(TimestampMs newestRecordedData READ newestRecordedData NOTIFY newestRecordedDataChanged)
    Q_PROPERTY(TimestampMs resumeTime READ resumeTime NOTIFY resumeTimeChanged)
    Q_PROPERTY(QString lastOpenedLogPath READ lastOpenedLogPath NOTIFY lastOpenedLogPathChanged)
    Q_PROPERTY(QString loadingLogPath READ loadingLogPath NOTIFY loadingLogPathChanged)
    Q_PROPERTY(QString savingLogPath READ savingLogPath NOTIFY savingLogPathChanged)

public:
    // The catalogue gives time constants and unit conversions; `clock` times
    // the batches' arrivals and the present moment between samples, across a
    // sleep of the machine too.
    explicit DataLogger(ChannelManager *channelManager, QObject *parent = nullptr,
                        vardix::livedata::MillisecondClock clock = vardix::livedata::sleepCountingClock(),
                        qint64 memoryBudgetBytes = LoggedSamples::defaultMemoryBudgetBytes);

    bool recordNewData() const { return m_recordNewData; }
    TimestampMs oldestRecordedData() const { return m_oldestRecordedData; }
    TimestampMs newestRecordedData() const { return m_newestRecordedData; }
    TimestampMs resumeTime() const { return m_resumeTime; }
    QString lastOpenedLogPath() const { return m_lastOpenedLogPath; }
    // The recording file being loaded; empty while none is.
    QString loadingLogPath() const { return m_loadingLogPath; }
    // The recording file being saved in the background; empty while none is.
    QString savingLogPath() const { return m_savingLogPath; }
    bool isLoading() const { return m_loader.isBusy(); }
    bool isSaving() const { return m_saver.isBusy(); }

    // Records one live batch as one sample; nothing while not recording or for an empty batch.
    void logValues(qulonglong monotonicTimestampMs, const LiveValues &values);
    // Empties the ring; the channels and their last values stay.
    void clear();
    // The memory the samples hold now, never more than the budget.
    qint64 memoryHeldBytes() const;

    // The log time of the present moment, shifted by `offsetMs`.
    TimestampMs currentTime(int offsetMs) const;
    // Series in the channel's active units (see LoggedSamples); empty for an unknown channel.
    void getSeriesInWindow(VardixId id, TimestampMs startTime, TimestampMs endTime, TimestampMs marginMs,
                           std::vector<float> &out, bool withTime) const;
    void getLatestSeries(VardixId id, TimestampMs endTime, TimestampMs spanMs, std::vector<float> &out,
                         bool withTime) const;
    // (low, high) for autoscaling with a 5 % margin, in the active units; (0, 100) when unknown.
    std::pair<double, double> getValueRange(VardixId id) const;
    // In the active units; 0 when the channel has none.
    double getLastValue(VardixId id) const;
    double getValueAtTime(VardixId id, TimestampMs time) const;
    // Emits historicValuesChanged with every channel's filtered value nearest `time`, in base units.
    void emitHistoricValues(TimestampMs time);

    // Recording files, saved on the calling thread. A failed save leaves an
    // existing file as it was, as does a save with no sample to write; reasons go
    // to the log, and to `error` when given.
    bool saveLogFile(const QString &path, QString *error = nullptr) const;
    bool saveLogFileWindow(const QString &path, TimestampMs startTime, TimestampMs endTime,
                           QString *error = nullptr) const;
    // Starts saving a recording file in the background: logFileSaved() or
    // logFileSaveFailed() follows, with logFileSaveProgressed() on the way. The
    // file holds the samples as they were when the save began, whatever happens
    // to the recording meanwhile. False, and nothing started, while a load or a
    // save is underway.
    bool startSave(const QString &path, const vardix::recording::SavedSpan &span);
    // For tests: told, on the saving or loading thread, where the saves or loads that start
    // from now on have come.
    void setSaveStepHook(vardix::recording::SaveStepHook hook) { m_saver.setStepHook(std::move(hook)); }
    void setLoadStepHook(vardix::recording::LoadStepHook hook) { m_loader.setStepHook(std::move(hook)); }
    // Drops the save underway: an existing file stays as it was, and neither
    // logFileSaved() nor logFileSaveFailed() follows.
    void cancelSave();
    // Starts loading a recording file: logFileOpened() or logFileLoadFailed()
    // follows, with logFileLoadProgressed() on the way. The samples held stay
    // until the whole file has been read and found good, so a failed load leaves
    // the logger as it was. False, and nothing started, while a load or a save is
    // underway.
    // Resuming recording stops a load.
    bool loadLogFile(const QString &path);

public slots:
    bool set_recordNewData(bool recordNewData);
    // Loads the records of a device log like a recording; it cannot be read again
    // from a file when a lowpass setting changes.
    void loadFromLog22(std::shared_ptr<log22::Log> log);
    // Reads the loaded recording file again, so its filtered values follow the
    // channels' current lowpass settings.
    void reloadLogIfOpen();

signals:
    void recordNewDataChanged(bool recordNewData);
    void oldestRecordedDataChanged(TimestampMs oldestRecordedData);
    void newestRecordedDataChanged(TimestampMs newestRecordedData);
    void resumeTimeChanged(TimestampMs resumeTime);
    void lastOpenedLogPathChanged(const QString &lastOpenedLogPath);
    void loadingLogPathChanged(const QString &loadingLogPath);
    void savingLogPathChanged(const QString &savingLogPath);
    // The share of the save done, from 0 to 1.
    void logFileSaveProgressed(double share);
    void logFileSaved();
    // Why the file was not saved, in words for the user.
    void logFileSaveFailed(const QString &reason);
    // The share of the load done, from 0 to 1.
    void logFileLoadProgressed(double share);
    // Why the file was refused, in words for the user.
    void logFileLoadFailed(const QString &reason);
    void logFileOpened();
    void historicValuesChanged(TimestampMs monotonicTimestampMs, const LiveValues &values);
    void newValuesLogged();
    // For the user, once: new channels are no longer recorded, or samples were moved off their times.
    void userWarningMessage(const QString &warning);

private:
    void onRecordNewDataChanged(bool recordNewData);
    void scheduleReload();
    void forgetTimeConstants();
    void clearRing(qsizetype capacity);
    bool saveNow(const QString &path, const vardix::recording::SavedSpan &span, QString *error) const;
    // The samples a save reads once the ring has let go of them; none until then.
    using KeptSamples = std::shared_ptr<const LoggedSamples>;
    // Under the write lock, before the samples are let go of: every save whose thread may
    // still read them, one dropped meanwhile too, goes on reading them where they are kept.
    void keepSamplesForSaves();
    // On the save's thread, once it reads no more: lets go of what was kept for it alone.
    void endReading(const std::shared_ptr<KeptSamples> &kept);
    void endSave();
    // After a load or a save: a reload the catalogue's changes asked for meanwhile follows.
    void reloadIfAskedMeanwhile();
    void setSavingLogPath(const QString &path);
    void onRecordingRead();
    void onSamplesBuilt();
    void onLoadFailed(const QString &reason);
    void endLoad();
    void cancelLoad();
    void setLoadingLogPath(const QString &path);
    // Stops recording and empties the ring for a recording to come; hands back
    // the samples it held, to be let go of.
    LoggedSamples letGoOfSamples();
    // `mends` tells what putting the recording's times on a time line mended.
    void takeLoadedSamples(LoggedSamples loaded, const QString &path, bool reloadable, const TimeLineMends &mends);
    void setRecordedSpan(TimestampMs oldest, TimestampMs newest);
    void setLastOpenedLogPath(const QString &path);
    // Tells once per recording or loaded file, of each kind of mend to the times in
    // `where`, that it was made: times that went back in the log, samples moved off
    // their times to the user.
    void reportTimeLineMends(const TimeLineMends &mends, const QString &where);
    void warnOfMend(const QString &warning, const QString &where);
    void reportBudgetReached();
    // Moves the samples recorded before the one placed at `newest` as the time line
    // moved them, under the write lock; returns where the new one goes.
    TimestampMs moveEarlierSamples(TimestampMs newest);
    void tellNewValuesLogged();
    // Runs `query` with the channel's index under the read lock; false, without
    // running it, for a channel never seen.
    template <typename Query>
    bool readChannel(VardixId id, Query &&query) const
    {
        const QReadLocker lock(&m_lock);
        const int channel = m_samples.channelIndex(id);
        if (channel >= 0)
            query(channel);
        return channel >= 0;
    }

    bool m_recordNewData = true;
    TimestampMs m_oldestRecordedData = 0;
    TimestampMs m_newestRecordedData = 0;
    TimestampMs m_resumeTime = 0;
    QString m_lastOpenedLogPath;
    QString m_loadingLogPath;
    QString m_savingLogPath;

    // Guarded by m_lock.
    LoggedSamples m_samples;
    LogTimeLine m_timeLine;
    // Of each save whose thread may still read the samples, where it reads them once the
    // ring has let go of them since it began.
    std::vector<std::shared_ptr<KeptSamples>> m_savesReading;
    qint64 m_lastSampleClockMs = 0; // m_clock when the newest sample was stored

    mutable QReadWriteLock m_lock;
    bool m_logLoaded = false;
    bool m_reloadable = false;
    bool m_reloadScheduled = false;
    bool m_reloadAfterLoad = false;
    // The mends told of since the recording or the loaded file began.
    TimeLineMends m_reportedMends;
    bool m_budgetReachedReported = false;
    int m_batchesNotTold = 0;
    const qint64 m_memoryBudgetBytes;
    ChannelManager *m_channelManager;
    vardix::livedata::MillisecondClock m_clock;
    LoggedSamples::TimeConstantOf m_timeConstantOf;
    RecordingSaver m_saver;
    RecordingLoader m_loader;
};
