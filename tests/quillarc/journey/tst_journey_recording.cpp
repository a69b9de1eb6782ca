// A person records the vehicle, saves the recording through Logger > Save Log to File,
// clears it and loads it back through Logger > Load Log from File: the logging page
// draws the recorded samples again. A file that is not a recording is refused with an
// error the person sees, and the recording stays as it was. A long recording loads
// while the window tells how far it has come, and is then drawn. While a recording
// loads, it can be neither saved nor cleared: an earlier file stays as it was; a
// recording saves while the window tells how far the save has come. Logging resumed at
// once after a save began goes on with live values moving on screen while the save is
// held on its way, and the file holds what was recorded up to the pause. A recording
// loads with the real times its device clock kept, and a moment the clock read 0 is
// bridged with a warning; saved again, the file holds those times.

#include "journeysteps.h"
#include "journeytestcase.h"
#include "recordings.h"

#include "messages_quillarc.pb.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "quillarcprogram.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <algorithm>

namespace {

constexpr quint32 engineSpeed = 0x01000010;
constexpr quint32 driveSpeed = 0x01000090;

// One logging group with one page holding one time plot of two of the vehicle's channels,
// on a fixed axis that holds every value either takes round the lap.
QByteArray loggingPageOfTwoChannels()
{
    api::QuillarcClientConfig config;
    api::LoggingViewGroup *group = config.add_logginggroups();
    group->set_name("Laps");
    api::LoggingViewPage *page = group->add_pages();
    page->set_name("Engine");
    api::DynoComponent *plot = page->add_components();
    plot->set_type(api::TimePlot);
    plot->set_splitratio(1.0);
    plot->mutable_timeplot()->set_channelid1(engineSpeed);
    plot->mutable_timeplot()->set_channelid2(driveSpeed);
    plot->mutable_timeplot()->set_autoscalechannelindex(-1);
    plot->mutable_timeplot()->set_yaxisminimum(0);
    plot->mutable_timeplot()->set_yaxismaximum(12000);
    return QByteArray::fromStdString(config.SerializeAsString());
}

// The two plotted channels at the times given.
bool writeLapAt(const QString &path, const QList<qint64> &timesMs)
{
    Recording recording = vardix::testrecordings::generatedRecording(timesMs.size(), 2, engineSpeed);
    recording.channels[1].id = VardixId(driveSpeed);
    recording.timesMs.assign(timesMs.begin(), timesMs.end());
    QString error;
    return vardix::testrecordings::writeRecording(path, std::move(recording), &error);
}

// Samples 8 ms apart from a device clock set to a day in 2023.
QList<qint64> lapTimes(int samples)
{
    QList<qint64> timesMs;
    for (int sample = 0; sample < samples; ++sample)
        timesMs.append(1'700'000'000'000 + sample * 8);
    return timesMs;
}

// Ten minutes of the two plotted channels among 400 others: long enough to take a while to load.
bool writeLongRun(const QString &path)
{
    Recording recording =
        vardix::testrecordings::generatedRecording(LoggedSamples::recordingCapacity, 400, 0x02000000);
    recording.channels[0].id = VardixId(engineSpeed);
    recording.channels[1].id = VardixId(driveSpeed);
    QString error;
    return vardix::testrecordings::writeRecording(path, std::move(recording), &error);
}

} // namespace

class RecordingJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    void savedRecordingLoadsBackIntoThePlots();
    void recordingWaitsForTheFileUnderway();
    void liveValuesMoveWhileARecordingSaves();
    void loadedRecordingKeepsItsRealTimes_data();
    void loadedRecordingKeepsItsRealTimes();

private:
    // How many pixels of the plot differ from its background: the curves' ink.
    int plotInk();
    // What the plot's recording holds and shows, for a failure to tell.
    QString plotState();
    bool chooseLoggerItem(const QString &action);
    // Waits until a toast of `type` tells `message`, shown since it was last looked for.
    bool toastShown(ToastManager::Type type, const QString &message);
    // Saves the recording to `path` through the Logger menu, until the window tells it is saved.
    bool saveThroughLoggerMenu(const QString &path);
    // Records the lap, pauses and saves it to `path` through the Logger menu.
    bool recordAndSaveLap(const QString &path);
    // Writes the long run to `path` and starts loading it through the Logger menu: its card shows.
    bool startLoadingLongRun(const QString &path);
    // Whether the Logger menu's row offers its command; leaves the menu open.
    bool loggerItemEnabled(const QString &action);
};

int RecordingJourney::plotInk()
{
    const QQuickItem *plot = ui().item(QStringLiteral("plotItem"));
    if (!plot)
        return -1;
    // The grid, the axes and the background are grey; the channels' curves are coloured.
    // The texts and the button over the plot are left out: their smoothed edges are coloured too.
    return ui().countPixels(
        plot, [](const QColor &pixel) { return pixel.hsvSaturationF() > 0.4 && pixel.valueF() > 0.3; },
        {ui().item(QStringLiteral("legendLoader"), plot), ui().item(QStringLiteral("editPlotSettings"), plot),
         ui().item(QStringLiteral("divisionsLabel"), plot)});
}

QString RecordingJourney::plotState()
{
    const auto presenterOf = [](const QQuickItem *item) {
        return qobject_cast<DataLoggerPresenter *>(item->property("presenter").value<QObject *>());
    };
    const QQuickItem *plot = ui().find([&](const QQuickItem *item) { return presenterOf(item) != nullptr; });
    if (!plot)
        return QStringLiteral("no plot with a recording");
    const DataLoggerPresenter &presenter = *presenterOf(plot);
    PlotTrace trace;
    presenter.getSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, engineSpeed, trace);
    return QStringLiteral("window %1..%2 ms, recorded %3..%4 ms, %5 points of the engine speed drawn, %6")
        .arg(qint64(presenter.windowStartTimeMs()))
        .arg(qint64(presenter.windowEndTimeMs()))
        .arg(qint64(presenter.loggedStartTimeMs()))
        .arg(qint64(presenter.loggedEndTimeMs()))
        .arg(trace.y.size() / 2)
        .arg(presenter.followNewData() ? QStringLiteral("following") : QStringLiteral("held"));
}

bool RecordingJourney::chooseLoggerItem(const QString &action)
{
    return ui().chooseMenu({QStringLiteral("loggerMenu"), action});
}

bool RecordingJourney::toastShown(ToastManager::Type type, const QString &message)
{
    return ui().waitFor([&] { return toastsSeen().take(type, message); }, message);
}

bool RecordingJourney::saveThroughLoggerMenu(const QString &path)
{
    return chooseLoggerItem(QStringLiteral("saveLogAction")) && ui().waitFileDialog() && ui().chooseFile(path)
           && toastShown(ToastManager::Success, QStringLiteral("Recording saved to ") + QDir::toNativeSeparators(path));
}

void RecordingJourney::savedRecordingLoadsBackIntoThePlots()
{
    prepareJourney();
    QVERIFY(journey().leaveDataFile(QStringLiteral("client.bin"), loggingPageOfTwoChannels()));
    startJourney();
    JOURNEY_STEP(vardix::journey::connectToPeer(ui(), journey()));
    JOURNEY_STEP(vardix::journey::chooseWindowType(ui(), QStringLiteral("plots"), QStringLiteral("plotItem")));
    // Record until the lap shows in the plot, then look back.
    JOURNEY_STEP(ui().waitFor([&] { return plotInk() > 200; }, "the lap drawn while it is recorded"));
    const QString recording = plotState();
    JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));
    const bool recordedDrawn = ui().waitFor([&] { return plotInk() > 200; }, "the recorded lap drawn");
    if (!recordedDrawn) {
        qWarning().noquote() << "recording:" << recording << "\npaused:" << plotState();
        ui().screenshot(QStringLiteral("journey-recording-not-drawn"));
    }
    JOURNEY_STEP(recordedDrawn);
    const int recordedInk = plotInk();
    ui().screenshot(QStringLiteral("journey-recording-recorded"));

    const QString saved = journey().filePath(QStringLiteral("lap one #1.dlf"));
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(ui().waitFileDialog());
    JOURNEY_STEP(ui().chooseFile(saved));
    JOURNEY_STEP(ui().waitFor([&] { return QFileInfo(saved).size() > 0; }, "the recording written to " + saved));

    // Cleared while the vehicle still sends: paused, nothing is recorded since, so nothing
    // is drawn, however many updates arrive before the plot is looked at.
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("clearAction")));
    const bool emptied = ui().waitFor([&] { return plotInk() == 0; }, "the plot emptied");
    ui().screenshot(QStringLiteral("journey-recording-cleared"));
    JOURNEY_STEP(emptied);

    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("loadLogAction")));
    JOURNEY_STEP(ui().waitFileDialog());
    JOURNEY_STEP(ui().chooseFile(saved));
    JOURNEY_STEP(ui().waitFor([&] { return plotInk() > recordedInk / 2; }, "the recorded samples drawn again"));
    ui().screenshot(QStringLiteral("journey-recording-loaded"));
    const QString lapLoaded = QStringLiteral("Recording loaded from ") + QDir::toNativeSeparators(saved);
    JOURNEY_STEP(toastShown(ToastManager::Success, lapLoaded));

    const QString notARecording = journey().filePath(QStringLiteral("notes.dlf"));
    {
        QFile notes(notARecording);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("Tyre pressures: 1.9 bar front, 1.8 bar rear.\n");
    }
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("loadLogAction")));
    JOURNEY_STEP(ui().waitFileDialog());
    JOURNEY_STEP(ui().chooseFile(notARecording));
    const bool errorSeen = ui().waitFor(
        [this] { return toastsSeen().take(ToastManager::Error); }, "an error toast");
    ui().screenshot(QStringLiteral("journey-recording-refused"));
    JOURNEY_STEP(errorSeen);
    QVERIFY2(plotInk() > recordedInk / 2, "the recording stays as it was");

    // A dialog cancelled changes nothing either.
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("loadLogAction")));
    JOURNEY_STEP(ui().waitFileDialog());
    JOURNEY_STEP(ui().cancelFileDialog());
    QVERIFY2(plotInk() > recordedInk / 2, "the recording stays as it was");

    const QString longRun = journey().filePath(QStringLiteral("long run.dlf"));
    JOURNEY_STEP(startLoadingLongRun(longRun));
    QCOMPARE(ui().text(QStringLiteral("recordingLoadText")), QStringLiteral("Loading recording long run.dlf"));
    // The window goes on drawing while the recording loads.
    const QString firstShare = ui().text(QStringLiteral("recordingLoadPercent"));
    JOURNEY_STEP(ui().waitFor(
        [&] {
            const QString share = ui().text(QStringLiteral("recordingLoadPercent"));
            return !share.isEmpty() && share != firstShare;
        },
        "the share loaded growing from " + firstShare, 60'000));
    ui().screenshot(QStringLiteral("journey-recording-loading"));
    JOURNEY_STEP(ui().waitGone(QStringLiteral("recordingLoadProgress"), 120'000));
    const QString loaded = QStringLiteral("Recording loaded from ") + QDir::toNativeSeparators(longRun);
    JOURNEY_STEP(toastShown(ToastManager::Success, loaded));
    JOURNEY_STEP(ui().waitFor([&] { return plotInk() > recordedInk / 2; }, "the long run drawn"));
    ui().screenshot(QStringLiteral("journey-recording-long-run"));
}

bool RecordingJourney::recordAndSaveLap(const QString &path)
{
    return vardix::journey::connectToPeer(ui(), journey())
           && vardix::journey::chooseWindowType(ui(), QStringLiteral("plots"), QStringLiteral("plotItem"))
           && ui().waitFor([&] { return plotInk() > 200; }, "the lap drawn while it is recorded")
           && ui().click(QStringLiteral("pauseButton")) && saveThroughLoggerMenu(path);
}

bool RecordingJourney::startLoadingLongRun(const QString &path)
{
    return ui().expect(writeLongRun(path), "the long run written to " + path)
           && chooseLoggerItem(QStringLiteral("loadLogAction")) && ui().waitFileDialog() && ui().chooseFile(path)
           && ui().waitShown(QStringLiteral("recordingLoadProgress"), 30'000);
}

bool RecordingJourney::loggerItemEnabled(const QString &action)
{
    if (!ui().popup(QStringLiteral("loggerMenu")) && !ui().openMenu(QStringLiteral("loggerMenu")))
        return false;
    const QQuickItem *row = ui().item(action, ui().popup(QStringLiteral("loggerMenu")));
    return row && row->isEnabled();
}

void RecordingJourney::recordingWaitsForTheFileUnderway()
{
    prepareJourney();
    QVERIFY(journey().leaveDataFile(QStringLiteral("client.bin"), loggingPageOfTwoChannels()));
    startJourney();
    const QString lap = journey().filePath(QStringLiteral("lap.dlf"));
    JOURNEY_STEP(recordAndSaveLap(lap));
    QFile lapFile(lap);
    QVERIFY(lapFile.open(QIODevice::ReadOnly));
    const QByteArray lapContent = lapFile.readAll();
    lapFile.close();

    const QString longRun = journey().filePath(QStringLiteral("long run.dlf"));
    JOURNEY_STEP(startLoadingLongRun(longRun));
    // While it loads, the logger holds no samples the user had: nothing to save or clear.
    const bool saveOffered = loggerItemEnabled(QStringLiteral("saveLogAction"));
    const bool clearOffered = loggerItemEnabled(QStringLiteral("clearAction"));
    ui().screenshot(QStringLiteral("journey-recording-save-while-loading"));
    QVERIFY2(!saveOffered, "Save Log to File is not offered while a recording loads");
    QVERIFY(!loggerItemEnabled(QStringLiteral("saveVisibleAction")));
    QVERIFY(!loggerItemEnabled(QStringLiteral("loadLogAction")));
    QVERIFY2(!clearOffered, "Clear Logged Data is not offered while a recording loads");
    // A click on the row does nothing.
    JOURNEY_STEP(ui().clickAt(ui().item(QStringLiteral("saveLogAction"), ui().popup(QStringLiteral("loggerMenu")))
                                  ->mapToScene(QPointF(20, 10))));
    ui().pressKey(Qt::Key_Escape);
    JOURNEY_STEP(ui().waitPopupClosed(QStringLiteral("loggerMenu")));
    QVERIFY2(!ui().fileDialog(), "no save dialog opens");
    JOURNEY_STEP(ui().waitGone(QStringLiteral("recordingLoadProgress"), 120'000));
    const QString loaded = QStringLiteral("Recording loaded from ") + QDir::toNativeSeparators(longRun);
    JOURNEY_STEP(toastShown(ToastManager::Success, loaded));
    QVERIFY(lapFile.open(QIODevice::ReadOnly));
    QVERIFY2(lapFile.readAll() == lapContent, "the lap saved before stays as it was");
    lapFile.close();

    // Now loaded, the long run saves while the window tells how far the save has come.
    QVERIFY(loggerItemEnabled(QStringLiteral("saveLogAction")));
    const QString copy = journey().filePath(QStringLiteral("long run copy.dlf"));
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(ui().waitFileDialog());
    JOURNEY_STEP(ui().chooseFile(copy));
    JOURNEY_STEP(ui().waitShown(QStringLiteral("recordingLoadProgress"), 30'000));
    const QString saving = ui().text(QStringLiteral("recordingLoadText"));
    ui().screenshot(QStringLiteral("journey-recording-saving"));
    QCOMPARE(saving, QStringLiteral("Saving recording long run copy.dlf"));
    JOURNEY_STEP(ui().waitGone(QStringLiteral("recordingLoadProgress"), 120'000));
    const QString saved = QStringLiteral("Recording saved to ") + QDir::toNativeSeparators(copy);
    JOURNEY_STEP(toastShown(ToastManager::Success, saved));
    QCOMPARE(QFileInfo(copy).size(), QFileInfo(longRun).size());
    ui().screenshot(QStringLiteral("journey-recording-saved"));
}

void RecordingJourney::liveValuesMoveWhileARecordingSaves()
{
    prepareJourney();
    startJourney();
    // Were the save holding the window meanwhile, the hold would end by itself.
    const vardix::testrecordings::SaveHold hold({vardix::recording::SaveStep::SamplesFixed},
                                                JourneyDriver::scaled(10'000));
    journey().program().dataLogger().setSaveStepHook(hold.hook());
    JOURNEY_STEP(vardix::journey::connectToPeer(ui(), journey()));
    const DataLoggerPresenter &logger = *journey().program().services().dataLoggerPresenter;
    JOURNEY_STEP(ui().waitFor([&] { return logger.loggedTotalTimeMs() >= 1000; }, "a second recorded"));
    JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));
    const double pausedStartMs = logger.loggedStartTimeMs();
    const double pausedEndMs = logger.loggedEndTimeMs();

    const QString path = journey().filePath(QStringLiteral("resumed at once.dlf"));
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("saveLogAction")));
    JOURNEY_STEP(ui().waitFileDialog());
    JOURNEY_STEP(ui().chooseFile(path));
    JOURNEY_STEP(ui().waitFor([&] { return hold.isHeld(); }, "the save underway"));
    const QStringList shown = vardix::journey::shownLiveValues(ui());
    JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));
    const bool moved = ui().waitFor([&] { return vardix::journey::shownLiveValues(ui()) != shown; },
                                    "the live values moving while the recording saves");
    ui().screenshot(QStringLiteral("journey-recording-resumed-while-saving"));
    JOURNEY_STEP(moved);
    QVERIFY2(hold.letGo(), "the window waited for the save");
    const QString saved = QStringLiteral("Recording saved to ") + QDir::toNativeSeparators(path);
    JOURNEY_STEP(toastShown(ToastManager::Success, saved));

    QString error;
    const std::optional<Recording> recording =
        vardix::recording::readFile(path, LoggedSamples::defaultMemoryBudgetBytes, &error);
    QVERIFY2(recording, qPrintable(error));
    QCOMPARE(double(recording->timesMs.front()), pausedStartMs);
    QCOMPARE(double(recording->timesMs.back()), pausedEndMs);
}

// A recording loads with the times its clock kept: a last sample after a pause stays
// where it was and nothing is said; a moment the clock read 0 is bridged, with a warning,
// and the real samples before it stay where they were, not in 1969. Saved again, the file
// holds those times.
void RecordingJourney::loadedRecordingKeepsItsRealTimes_data()
{
    QTest::addColumn<QList<qint64>>("recordedMs");
    QTest::addColumn<QList<qint64>>("loadedMs");
    QTest::addColumn<QString>("warning");

    QList<qint64> paused = lapTimes(999);
    paused.append(paused.back() + 60'000);
    QTest::newRow("the last sample a minute after a pause") << paused << paused << QString();
    const QList<qint64> real = lapTimes(1000);
    QList<qint64> momentAtZero = real;
    std::fill(momentAtZero.begin() + 100, momentAtZero.begin() + 150, 0);
    QTest::newRow("a moment at 0") << momentAtZero << real
                                   << QStringLiteral("Some times in the loaded recording disagree with the others: "
                                                     "those samples are placed by the recording's usual spacing");
}

void RecordingJourney::loadedRecordingKeepsItsRealTimes()
{
    QFETCH(QList<qint64>, recordedMs);
    QFETCH(QList<qint64>, loadedMs);
    QFETCH(QString, warning);

    prepareJourney();
    QVERIFY(journey().leaveDataFile(QStringLiteral("client.bin"), loggingPageOfTwoChannels()));
    startJourney();
    JOURNEY_STEP(vardix::journey::connectToPeer(ui(), journey()));
    JOURNEY_STEP(vardix::journey::chooseWindowType(ui(), QStringLiteral("plots"), QStringLiteral("plotItem")));
    // A recording loads into a paused logger.
    JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));
    const QString lap = journey().filePath(QStringLiteral("device lap.dlf"));
    QVERIFY(writeLapAt(lap, recordedMs));

    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("loadLogAction")));
    JOURNEY_STEP(ui().waitFileDialog());
    JOURNEY_STEP(ui().chooseFile(lap));
    // Told as the load ends, with the toast that it loaded: looked for while both show.
    if (!warning.isEmpty())
        JOURNEY_STEP(toastShown(ToastManager::Warning, warning));
    const QString loaded = QStringLiteral("Recording loaded from ") + QDir::toNativeSeparators(lap);
    JOURNEY_STEP(toastShown(ToastManager::Success, loaded));
    if (warning.isEmpty())
        QVERIFY2(!vardix::journey::shownToast(ui(), ToastManager::Warning), "no warning shown");
    JOURNEY_STEP(ui().waitFor([&] { return plotInk() > 0; }, "the lap drawn"));
    ui().screenshot(QStringLiteral("journey-recording-real-times"));

    const QString again = journey().filePath(QStringLiteral("lap again.dlf"));
    JOURNEY_STEP(saveThroughLoggerMenu(again));
    QString error;
    const std::optional<Recording> recording =
        vardix::recording::readFile(again, LoggedSamples::defaultMemoryBudgetBytes, &error);
    QVERIFY2(recording, qPrintable(error));
    QCOMPARE(QList<qint64>(recording->timesMs.begin(), recording->timesMs.end()), loadedMs);
}

QTEST_MAIN(RecordingJourney)
#include "tst_journey_recording.moc"
