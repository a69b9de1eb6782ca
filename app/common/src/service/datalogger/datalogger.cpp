/*
 * Records live batches into a ring of samples, answers queries about them by channel and time, and
 * exchanges the ring's contents with recording files. m_lock guards the ring, its time line and
 * the list of saves reading it; change signals go out after it is released. A file load runs from
 * loadLogFile() through onRecordingRead(), which empties the ring, to onSamplesBuilt(), which
 * fills it. startSave() and loadLogFile() refuse to start while the other's work is underway. Code
 * that empties or replaces a ring in use first calls keepSamplesForSaves(), so that a save
 * underway keeps the samples it is reading.
 */
#include "service/datalogger/datalogger.h"

#include "platform/freememory.h"
#include "service/catalogue/channelmanager.h"
#include "service/channels/numericcasts.h"
#include "service/channels/propertysetter.h"
#include "service/datalogger/log22.h"
#include "service/datalogger/log22recording.h"
#include "service/datalogger/recordedtimeline.h"
#include "service/datalogger/recording.h"
#include "service/datalogger/recordingfile.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>

#include <algorithm>
#include <utility>

static_assert(LogTimeLine::samplesRemembered >= std::size_t(LoggedSamples::recordingCapacity),
              "the live time line can move every sample a recording holds");

namespace {

// The name a device log is shown under; it names no file.
const QString deviceLogName = QStringLiteral("Unnamed Log");

double converted(double value, const std::optional<ConversionValues> &conversion)
{
    return conversion ? UnitConversion::applyConversion(*conversion, value) : value;
}

} // namespace

DataLogger::DataLogger(ChannelManager *channelManager, QObject *parent, vardix::livedata::MillisecondClock clock,
                       qint64 memoryBudgetBytes)
    : QObject(parent)
    , m_samples(LoggedSamples::recordingCapacity, memoryBudgetBytes)
    , m_memoryBudgetBytes(memoryBudgetBytes)
    , m_channelManager(channelManager)
    , m_clock(std::move(clock))
    , m_timeConstantOf([channelManager](VardixId id) { return channelManager->lowpassTimeConstant(id); })
    , m_loader(memoryBudgetBytes)
{
    Q_ASSERT(m_channelManager);
    // Gives currentTime() a point to count from before the first batch has come.
    m_lastSampleClockMs = m_clock();
    // A direct connection runs the handler inside the emit, so the ring is ready for a new
    // recording before the code that turned recording on can log a batch.
    connect(this, &DataLogger::recordNewDataChanged, this, &DataLogger::onRecordNewDataChanged,
            Qt::DirectConnection);
    // The samples hold filtered values, so a changed filter means building them again from the
    // file.
    connect(m_channelManager, &ChannelManagerCommon::channelLowpassFilterChanged, this, &DataLogger::scheduleReload);
    connect(m_channelManager, &ChannelManagerCommon::channelLowpassFilterChanged, this,
            &DataLogger::forgetTimeConstants);
    // Changed properties only make the ring ask for time constants again; they cause no reload.
    connect(m_channelManager, &ChannelManagerCommon::channelPropertiesChanged, this,
            &DataLogger::forgetTimeConstants);
    connect(&m_loader, &RecordingLoader::progressed, this, &DataLogger::logFileLoadProgressed);
    connect(&m_loader, &RecordingLoader::recordingRead, this, &DataLogger::onRecordingRead);
    connect(&m_loader, &RecordingLoader::samplesBuilt, this, &DataLogger::onSamplesBuilt);
    connect(&m_loader, &RecordingLoader::failed, this, &DataLogger::onLoadFailed);
    connect(&m_saver, &RecordingSaver::progressed, this, &DataLogger::logFileSaveProgressed);
    // The path is logged before endSave() clears it, and receivers of logFileSaved find no save
    // path set any more.
    connect(&m_saver, &RecordingSaver::saved, this, [this] {
        qInfo().noquote() << "[DataLogger] Saved" << m_savingLogPath;
        endSave();
        emit logFileSaved();
    });
    connect(&m_saver, &RecordingSaver::failed, this, [this](const QString &reason) {
        qInfo().noquote() << "[DataLogger] Could not save" << m_savingLogPath + u':' << reason;
        endSave();
        emit logFileSaveFailed(reason);
    });
}

bool DataLogger::set_recordNewData(bool recordNewData)
{
    return updateProperty(m_recordNewData, recordNewData, this, &DataLogger::recordNewDataChanged);
}

// An empty batch, or any batch while recording is off, leaves both the ring and the time line
// untouched.
void DataLogger::logValues(qulonglong monotonicTimestampMs, const LiveValues &values)
{
    if (values.isEmpty() || !m_recordNewData)
        return;
    TimestampMs oldest = 0;
    TimestampMs newest = 0;
    TimeLineMends mends;
    bool everyChannelRecorded = true;
    {
        // Placing the batch, moving earlier samples and recording share one lock, so a reader sees
        // the ring either before or after all three.
        const QWriteLocker lock(&m_lock);
        m_lastSampleClockMs = m_clock();
        newest = m_timeLine.place(vardix::saturatingSigned(monotonicTimestampMs), m_lastSampleClockMs);
        // Must come before record(): the earlier samples have to be at their new times when the
        // new one is put after them.
        newest = moveEarlierSamples(newest);
        mends = m_timeLine.mends();
        everyChannelRecorded = m_samples.record(newest, values, m_timeConstantOf);
        oldest = m_samples.oldestTimeMs();
    }
    // From here on the lock is released: the calls below emit signals, and a receiver that queries
    // the logger takes the lock itself.
    reportTimeLineMends(mends, QStringLiteral("the live data"));
    if (!everyChannelRecorded)
        reportBudgetReached();
    setRecordedSpan(oldest, newest);
    // Receivers run once the whole live batch has passed, from the event loop. The
    // batches of one turn of the loop share one posted event (posting wakes the loop,
    // a system call each time), which tells of each of them.
    if (m_batchesNotTold++ == 0)
        QMetaObject::invokeMethod(this, &DataLogger::tellNewValuesLogged, Qt::QueuedConnection);
}

// Returns the time to record the new sample at. The caller holds the write lock, since both the
// ring and the list of saves are used.
TimestampMs DataLogger::moveEarlierSamples(TimestampMs newest)
{
    const std::optional<PastRetiming> retiming = m_timeLine.takePastRetiming();
    if (!retiming)
        return newest;
    // A save reading the ring may have written the samples out already: moving them
    // back would leave its file out of order. They stay, and the new sample after them.
    const bool saveReadsRing =
        std::any_of(m_savesReading.begin(), m_savesReading.end(), [](const auto &kept) { return !*kept; });
    // If the ring ends at 1000 and the new sample was placed at 900, it is recorded at 1000, so
    // that times do not fall. A retiming that does not move samples back is applied even during a
    // save.
    if (retiming->movesBack && saveReadsRing)
        return m_samples.isEmpty() ? newest : std::max(newest, m_samples.newestTimeMs());
    m_samples.moveTimes(retiming->shiftMs, retiming->newestMs);
    return newest;
}

void DataLogger::tellNewValuesLogged()
{
    // A receiver that logs a batch posts anew.
    for (int batches = std::exchange(m_batchesNotTold, 0); batches > 0; --batches)
        emit newValuesLogged();
}

void DataLogger::clear()
{
    clearRing(m_samples.capacity());
}

// `held` starts without slots and takes the old samples out from under the lock; they are then
// passed to the loader, so readers do not wait for their memory to be freed.
void DataLogger::clearRing(qsizetype capacity)
{
    LoggedSamples held(0, m_memoryBudgetBytes);
    {
        const QWriteLocker lock(&m_lock);
        // Goes before handOver(): samples a save still needs must reach the save, not `held`.
        keepSamplesForSaves();
        held = m_samples.handOver(capacity);
        m_samples.clear(capacity);
        m_timeLine = LogTimeLine();
    }
    m_loader.letGoOf(std::move(held));
    // The new recording reports its own mends, even of kinds already reported for the one before.
    m_reportedMends = {};
    setLastOpenedLogPath(QString());
}

qint64 DataLogger::memoryHeldBytes() const
{
    const QReadLocker lock(&m_lock);
    return m_samples.bytesHeld();
}

// With a last sample at 5000 that came 200 ms ago and an offset of −100, the result is 5100: time
// runs on between batches. The additions saturate instead of overflowing.
TimestampMs DataLogger::currentTime(int offsetMs) const
{
    const QReadLocker lock(&m_lock);
    const qint64 sinceLastSampleMs = m_clock() - m_lastSampleClockMs;
    return vardix::saturatingAdd(vardix::saturatingAdd(m_timeLine.lastTimeMs(), sinceLastSampleMs), offsetMs);
}

void DataLogger::getSeriesInWindow(VardixId id, TimestampMs startTime, TimestampMs endTime, TimestampMs marginMs,
                                   std::vector<float> &out, bool withTime) const
{
    // The ring keeps values unconverted and the unit is applied on reading, so a change of unit
    // needs no change to the samples.
    const std::optional<ConversionValues> conversion = m_channelManager->unitConversionFor(id);
    if (!readChannel(id, [&](int channel) {
            m_samples.seriesInWindow(channel, startTime, endTime, marginMs, conversion, out, withTime);
        }))
        out.clear();
}

void DataLogger::getLatestSeries(VardixId id, TimestampMs endTime, TimestampMs spanMs, std::vector<float> &out,
                                 bool withTime) const
{
    const std::optional<ConversionValues> conversion = m_channelManager->unitConversionFor(id);
    if (!readChannel(id,
                     [&](int channel) { m_samples.latestSeries(channel, endTime, spanMs, conversion, out, withTime); }))
        out.clear();
}

// A known range of 20 to 60 gets a margin of 2 on each side and becomes 18 to 62. Without one, 0
// to 100 stands in and passes through the channel manager like a real range; equal limits get no
// margin.
std::pair<double, double> DataLogger::getValueRange(VardixId id) const
{
    ValueRange range{0.0, 100.0};
    readChannel(id, [&](int channel) {
        if (const std::optional<ValueRange> &known = m_samples.channels()[std::size_t(channel)].range) {
            const double margin = (known->max - known->min) * 0.05;
            range = {known->min - margin, known->max + margin};
        }
    });
    return {m_channelManager->value(id.raw(), range.min), m_channelManager->value(id.raw(), range.max)};
}

// Gives 0.0 when there is no value, which a caller cannot tell from a logged zero.
double DataLogger::getLastValue(VardixId id) const
{
    const std::optional<ConversionValues> conversion = m_channelManager->unitConversionFor(id);
    std::optional<double> last;
    readChannel(id, [&](int channel) { last = m_samples.channels()[std::size_t(channel)].lastValue; });
    return last ? converted(*last, conversion) : 0.0;
}

double DataLogger::getValueAtTime(VardixId id, TimestampMs time) const
{
    const std::optional<ConversionValues> conversion = m_channelManager->unitConversionFor(id);
    std::optional<float> nearest;
    readChannel(id, [&](int channel) { nearest = m_samples.nearestValue(channel, time); });
    return nearest ? converted(*nearest, conversion) : 0.0;
}

// The values are copied under the lock and emitted after it, so receivers may call back into the
// logger.
void DataLogger::emitHistoricValues(TimestampMs time)
{
    LiveValues values;
    {
        const QReadLocker lock(&m_lock);
        values = m_samples.nearestValues(time);
    }
    emit historicValuesChanged(time, values);
}

bool DataLogger::saveLogFile(const QString &path, QString *error) const
{
    // An empty span means that no window limits what is saved.
    return saveNow(path, {}, error);
}

bool DataLogger::saveLogFileWindow(const QString &path, TimestampMs startTime, TimestampMs endTime,
                                   QString *error) const
{
    return saveNow(path, {std::pair(startTime, endTime)}, error);
}

// Saves before returning, unlike startSave(). The lock is held for one call of the reader at a
// time, and `error` may be null.
bool DataLogger::saveNow(const QString &path, const vardix::recording::SavedSpan &span, QString *error) const
{
    QString reason;
    const auto reader = [this](const std::function<void(const LoggedSamples &)> &read) {
        const QReadLocker lock(&m_lock);
        read(m_samples);
    };
    if (vardix::recording::saveRecording(path, reader, span, &reason))
        return true;
    qInfo().noquote() << "[DataLogger] Could not save" << path + u':' << reason;
    if (error)
        *error = reason;
    return false;
}

// True means only that the save has started; logFileSaved or logFileSaveFailed tells how it ended.
bool DataLogger::startSave(const QString &path, const vardix::recording::SavedSpan &span)
{
    if (m_loader.isBusy() || m_saver.isBusy()) {
        qInfo().noquote() << "[DataLogger] Did not save" << path + u':' << "another recording file is still"
                          << (m_saver.isBusy() ? "being saved" : "loading");
        return false;
    }
    // The slot is empty while the save reads the live ring; keepSamplesForSaves() fills it when
    // that ring is about to go.
    auto kept = std::make_shared<KeptSamples>();
    {
        const QWriteLocker lock(&m_lock);
        // Registered before the save starts, so that a clear right afterwards already finds it.
        m_savesReading.push_back(kept);
    }
    // Once the ring has handed the save its samples, nothing writes them any more:
    // the save reads them without the lock, holding them itself.
    auto handed = std::make_shared<KeptSamples>();
    // `kept` is shared with the logger and looked at under the lock; `handed` is the reader's own
    // copy. Once that is set, later reads skip the lock and do not hold up recording.
    const auto reader = [this, kept, handed](const std::function<void(const LoggedSamples &)> &read) {
        if (!*handed) {
            const QReadLocker lock(&m_lock);
            if (!*kept) {
                read(m_samples);
                return;
            }
            *handed = *kept;
        }
        read(**handed);
    };
    m_saver.save(path, reader, span, [this, kept] { endReading(kept); });
    setSavingLogPath(path);
    return true;
}

// Ends the save without either of its result signals, but still runs a reload that was waiting for
// it.
void DataLogger::cancelSave()
{
    if (!m_saver.isBusy())
        return;
    qInfo().noquote() << "[DataLogger] Stopped saving" << m_savingLogPath;
    m_saver.cancel();
    endSave();
}

// Needs the write lock held by the caller. Without a save reading the live ring it changes
// nothing; otherwise the samples leave the ring.
void DataLogger::keepSamplesForSaves()
{
    // The saves that have samples kept already read those; the others share the ring's.
    KeptSamples handedOver;
    for (const std::shared_ptr<KeptSamples> &kept : m_savesReading) {
        if (*kept)
            continue;
        // Handed over once, for the first save that needs them: two saves reading the ring share
        // the same samples, as a second hand-over would find them gone.
        if (!handedOver)
            handedOver = std::make_shared<const LoggedSamples>(m_samples.handOver(m_samples.capacity()));
        *kept = handedOver;
    }
}

void DataLogger::endReading(const std::shared_ptr<KeptSamples> &kept)
{
    KeptSamples released;
    {
        const QWriteLocker lock(&m_lock);
        // With its entry gone, this save no longer stops moveEarlierSamples() from moving samples
        // back.
        std::erase(m_savesReading, kept);
        released = std::move(*kept);
    }
    // Let go of here, on the save's thread, with the lock released.
}

// Used by finished, failed and cancelled saves alike, so each of them lets a waiting reload go
// ahead.
void DataLogger::endSave()
{
    setSavingLogPath(QString());
    reloadIfAskedMeanwhile();
}

void DataLogger::setSavingLogPath(const QString &path)
{
    updateProperty(m_savingLogPath, path, this, &DataLogger::savingLogPathChanged);
}

// True means only that reading has begun. The samples held stay until onRecordingRead(), so a file
// that fails before that point costs nothing of them.
bool DataLogger::loadLogFile(const QString &path)
{
    if (m_saver.isBusy()) {
        qInfo().noquote() << "[DataLogger] Did not load" << path + u':' << "a recording is still being saved";
        return false;
    }
    if (!m_loader.read(path)) {
        qInfo().noquote() << "[DataLogger] Did not load" << path + u':' << "another recording is still loading";
        return false;
    }
    setLoadingLogPath(path);
    return true;
}

void DataLogger::onRecordingRead()
{
    // The catalogue belongs to this thread: the loader's is handed the time
    // constants it filters with.
    RecordingLoader::TimeConstants timeConstants;
    for (const VardixId id : m_loader.channelIds())
        timeConstants.insert(id, m_timeConstantOf(id));
    // The old samples go along with the request and the ring stays empty until onSamplesBuilt(). A
    // failure or cancel in between does not bring them back.
    m_loader.build(letGoOfSamples(), std::move(timeConstants));
}

void DataLogger::onSamplesBuilt()
{
    const QString path = m_loader.path();
    TimeLineMends mends;
    LoggedSamples loaded = m_loader.takeSamples(&mends);
    takeLoadedSamples(std::move(loaded), path, true, mends);
    // Comes last, so that a reload asked for during the load finds the new path as the last opened
    // one.
    endLoad();
}

void DataLogger::onLoadFailed(const QString &reason)
{
    // Logged before endLoad() clears the path.
    qInfo().noquote() << "[DataLogger] Could not load" << m_loadingLogPath + u':' << reason;
    emit logFileLoadFailed(reason);
    endLoad();
}

void DataLogger::endLoad()
{
    setLoadingLogPath(QString());
    reloadIfAskedMeanwhile();
}

// The flag is cleared as it is read, so requests made during one load or save lead to one reload.
void DataLogger::reloadIfAskedMeanwhile()
{
    if (std::exchange(m_reloadAfterLoad, false))
        scheduleReload();
}

void DataLogger::cancelLoad()
{
    if (!m_loader.isBusy())
        return;
    qInfo().noquote() << "[DataLogger] Stopped loading" << m_loadingLogPath;
    m_loader.cancel();
    // The waiting reload was meant for the load now given up, so it goes too.
    m_reloadAfterLoad = false;
    setLoadingLogPath(QString());
}

void DataLogger::setLoadingLogPath(const QString &path)
{
    updateProperty(m_loadingLogPath, path, this, &DataLogger::loadingLogPathChanged);
}

// Does all its work before returning, without the loader. The checks come before cancelLoad(), so
// a refused call leaves a running load alone.
void DataLogger::loadFromLog22(std::shared_ptr<log22::Log> log)
{
    qInfo() << "Loading log22 file";
    if (!log) {
        qInfo() << "[DataLogger] There is no device log to load";
        return;
    }
    if (m_saver.isBusy()) {
        qInfo() << "[DataLogger] Did not load the device log: a recording is still being saved";
        return;
    }
    cancelLoad();
    QString error;
    // Converted before the old samples are let go: a device log that cannot be read leaves the
    // ring as it was.
    std::optional<Recording> recording = vardix::recording::fromLog22(*log, &error);
    if (!recording) {
        qInfo().noquote() << "[DataLogger] Could not load the device log:" << error;
        return;
    }
    const TimeLineMends mends = vardix::datalogger::continueTimeLine(recording->timesMs);
    // The samples held go first, so that they and the new ones are never held at once.
    letGoOfSamples();
    vardix::returnFreedMemory();
    LoggedSamples loaded = LoggedSamples::fromRecording(std::move(*recording), m_timeConstantOf, m_memoryBudgetBytes);
    // Not reloadable, because the name shown is not a path that loadLogFile() could read.
    takeLoadedSamples(std::move(loaded), deviceLogName, false, mends);
}

LoggedSamples DataLogger::letGoOfSamples()
{
    // Recording stops first, so no live batch enters the ring while it is exchanged. With false
    // the handler returns at once and does not cancel the load this may be part of.
    set_recordNewData(false);
    // Without slots, so that this thread frees nothing when the new samples come:
    // freeing the block at the top of the heap would hand back to the system, on
    // this thread, the memory the old samples took. Nothing is recorded into it:
    // resuming makes a ring of its own.
    LoggedSamples held(0, m_memoryBudgetBytes);
    {
        const QWriteLocker lock(&m_lock);
        // If a save was reading the ring it now has the samples, and the caller gets only what is
        // left.
        keepSamplesForSaves();
        std::swap(held, m_samples);
        m_timeLine = LogTimeLine();
    }
    // Resuming from here on starts a new recording, as after a load.
    m_logLoaded = true;
    // The last opened path is still set, so this is what keeps a reload from fetching a recording
    // that is just being replaced.
    m_reloadable = false;
    return held;
}

void DataLogger::takeLoadedSamples(LoggedSamples loaded, const QString &path, bool reloadable,
                                   const TimeLineMends &mends)
{
    TimestampMs oldest = 0;
    TimestampMs newest = 0;
    {
        const QWriteLocker lock(&m_lock);
        m_samples = std::move(loaded);
        oldest = m_samples.oldestTimeMs();
        newest = m_samples.newestTimeMs();
        m_timeLine = LogTimeLine(newest);
    }
    // Set before the mends are reported, since their wording depends on it.
    m_logLoaded = true;
    m_reloadable = reloadable;
    m_reportedMends = {};
    reportTimeLineMends(mends, path);
    setLastOpenedLogPath(path);
    // The span is updated before logFileOpened, so receivers of that signal already see the new
    // recording's limits.
    setRecordedSpan(oldest, newest);
    emit logFileOpened();
}

// Applies only to a recording read from a file: a device log is not reloadable, and clearRing()
// empties the path.
void DataLogger::reloadLogIfOpen()
{
    // A load underway may have filtered with the time constants of before; a save
    // underway reads the samples a reload would replace.
    if (m_loader.isBusy() || m_saver.isBusy())
        m_reloadAfterLoad = true;
    else if (m_reloadable && !m_lastOpenedLogPath.isEmpty())
        loadLogFile(m_lastOpenedLogPath);
}

void DataLogger::forgetTimeConstants()
{
    // A write lock, because this changes the ring that readers share.
    const QWriteLocker lock(&m_lock);
    m_samples.forgetTimeConstants();
}

// Fifty filter changes within one turn of the event loop set one timer and read the file once.
void DataLogger::scheduleReload()
{
    // A change of many channels' settings at once reads the file once.
    if (m_reloadScheduled)
        return;
    m_reloadScheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the reload, so that a change made during it schedules another.
        m_reloadScheduled = false;
        reloadLogIfOpen();
    });
}

void DataLogger::onRecordNewDataChanged(bool recordNewData)
{
    if (!recordNewData)
        return;
    // A load still underway would otherwise replace the live samples when it finished.
    cancelLoad();
    if (m_logLoaded) {
        // A loaded recording gives way to a new one on a fresh time line.
        m_logLoaded = false;
        // Names the capacity because the ring in place may be the one without slots from
        // letGoOfSamples(), or one sized by a loaded recording.
        clearRing(LoggedSamples::recordingCapacity);
    } else {
        qInfo() << "Recording";
        const QWriteLocker lock(&m_lock);
        m_timeLine.resumeAfterPause();
        // Restarts the count of time since the last sample, so the pause is not added by
        // currentTime().
        m_lastSampleClockMs = m_clock();
    }
    // currentTime() takes the lock itself, so it is called after both branches have released it.
    updateProperty(m_resumeTime, currentTime(0), this, &DataLogger::resumeTimeChanged);
}

// While recording moves on, raising the newest time first keeps the oldest from passing it between
// the two signals.
void DataLogger::setRecordedSpan(TimestampMs oldest, TimestampMs newest)
{
    updateProperty(m_newestRecordedData, newest, this, &DataLogger::newestRecordedDataChanged);
    updateProperty(m_oldestRecordedData, oldest, this, &DataLogger::oldestRecordedDataChanged);
}

void DataLogger::setLastOpenedLogPath(const QString &path)
{
    updateProperty(m_lastOpenedLogPath, path, this, &DataLogger::lastOpenedLogPathChanged);
}

// Warns once, not with every batch that leaves a channel out; clearing the ring does not reset the
// flag.
void DataLogger::reportBudgetReached()
{
    if (m_budgetReachedReported)
        return;
    m_budgetReachedReported = true;
    const QString warning =
        tr("The recording has reached its memory limit of %1 MiB: further channels are shown live "
                       "but not recorded")
            .arg(m_memoryBudgetBytes >> 20);
    qWarning().noquote() << "[DataLogger]" << warning;
    emit userWarningMessage(warning);
}

// Reports each kind of mend once per recording: clearRing() and takeLoadedSamples() reset the
// flags. The exchange runs only when the mend occurred, so a flag is not set by a batch without
// it.
void DataLogger::reportTimeLineMends(const TimeLineMends &mends, const QString &where)
{
    if (mends.wentBack && !std::exchange(m_reportedMends.wentBack, true)) {
        // Only logged, while the two kinds below also warn the user.
        qInfo().noquote() << "[DataLogger] Time went back in" << where
                          << "(a device restart or a clock step); those samples are placed by"
                          << (m_logLoaded ? "the recording's usual spacing" : "their arrival");
    }
    if (mends.placedByArrival && !std::exchange(m_reportedMends.placedByArrival, true)) {
        warnOfMend(m_logLoaded ? tr("Some times in the loaded recording disagree with the others: those samples "
                                    "are placed by the recording's usual spacing")
                               : tr("The vehicle's clock disagreed with when its data arrived: those samples are "
                                    "placed by their arrival time"),
                   where);
    }
    if (mends.spreadStandstill && !std::exchange(m_reportedMends.spreadStandstill, true)) {
        warnOfMend(m_logLoaded ? tr("The loaded recording's clock stood still longer than its spacing explains: "
                                    "those samples are spread at the recording's usual spacing")
                               : tr("The vehicle's clock stood still while its data went on arriving: those samples "
                                    "are placed by their arrival time"),
                   where);
    }
}

// The place goes to the log only; the user's message comes without it.
void DataLogger::warnOfMend(const QString &warning, const QString &where)
{
    qWarning().noquote() << "[DataLogger]" << warning << "(in" << where + u')';
    emit userWarningMessage(warning);
}
