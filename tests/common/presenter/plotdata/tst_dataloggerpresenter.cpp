/*
 * Drives a presenter and the logger beneath it through live logging, pausing, zooming, cursor
 * moves and recording files, and checks what a plot and the user get to see. Samples enter through
 * the logger and reach the presenter once queued events are processed; the answers come back as
 * properties, traces, and signals caught by spies. Time is a number that each test moves by hand,
 * so the expected windows are exact. Saves and loads go on after the call that starts them, so
 * their tests wait in the event loop. Each test builds its own Fixture, so none leans on what
 * another left behind.
 */
#include "livebatches.h"
#include "loadedcatalogue.h"
#include "messagelog.h"
#include "platform/filewrites.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "service/datalogger/datalogger.h"
#include "sizelimitedchild.h"
#include "waitceiling.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr VardixId::Raw channelA = 0x0100F001; // neither filtered nor converted
// The one data index that the presenter answers for; servesTheRealtimeWindowOnly() holds it to
// that.
constexpr auto realtime = PlotDataSource::INDEX_REALTIME_FIXED_WINDOW;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// A logger and a presenter wired together over a clock that only the test moves. The helpers that
// save, load and wait return a plain bool, so a test can expect a failure as easily as a success.
struct Fixture
{
    // The logger asks the lambda for the present moment, so it sees each change to clockMs at
    // once. The lambda holds this fixture's address, so a fixture must stay where it was built and
    // not be copied or moved.
    Fixture()
        : logger(&catalogue.manager, nullptr, [this] { return clockMs; })
        , presenter(&logger, &catalogue.manager)
    {
    }

    // Logs one value, then lets the queued notice of it arrive. The batches arrive at
    // least as far apart as they were sent.
    void log(qulonglong timeMs, double value)
    {
        // The first sample leaves the clock alone, as there is nothing to measure from. After
        // log(1000) a log(1010) moves it by 10 ms. The comparison also keeps the unsigned
        // subtraction from wrapping round when a sample is older than the one before.
        if (lastLoggedMs && timeMs > *lastLoggedMs)
            clockMs += qint64(timeMs - *lastLoggedMs);
        lastLoggedMs = timeMs;
        logger.logValues(timeMs, liveValues({{channelA, value}}));
        // Without this the presenter would still show the state before the sample, since the
        // notice waits in the event queue.
        QCoreApplication::processEvents();
    }

    // Paused over a recording that spans startMs..endMs.
    void pauseOver(qulonglong startMs, qulonglong endMs)
    {
        // Two samples are enough: the logged range runs from the first to the last, and zoom and
        // pan are clamped to that range.
        log(startMs, 1.0);
        log(endMs, 2.0);
        presenter.set_paused(true);
    }

    // Loads through the presenter, as the menu does, and waits until the load is
    // done; whether the file was loaded.
    bool load(const QUrl &file)
    {
        // Made before the load starts, so a message that comes early is not missed.
        QSignalSpy successes(&presenter, &DataLoggerPresenter::userSuccessMessage);
        // A load that is refused ends the expression at once. Otherwise the emptied name marks the
        // end of the load, good or bad, and the success message tells the two apart.
        return presenter.loadFromFile(file)
               && QTest::qWaitFor([this] { return presenter.loadingLogName().isEmpty(); }, 60'000)
               && !successes.isEmpty();
    }

    // Saves through the presenter, as the menu does, and waits until the user is
    // told how it went; whether the file was saved.
    bool save(const QUrl &file, bool visibleWindowOnly = false)
    {
        // Both outcomes are watched because the wait below has to end on either. Waiting for
        // success alone would make each failed save run into the time limit.
        QSignalSpy successes(&presenter, &DataLoggerPresenter::userSuccessMessage);
        QSignalSpy errors(&presenter, &DataLoggerPresenter::userErrorMessage);
        const bool started =
            visibleWindowOnly ? presenter.saveVisibleWindowToFile(file) : presenter.saveToFile(file);
        // If the save did not start, nothing is waited for and the result is false, even though an
        // error message may already have been sent.
        return started
               && QTest::qWaitFor([&] { return successes.count() + errors.count() > 0; }, vardix::testwait::ceilingMs)
               && !successes.isEmpty();
    }

    // Enough samples that a load or a save of them is still underway when the next command comes.
    void logManySamples()
    {
        // Goes straight to the logger, so neither clockMs nor lastLoggedMs moves and events are
        // processed just once at the end. The samples lie at 10, 20 and so on up to 200'000 ms,
        // bounds which the file tests check again after a save or a load.
        for (int sample = 1; sample <= 20'000; ++sample)
            logger.logValues(qulonglong(sample) * 10, liveValues({{channelA, double(sample)}}));
        QCoreApplication::processEvents();
    }

    // A second wide window over values 10000 to 13000 logged at their own times.
    void logEveryHalfSecond()
    {
        presenter.set_defaultRealTimeWindowMs(1000);
        // Seven samples, each with its own time as its value, so a trace shows directly which
        // samples were picked. The live window then ends up as 12000 to 13000.
        for (qulonglong timeMs = 10'000; timeMs <= 13'000; timeMs += 500)
            log(timeMs, double(timeMs));
    }

    // The presenter gives its times as doubles; the conversion drops any fraction, so the results
    // compare as whole milliseconds.
    vardix::plotdata::TimeView window() const
    {
        return {TimestampMs(presenter.windowStartTimeMs()), TimestampMs(presenter.windowEndTimeMs())};
    }

    // The order of the members matters. The logger is built with the catalogue and the presenter
    // with both, so each must come after what it uses; on destruction the presenter goes first,
    // while the logger it points to still exists.
    LoadedCatalogue catalogue;
    qint64 clockMs = 0;
    // Empty until the first log(), which tells "nothing logged yet" apart from a sample at time 0.
    std::optional<qulonglong> lastLoggedMs;
    DataLogger logger;
    DataLoggerPresenter presenter;
};

using View = vardix::plotdata::TimeView;

// The reason is the first argument of each updated signal. The list keeps the order of arrival, so
// a test can compare the whole sequence or just the last entry.
QList<int> reasons(const QSignalSpy &updated)
{
    QList<int> caught;
    for (const QList<QVariant> &arguments : updated)
        caught.append(arguments.at(0).toInt());
    return caught;
}

} // namespace

namespace vardix::plotdata {

// Lets a failed comparison print the window as "1000..2000". QtTest finds this overload through
// the namespace of its argument, so it has to stand in the namespace of TimeView and not in the
// unnamed one above.
char *toString(const TimeView &view)
{
    // QtTest frees the text with delete[], so it has to be a copy of its own; the buffer behind
    // qPrintable is gone when the statement ends.
    return qstrdup(qPrintable(QStringLiteral("%1..%2").arg(view.startMs).arg(view.endMs)));
}

} // namespace vardix::plotdata

// Needed for windows to be columns in the data tables. It has to stand outside every namespace, as
// the macro specializes a Qt template.
Q_DECLARE_METATYPE(View)

class TstDataLoggerPresenter : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots in the order they are declared here. A slot ending in _data is
    // not a test of its own: it fills the table for the test of the same name, which then runs
    // once for each row.
    void startsFollowingTheNewestData();
    void followsTheNewestData();
    void pauseStopsRecordingAndFreezesTheView();
    void zoom_data();
    void zoom();
    void pan_data();
    void pan();
    void viewStaysInTheLoggedRange_data();
    void viewStaysInTheLoggedRange();
    void timePerDivision_data();
    void timePerDivision();
    void pinnedWindowWhileFollowing();
    void cursorPausesBeforeItMoves();
    void cursorAtTheSameTimeStillPauses();
    void panCursorStaysInTheView();
    void unusableNumbersAreRefused_data();
    void unusableNumbersAreRefused();
    void servesTheRealtimeWindowOnly();
    void seriesFollowOrShowTheStoredView();
    void xySeries();
    void files();
    void fileCommandsTellTheUser_data();
    void fileCommandsTellTheUser();
    void saveBeyondTheFileSizeLimitFailsAndTellsTheUser();
    void loadShowsItsProgressAndRefusesASecond();
    void reloadTellsTheUserNothing();
    void clearing();
    void fileCommandsWaitForTheFileUnderway_data();
    void fileCommandsWaitForTheFileUnderway();
    void nothingToSaveIsToldAndKeepsTheEarlierFile_data();
    void nothingToSaveIsToldAndKeepsTheEarlierFile();
    void saveWritesWhatWasHeldWhenRecordingResumes();
};

// Checks the state before any sample has come: live, recording, with a ten second window at one
// second per division, and each time reading 0.
void TstDataLoggerPresenter::startsFollowingTheNewestData()
{
    Fixture fixture;
    const DataLoggerPresenter &presenter = fixture.presenter;
    QCOMPARE(presenter.followNewData(), true);
    QCOMPARE(presenter.recordNewData(), true);
    QCOMPARE(presenter.paused(), false);
    QCOMPARE(presenter.defaultRealTimeWindowMs(), 10000.0);
    QCOMPARE(presenter.timePerDivisionMs(), 1000.0);
    for (const double time : {presenter.resumeTimeMs(), presenter.loggedStartTimeMs(), presenter.windowStartTimeMs(),
                              presenter.windowEndTimeMs(), presenter.loggedEndTimeMs(), presenter.loggedTotalTimeMs(),
                              presenter.windowTotalTimeMs(), presenter.cursorTimeMs()})
        QCOMPARE(time, 0.0);
    QCOMPARE(presenter.globalRenderDisable(), false);
    QCOMPARE(presenter.lastOpenedLogName(), QString());
}

// The window ends at the newest sample's time and reaches back by the default width: a sample at
// 50'000 with a width of 10'000 gives 40'000 to 50'000. Changing the width to 2000 gives 48'110 to
// 50'110 after the next sample.
void TstDataLoggerPresenter::followsTheNewestData()
{
    Fixture fixture;
    QSignalSpy updated(&fixture.presenter, &PlotDataSource::updated);
    fixture.clockMs = 1000;
    fixture.log(50'000, 1.0);
    QCOMPARE(fixture.window(), (View{40'000, 50'000}));
    QCOMPARE(fixture.presenter.windowTotalTimeMs(), 10000.0);
    QCOMPARE(fixture.presenter.loggedStartTimeMs(), 50'000.0);
    // A single sample is both the start and the end of the logged range, while the window already
    // has its full width and starts before anything was logged.
    QCOMPARE(fixture.presenter.loggedEndTimeMs(), 50'000.0);
    // New data first, then the window's start and end moved.
    QCOMPARE(reasons(updated), (QList<int>{UPDATE_REALTIME_NEW_DATA, UPDATE_REALTIME_WINDOW_MOVED,
                                           UPDATE_REALTIME_WINDOW_MOVED}));

    fixture.clockMs += 250; // the present moment runs on between samples
    fixture.log(50'100, 2.0);
    // The clock has moved 350 ms by now, 250 here and 100 in log(), but the window moved by the
    // 100 ms between the samples. Its end is tied to the time of the samples and not to the clock.
    QCOMPARE(fixture.window(), (View{40'100, 50'100}));
    QCOMPARE(fixture.presenter.loggedTotalTimeMs(), 100.0);
    fixture.presenter.set_defaultRealTimeWindowMs(2000);
    fixture.clockMs += 30;
    fixture.log(50'110, 3.0);
    QCOMPARE(fixture.window(), (View{48'110, 50'110}));
}

// Pausing switches off recording and following together, in the presenter and in the logger, and
// resuming switches both on again. The return value says whether anything changed, so resuming
// twice gives false the second time.
void TstDataLoggerPresenter::pauseStopsRecordingAndFreezesTheView()
{
    Fixture fixture;
    fixture.log(10'000, 1.0);
    fixture.log(20'000, 1.0);
    QVERIFY(fixture.presenter.set_paused(true));
    QCOMPARE(fixture.presenter.recordNewData(), false);
    QCOMPARE(fixture.presenter.followNewData(), false);
    QCOMPARE(fixture.logger.recordNewData(), false);
    // The stored view starts as the window that was showing.
    fixture.presenter.pan(0);
    QCOMPARE(fixture.window(), (View{10'000, 20'000}));

    QVERIFY(fixture.presenter.set_paused(false));
    QCOMPARE(fixture.presenter.recordNewData(), true);
    QCOMPARE(fixture.presenter.followNewData(), true);
    QCOMPARE(fixture.logger.recordNewData(), true);
    QVERIFY(!fixture.presenter.set_paused(false));
}

// The factor is a percentage of the window's width: 10 takes 100 ms off a width of 1000, and -10
// adds 100 ms. The rows differ in how that amount is shared between the two edges.
void TstDataLoggerPresenter::zoom_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<double>("cursor");
    QTest::addColumn<double>("factor");
    QTest::addColumn<View>("zoomed");

    // With the cursor in the outer quarter the near edge stays put and the far edge gives up the
    // whole 100 ms. Both 1250 and 1750 lie exactly on a quarter, so these rows also fix that the
    // boundary counts as the outer part.
    QTest::newRow("cursor in the first quarter") << View{1000, 2000} << 1250.0 << 10.0 << View{1000, 1900};
    QTest::newRow("cursor in the last quarter") << View{1000, 2000} << 1750.0 << 10.0 << View{1100, 2000};
    // Between the quarters the cut is shared by the cursor's position: 1520 is 52 percent along,
    // so 52 ms go from the start and 48 ms from the end, and the cursor keeps its relative place.
    QTest::newRow("cursor near the middle") << View{1000, 2000} << 1520.0 << 10.0 << View{1052, 1952};
    QTest::newRow("cursor outside: the middle") << View{1000, 2000} << 500.0 << 10.0 << View{1050, 1950};
    // Half of 20 ms would leave a window of 10 ms; the window is kept as it is instead.
    QTest::newRow("too narrow to zoom in") << View{1000, 1020} << 500.0 << 50.0 << View{1000, 1020};
    QTest::newRow("zoom out") << View{1000, 2000} << 500.0 << -10.0 << View{950, 2050};
    // Zooming out has no fixed edge in the outer quarters. The cursor is 25 percent along, so 25
    // of the 100 ms go before the start and 75 after the end.
    QTest::newRow("zoom out around the cursor") << View{1000, 2000} << 1250.0 << -10.0 << View{975, 2075};
    // 2000 percent would add 10'000 ms on each side, from -9000 to 12'000; each edge is then
    // brought back to the logged range.
    QTest::newRow("zoom out as far as logged") << View{1000, 2000} << 500.0 << -2000.0 << View{0, 10'000};
}

void TstDataLoggerPresenter::zoom()
{
    QFETCH(View, view);
    QFETCH(double, cursor);
    QFETCH(double, factor);
    Fixture fixture;
    fixture.pauseOver(0, 10'000);
    fixture.presenter.setCursorFromTimeValue(realtime, cursor);
    fixture.presenter.setWindow(view.startMs, view.endMs);
    // Made after the window is set, so the last reason below must come from zoom() itself.
    QSignalSpy updated(&fixture.presenter, &PlotDataSource::updated);

    fixture.presenter.zoom(factor);
    QTEST(fixture.window(), "zoomed");
    QCOMPARE(reasons(updated).last(), int(UPDATE_VIEW_CHANGED));
}

// One unit of the factor moves the window by half a percent of its width, so the step shrinks as
// the view is zoomed in.
void TstDataLoggerPresenter::pan_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<double>("factor");
    QTest::addColumn<View>("panned");

    QTest::newRow("half a percent later") << View{1000, 2000} << 1.0 << View{1005, 2005};
    QTest::newRow("one percent earlier") << View{1000, 2000} << -2.0 << View{990, 1990};
    // Half a percent of nothing is nothing, so an empty window stays where it is for any finite
    // factor.
    QTest::newRow("no width, no move") << View{1500, 1500} << 5.0 << View{1500, 1500};
    // The step is half of 500 ms, which would give 9750 to 10'250. The end is cut back to the last
    // sample while the start keeps its move, so the window becomes narrower rather than stopping
    // at full width.
    QTest::newRow("up to the newest") << View{9500, 10'000} << 100.0 << View{9750, 10'000};
}

void TstDataLoggerPresenter::pan()
{
    QFETCH(View, view);
    QFETCH(double, factor);
    Fixture fixture;
    fixture.pauseOver(0, 10'000);
    fixture.presenter.setWindow(view.startMs, view.endMs);
    QSignalSpy updated(&fixture.presenter, &PlotDataSource::updated);
    const double timePerDivision = fixture.presenter.timePerDivisionMs();

    fixture.presenter.pan(factor);
    QTEST(fixture.window(), "panned");
    QCOMPARE(reasons(updated).last(), int(UPDATE_VIEW_CHANGED));
    // Holds for the last row too, although its width drops from 500 to 250 ms: both lie in the
    // step below 800 ms.
    QCOMPARE(fixture.presenter.timePerDivisionMs(), timePerDivision);
}

// An edge outside the logged range goes to the bound of its own side, not to the nearest one. A
// start of 600 becomes 100 and an end of 50 becomes 500, so a window wholly outside the range
// turns into the whole range.
void TstDataLoggerPresenter::viewStaysInTheLoggedRange_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<View>("clamped");

    QTest::newRow("before the logged range") << View{0, 50} << View{100, 500};
    QTest::newRow("after the logged range") << View{600, 700} << View{100, 500};
    QTest::newRow("inside") << View{200, 300} << View{200, 300};
    QTest::newRow("overlapping the start") << View{50, 300} << View{100, 300};
}

void TstDataLoggerPresenter::viewStaysInTheLoggedRange()
{
    QFETCH(View, view);
    Fixture fixture;
    fixture.pauseOver(100, 500);
    fixture.presenter.setWindow(view.startMs, view.endMs);
    QCOMPARE(fixture.window(), view); // setting a window does not clamp it
    // A pan by 0 moves nothing but still runs the clamping, which shows it apart from any
    // movement.
    fixture.presenter.pan(0);
    QTEST(fixture.window(), "clamped");
}

void TstDataLoggerPresenter::timePerDivision_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<TimestampMs>("width");
    QTest::addColumn<double>("perDivision");

    // The widths come in pairs, the first and the last of each step, so a limit shifted by a
    // single millisecond fails a row. The final step has no upper limit and is probed at 90000
    // instead.
    const QList<std::pair<TimestampMs, double>> steps{{0, 10},       {799, 10},     {800, 100},     {1999, 100},
                                                      {2000, 200},   {3999, 200},   {4000, 500},    {6999, 500},
                                                      {7000, 1000},  {14999, 1000}, {15000, 2000},  {90000, 2000}};
    for (const auto &[width, perDivision] : steps)
        QTest::addRow("paused, %lld ms wide", width) << true << width << perDivision;
    // While live the default window decides.
    QTest::newRow("live") << false << TimestampMs(799) << 1000.0;
}

void TstDataLoggerPresenter::timePerDivision()
{
    QFETCH(bool, paused);
    QFETCH(TimestampMs, width);
    Fixture fixture;
    fixture.presenter.set_paused(paused);
    fixture.presenter.setWindow(1000, 1000 + width);
    QTEST(fixture.presenter.timePerDivisionMs(), "perDivision");
}

// Each edge can be held on its own while new samples arrive. An edge that is not pinned is worked
// out from the newest sample, whatever the other edge does.
void TstDataLoggerPresenter::pinnedWindowWhileFollowing()
{
    Fixture fixture;
    fixture.log(30'000, 1.0);
    fixture.presenter.pinWindowStartToNow();
    QCOMPARE(fixture.window(), (View{30'000, 30'000}));
    QCOMPARE(fixture.presenter.windowTotalTimeMs(), 0.0);
    fixture.log(30'200, 2.0);
    QCOMPARE(fixture.window(), (View{30'000, 30'200})); // grows from the pinned start

    fixture.presenter.pinWindowEndToNow();
    fixture.log(30'400, 3.0);
    QCOMPARE(fixture.window(), (View{30'000, 30'200})); // both pinned: fixed

    fixture.presenter.setWindow(0, 1); // releases the start pin only
    // The freed start is 30'400 - 10'000, counted from the newest sample and not from the pinned
    // end. The window is therefore 9800 ms wide for as long as the end is held.
    QCOMPARE(fixture.window(), (View{20'400, 30'200}));
    fixture.presenter.unpinWindow();
    QCOMPARE(fixture.window(), (View{20'400, 30'400}));
}

// Moving the cursor while live pauses first and sends the historic values last. The effects are
// put in one list because separate spies could count the signals but not show their order across
// two objects.
void TstDataLoggerPresenter::cursorPausesBeforeItMoves()
{
    Fixture fixture;
    fixture.log(1000, 1.0);
    fixture.log(1010, 2.0);
    QStringList effects;
    connect(&fixture.presenter, &DataLoggerPresenter::pausedChanged, this, [&] { effects << "paused"; });
    connect(&fixture.logger, &DataLogger::recordNewDataChanged, this,
            [&](bool recording) { effects << (recording ? "recording" : "not recording"); });
    connect(&fixture.logger, &DataLogger::historicValuesChanged, this,
            [&](TimestampMs timeMs, const LiveValues &values) {
                effects << QStringLiteral("values at %1: %2").arg(timeMs).arg(values.value(0).second.toDouble());
            });
    QSignalSpy updated(&fixture.presenter, &PlotDataSource::updated);

    // The cursor works for an index other than the realtime one as well, and keeps its fraction:
    // cursorTimeMs() stays 1009.9 while the logger is asked for whole millisecond 1009.
    fixture.presenter.setCursorFromTimeValue(PlotDataSource::INDEX_REFERENCE, 1009.9);
    // The live views switch to the values at the cursor before they arrive.
    QCOMPARE(effects, (QStringList{"not recording", "paused", "values at 1009: 2"}));
    QCOMPARE(fixture.presenter.cursorTimeMs(), 1009.9);
    QCOMPARE(reasons(updated).last(), int(UPDATE_CURSOR_MOVED));
    // The value at 1009 is 2, logged at 1010. It is the nearer sample that counts, neither the
    // last one before the cursor, 1, nor a value in between.
    QCOMPARE(fixture.presenter.getCursorValue(realtime, channelA), 2.0);
}

// A cursor set to the time it already has must still pause a live view. Nothing about the cursor
// has changed, so neither its time nor the historic values are announced again, but one updated
// signal goes out.
void TstDataLoggerPresenter::cursorAtTheSameTimeStillPauses()
{
    Fixture fixture;
    fixture.log(1000, 1.0);
    fixture.presenter.setCursorFromTimeValue(realtime, 500);
    fixture.presenter.set_paused(false);
    QSignalSpy cursor(&fixture.presenter, &PlotDataSource::cursorTimeMsChanged);
    QSignalSpy historic(&fixture.logger, &DataLogger::historicValuesChanged);
    QSignalSpy updated(&fixture.presenter, &PlotDataSource::updated);

    fixture.presenter.setCursorFromTimeValue(realtime, 500);
    QCOMPARE(fixture.presenter.paused(), true);
    QCOMPARE(cursor.size() + historic.size(), 0);
    QCOMPARE(reasons(updated), QList<int>{UPDATE_CURSOR_MOVED});
}

// As with pan(), one unit is half a percent of the window's width: 2 units of a 1000 ms window are
// 10 ms. Moves past an edge stop there: -500 units would be 2500 ms back, yet the cursor halts at
// 1000.
void TstDataLoggerPresenter::panCursorStaysInTheView()
{
    Fixture fixture;
    fixture.pauseOver(0, 10'000);
    fixture.presenter.setWindow(1000, 2000);
    fixture.presenter.setCursorFromTimeValue(realtime, 1500);
    fixture.presenter.panCursor(2);
    QCOMPARE(fixture.presenter.cursorTimeMs(), 1510.0);
    fixture.presenter.panCursor(-500);
    QCOMPARE(fixture.presenter.cursorTimeMs(), 1000.0);
    fixture.presenter.panCursor(500);
    QCOMPARE(fixture.presenter.cursorTimeMs(), 2000.0);

    fixture.presenter.set_paused(false);
    fixture.presenter.panCursor(1);
    QCOMPARE(fixture.presenter.paused(), true); // moving the cursor looks back
}

// Each call is tried with NaN and with minus infinity. The default window must also be above zero,
// hence the two extra rows for it.
void TstDataLoggerPresenter::unusableNumbersAreRefused_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<double>("number");
    for (const char *call : {"pan", "zoom", "panCursor", "setCursorFromTimeValue", "set_defaultRealTimeWindowMs"}) {
        QTest::addRow("%s(NaN)", call) << QString::fromLatin1(call) << notANumber;
        QTest::addRow("%s(-inf)", call) << QString::fromLatin1(call) << -infinity;
    }
    QTest::newRow("set_defaultRealTimeWindowMs(0)") << QStringLiteral("set_defaultRealTimeWindowMs") << 0.0;
    QTest::newRow("set_defaultRealTimeWindowMs(-10000)") << QStringLiteral("set_defaultRealTimeWindowMs") << -10000.0;
}

// A refused number must leave no trace: no signal, the same window and the same default width. The
// methods are called by name so that one table covers all five.
void TstDataLoggerPresenter::unusableNumbersAreRefused()
{
    QFETCH(QString, call);
    QFETCH(double, number);
    Fixture fixture;
    fixture.pauseOver(0, 10'000);
    fixture.presenter.setWindow(1000, 2000);
    QSignalSpy updated(&fixture.presenter, &PlotDataSource::updated);
    QSignalSpy cursor(&fixture.presenter, &PlotDataSource::cursorTimeMsChanged);
    QSignalSpy window(&fixture.presenter, &DataLoggerPresenter::defaultRealTimeWindowMsChanged);

    // Kept in a variable because invokeMethod takes a plain character pointer, which has to stay
    // valid during the call.
    const QByteArray method = call.toLatin1();
    // This method alone takes a data index before the number. The argument types must match the
    // declaration, otherwise invokeMethod finds no method and returns false, which QVERIFY
    // reports.
    if (call.startsWith(u"setCursor"))
        QVERIFY(QMetaObject::invokeMethod(&fixture.presenter, method, Q_ARG(PlotDataSource::DataIndex, realtime),
                                          Q_ARG(double, number)));
    else
        QVERIFY(QMetaObject::invokeMethod(&fixture.presenter, method, Q_ARG(double, number)));
    QCOMPARE(updated.size() + cursor.size() + window.size(), 0);
    QCOMPARE(fixture.window(), (View{1000, 2000}));
    QCOMPARE(fixture.presenter.defaultRealTimeWindowMs(), 10000.0);
}

// Questions about any other index are answered with 0 or by leaving the trace alone, so a plot
// that asks for a reference data set gets nothing from here.
void TstDataLoggerPresenter::servesTheRealtimeWindowOnly()
{
    Fixture fixture;
    fixture.log(1000, 4.0);
    // Filled beforehand so that a trace left untouched can be told from one that was emptied.
    PlotTrace trace{{1}, 0.5f, {2}, 0.5f};
    fixture.presenter.getSeries(PlotDataSource::INDEX_REFERENCE, channelA, trace);
    fixture.presenter.getXYSeries(PlotDataSource::INDEX_ADDITIONAL_REFERENCE_BEST, channelA, channelA, trace);
    QCOMPARE(trace.x, std::vector<float>{1});
    QCOMPARE(trace.y, std::vector<float>{2});
    QCOMPARE(fixture.presenter.getValueRange(PlotDataSource::INDEX_UNKNOWN, channelA), std::pair(0.0, 0.0));
    QCOMPARE(fixture.presenter.getValueAtTime(PlotDataSource::INDEX_REFERENCE, channelA, 1000), 0.0);
    QCOMPARE(fixture.presenter.getCursorValue(PlotDataSource::INDEX_REFERENCE, channelA), 0.0);
    PlotDataSource::DataSets onlyRealtime{};
    onlyRealtime[realtime] = true;
    QCOMPARE(fixture.presenter.availableDataIndexes(), onlyRealtime);
    QCOMPARE(fixture.presenter.firstAvailableDataIndex(), realtime);
    QVERIFY(!fixture.presenter.dataIndexColors(realtime));

    // The value at a value is the last value while following, whatever is asked.
    QCOMPARE(fixture.presenter.getValueAtValue(realtime, channelA, 0x0100F0FF, 123.0), 4.0);
    QCOMPARE(fixture.presenter.getCursorValue(realtime, channelA), 4.0);
    // The one value 4 gives the range 0 to 4, and 5 percent of that, 0.2, is added on both sides.
    QCOMPARE(fixture.presenter.getValueRange(realtime, channelA), std::pair(-0.2, 4.2));
    fixture.presenter.set_paused(true);
    // Once paused the last value no longer stands in, and the same question gives 0.
    QCOMPARE(fixture.presenter.getValueAtValue(realtime, channelA, 0x0100F0FF, 123.0), 0.0);
    QCOMPARE(fixture.presenter.channelName(vardix::samplechannel::engineSpeed), QStringLiteral("Engine Speed"));
    QCOMPARE(fixture.presenter.channelUnits(vardix::samplechannel::engineSpeed), QStringLiteral("rpm"));
    QCOMPARE(fixture.presenter.decPlaces(vardix::samplechannel::batteryVoltage), 2);
}

// The y list holds pairs of time and value, with the time counted from the end of the window: at
// an end of 13'000 the sample at 12'500 becomes -500, 12500.
void TstDataLoggerPresenter::seriesFollowOrShowTheStoredView()
{
    Fixture fixture;
    fixture.logEveryHalfSecond();
    PlotTrace trace;
    trace.x = {9};
    // Following: newest first, back to a second before the window.
    fixture.presenter.getSeries(realtime, channelA, trace);
    // The window is 12'000 to 13'000, and the extra second takes the trace back to 11'000. The x
    // list is not written to, so the 9 in it survives.
    QCOMPARE(trace.y, (std::vector<float>{0, 13000, -500, 12500, -1000, 12000, -1500, 11500, -2000, 11000}));
    QCOMPARE(trace.x, std::vector<float>{9});

    fixture.presenter.set_paused(true);
    fixture.presenter.setWindow(11'000, 11'500);
    // A stored view: oldest first, a second beyond both edges.
    fixture.presenter.getSeries(realtime, channelA, trace);
    // The end is now 11'500, so samples after the view get positive times: 12'500 becomes 1000.
    // The extra second on both sides gives 10'000 to 12'500, six samples.
    QCOMPARE(trace.y, (std::vector<float>{-1500, 10000, -1000, 10500, -500, 11000, 0, 11500, 500, 12000, 1000, 12500}));
}

// Plots one channel against another, here the same one, so both lists must be equal. Unlike
// getSeries(), only samples inside the window are taken, both edges included, without the extra
// second.
void TstDataLoggerPresenter::xySeries()
{
    Fixture fixture;
    fixture.logEveryHalfSecond();
    PlotTrace trace;
    fixture.presenter.getXYSeries(realtime, channelA, channelA, trace);
    QCOMPARE(trace.x, (std::vector<float>{13000, 12500, 12000}));
    QCOMPARE(trace.y, trace.x);

    fixture.presenter.set_paused(true);
    fixture.presenter.setWindow(11'000, 11'500);
    fixture.presenter.getXYSeries(realtime, channelA, channelA, trace);
    QCOMPARE(trace.x, (std::vector<float>{11000, 11500}));
    // A window without width leaves the trace as it was.
    fixture.presenter.setWindow(11'000, 11'000);
    trace.x = {7};
    fixture.presenter.getXYSeries(realtime, channelA, channelA, trace);
    QCOMPARE(trace.x, std::vector<float>{7});
}

void TstDataLoggerPresenter::files()
{
    Fixture fixture;
    QTemporaryDir folder;
    fixture.log(1000, 1.0);
    fixture.log(2000, 2.0);
    fixture.log(3000, 3.0);
    fixture.presenter.set_paused(true);
    // No sample lies at 1500, so the file of the visible window starts at 2000, and that is the
    // window shown once it is loaded.
    fixture.presenter.setWindow(1500, 3000);
    const QUrl whole = QUrl::fromLocalFile(folder.filePath(QStringLiteral("whole log.dlf")));
    const QUrl visible = QUrl::fromLocalFile(folder.filePath(QStringLiteral("visible.dlf")));
    QVERIFY(fixture.save(whole));
    QVERIFY(fixture.save(visible, true));
    // The target is the folder itself, which cannot be written as a file.
    QVERIFY(!fixture.save(QUrl::fromLocalFile(folder.path())));

    // A second fixture with an empty logger, so what it shows can only have come from the files.
    Fixture loading;
    QVERIFY(loading.load(visible));
    QCOMPARE(loading.presenter.followNewData(), false);
    QCOMPARE(loading.window(), (View{2000, 3000}));
    QVERIFY(loading.load(whole));
    QCOMPARE(loading.window(), (View{1000, 3000}));
    QCOMPARE(loading.presenter.lastOpenedLogName(), QStringLiteral("whole log.dlf"));
    QCOMPARE(loading.presenter.loggedTotalTimeMs(), 2000.0);

    // A file that does not load names nothing.
    QVERIFY(!loading.load(QUrl::fromLocalFile(folder.filePath(QStringLiteral("none.dlf")))));
    QCOMPARE(loading.presenter.lastOpenedLogName(), QStringLiteral("whole log.dlf"));
    QCOMPARE(loading.window(), (View{1000, 3000}));
    // Resuming forgets the loaded name.
    loading.presenter.set_paused(true);
    loading.presenter.set_paused(false);
    QCOMPARE(loading.presenter.lastOpenedLogName(), QString());
}

// The three commands that run on a file, as a column for the table below.
enum class FileCommand { Save, SaveVisible, Load };
Q_DECLARE_METATYPE(FileCommand)

void TstDataLoggerPresenter::fileCommandsTellTheUser_data()
{
    QTest::addColumn<FileCommand>("command");
    QTest::addColumn<QString>("file"); // in a folder holding "saved.dlf"
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("message"); // %1: the file's native path

    QTest::newRow("save") << FileCommand::Save << "new.dlf" << true << "Recording saved to %1";
    QTest::newRow("save visible") << FileCommand::SaveVisible << "new.dlf" << true << "Recording saved to %1";
    QTest::newRow("load") << FileCommand::Load << "saved.dlf" << true << "Recording loaded from %1";
    QTest::newRow("save into a missing folder") << FileCommand::Save << "missing/new.dlf" << false
                                                << "Could not save the recording to %1: No such file or directory";
    // An empty file name stands for the folder itself, see where the path is built.
    QTest::newRow("save visible over a folder") << FileCommand::SaveVisible << "" << false
                                                << "Could not save the recording to %1: Filename refers to a directory";
    QTest::newRow("load a missing file") << FileCommand::Load << "none.dlf" << false
                                         << "Could not load the recording %1: No such file or directory";
}

void TstDataLoggerPresenter::fileCommandsTellTheUser()
{
    QFETCH(FileCommand, command);
    QFETCH(QString, file);
    QFETCH(bool, succeeds);
    QFETCH(QString, message);
    QTemporaryDir folder;
    Fixture fixture;
    fixture.log(1000, 1.0);
    fixture.log(2000, 2.0);
    fixture.presenter.set_paused(true);
    QVERIFY(fixture.save(QUrl::fromLocalFile(folder.filePath(QStringLiteral("saved.dlf")))));
    const QString path = file.isEmpty() ? folder.path() : folder.filePath(file);
    const QUrl url = QUrl::fromLocalFile(path);
    // These spies start after "saved.dlf" has been written, so its success message is not counted.
    QSignalSpy successes(&fixture.presenter, &DataLoggerPresenter::userSuccessMessage);
    QSignalSpy errors(&fixture.presenter, &DataLoggerPresenter::userErrorMessage);

    bool done = false;
    switch (command) {
    case FileCommand::Save:
        done = fixture.save(url);
        break;
    case FileCommand::SaveVisible:
        done = fixture.save(url, true);
        break;
    case FileCommand::Load:
        done = fixture.load(url);
        break;
    }

    QCOMPARE(done, succeeds);
    const QSignalSpy &told = succeeds ? successes : errors;
    // Exactly one message in total: a command that reports both a failure and a success would fail
    // here.
    QCOMPARE(successes.count() + errors.count(), 1);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).toString(), message.arg(QDir::toNativeSeparators(path)));
}

// The system would end the program, and the recording with it.
void TstDataLoggerPresenter::saveBeyondTheFileSizeLimitFailsAndTellsTheUser()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("limited.dlf"));
    Fixture fixture;
    for (int sample = 1; sample <= 2000; ++sample)
        fixture.log(sample * 10, std::sin(sample * 0.1));
    fixture.presenter.set_paused(true);
    QSignalSpy errors(&fixture.presenter, &DataLoggerPresenter::userErrorMessage);

    // The limit holds for the child alone. Everything is judged inside it and comes back as one
    // answer, as the spy and the fixture there are not the ones of this process.
    const vardix::testfiles::ChildEnd end = vardix::testfiles::runUnderFileSizeLimit(4096, [&] {
        // Has to come before the save: on Unix, writing past the limit raises a signal that by
        // default ends the process before the write can return an error.
        vardix::prepareFileWrites();
        // The save has to fail with exactly one message that gives the system's reason, and no
        // partly written file may be left at the path.
        return !fixture.save(QUrl::fromLocalFile(path)) && errors.count() == 1
               && errors.at(0).at(0).toString().endsWith(QStringLiteral(": writing failed: File too large"))
               && !QFile::exists(path);
    });

    QVERIFY2(end.succeeded(), qPrintable(end.describe()));
}

void TstDataLoggerPresenter::loadShowsItsProgressAndRefusesASecond()
{
    QTemporaryDir folder;
    Fixture fixture;
    // Enough samples for the load to tell of its progress.
    for (int sample = 1; sample <= 20'000; ++sample)
        fixture.logger.logValues(qulonglong(sample) * 10, liveValues({{channelA, double(sample)}}));
    fixture.presenter.set_paused(true);
    const QUrl first = QUrl::fromLocalFile(folder.filePath(QStringLiteral("first run.dlf")));
    const QUrl second = QUrl::fromLocalFile(folder.filePath(QStringLiteral("second.dlf")));
    QVERIFY(fixture.save(first));
    QVERIFY(fixture.save(second));
    QSignalSpy progress(&fixture.presenter, &DataLoggerPresenter::logLoadProgressChanged);
    QSignalSpy names(&fixture.presenter, &DataLoggerPresenter::loadingLogNameChanged);
    QSignalSpy errors(&fixture.presenter, &DataLoggerPresenter::userErrorMessage);
    QSignalSpy successes(&fixture.presenter, &DataLoggerPresenter::userSuccessMessage);

    // From here until the wait below no events are processed, so the second load meets the first
    // one still underway.
    QVERIFY(fixture.presenter.loadFromFile(first));
    QCOMPARE(fixture.presenter.loadingLogName(), QStringLiteral("first run.dlf"));
    QVERIFY(!fixture.presenter.loadFromFile(second));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             QStringLiteral("Could not load the recording %1: another recording is still loading")
                 .arg(QDir::toNativeSeparators(second.toLocalFile())));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.presenter.loadingLogName(), QString(), 60'000);

    QCOMPARE(successes.size(), 1);
    QCOMPARE(fixture.presenter.lastOpenedLogName(), QStringLiteral("first run.dlf"));
    // One change when the name is set and one when it is emptied. The refused load adds none, so
    // it never replaced the name on show.
    QCOMPARE(names.size(), 2);
    QVERIFY(progress.size() >= 3);
    // Looks for a report from the second half of the load, as a progress that stays near the start
    // would also send several signals.
    QVERIFY(std::any_of(progress.begin(), progress.end(), [](const QList<QVariant> &told) {
        return told.at(0).toDouble() > 0.5 && told.at(0).toDouble() <= 1.0;
    }));
    QCOMPARE(fixture.presenter.logLoadProgress(), 0.0); // none underway
}

// A reload started by the logger shows the file name and then clears it, but sends no message in
// either outcome. The test therefore waits on the count of name changes: two for each reload, so 2
// and then 4.
void TstDataLoggerPresenter::reloadTellsTheUserNothing()
{
    QTemporaryDir folder;
    Fixture fixture;
    fixture.pauseOver(1000, 2000);
    const QUrl file = QUrl::fromLocalFile(folder.filePath(QStringLiteral("run.dlf")));
    QVERIFY(fixture.save(file));
    QVERIFY(fixture.load(file));
    QSignalSpy errors(&fixture.presenter, &DataLoggerPresenter::userErrorMessage);
    QSignalSpy successes(&fixture.presenter, &DataLoggerPresenter::userSuccessMessage);
    QSignalSpy names(&fixture.presenter, &DataLoggerPresenter::loadingLogNameChanged);

    // A lowpass change reads the file again, with its progress shown but no word.
    fixture.logger.reloadLogIfOpen();
    QCOMPARE(fixture.presenter.loadingLogName(), QStringLiteral("run.dlf"));
    QTRY_COMPARE_WITH_TIMEOUT(names.size(), 2, vardix::testwait::ceilingMs);
    QCOMPARE(successes.size() + errors.size(), 0);
    // Nor when the file has gone meanwhile.
    QVERIFY(QFile::remove(file.toLocalFile()));
    fixture.logger.reloadLogIfOpen();
    QTRY_COMPARE_WITH_TIMEOUT(names.size(), 4, vardix::testwait::ceilingMs);
    QCOMPARE(successes.size() + errors.size(), 0);
    // The failed reload keeps the name of the loaded recording.
    QCOMPARE(fixture.presenter.lastOpenedLogName(), QStringLiteral("run.dlf"));
}

// A file that cannot be opened gives an empty array, the same as an empty file. The tests take
// their first reading after a save that succeeded.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds clearing to the file commands, since it too must not touch a recording that is being read
// or built.
enum class RecordingCommand { Save, SaveVisible, Load, Clear };
Q_DECLARE_METATYPE(RecordingCommand)

void TstDataLoggerPresenter::fileCommandsWaitForTheFileUnderway_data()
{
    QTest::addColumn<RecordingCommand>("underway"); // a load of "earlier.dlf", or a save to "other.dlf"
    QTest::addColumn<RecordingCommand>("command");  // on "earlier.dlf"
    QTest::addColumn<QString>("message");      // %1: the file's native path

    const QString stillLoading = QStringLiteral("a recording is still loading");
    const QString stillSaving = QStringLiteral("a recording is still being saved");
    const QString notSaved = QStringLiteral("Could not save the recording to %1: ");
    const QString notCleared = QStringLiteral("Could not clear the recording: ");
    QTest::newRow("save while loading") << RecordingCommand::Load << RecordingCommand::Save << notSaved + stillLoading;
    QTest::newRow("save visible while loading")
        << RecordingCommand::Load << RecordingCommand::SaveVisible << notSaved + stillLoading;
    QTest::newRow("clear while loading") << RecordingCommand::Load << RecordingCommand::Clear << notCleared + stillLoading;
    QTest::newRow("save while saving") << RecordingCommand::Save << RecordingCommand::Save << notSaved + stillSaving;
    QTest::newRow("save visible while saving")
        << RecordingCommand::Save << RecordingCommand::SaveVisible << notSaved + stillSaving;
    QTest::newRow("load while saving") << RecordingCommand::Save << RecordingCommand::Load
                                       << "Could not load the recording %1: " + stillSaving;
    QTest::newRow("clear while saving") << RecordingCommand::Save << RecordingCommand::Clear << notCleared + stillSaving;
}

// The logger holds nothing while a load builds its samples, and a save reads
// them while the user goes on: neither may meet another command on the recording.
void TstDataLoggerPresenter::fileCommandsWaitForTheFileUnderway()
{
    QFETCH(RecordingCommand, underway);
    QFETCH(RecordingCommand, command);
    QFETCH(QString, message);
    QTemporaryDir folder;
    Fixture fixture;
    fixture.logManySamples();
    fixture.presenter.set_paused(true);
    const QString earlier = folder.filePath(QStringLiteral("earlier.dlf"));
    const QUrl earlierUrl = QUrl::fromLocalFile(earlier);
    QVERIFY(fixture.save(earlierUrl));
    const QByteArray earlierContent = contentOf(earlier);
    const QUrl other = QUrl::fromLocalFile(folder.filePath(QStringLiteral("other.dlf")));
    QSignalSpy successes(&fixture.presenter, &DataLoggerPresenter::userSuccessMessage);
    QSignalSpy errors(&fixture.presenter, &DataLoggerPresenter::userErrorMessage);

    // The next command follows without the event loop running in between, so it meets this one
    // before its end has been reported.
    QVERIFY(underway == RecordingCommand::Load ? fixture.presenter.loadFromFile(earlierUrl)
                                          : fixture.presenter.saveToFile(other));
    bool refused = false;
    switch (command) {
    case RecordingCommand::Save:
        refused = !fixture.presenter.saveToFile(earlierUrl);
        break;
    case RecordingCommand::SaveVisible:
        refused = !fixture.presenter.saveVisibleWindowToFile(earlierUrl);
        break;
    case RecordingCommand::Load:
        refused = !fixture.presenter.loadFromFile(earlierUrl);
        break;
    // Clearing is judged by its signal: an accepted clear sends updated right away, as clearing()
    // shows, so silence means it was refused. The spy is made just before the call to leave out
    // signals of the command underway.
    case RecordingCommand::Clear: {
        QSignalSpy updated(&fixture.presenter, &PlotDataSource::updated);
        fixture.presenter.clearDataLogger();
        refused = updated.isEmpty();
        break;
    }
    }

    QVERIFY(refused);
    QCOMPARE(errors.size(), 1);
    // The texts for clearing have no %1, and arg() leaves such a text as it is.
    QCOMPARE(errors.at(0).at(0).toString(), message.arg(QDir::toNativeSeparators(earlier)));
    // The refused command was aimed at this file, so it must not have been opened for writing,
    // even briefly.
    QCOMPARE(contentOf(earlier), earlierContent);
    // The command underway ends as it would have alone.
    QVERIFY(QTest::qWaitFor([&] { return !successes.isEmpty(); }, vardix::testwait::ceilingMs));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(fixture.logger.newestRecordedData(), TimestampMs(200'000));
    // The written file is read back to show that the refused command cut nothing from it: all of
    // 10 to 200'000 ms is there. After a load the check of the logger above is enough.
    if (underway == RecordingCommand::Save) {
        Fixture loading;
        QVERIFY(loading.load(other));
        QCOMPARE(loading.logger.oldestRecordedData(), TimestampMs(10));
        QCOMPARE(loading.logger.newestRecordedData(), TimestampMs(200'000));
    }
}

// The reason names what the command was asked to save. With the same cleared recording, a save of
// the whole speaks of the recording and a save of the visible part speaks of the window.
void TstDataLoggerPresenter::nothingToSaveIsToldAndKeepsTheEarlierFile_data()
{
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("visibleWindowOnly");
    QTest::addColumn<QString>("reason");

    QTest::newRow("cleared") << true << false << "the recording holds no samples";
    QTest::newRow("cleared, visible window") << true << true << "the visible window holds no samples";
    QTest::newRow("window after the samples") << false << true << "the visible window holds no samples";
}

void TstDataLoggerPresenter::nothingToSaveIsToldAndKeepsTheEarlierFile()
{
    QFETCH(bool, cleared);
    QFETCH(bool, visibleWindowOnly);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    Fixture fixture;
    fixture.pauseOver(1000, 2000);
    const QString earlier = folder.filePath(QStringLiteral("earlier.dlf"));
    QVERIFY(fixture.save(QUrl::fromLocalFile(earlier)));
    const QByteArray earlierContent = contentOf(earlier);
    if (cleared)
        fixture.presenter.clearDataLogger();
    else
        fixture.presenter.setWindow(5000, 6000);
    QSignalSpy successes(&fixture.presenter, &DataLoggerPresenter::userSuccessMessage);
    QSignalSpy errors(&fixture.presenter, &DataLoggerPresenter::userErrorMessage);

    QVERIFY(!fixture.save(QUrl::fromLocalFile(earlier), visibleWindowOnly));

    QCOMPARE(successes.size(), 0);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Could not save the recording to %1: %2")
                                                .arg(QDir::toNativeSeparators(earlier), reason));
    // An existing file must survive a save that has nothing to write, byte for byte.
    QCOMPARE(contentOf(earlier), earlierContent);
}

// Resuming gives way to a new recording at once, the loaded one still being saved.
void TstDataLoggerPresenter::saveWritesWhatWasHeldWhenRecordingResumes()
{
    QTemporaryDir folder;
    Fixture fixture;
    fixture.logManySamples();
    fixture.presenter.set_paused(true);
    const QUrl first = QUrl::fromLocalFile(folder.filePath(QStringLiteral("first.dlf")));
    QVERIFY(fixture.save(first));
    // Loading the file back makes the logger hold a loaded recording, which resuming then
    // replaces.
    QVERIFY(fixture.load(first));
    const QUrl copy = QUrl::fromLocalFile(folder.filePath(QStringLiteral("copy.dlf")));
    QSignalSpy successes(&fixture.presenter, &DataLoggerPresenter::userSuccessMessage);

    QVERIFY(fixture.presenter.saveToFile(copy));
    // Resumes straight after the save was started. The ten samples that follow have the value -1
    // and much later times, so any that slipped into the copy would make it differ from the first
    // file.
    fixture.presenter.set_paused(false);
    for (qulonglong timeMs = 500'000; timeMs < 500'100; timeMs += 10)
        fixture.log(timeMs, -1.0);

    QVERIFY(QTest::qWaitFor([&] { return !successes.isEmpty(); }, vardix::testwait::ceilingMs));
    QCOMPARE(contentOf(copy.toLocalFile()), contentOf(first.toLocalFile()));
    // The new recording runs from 500'000 to 500'090. A span of 90 ms shows that nothing of the
    // loaded samples, which ended at 200'000, was kept.
    QCOMPARE(fixture.logger.newestRecordedData() - fixture.logger.oldestRecordedData(), TimestampMs(90));
}

// Clearing empties the recording and the traces, but the last value of a channel remains readable
// while live.
void TstDataLoggerPresenter::clearing()
{
    Fixture fixture;
    fixture.log(1000, 1.0);
    QSignalSpy updated(&fixture.presenter, &PlotDataSource::updated);
    const MessageLog messages;
    fixture.presenter.clearDataLogger();
    QCOMPARE(reasons(updated), QList<int>{UPDATE_DATA_CLEARED});
    QVERIFY(messages.infoMessages().contains(QStringLiteral("Clearing data log")));
    QCOMPARE(fixture.presenter.getCursorValue(realtime, channelA), 1.0); // the last value stays
    PlotTrace trace;
    fixture.presenter.getSeries(realtime, channelA, trace);
    QCOMPARE(trace.y, std::vector<float>());

    // Paused, then cleared while values still arrive: the stored view holds nothing recorded.
    fixture.log(2000, 2.0);
    fixture.log(3000, 3.0);
    fixture.presenter.set_paused(true);
    fixture.presenter.clearDataLogger();
    // Arrives while paused, when recording is off, so it must not turn up in the series.
    fixture.log(4000, 4.0);
    fixture.presenter.getSeries(realtime, channelA, trace);
    QCOMPARE(trace.y, std::vector<float>());
}

// Runs the tests with a QCoreApplication and no display, which is enough for the queued signals
// and the waits. The .moc file is included because the class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_GUILESS_MAIN(TstDataLoggerPresenter)
#include "tst_dataloggerpresenter.moc"
