/*
 * Turns a DataLogger's recording into what plots draw: a visible time window, the samples in it,
 * and the cursor's values. The window either follows the newest data or shows the stored view
 * m_view, which pan and zoom change and updateWindow then publishes. Control runs mostly through
 * the signals connected in the constructor: a pause, for instance, stops recording and following,
 * which in turn stores the shown window as m_view. Loads and saves run in the logger; its signals
 * report their end here, where m_loadAsked and m_saveAsked tell which file the user named.
 */
#include "presenter/plotdata/dataloggerpresenter.h"

#include "service/catalogue/channelmanager.h"
#include "service/channels/numericcasts.h"
#include "service/channels/propertysetter.h"
#include "service/datalogger/datalogger.h"
#include "service/localfiles/localfile.h"

#include <QtCore/QDebug>

#include <cmath>
#include <utility>

using vardix::plotdata::truncatedMs;

namespace {

using vardix::localfiles::shownName;

// The margin around a stored view within which samples are still read, so
// lines run on beyond the window's edges.
constexpr TimestampMs seriesMarginMs = 1000;

// True for NaN and the infinities, which would otherwise spread through the time arithmetic; a
// finite number passes whatever its sign or size, so callers with narrower needs test further.
bool isRefused(double number, const char *what)
{
    if (std::isfinite(number))
        return false;
    qInfo() << "[DataLoggerPresenter] Refused a" << what << "that is no finite number";
    return true;
}

} // namespace

// Qt calls slots in the order they were connected, so the order of connections to one signal
// matters here. Neither pointer is taken over, and both must be set.
DataLoggerPresenter::DataLoggerPresenter(DataLogger *dataLogger, ChannelManager *channelManager, QObject *parent)
    : PlotDataSource(parent)
    , m_dataLogger(dataLogger)
    , m_channelManager(channelManager)
{
    Q_ASSERT(m_dataLogger && m_channelManager);
    connect(this, &DataLoggerPresenter::followNewDataChanged, this, &DataLoggerPresenter::freezeView);
    connect(this, &DataLoggerPresenter::pausedChanged, this, &DataLoggerPresenter::onPausedChanged);
    // Each window edge announces its own move, so a window that shifts as a whole can emit
    // `updated` twice.
    connect(this, &DataLoggerPresenter::windowStartTimeMsChanged, this,
            [this] { emit updated(UPDATE_REALTIME_WINDOW_MOVED); });
    connect(this, &DataLoggerPresenter::windowEndTimeMsChanged, this,
            [this] { emit updated(UPDATE_REALTIME_WINDOW_MOVED); });
    // New samples are announced before the window moves on; the move then announces itself through
    // the two edge signals above.
    connect(m_dataLogger, &DataLogger::newValuesLogged, this, [this] { emit updated(UPDATE_REALTIME_NEW_DATA); });
    connect(m_dataLogger, &DataLogger::newValuesLogged, this, &DataLoggerPresenter::updateWindow);
    // One way only: the presenter switches the logger's recording and does not take the logger's
    // state back.
    connect(this, &DataLoggerPresenter::recordNewDataChanged, m_dataLogger, &DataLogger::set_recordNewData);
    connect(m_dataLogger, &DataLogger::oldestRecordedDataChanged, this, [this](TimestampMs oldest) {
        updateProperty(m_loggedStartTimeMs, double(oldest), this, &DataLoggerPresenter::loggedStartTimeMsChanged);
    });
    connect(m_dataLogger, &DataLogger::newestRecordedDataChanged, this, [this](TimestampMs newest) {
        updateProperty(m_loggedEndTimeMs, double(newest), this, &DataLoggerPresenter::loggedEndTimeMsChanged);
    });
    connect(this, &DataLoggerPresenter::loggedStartTimeMsChanged, this, &DataLoggerPresenter::updateLoggedTotal);
    connect(this, &DataLoggerPresenter::loggedEndTimeMsChanged, this, &DataLoggerPresenter::updateLoggedTotal);
    connect(m_dataLogger, &DataLogger::logFileOpened, this, &DataLoggerPresenter::onLogFileOpened);
    connect(m_dataLogger, &DataLogger::logFileLoadFailed, this, &DataLoggerPresenter::onLogFileLoadFailed);
    connect(m_dataLogger, &DataLogger::loadingLogPathChanged, this, &DataLoggerPresenter::onLoadingLogPathChanged);
    connect(m_dataLogger, &DataLogger::logFileLoadProgressed, this, [this](double share) {
        updateProperty(m_logLoadProgress, share, this, &DataLoggerPresenter::logLoadProgressChanged);
    });
    connect(m_dataLogger, &DataLogger::savingLogPathChanged, this, &DataLoggerPresenter::onSavingLogPathChanged);
    connect(m_dataLogger, &DataLogger::logFileSaveProgressed, this, [this](double share) {
        updateProperty(m_logSaveProgress, share, this, &DataLoggerPresenter::logSaveProgressChanged);
    });
    connect(m_dataLogger, &DataLogger::logFileSaved, this, [this] { onLogFileSaveEnded(true, QString()); });
    connect(m_dataLogger, &DataLogger::logFileSaveFailed, this,
            [this](const QString &reason) { onLogFileSaveEnded(false, reason); });
    connect(m_dataLogger, &DataLogger::resumeTimeChanged, this, [this](TimestampMs resumeTime) {
        updateProperty(m_resumeTimeMs, double(resumeTime), this, &DataLoggerPresenter::resumeTimeMsChanged);
    });
    // Moving the cursor makes the logger emit the values of that moment, which wireDataLogger
    // passes to the mux as its historic input.
    connect(this, &PlotDataSource::cursorTimeMsChanged, m_dataLogger,
            [this](double cursorTimeMs) { m_dataLogger->emitHistoricValues(truncatedMs(cursorTimeMs)); });
    // A starting value that stands until setWindow or zoom works out one from a real width.
    updateProperty(m_timePerDivisionMs, 1000.0, this, &DataLoggerPresenter::timePerDivisionMsChanged);
}

// Switching to false reaches freezeView through the signal, so the window stays where it was.
bool DataLoggerPresenter::set_followNewData(bool followNewData)
{
    return updateProperty(m_followNewData, followNewData, this, &DataLoggerPresenter::followNewDataChanged);
}

bool DataLoggerPresenter::set_recordNewData(bool recordNewData)
{
    return updateProperty(m_recordNewData, recordNewData, this, &DataLoggerPresenter::recordNewDataChanged);
}

// Does its work through the signal: onPausedChanged switches recording and following, so a
// repeated call with the same state changes neither.
bool DataLoggerPresenter::set_paused(bool paused)
{
    return updateProperty(m_paused, paused, this, &DataLoggerPresenter::pausedChanged);
}

// Does not move the window by itself; updateWindow uses the new width the next time it runs while
// following.
bool DataLoggerPresenter::set_defaultRealTimeWindowMs(double defaultRealTimeWindowMs)
{
    if (isRefused(defaultRealTimeWindowMs, "window width"))
        return false;
    // A window that ends before it starts would leave a following plot blank.
    if (defaultRealTimeWindowMs <= 0) {
        qInfo() << "[DataLoggerPresenter] Refused a window width that is not above 0";
        return false;
    }
    return updateProperty(m_defaultRealTimeWindowMs, defaultRealTimeWindowMs, this,
                          &DataLoggerPresenter::defaultRealTimeWindowMsChanged);
}

bool DataLoggerPresenter::set_globalRenderDisable(bool globalRenderDisable)
{
    return updateProperty(m_globalRenderDisable, globalRenderDisable, this,
                          &DataLoggerPresenter::globalRenderDisableChanged);
}

// Copies the window last shown into m_view as following ends, since updateWindow reads m_view from
// then on and would otherwise jump back to an older view. Nothing is needed when following starts,
// because the window then comes from the logger's time.
void DataLoggerPresenter::freezeView(bool followNewData)
{
    if (!followNewData)
        m_view = windowView();
}

void DataLoggerPresenter::onPausedChanged(bool paused)
{
    // Going back to live data leaves the opened file behind, so its name is dropped.
    if (!paused)
        updateProperty(m_lastOpenedLogName, QString(), this, &DataLoggerPresenter::lastOpenedLogNameChanged);
    set_recordNewData(!paused);
    // Following again does not shift the window at once; the next logged values do, through
    // updateWindow.
    set_followNewData(!paused);
}

void DataLoggerPresenter::updateLoggedTotal()
{
    updateProperty(m_loggedTotalTimeMs, m_loggedEndTimeMs - m_loggedStartTimeMs, this,
                   &DataLoggerPresenter::loggedTotalTimeMsChanged);
}

vardix::plotdata::TimeView DataLoggerPresenter::windowView() const
{
    return {truncatedMs(m_windowStartTimeMs), truncatedMs(m_windowEndTimeMs)};
}

// While following, both edges come from the logger's time, and a pinned edge keeps its published
// value instead. While not following, m_view is taken as it is and the pins have no effect.
void DataLoggerPresenter::updateWindow()
{
    vardix::plotdata::TimeView window = m_view;
    if (m_followNewData) {
        // The width is a double but the offset an int: a width of 10000 asks for -10000. If
        // truncatedTo yields no int, the offset falls back to 0, the same as for the end.
        window.startMs = m_dataLogger->currentTime(vardix::truncatedTo<int>(-m_defaultRealTimeWindowMs).value_or(0));
        window.endMs = m_dataLogger->currentTime(0);
        if (m_windowStartPinned)
            window.startMs = truncatedMs(m_windowStartTimeMs);
        if (m_windowEndPinned)
            window.endMs = truncatedMs(m_windowEndTimeMs);
    }
    setWindowProperties(window.startMs, window.endMs);
}

// The three properties are stored one after another, so a listener to the start's signal still
// reads the former end and total. The total comes from the arguments, and the saturating
// subtraction keeps extreme times from overflowing.
void DataLoggerPresenter::setWindowProperties(TimestampMs start, TimestampMs end)
{
    updateProperty(m_windowStartTimeMs, double(start), this, &DataLoggerPresenter::windowStartTimeMsChanged);
    updateProperty(m_windowEndTimeMs, double(end), this, &DataLoggerPresenter::windowEndTimeMsChanged);
    updateProperty(m_windowTotalTimeMs, double(vardix::saturatingSub(end, start)), this,
                   &DataLoggerPresenter::windowTotalTimeMsChanged);
}

// Shrinks the window to nothing at the present moment. While following with the end free, it then
// grows: pinned at 5000, it spans 5000..8000 once the logger's time is 8000.
void DataLoggerPresenter::pinWindowStartToNow()
{
    m_windowStartPinned = true;
    const TimestampMs now = m_dataLogger->currentTime(0);
    setWindowProperties(now, now);
}

// Keeps the start as shown and stops the end here, so later values no longer widen a window whose
// start is pinned.
void DataLoggerPresenter::pinWindowEndToNow()
{
    m_windowEndPinned = true;
    setWindowProperties(truncatedMs(m_windowStartTimeMs), m_dataLogger->currentTime(0));
}

void DataLoggerPresenter::unpinWindow()
{
    m_windowStartPinned = false;
    m_windowEndPinned = false;
    // Recomputed at once instead of at the next logged values, which may not come while recording
    // is off.
    updateWindow();
}

void DataLoggerPresenter::setCursorFromTimeValue(PlotDataSource::DataIndex, double time)
{
    if (isRefused(time, "cursor time"))
        return;
    // Pause before moving the cursor: the mux shows historic values only when recording is off,
    // and moving the cursor is what makes the logger emit them.
    set_paused(true);
    setCursorTimeMs(time);
    emit updated(UPDATE_CURSOR_MOVED);
}

// This source places its cursor by time alone, so a request by channel value does nothing.
void DataLoggerPresenter::setCursorFromValue(PlotDataSource::DataIndex, VardixId::Raw, double)
{
}

void DataLoggerPresenter::offsetCursorLogPosition(PlotDataSource::DataIndex, VardixId::Raw, int)
{
}

// Fills only trace.y, and leaves the trace untouched for any data set other than the real-time
// window.
void DataLoggerPresenter::getSeries(DataIndex index, VardixId::Raw id, PlotTrace &trace) const
{
    if (index != INDEX_REALTIME_FIXED_WINDOW)
        return;
    const TimestampMs end = truncatedMs(m_windowEndTimeMs);
    if (m_followNewData) {
        // Only the older side needs the margin, as the span counts back from the window's end: a
        // window of 10000 ms asks for 11000.
        const TimestampMs span = truncatedMs(m_windowEndTimeMs - m_windowStartTimeMs + double(seriesMarginMs));
        m_dataLogger->getLatestSeries(VardixId(id), end, span, trace.y, true);
    } else {
        // A stored view can have samples on both sides, so the logger gets the window's edges and
        // the margin separately.
        m_dataLogger->getSeriesInWindow(VardixId(id), truncatedMs(m_windowStartTimeMs), end, seriesMarginMs,
                                        trace.y, true);
    }
}

// Reads both channels over the same times, without the margin of getSeries: with no time axis, a
// sample from outside the window would land as an extra point within the plot instead of running
// off its edge.
void DataLoggerPresenter::getXYSeries(DataIndex index, VardixId::Raw xId, VardixId::Raw yId,
                                      PlotTrace &trace) const
{
    if (index != INDEX_REALTIME_FIXED_WINDOW)
        return;
    const TimestampMs start = truncatedMs(m_windowStartTimeMs);
    const TimestampMs end = truncatedMs(m_windowEndTimeMs);
    // A pinned edge fixes the times to show, so the pinned window is read by its edges and not as
    // the latest span.
    if (m_followNewData && !m_windowStartPinned && !m_windowEndPinned) {
        const TimestampMs span = truncatedMs(m_windowEndTimeMs - m_windowStartTimeMs);
        m_dataLogger->getLatestSeries(VardixId(xId), end, span, trace.x, false);
        m_dataLogger->getLatestSeries(VardixId(yId), end, span, trace.y, false);
    } else if (m_windowTotalTimeMs != 0) {
        // A window of no width, as right after pinWindowStartToNow, reads nothing and leaves the
        // trace as it came.
        m_dataLogger->getSeriesInWindow(VardixId(xId), start, end, 0, trace.x, false);
        m_dataLogger->getSeriesInWindow(VardixId(yId), start, end, 0, trace.y, false);
    }
}

// Asks for the channel alone, so the window and the cursor play no part in the request.
std::pair<double, double> DataLoggerPresenter::getValueRange(DataIndex index, VardixId::Raw id) const
{
    if (index != INDEX_REALTIME_FIXED_WINDOW)
        return {0.0, 0.0};
    return m_dataLogger->getValueRange(VardixId(id));
}

PlotDataSource::DataSets DataLoggerPresenter::availableDataIndexes() const
{
    return realtimeWindowOnly();
}

// Another data set gives 0, which the caller cannot tell from a recorded 0.
double DataLoggerPresenter::getValueAtTime(PlotDataSource::DataIndex index, VardixId::Raw id, TimestampMs time) const
{
    if (index != INDEX_REALTIME_FIXED_WINDOW)
        return 0.0;
    return m_dataLogger->getValueAtTime(VardixId(id), time);
}

// The reference channel and its value are ignored: while following, the answer is the channel's
// last value, otherwise 0.
double DataLoggerPresenter::getValueAtValue(PlotDataSource::DataIndex index, VardixId::Raw id, VardixId::Raw,
                                            double) const
{
    if (index != INDEX_REALTIME_FIXED_WINDOW || !m_followNewData)
        return 0.0;
    return m_dataLogger->getLastValue(VardixId(id));
}

// While following, the cursor's time is ignored and the last value stands in for it; otherwise the
// value is looked up at the cursor, cut to whole milliseconds.
double DataLoggerPresenter::getCursorValue(PlotDataSource::DataIndex index, VardixId::Raw id) const
{
    if (index != INDEX_REALTIME_FIXED_WINDOW)
        return 0.0;
    if (m_followNewData)
        return m_dataLogger->getLastValue(VardixId(id));
    return m_dataLogger->getValueAtTime(VardixId(id), truncatedMs(cursorTimeMs()));
}

QString DataLoggerPresenter::channelName(VardixId::Raw id) const
{
    return m_channelManager->name(id);
}

QString DataLoggerPresenter::channelUnits(VardixId::Raw id) const
{
    return m_channelManager->units(id);
}

int DataLoggerPresenter::decPlaces(VardixId::Raw id) const
{
    return m_channelManager->decPlaces(id);
}

// Refused while a load or save is running, with the reason shown to the user.
void DataLoggerPresenter::clearDataLogger()
{
    if (const QString reason = busyReason(); !reason.isEmpty()) {
        emit userErrorMessage(tr("Could not clear the recording: %1").arg(reason));
        return;
    }
    qInfo() << "Clearing data log";
    m_dataLogger->clear();
    // Sent after the clearing, so plots that repaint on it read the emptied logger.
    emit updated(UPDATE_DATA_CLEARED);
}

// The view shows only while not following, because updateWindow passes over m_view otherwise;
// callers switch following off first. m_view must be stored before the two updates, which read it.
void DataLoggerPresenter::setWindow(TimestampMs startTime, TimestampMs endTime)
{
    m_view = {startTime, endTime};
    m_windowStartPinned = false;
    updateTimePerDivision();
    updateWindow();
}

// Changes the stored view, so it moves the window only while not following; the next freezeView
// overwrites the result if following was on.
void DataLoggerPresenter::pan(double factor)
{
    if (isRefused(factor, "pan factor"))
        return;
    m_view = vardix::plotdata::panned(m_view, factor);
    // Clamped before updateWindow, so the window properties do not pass through the unclamped
    // position.
    clampViewToLoggedRange();
    updateWindow();
    emit updated(UPDATE_VIEW_CHANGED);
}

// Goes through setCursorFromTimeValue, so moving the cursor this way also pauses.
void DataLoggerPresenter::panCursor(double factor)
{
    if (isRefused(factor, "cursor pan factor"))
        return;
    setCursorFromTimeValue(INDEX_REALTIME_FIXED_WINDOW, vardix::plotdata::pannedCursor(m_view, cursorTimeMs(), factor));
}

// Works like pan but around the cursor's time. The width changes too, so the time per division is
// worked out again, after the clamp has settled the view.
void DataLoggerPresenter::zoom(double factor)
{
    if (isRefused(factor, "zoom factor"))
        return;
    m_view = vardix::plotdata::zoomed(m_view, cursorTimeMs(), factor);
    clampViewToLoggedRange();
    updateTimePerDivision();
    updateWindow();
    emit updated(UPDATE_VIEW_CHANGED);
}

void DataLoggerPresenter::clampViewToLoggedRange()
{
    m_view = vardix::plotdata::clampedToLogged(m_view, m_loggedStartTimeMs, m_loggedEndTimeMs);
}

void DataLoggerPresenter::updateTimePerDivision()
{
    // During a pause the width is that of m_view, so 20000..30000 gives 10000; otherwise it is the
    // width set for live data, whatever m_view holds.
    const double widthMs = m_paused ? double(vardix::saturatingSub(m_view.endMs, m_view.startMs))
                                    : m_defaultRealTimeWindowMs;
    updateProperty(m_timePerDivisionMs, vardix::plotdata::timePerDivisionMs(widthMs), this,
                   &DataLoggerPresenter::timePerDivisionMsChanged);
}

// True means the load has started; onLogFileOpened or onLogFileLoadFailed tells how it ended.
bool DataLoggerPresenter::loadFromFile(const QUrl &filepath)
{
    if (m_dataLogger->isSaving()) {
        emit userErrorMessage(tr("Could not load the recording %1: %2").arg(shownName(filepath), busyReason()));
        return false;
    }
    if (!m_dataLogger->loadLogFile(filepath.toLocalFile())) {
        emit userErrorMessage(
            tr("Could not load the recording %1: another recording is still loading").arg(shownName(filepath)));
        return false;
    }
    // Stored only once the logger has accepted the load, so a refused request cannot replace the
    // name of the one still running.
    m_loadAsked = filepath;
    updateRecordingFileBusy();
    return true;
}

void DataLoggerPresenter::onLogFileLoadFailed(const QString &reason)
{
    // Refreshed before the message goes out, so whoever reacts to it finds the present busy state.
    updateRecordingFileBusy();
    // A file that did not load names nothing shown. A reload the user did not ask for fails quietly.
    const QUrl asked = std::exchange(m_loadAsked, QUrl());
    if (asked.isEmpty())
        return;
    emit userErrorMessage(tr("Could not load the recording %1: %2").arg(shownName(asked), reason));
    clampViewToLoggedRange();
}

// An empty path marks the end of a load. The logger has to report the result before it clears the
// path, or onLogFileOpened and onLogFileLoadFailed find no asked file and tell the user nothing.
void DataLoggerPresenter::onLoadingLogPathChanged(const QString &path)
{
    // A load stopped before it was done tells nothing more.
    if (path.isEmpty())
        m_loadAsked.clear();
    updateProperty(m_logLoadProgress, 0.0, this, &DataLoggerPresenter::logLoadProgressChanged);
    // An empty path gives an empty file name, so the end of a load clears the shown name too.
    updateProperty(m_loadingLogName, QUrl::fromLocalFile(path).fileName(), this,
                   &DataLoggerPresenter::loadingLogNameChanged);
    updateRecordingFileBusy();
}

// An empty span sets no limits, so the whole recording is saved.
bool DataLoggerPresenter::saveToFile(const QUrl &filepath)
{
    return startSave(filepath, {});
}

// Takes the published window rather than m_view, so while following it saves what is on screen;
// the edges are fixed at the call.
bool DataLoggerPresenter::saveVisibleWindowToFile(const QUrl &filepath)
{
    return startSave(filepath, {std::pair(truncatedMs(m_windowStartTimeMs), truncatedMs(m_windowEndTimeMs))});
}

bool DataLoggerPresenter::startSave(const QUrl &filepath, const vardix::recording::SavedSpan &span)
{
    // While a load builds its samples the logger holds none: a save would write nothing the user had.
    if (const QString reason = busyReason(); !reason.isEmpty()) {
        emit userErrorMessage(tr("Could not save the recording to %1: %2").arg(shownName(filepath), reason));
        return false;
    }
    if (!m_dataLogger->startSave(filepath.toLocalFile(), span))
        return false;
    // Kept for the message at the end, when the logger's signals no longer say which file was
    // meant.
    m_saveAsked = filepath;
    updateRecordingFileBusy();
    return true;
}

// Unlike its counterpart for loads, this leaves the asked file alone: onLogFileSaveEnded takes it,
// whether the path is cleared before or after.
void DataLoggerPresenter::onSavingLogPathChanged(const QString &path)
{
    updateProperty(m_logSaveProgress, 0.0, this, &DataLoggerPresenter::logSaveProgressChanged);
    updateProperty(m_savingLogName, QUrl::fromLocalFile(path).fileName(), this,
                   &DataLoggerPresenter::savingLogNameChanged);
    updateRecordingFileBusy();
}

void DataLoggerPresenter::onLogFileSaveEnded(bool saved, const QString &reason)
{
    updateRecordingFileBusy();
    // Taking the file out leaves m_saveAsked empty for the next save.
    const QUrl asked = std::exchange(m_saveAsked, QUrl());
    if (saved)
        emit userSuccessMessage(tr("Recording saved to %1").arg(shownName(asked)));
    else
        emit userErrorMessage(tr("Could not save the recording to %1: %2").arg(shownName(asked), reason));
}

// Asks the logger afresh each time instead of counting starts and ends, so calling it too often
// does no harm; a new place that starts or ends file work must call it.
void DataLoggerPresenter::updateRecordingFileBusy()
{
    updateProperty(m_recordingFileBusy, m_dataLogger->isLoading() || m_dataLogger->isSaving(), this,
                   &DataLoggerPresenter::recordingFileBusyChanged);
}

// An empty text means the logger is free, which is what callers test for. Saving is looked at
// first and so names the reason if both were true.
QString DataLoggerPresenter::busyReason() const
{
    if (m_dataLogger->isSaving())
        return tr("a recording is still being saved");
    if (m_dataLogger->isLoading())
        return tr("a recording is still loading");
    return QString();
}

void DataLoggerPresenter::onLogFileOpened()
{
    updateRecordingFileBusy();
    // Following must end before setWindow, or updateWindow would show the live window instead of
    // the file's. The view that freezeView stores here is replaced on the next line.
    set_followNewData(false);
    setWindow(m_dataLogger->oldestRecordedData(), m_dataLogger->newestRecordedData());
    // A reload the user did not ask for has no file here: its data is shown, but the name stays as
    // it was and no message appears.
    const QUrl asked = std::exchange(m_loadAsked, QUrl());
    if (asked.isEmpty())
        return;
    // Fully decoded, so a file given as run%201 in the URL is named "run 1".
    updateProperty(m_lastOpenedLogName, asked.fileName(QUrl::FullyDecoded), this,
                   &DataLoggerPresenter::lastOpenedLogNameChanged);
    emit userSuccessMessage(tr("Recording loaded from %1").arg(shownName(asked)));
}
