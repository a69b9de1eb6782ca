// A person records the vehicle, saves the recording through Logger > Save Log to File,
// clears it and loads it back through Logger > Load Log from File: the logging page
// draws the recorded samples again. A file that is not a recording is refused with an
// error the person sees, and the recording stays as it was. A long recording loads
// while the window tells how far it has come, and is then drawn.

#include "journeysteps.h"
#include "journeytestcase.h"
#include "recordings.h"

#include "messages_quillarc.pb.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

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

private:
    // How many pixels of the plot differ from its background: the curves' ink.
    int plotInk();
    bool chooseLoggerItem(const QString &action);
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

bool RecordingJourney::chooseLoggerItem(const QString &action)
{
    return ui().chooseMenu({QStringLiteral("loggerMenu"), action});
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
    JOURNEY_STEP(ui().click(QStringLiteral("pauseButton")));
    JOURNEY_STEP(ui().waitFor([&] { return plotInk() > 200; }, "the recorded lap drawn"));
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
        [this] { return vardix::journey::shownToast(ui(), ToastManager::Error) != nullptr; }, "an error toast");
    ui().screenshot(QStringLiteral("journey-recording-refused"));
    JOURNEY_STEP(errorSeen);
    QVERIFY2(plotInk() > recordedInk / 2, "the recording stays as it was");

    // A dialog cancelled changes nothing either.
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("loadLogAction")));
    JOURNEY_STEP(ui().waitFileDialog());
    JOURNEY_STEP(ui().cancelFileDialog());
    QVERIFY2(plotInk() > recordedInk / 2, "the recording stays as it was");

    const QString longRun = journey().filePath(QStringLiteral("long run.dlf"));
    QVERIFY(writeLongRun(longRun));
    JOURNEY_STEP(chooseLoggerItem(QStringLiteral("loadLogAction")));
    JOURNEY_STEP(ui().waitFileDialog());
    JOURNEY_STEP(ui().chooseFile(longRun));
    JOURNEY_STEP(ui().waitShown(QStringLiteral("recordingLoadProgress"), 30'000));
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
    JOURNEY_STEP(ui().waitFor(
        [&] { return vardix::journey::shownToast(ui(), ToastManager::Success, loaded) != nullptr; }, loaded));
    JOURNEY_STEP(ui().waitFor([&] { return plotInk() > recordedInk / 2; }, "the long run drawn"));
    ui().screenshot(QStringLiteral("journey-recording-long-run"));
}

QTEST_MAIN(RecordingJourney)
#include "tst_journey_recording.moc"
