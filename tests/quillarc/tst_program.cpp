// The composition root in a settings store and data folder of its own: how many windows
// it opens and closes, what every window's QML sees, the order of shutdown, what ends the
// program, and the reactions it wires to the settings.

#include "livebatches.h"
#include "messagelog.h"
#include "programfixture.h"
#include "waitceiling.h"

#include "presenter/access/accesspresenter.h"
#include "presenter/channels/channelpreferencespresenter.h"
#include "presenter/configuration/configurationpresenter.h"
#include "presenter/livedata/livedatalistmodel.h"
#include "presenter/livedata/liveeventlistmodel.h"
#include "presenter/livedata/realtimechannelvaluesmodel.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "presenter/releasenotes/releasenotespresenter.h"
#include "presenter/settings/savedcredentialsmodel.h"
#include "presenter/settings/settingspresenter.h"
#include "presenter/shell/cursorpositionprovider.h"
#include "presenter/shell/exitpresenter.h"
#include "presenter/shell/helppresenter.h"
#include "presenter/shell/processpresenter.h"
#include "presenter/toast/toastmanager.h"
#include "service/catalogue/channelmanager.h"
#include "service/chat/textclient.h"
#include "service/livedata/livechannelstates.h"
#include "service/livedata/realtimechanneldata.h"
#include "service/telemetry/telemetryclient.h"
#include "service/voice/voiceclient.h"
#include "view/window/vxquickview.h"

#include "messages_quillarc.pb.h"

#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlExpression>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <csignal>

#include <unistd.h>

namespace {

constexpr VardixId::Raw batteryVoltage = 0x01000040; // in the sample catalogue, V, no conversion
constexpr auto realtimeWindow = PlotDataSource::INDEX_REALTIME_FIXED_WINDOW;

} // namespace

// Each test function, and each row of a data-driven one, gets a fixture of its own. The usual
// course is to write settings, call start(), act through the services and then compare windows and
// services. Tests about a second run call stop() on the fixture and start() again, which finds the
// settings and files the first run left.
class ProgramTest : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it makes the application object, so it is the place for what
    // must be settled by then.
    static void initMain() { ProgramFixture::prepareProcess(); }

private slots:
    // As the entry point does, right after the application object.
    void initTestCase() { vardix::startup::registerColorPicker(); }
    // The fixture is there before the test body, so that what writeSetting() stores ahead of
    // start() is in place when the program reads it.
    void init() { m_fixture.emplace(); }
    // Runs even when a failed check has left the test early, so no program lives on into the next
    // test.
    void cleanup() { m_fixture.reset(); }

    void storedCountOpensWindows_data();
    void storedCountOpensWindows();
    void countChangesOpenAtTheEnd();
    void countChangesCloseFromTheEnd();
    void countChangedWhileAWindowOpensEndsAtTheLatestCount_data();
    void countChangedWhileAWindowOpensEndsAtTheLatestCount();
    void countsOutOfRangeChangeNothing_data();
    void countsOutOfRangeChangeNothing();
    void everyWindowSeesTheServices_data();
    void everyWindowSeesTheServices();
    void everyWindowReachesTheColourTypes();
    void theCatalogueLoadsBeforeTheFirstWindow();
    void windowsGoBeforeServices();
    void liveBatchesAreLoggedOnceTheViewsHaveThem();
    void liveBatchesQueuedUpInOneTurnAreShownAsOne();
    void pausedLoggingAgesNoChannel();
    void thePushToTalkKeyWorksInEveryWindow();
    void quitInAnyWindowEndsTheLoop();
    void closingWithNothingBeingSavedEndsTheLoop_data();
    void closingWithNothingBeingSavedEndsTheLoop();
    void geometryIsRestoredNextTime();
    void clientsStartWithTheStoredSettings();
    void clientConfigurationIsSavedAtEveryChange();
    void damagedClientConfigurationIsKeptAside();
    void damagedFilesAreSetAsideAndToldOnce_data();
    void damagedFilesAreSetAsideAndToldOnce();
    void fileCommandsAreToldInEveryWindow();
    void storedLanguageTranslatesFromTheStart();
    void languageChangeTranslatesOpenWindows();

private:
    QuillarcProgram &start(const QStringList &arguments = {}) { return m_fixture->start(arguments); }
    // The temporary QSettings writes its change out when it is destroyed at the end of the
    // statement, before a program started next reads the store.
    static void writeSetting(const QString &key, const QVariant &value) { QSettings().setValue(key, value); }
    // A name that was not set gives an invalid QVariant, which differs from a property that is set
    // and holds a null object.
    static QVariant contextValue(VxQuickView &window, const QString &name)
    {
        return window.rootContext()->contextProperty(name);
    }
    static int windowIndexOf(VxQuickView &window) { return contextValue(window, QStringLiteral("windowIndex")).toInt(); }

    // The test object lives through the whole run while fixtures come and go around each test,
    // hence the optional.
    std::optional<ProgramFixture> m_fixture;
};

// The stored count is brought into the range 1 to 8: 0 and -2 open one window, 9 opens eight. An
// invalid QVariant stands for a key that is not in the store.
void ProgramTest::storedCountOpensWindows_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");

    QTest::newRow("nothing stored") << QVariant() << 1;
    QTest::newRow("0") << QVariant(0) << 1;
    QTest::newRow("negative") << QVariant(-2) << 1;
    QTest::newRow("3") << QVariant(3) << 3;
    QTest::newRow("9") << QVariant(9) << 8;
}

void ProgramTest::storedCountOpensWindows()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    // Writing the invalid value would create the key, and the row is about its absence.
    if (stored.isValid())
        writeSetting(QStringLiteral("settings/windowCount"), stored);

    QuillarcProgram &program = start();

    QCOMPARE(int(program.windows().size()), expected);
    const QSettings store;
    for (int index = 0; index < expected; ++index) {
        VxQuickView &window = *program.windows().at(index);
        QCOMPARE(windowIndexOf(window), index);
        QVERIFY(window.isVisible());
        QCOMPARE(window.title(), QStringLiteral("Quillarc"));
        QVERIFY(window.flags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY2(window.rootObject(), "the root document did not load");
        // Each opened window has stored its state under its own index by now. For a stored 9 that
        // means window0 to window7, and the check after the loop makes sure there is no window8.
        QVERIFY(store.contains(QStringLiteral("window%1/state").arg(index)));
    }
    QVERIFY(!store.contains(QStringLiteral("window%1/state").arg(expected)));
}

void ProgramTest::countChangesOpenAtTheEnd()
{
    QuillarcProgram &program = start();
    // Kept to show by its address that the first window stays the same object and is not opened
    // anew.
    VxQuickView *window0 = program.windows().front().get();

    program.services().settingsPresenter->set_windowCount(3);

    // No event loop turn lies between the change and this check: the windows open within
    // set_windowCount().
    QCOMPARE(int(program.windows().size()), 3);
    QCOMPARE(program.windows().front().get(), window0);
    QCOMPARE(windowIndexOf(*program.windows().at(1)), 1);
    QCOMPARE(windowIndexOf(*program.windows().at(2)), 2);
    QVERIFY(program.windows().at(2)->isVisible());
}

void ProgramTest::countChangesCloseFromTheEnd()
{
    writeSetting(QStringLiteral("settings/windowCount"), 4);
    QuillarcProgram &program = start();
    QList<int> destroyed;
    // Ties the connections to this function. Windows 0 and 1 outlive it and are destroyed in
    // cleanup(), when the list is gone; being declared after the list, this object goes first and
    // takes the connections with it.
    const QObject listening;
    for (int index = 0; index < 4; ++index) {
        connect(program.windows().at(index).get(), &QObject::destroyed, &listening,
                [&destroyed, index] { destroyed.append(index); });
    }
    VxQuickView *window1 = program.windows().at(1).get();

    program.services().settingsPresenter->set_windowCount(2);
    // The closed windows leave the list at once, but the objects are deleted later, through the
    // event queue, so nothing has been destroyed yet.
    QCOMPARE(int(program.windows().size()), 2);
    QVERIFY(destroyed.isEmpty());
    // No event loop runs here, so the deferred deletions have to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // From four windows to two: index 3 goes first, then index 2.
    QCOMPARE(destroyed, (QList<int>{3, 2}));
    QCOMPARE(program.windows().at(1).get(), window1);
}

// "requested" is set directly, "queued" by an event that arrives while the first change is still
// opening windows. The later one, "queued", must win whether it is smaller, larger or equal to the
// count at the start.
void ProgramTest::countChangedWhileAWindowOpensEndsAtTheLatestCount_data()
{
    QTest::addColumn<int>("queued");
    QTest::addColumn<int>("requested");

    QTest::newRow("fewer than requested") << 2 << 3;
    QTest::newRow("more than requested") << 4 << 2;
    QTest::newRow("back to one") << 1 << 3;
}

// Opening a window processes events; a count change among them must neither open a
// window twice under one index nor be lost.
void ProgramTest::countChangedWhileAWindowOpensEndsAtTheLatestCount()
{
    QFETCH(int, queued);
    QFETCH(int, requested);
    QuillarcProgram &program = start();
    SettingsPresenter *settings = program.services().settingsPresenter;
    // Only posted here. It runs when opening a window inside the set_windowCount() call below
    // processes events, so that the second change is nested in the first.
    QMetaObject::invokeMethod(
        settings, [settings, queued] { settings->set_windowCount(queued); }, Qt::QueuedConnection);

    settings->set_windowCount(requested);

    // The test has processed no events itself, so this also proves that the queued change came
    // during the call. In the first row 3 was asked for, 2 came in between, and two windows
    // remain, numbered 0 and 1.
    QCOMPARE(settings->windowCount(), queued);
    QCOMPARE(int(program.windows().size()), queued);
    for (int index = 0; index < queued; ++index)
        QCOMPARE(windowIndexOf(*program.windows().at(index)), index);
}

void ProgramTest::countsOutOfRangeChangeNothing_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("0") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("9") << 9;
}

// A count set while the program runs is treated differently from one stored before the start: it
// is not brought into range but leaves the windows as they are.
void ProgramTest::countsOutOfRangeChangeNothing()
{
    QFETCH(int, count);
    writeSetting(QStringLiteral("settings/windowCount"), 2);
    QuillarcProgram &program = start();

    program.services().settingsPresenter->set_windowCount(count);
    // Lets any deletion that the change might have queued take place before the windows are
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(int(program.windows().size()), 2);
    // The setting itself does take the value, although no window follows it.
    QCOMPARE(program.services().settingsPresenter->windowCount(), count);
}

void ProgramTest::everyWindowSeesTheServices_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("window0") << 0;
    QTest::newRow("window1") << 1;
}

void ProgramTest::everyWindowSeesTheServices()
{
    QFETCH(int, window);
    writeSetting(QStringLiteral("settings/windowCount"), 2);
    QuillarcProgram &program = start();
    VxQuickView &view = *program.windows().at(window);
    const ServiceRecord &services = program.services();
    // Context property names beside the objects they must hold. "status" has to exist and be null,
    // and "dataLoggerDataSource" is a second name for the data logger presenter.
    const QList<std::pair<const char *, QObject *>> published{
        {"quickView", &view},
        {"helpPresenter", services.helpPresenter},
        {"releaseNotesPresenter", services.releaseNotesPresenter},
        {"status", nullptr},
        {"realtimeChannelData", services.realtimeChannelData},
        {"realtimeChannelValuesModel", services.realtimeChannelValuesModel},
        {"config", services.config},
        {"liveDataListModel", services.liveDataListModel},
        {"liveEventListModel", services.liveEventListModel},
        {"channelManager", services.channelManager},
        {"processPresenter", services.processPresenter},
        {"settingsPresenter", services.settingsPresenter},
        {"savedCredentialsModel", services.savedCredentialsModel},
        {"voiceClient", services.voiceClient},
        {"textClient", services.textClient},
        {"dataLoggerPresenter", services.dataLoggerPresenter},
        {"exitPresenter", services.exitPresenter},
        {"access", services.access},
        {"telemetryClient", services.telemetryClient},
        {"channelPreferencesPresenter", services.channelPreferencesPresenter},
        {"dataLoggerDataSource", services.dataLoggerPresenter},
        {"screenMousePosition", services.screenMousePosition},
    };

    QCOMPARE(contextValue(view, QStringLiteral("windowIndex")), QVariant(window));
    QCOMPARE(contextValue(view, QStringLiteral("isBetaBuild")), QVariant(false));
    for (const auto &[name, object] : published) {
        const QVariant value = contextValue(view, QString::fromLatin1(name));
        // Tells a missing property from a null one: for "status" the comparison below would
        // succeed in both cases.
        QVERIFY2(value.isValid(), name);
        QCOMPARE(value.value<QObject *>(), object);
        // Objects that belong to C++ must be marked so, or a window's QML engine could take them
        // for its own and garbage-collect them while the other window and the services still use
        // them.
        if (object)
            QCOMPARE(QQmlEngine::objectOwnership(object), QQmlEngine::CppOwnership);
    }
    // Comparing a service with its property also succeeds when both are null, so these are checked
    // to exist.
    QVERIFY(services.helpPresenter && services.screenMousePosition && services.processPresenter
            && services.dataLoggerPresenter && services.exitPresenter);
    QCOMPARE(services.processPresenter, &ProcessPresenter::instance());
    // The same object under two names must also be identical to JavaScript, and "status" must be
    // null there rather than undefined, which the strict comparison would tell apart.
    QQmlExpression sameSource(view.rootContext(), nullptr,
                              QStringLiteral("dataLoggerDataSource === dataLoggerPresenter && status === null"));
    QCOMPARE(sameSource.evaluate(), QVariant(true));
}

void ProgramTest::everyWindowReachesTheColourTypes()
{
    writeSetting(QStringLiteral("settings/windowCount"), 2);
    QuillarcProgram &program = start();
    QList<QObject *> histories;
    for (const auto &window : program.windows()) {
        // Built with the window's own engine, since the question is whether each engine can
        // resolve the imports and types. The document comes from memory, hence the empty URL.
        QQmlComponent component(window->engine());
        component.setData("import QtQuick\nimport Vardix 1.0\nimport ColorPicker 1.0\n"
                          "Item {\n"
                          "  property var held: ColorValue { value: \"#123456\" }\n"
                          "  property var history: ColorHistoryModel\n"
                          "  ColorSlider { label: \"R\" }\n"
                          "  ColorWheel {}\n"
                          "}",
                          QUrl());
        const std::unique_ptr<QObject> object(component.create());
        // A failed import or an unknown type gives no object; the component's error text then says
        // which.
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("held").value<QObject *>()->property("value").value<QColor>(),
                 QColor(QStringLiteral("#123456")));
        histories << object->property("history").value<QObject *>();
    }
    QCOMPARE(histories.size(), 2);
    // Without this, two null histories would pass for one shared history in the comparison that
    // follows.
    QVERIFY(histories.at(0));
    QCOMPARE(histories.at(0), histories.at(1));
}

// Makes the program by hand instead of through start(), because it has to connect to the catalogue
// after the services exist and before openWindows() loads it.
void ProgramTest::theCatalogueLoadsBeforeTheFirstWindow()
{
    auto commandLine = vardix::CommandLineParser::createUnparsed(QCoreApplication::instance());
    QuillarcProgram program(*commandLine);
    ChannelManager *catalogue = program.services().channelManager;
    QVERIFY(!catalogue->ready());
    // Three outcomes are kept apart: empty if the signal never came, false if it came with no
    // window open, true if a window was there first. Only false passes.
    std::optional<bool> windowsOpenWhenLoaded;
    const QObject listening;
    connect(catalogue, &ChannelManager::readyChanged, &listening,
            [&] { windowsOpenWhenLoaded = !program.windows().empty(); });

    program.openWindows();

    QVERIFY(catalogue->ready());
    QCOMPARE(windowsOpenWhenLoaded, std::optional<bool>(false));
    QCOMPARE(catalogue->language(), QStringLiteral("en"));
}

void ProgramTest::windowsGoBeforeServices()
{
    writeSetting(QStringLiteral("settings/windowCount"), 2);
    QuillarcProgram &program = start();
    // Filled by the destroyed() signals in the order the objects go. The names are captured by
    // value, since the objects can no longer be asked for them by then.
    QStringList destroyed;
    const QObject listening;
    const auto record = [&listening, &destroyed](QObject *object, const QString &name) {
        connect(object, &QObject::destroyed, &listening, [&destroyed, name] { destroyed.append(name); });
    };
    record(program.windows().at(0).get(), QStringLiteral("window0"));
    record(program.windows().at(1).get(), QStringLiteral("window1"));
    record(program.services().settingsPresenter, QStringLiteral("settings"));
    record(program.services().telemetryClient, QStringLiteral("telemetry"));
    record(program.services().dataLoggerPresenter, QStringLiteral("data logger"));
    record(program.services().releaseNotesPresenter, QStringLiteral("release notes"));
    record(program.services().channelManager, QStringLiteral("catalogue"));

    // Ends the program and its services; neither "program" nor any service pointer may be used
    // after this.
    m_fixture->stop();

    // The full order counts, not only windows before services: the catalogue outlives the data
    // logger, and the settings go last. The windows go from the front here, unlike when the count
    // is lowered.
    QCOMPARE(destroyed, (QStringList{QStringLiteral("window0"), QStringLiteral("window1"),
                                     QStringLiteral("release notes"), QStringLiteral("telemetry"),
                                     QStringLiteral("data logger"), QStringLiteral("catalogue"),
                                     QStringLiteral("settings")}));
}

void ProgramTest::liveBatchesAreLoggedOnceTheViewsHaveThem()
{
    const ServiceRecord &services = start().services();
    DataLoggerPresenter &logger = *services.dataLoggerPresenter;
    QList<double> loggedWhenShown;
    const QObject listening;
    // Runs within the emit below, at the moment the views are told, and notes what the logger
    // holds just then.
    connect(services.realtimeChannelData, &RealtimeChannelData::realtimeChannelValuesChanged, &listening,
            [&] { loggedWhenShown.append(logger.getCursorValue(realtimeWindow, batteryVoltage)); });

    // Emitting the client's signal takes the place of a received message, so no server is needed.
    emit services.telemetryClient->liveValuesReceived(1000, liveValues({{batteryVoltage, 12.5}}));

    QCOMPARE(loggedWhenShown.size(), 1);
    // Compared for inequality, so the test does not depend on how the logger expresses that it has
    // no value yet; NaN passes as well.
    QVERIFY(loggedWhenShown.first() != 12.5);
    // Once the emit has returned the logger has the value, both at the cursor and at its time
    // stamp of 1000.
    QCOMPARE(logger.getCursorValue(realtimeWindow, batteryVoltage), 12.5);
    QCOMPARE(logger.getValueAtTime(realtimeWindow, batteryVoltage, 1000), 12.5);
}

// Updates that the socket had waiting come one after the other in one event-loop turn:
// the views are given the first at once and the rest merged, the logger every one.
void ProgramTest::liveBatchesQueuedUpInOneTurnAreShownAsOne()
{
    const ServiceRecord &services = start().services();
    QSignalSpy shown(services.realtimeChannelData, &RealtimeChannelData::realtimeChannelValuesChanged);
    // Not in the catalogue, so neither smoothed nor converted; exact as the logger's floats.
    constexpr VardixId::Raw unlistedChannel = 0x0100F001;
    const QList<double> values{12.5, 12.75, 13.0, 13.25};
    // Four updates stamped 1000 to 1003, with no return to the event loop between them.
    for (qsizetype update = 0; update < values.size(); ++update) {
        emit services.telemetryClient->liveValuesReceived(1000 + update,
                                                          liveValues({{unlistedChannel, values.at(update)}}));
    }

    // Only the first has reached the views; the other three wait to be merged.
    QCOMPARE(shown.count(), 1);
    // The logger already holds all four, each at its own time stamp, so merging for the views
    // loses nothing in the log.
    for (qsizetype update = 0; update < values.size(); ++update)
        QCOMPARE(services.dataLoggerPresenter->getValueAtTime(realtimeWindow, unlistedChannel, 1000 + update),
                 values.at(update));
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, vardix::testwait::ceilingMs);
    // The merged batch bears the time of the last update: 1000 + 3.
    QCOMPARE(caughtBatch(shown.at(1)).timestampMs, 1003u);
}

// Looking back in the log, paused from a window, counts for no channel's age: neither
// the live value list nor the real-time data ages meanwhile.
void ProgramTest::pausedLoggingAgesNoChannel()
{
    QuillarcProgram &program = start();
    const ServiceRecord &services = program.services();
    emit services.telemetryClient->liveValuesReceived(1000, liveValues({{batteryVoltage, 12.5}}));
    // The throttle hands the batch to the list on its next tick.
    QTRY_COMPARE_WITH_TIMEOUT(services.liveDataListModel->rowCount(), 1, vardix::testwait::ceilingMs);
    const QModelIndex row = services.liveDataListModel->index(0);
    // Asks the model anew at each call, so it gives the status of the moment and not the one at
    // the start.
    const auto listedStatus = [&row] { return row.data(LiveDataListModel::StatusRole).toInt(); };

    // Pauses through QML, the way a window does, which also shows that the property can be written
    // from there.
    QQmlExpression pause(program.windows().front()->rootContext(), nullptr,
                         QStringLiteral("dataLoggerPresenter.paused = true"));
    pause.evaluate();
    QVERIFY(services.dataLoggerPresenter->paused());
    // Past the age at which the value would go stale, with status scans due meanwhile.
    QTest::qWait(int(LiveChannelStates::staleAfterMs) + 2 * LiveDataListModel::statusScanIntervalMs);
    QCOMPARE(listedStatus(), int(RealtimeChannelData::Active));
    QCOMPARE(services.realtimeChannelData->channelStatus(VardixId(batteryVoltage)), RealtimeChannelData::Active);

    // Resuming must not add the paused time to the channel's age in one go, so the status is read
    // again straight afterwards.
    services.dataLoggerPresenter->set_paused(false);
    QCOMPARE(services.realtimeChannelData->channelStatus(VardixId(batteryVoltage)), RealtimeChannelData::Active);
}

void ProgramTest::thePushToTalkKeyWorksInEveryWindow()
{
    writeSetting(QStringLiteral("settings/windowCount"), 2);
    QuillarcProgram &program = start();
    VoiceClient &voice = *program.services().voiceClient;
    // Precondition: with push-to-talk off, the key would say nothing about voice activity.
    QVERIFY(voice.pushToTalkMode());

    // The key goes to each window in turn. Releasing it must end the activity again, or the press
    // in the next window would prove nothing.
    for (const std::unique_ptr<VxQuickView> &window : program.windows()) {
        QTest::keyPress(window.get(), Qt::Key_F1);
        QVERIFY(voice.voiceActivityDetected());
        QTest::keyRelease(window.get(), Qt::Key_F1);
        QVERIFY(!voice.voiceActivityDetected());
    }
}

void ProgramTest::quitInAnyWindowEndsTheLoop()
{
    writeSetting(QStringLiteral("settings/windowCount"), 2);
    QuillarcProgram &program = start();
    // Fires only once exec() runs the loop, as a quit before that would have no loop to end. The
    // second window is used because each window's QML has to be able to quit, not just the first.
    QTimer::singleShot(0, program.windows().at(1).get(), [&program] {
        QQmlExpression quit(program.windows().at(1)->rootContext(), nullptr, QStringLiteral("Qt.quit()"));
        quit.evaluate();
    });

    QCOMPARE(program.exec(), 0);
}

void ProgramTest::closingWithNothingBeingSavedEndsTheLoop_data()
{
    QTest::addColumn<bool>("bySystemRequest");
    QTest::newRow("SIGTERM") << true;
    QTest::newRow("last window closed") << false;
}

void ProgramTest::closingWithNothingBeingSavedEndsTheLoop()
{
    QFETCH(bool, bySystemRequest);
    QuillarcProgram &program = start();
    VxQuickView *window = program.windows().front().get();
    // Delayed until the loop runs, as the request has to arrive while exec() is waiting for
    // events.
    QTimer::singleShot(0, window, [window, bySystemRequest] {
        if (bySystemRequest)
            QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        else
            QVERIFY(window->close());
    });

    // Returning at all is part of the check: a request that went unheeded would leave the loop
    // running. The status 0 shows an orderly end rather than death by the signal.
    QCOMPARE(program.exec(), 0);
}

void ProgramTest::geometryIsRestoredNextTime()
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // Differs from the desktop in position and size, yet stays inside it: on a desktop of 1400 x
    // 1000 at the origin it is 1300 x 900 at (30, 40), ending at 1330 and 940.
    const QRect moved(desktop.topLeft() + QPoint(30, 40), desktop.size() - QSize(100, 100));
    VxQuickView &window = *start().windows().front();
    window.setGeometry(moved);
    // The system reports the new geometry through the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(QSettings().value(QStringLiteral("window0/height")).toInt(), moved.height(), vardix::testwait::ceilingMs);
    // The window reference above dies with the program; from here on only the second run's window
    // may be used.
    m_fixture->stop();

    QuillarcProgram &nextRun = start();

    QCOMPARE(nextRun.windows().front()->geometry(), moved);
}

void ProgramTest::clientsStartWithTheStoredSettings()
{
    writeSetting(QStringLiteral("settings/host"), QStringLiteral("telemetry.test:8765"));
    writeSetting(QStringLiteral("settings/voiceUseSSL"), false);
    writeSetting(QStringLiteral("settings/textDisplayName"), QStringLiteral("Pit wall"));

    QuillarcProgram &program = start();

    QCOMPARE(program.services().telemetryClient->host(), QStringLiteral("telemetry.test:8765"));
    QCOMPARE(program.services().voiceClient->voiceUseSSL(), false);
    // Not stored by this test, so this is the default, which the stored voice setting beside it
    // must leave alone.
    QCOMPARE(program.services().voiceClient->pushToTalkMode(), true);
    QCOMPARE(program.services().textClient->textDisplayName(), QStringLiteral("Pit wall"));
}

void ProgramTest::clientConfigurationIsSavedAtEveryChange()
{
    QuillarcProgram &program = start();
    const QString clientFile = program.appDataFolder().filePath(QStringLiteral("client.bin"));
    // Starting alone writes no file, so the one read below comes from the change.
    QVERIFY(!QFile::exists(clientFile));

    program.services().config->modify(ConfigurationCommand::Append, QStringLiteral("gridGroups"),
                                      QVariantMap{{QStringLiteral("name"), QStringLiteral("Engine")}},
                                      ConfigurationPresenter::Client);

    // Read without any event loop turn: the file is written by the time modify() returns.
    QFile file(clientFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    api::QuillarcClientConfig saved;
    QVERIFY(saved.ParseFromString(file.readAll().toStdString()));
    QCOMPARE(saved.gridgroups(0).name(), "Engine");
}

void ProgramTest::damagedClientConfigurationIsKeptAside()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir().mkpath(folder));
    const QByteArray damaged("\x0a\xff\xff\xff\x0f", 5);
    {
        // The inner block closes the file, so that its bytes are on disk before the program
        // starts.
        QFile file(folder + QStringLiteral("/client.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    // Made before the start, because the message about the file comes during it.
    const MessageLog log;

    start();

    // The file is moved aside and not rewritten: the old name is free, and under the new one the
    // bytes are as they were.
    QVERIFY(!QFile::exists(folder + QStringLiteral("/client.bin")));
    QFile kept(folder + QStringLiteral("/client.bin.bad"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
    QCOMPARE(log.allMessages().filter(QStringLiteral("client.bin.bad")).size(), 1);
}

// "told" is only the beginning of the expected toast; the rest of the text is left open.
void ProgramTest::damagedFilesAreSetAsideAndToldOnce_data()
{
    QTest::addColumn<QString>("file"); // in the application data folder
    QTest::addColumn<QString>("told");

    QTest::newRow("device catalogue") << "device/channels.db" << "The channel catalogue could not be used";
    QTest::newRow("preferences") << "channels-prefs.db" << "The channel preferences could not be used";
    QTest::newRow("grids and pages") << "client.bin" << "The grids and pages could not be read";
}

// Damaged at the start, the file is set aside once and the program works without it; the
// toast about it waits for the windows, which open after the catalogue has loaded.
void ProgramTest::damagedFilesAreSetAsideAndToldOnce()
{
    QFETCH(QString, file);
    QFETCH(QString, told);
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QVERIFY(folder.mkpath(QStringLiteral("device")));
    // The same bytes serve for every row. They begin with the words of an SQLite file's header but
    // go on with filler, so the damage shows only when the content is read.
    const QByteArray damaged = QByteArray("SQLite format 3") + QByteArray(4096, '\x5a');
    {
        QFile damagedFile(folder.filePath(file));
        QVERIFY(damagedFile.open(QIODevice::WriteOnly));
        damagedFile.write(damaged);
    }

    QuillarcProgram &program = start();

    QVERIFY(program.services().channelManager->ready());
    // Checked for the damaged device catalogue too: a known channel still has its name, so a
    // usable catalogue has taken the place of the one set aside.
    QCOMPARE(program.services().channelManager->name(0x01000090), QStringLiteral("Drive Speed"));
    QFile kept(folder.filePath(file + QStringLiteral(".bad")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
    const QList<std::pair<QString, int>> toasts = toastsIn(*program.windows().front());
    QCOMPARE(toasts.size(), 1);
    QVERIFY2(toasts.front().first.startsWith(told), qPrintable(toasts.front().first));
    QCOMPARE(toasts.front().second, int(ToastManager::Warning));

    // The second run finds the .bad file still lying there, but nothing damaged under the working
    // names, and so must show no toast.
    m_fixture->stop();
    QuillarcProgram &next = start();
    QVERIFY(next.services().channelManager->ready());
    QVERIFY(toastsIn(*next.windows().front()).isEmpty());
}

void ProgramTest::fileCommandsAreToldInEveryWindow()
{
    writeSetting(QStringLiteral("settings/windowCount"), 2);
    QuillarcProgram &program = start();
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // The folder "missing" is never made, so that writing the recording fails.
    const QString missing = folder.filePath(QStringLiteral("missing/run.dlf"));
    const QString exported = folder.filePath(QStringLiteral("settings.json"));

    // A sample recorded, for the save to have something to write.
    emit program.services().telemetryClient->liveValuesReceived(1000, LiveValues{{VardixId(0x0100F001), 1.0}});
    program.services().dataLoggerPresenter->set_paused(true);
    // True although the save will fail: the result tells that the save has started, and its
    // outcome comes later, as a toast.
    QVERIFY(program.services().dataLoggerPresenter->saveToFile(QUrl::fromLocalFile(missing)));
    // Waiting for the save to end before exporting fixes the order of the two toasts, which the
    // list below relies on.
    QTRY_VERIFY_WITH_TIMEOUT(!program.services().dataLoggerPresenter->recordingFileBusy(), vardix::testwait::ceilingMs);
    program.services().settingsPresenter->exportSettingsToFile(QUrl::fromLocalFile(exported));

    const QList<std::pair<QString, int>> expected{
        {QStringLiteral("Could not save the recording to %1: No such file or directory")
             .arg(QDir::toNativeSeparators(missing)),
         int(ToastManager::Error)},
        {QStringLiteral("Settings exported to %1").arg(QDir::toNativeSeparators(exported)), int(ToastManager::Success)}};
    // Each window must show both messages, not only the one a command might have come from.
    for (const std::unique_ptr<VxQuickView> &window : program.windows())
        QCOMPARE(toastsIn(*window), expected);
}

void ProgramTest::storedLanguageTranslatesFromTheStart()
{
    writeSetting(QStringLiteral("settings/locale"), QStringLiteral("de"));

    QuillarcProgram &program = start();

    QCOMPARE(telemetryStatusText(*program.windows().front()), QStringLiteral("Telemetrie getrennt"));
    // The catalogue follows only a later change of the language.
    QCOMPARE(program.services().channelManager->language(), QStringLiteral("en"));
}

void ProgramTest::languageChangeTranslatesOpenWindows()
{
    // A named language at the start keeps the English text below independent of the system's own
    // language.
    writeSetting(QStringLiteral("settings/locale"), QStringLiteral("en_GB"));
    writeSetting(QStringLiteral("settings/windowCount"), 2);
    QuillarcProgram &program = start();
    QCOMPARE(telemetryStatusText(*program.windows().at(1)), QStringLiteral("Telemetry Disconnected"));
    // Made after the start, so that the first message it holds comes from the change of language.
    const MessageLog log;

    program.services().settingsPresenter->set_locale(QStringLiteral("de"));

    // Read directly after the change: the open windows are translated in place, and the catalogue
    // changes its language along with them.
    QCOMPARE(telemetryStatusText(*program.windows().at(0)), QStringLiteral("Telemetrie getrennt"));
    QCOMPARE(telemetryStatusText(*program.windows().at(1)), QStringLiteral("Telemetrie getrennt"));
    QCOMPARE(program.services().channelManager->language(), QStringLiteral("de"));
    QCOMPARE(log.infoMessages().first(), QStringLiteral("Changing language to \"de\""));

    // A window opened after the change must come up in the new language as well.
    program.services().settingsPresenter->set_windowCount(3);
    QCOMPARE(telemetryStatusText(*program.windows().at(2)), QStringLiteral("Telemetrie getrennt"));
}

// Makes an application with a GUI, which the windows need, once initMain() has run.
QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
