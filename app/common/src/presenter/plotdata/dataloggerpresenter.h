#pragma once

#include "presenter/plotdata/timeview.h"
#include "service/datalogger/recordingfile.h"
#include "service/plotdata/plotdatasource.h"

#include <QtCore/QString>
#include <QtCore/QUrl>

class ChannelManager;
class DataLogger;

// The plots' source over the PC data logger and the user's control of it. It
// decides which stretch of logged time the plots show (the window): following
// the newest data with a fixed width, or a stored view the user pans, zooms and
// sets. It pauses and resumes recording, owns the cursor, and passes the save,
// load and clear commands on. Serves the real-time window only.
class DataLoggerPresenter : public PlotDataSource
{
    Q_OBJECT
    Q_PROPERTY(bool followNewData READ followNewData WRITE set_followNewData NOTIFY followNewDataChanged)
    Q_PROPERTY(bool recordNewData READ recordNewData WRITE set_recordNewData NOTIFY recordNewDataChanged)
    Q_PROPERTY(bool paused READ paused WRITE set_paused NOTIFY pausedChanged)
    Q_PROPERTY(double resumeTimeMs READ resumeTimeMs NOTIFY resumeTimeMsChanged)
    Q_PROPERTY(double defaultRealTimeWindowMs READ defaultRealTimeWindowMs WRITE set_defaultRealTimeWindowMs
                   NOTIFY defaultRealTimeWindowMsChanged)
    Q_PROPERTY(double loggedStartTimeMs READ loggedStartTimeMs NOTIFY loggedStartTimeMsChanged)
    Q_PROPERTY(double windowStartTimeMs READ windowStartTimeMs NOTIFY windowStartTimeMsChanged)
    Q_PROPERTY(double windowEndTimeMs READ windowEndTimeMs NOTIFY windowEndTimeMsChanged)
    Q_PROPERTY(double loggedEndTimeMs READ loggedEndTimeMs NOTIFY loggedEndTimeMsChanged)
    Q_PROPERTY(double loggedTotalTimeMs READ loggedTotalTimeMs NOTIFY loggedTotalTimeMsChanged)
    Q_PROPERTY(double windowTotalTimeMs READ windowTotalTimeMs NOTIFY windowTotalTimeMsChanged)
    Q_PROPERTY(double timePerDivisionMs READ timePerDivisionMs NOTIFY timePerDivisionMsChanged)
    Q_PROPERTY(bool globalRenderDisable READ globalRenderDisable WRITE set_globalRenderDisable
                   NOTIFY globalRenderDisableChanged)
    Q_PROPERTY(QString lastOpenedLogName READ lastOpenedLogName NOTIFY lastOpenedLogNameChanged)
    Q_PROPERTY(QString loadingLogName READ loadingLogName NOTIFY loadingLogNameChanged)
    Q_PROPERTY(double logLoadProgress READ logLoadProgress NOTIFY logLoadProgressChanged)
    Q_PROPERTY(QString savingLogName READ savingLogName NOTIFY savingLogNameChanged)
    Q_PROPERTY(double logSaveProgress READ logSaveProgress NOTIFY logSaveProgressChanged)
    Q_PROPERTY(bool recordingFileBusy READ recordingFileBusy NOTIFY recordingFileBusyChanged)

public:
    DataLoggerPresenter(DataLogger *dataLogger, ChannelManager *channelManager, QObject *parent = nullptr);

    bool followNewData() const { return m_followNewData; }
    bool recordNewData() const { return m_recordNewData; }
    bool paused() const { return m_paused; }
    double resumeTimeMs() const { return m_resumeTimeMs; }
    double defaultRealTimeWindowMs() const { return m_defaultRealTimeWindowMs; }
    double loggedStartTimeMs() const { return m_loggedStartTimeMs; }
    double windowStartTimeMs() const { return m_windowStartTimeMs; }
    double windowEndTimeMs() const { return m_windowEndTimeMs; }
    double loggedEndTimeMs() const { return m_loggedEndTimeMs; }
    double loggedTotalTimeMs() const { return m_loggedTotalTimeMs; }
    double windowTotalTimeMs() const { return m_windowTotalTimeMs; }
    double timePerDivisionMs() const { return m_timePerDivisionMs; }
    bool globalRenderDisable() const { return m_globalRenderDisable; }
    QString lastOpenedLogName() const { return m_lastOpenedLogName; }
    // The file name of the recording being loaded; empty while none is.
    QString loadingLogName() const { return m_loadingLogName; }
    // The share of that load done, from 0 to 1.
    double logLoadProgress() const { return m_logLoadProgress; }
    // The file name of the recording being saved; empty while none is.
    QString savingLogName() const { return m_savingLogName; }
    // The share of that save done, from 0 to 1.
    double logSaveProgress() const { return m_logSaveProgress; }
    // A recording is being loaded or saved: the commands that read or clear the
    // recording wait until it is done.
    bool recordingFileBusy() const { return m_recordingFileBusy; }

    void getSeries(DataIndex index, VardixId::Raw id, PlotTrace &trace) const override;
    void getXYSeries(DataIndex index, VardixId::Raw xId, VardixId::Raw yId, PlotTrace &trace) const override;
    std::pair<double, double> getValueRange(DataIndex index, VardixId::Raw id) const override;
    DataSets availableDataIndexes() const override;

public slots:
    bool set_followNewData(bool followNewData);
    bool set_recordNewData(bool recordNewData);
    bool set_paused(bool paused);
    // A width that is no finite number is refused.
    bool set_defaultRealTimeWindowMs(double defaultRealTimeWindowMs);
    bool set_globalRenderDisable(bool globalRenderDisable);

    void pinWindowStartToNow();
    void pinWindowEndToNow();
    void unpinWindow();
    // Pauses first when live, then moves the cursor, so the values at the
    // cursor reach the live views at once. A time that is no finite number is refused.
    void setCursorFromTimeValue(PlotDataSource::DataIndex index, double time) override;
    void setCursorFromValue(PlotDataSource::DataIndex index, VardixId::Raw id, double value) override;
    void offsetCursorLogPosition(PlotDataSource::DataIndex index, VardixId::Raw id, int offset) override;
    double getValueAtTime(PlotDataSource::DataIndex index, VardixId::Raw id, TimestampMs time) const override;
    double getValueAtValue(PlotDataSource::DataIndex index, VardixId::Raw id, VardixId::Raw valueId,
                           double value) const override;
    double getCursorValue(PlotDataSource::DataIndex index, VardixId::Raw id) const override;
    QString channelName(VardixId::Raw id) const override;
    QString channelUnits(VardixId::Raw id) const override;
    int decPlaces(VardixId::Raw id) const override;
    void clearDataLogger();
    void setWindow(TimestampMs startTime, TimestampMs endTime);
    // Factors that are no finite numbers are refused.
    void pan(double factor);
    void panCursor(double factor);
    void zoom(double factor);
    // The user's file commands: each tells the user how it went (userSuccessMessage or
    // userErrorMessage). Loads and saves go on in the background: they return
    // whether they started, and tell how they went once they are done. While one
    // is underway, the file commands and clearing are refused, and say why.
    bool loadFromFile(const QUrl &filepath);
    bool saveToFile(const QUrl &filepath);
    bool saveVisibleWindowToFile(const QUrl &filepath);
    void onLogFileOpened();

signals:
    void followNewDataChanged(bool followNewData);
    void recordNewDataChanged(bool recordNewData);
    void pausedChanged(bool paused);
    void resumeTimeMsChanged(double resumeTimeMs);
    void defaultRealTimeWindowMsChanged(double defaultRealTimeWindowMs);
    void loggedStartTimeMsChanged(double loggedStartTimeMs);
    void windowStartTimeMsChanged(double windowStartTimeMs);
    void windowEndTimeMsChanged(double windowEndTimeMs);
    void loggedEndTimeMsChanged(double loggedEndTimeMs);
    void loggedTotalTimeMsChanged(double loggedTotalTimeMs);
    void windowTotalTimeMsChanged(double windowTotalTimeMs);
    void timePerDivisionMsChanged(double timePerDivisionMs);
    void globalRenderDisableChanged(bool globalRenderDisable);
    void lastOpenedLogNameChanged(const QString &lastOpenedLogName);
    void loadingLogNameChanged(const QString &loadingLogName);
    void logLoadProgressChanged(double logLoadProgress);
    void savingLogNameChanged(const QString &savingLogName);
    void logSaveProgressChanged(double logSaveProgress);
    void recordingFileBusyChanged(bool recordingFileBusy);
    // How a save or load the user asked for went, in words for the user.
    void userSuccessMessage(const QString &message);
    void userErrorMessage(const QString &message);

private:
    bool startSave(const QUrl &filepath, const vardix::recording::SavedSpan &span);
    void onSavingLogPathChanged(const QString &path);
    void onLogFileSaveEnded(bool saved, const QString &reason);
    void updateRecordingFileBusy();
    // Why a command on the recording waits, in words for the user; empty when it need not.
    QString busyReason() const;
    void onLoadingLogPathChanged(const QString &path);
    void onLogFileLoadFailed(const QString &reason);
    void updateWindow();
    void setWindowProperties(TimestampMs start, TimestampMs end);
    void freezeView(bool followNewData);
    void onPausedChanged(bool paused);
    void updateLoggedTotal();
    void updateTimePerDivision();
    void clampViewToLoggedRange();
    vardix::plotdata::TimeView windowView() const;

    bool m_followNewData = true;
    bool m_recordNewData = true;
    bool m_paused = false;
    double m_resumeTimeMs = 0;
    double m_defaultRealTimeWindowMs = 10000;
    double m_loggedStartTimeMs = 0;
    double m_windowStartTimeMs = 0;
    double m_windowEndTimeMs = 0;
    double m_loggedEndTimeMs = 0;
    double m_loggedTotalTimeMs = 0;
    double m_windowTotalTimeMs = 0;
    double m_timePerDivisionMs = 0;
    bool m_globalRenderDisable = false;
    QString m_lastOpenedLogName;
    QString m_loadingLogName;
    double m_logLoadProgress = 0;
    QString m_savingLogName;
    double m_logSaveProgress = 0;
    bool m_recordingFileBusy = false;

    DataLogger *m_dataLogger;
    ChannelManager *m_channelManager;
    vardix::plotdata::TimeView m_view; // shown while not following
    bool m_windowStartPinned = false;
    bool m_windowEndPinned = false;
    QUrl m_loadAsked; // the user's load underway, to be told how it went
    QUrl m_saveAsked; // the user's save underway
};
