// The wiring of the composition root over the real clients: each client takes its
// settings from the hub once and writes its own changes back, every connection change and
// error becomes a toast, and a voice connection starts audio after its status and before
// its toast shows. The data logger's warnings become toasts too.

#include "livebatches.h"
#include "loadedcatalogue.h"
#include "settingsstore.h"
#include "voicerig.h"
#include "waitceiling.h"
#include "wiring.h"

#include "presenter/settings/settingspresenter.h"
#include "presenter/toast/toastmanager.h"
#include "service/chat/textclient.h"
#include "service/datalogger/datalogger.h"
#include "service/telemetry/telemetryclient.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <limits>

namespace {

// The three clients as the program creates them, wired to a hub.
struct Clients
{
    // The wiring reads the hub's values here, so a test sets what it wants copied before it
    // creates the clients. The tests declare the hub first, so that it outlives the clients that
    // write back to it.
    explicit Clients(SettingsPresenter &settings)
    {
        vardix::wiring::copyTelemetrySettings(settings, telemetry);
        vardix::wiring::copyVoiceSettings(settings, voice);
        vardix::wiring::copyTextSettings(settings, text);
    }

    // Lets a data row name its client by a string and reach it through the property system. Any
    // name other than the first two gives the text client, so a new client needs a branch of its
    // own. The casts give the three branches one common type.
    QObject *byName(const QString &name)
    {
        return name == QLatin1StringView("telemetry") ? static_cast<QObject *>(&telemetry)
               : name == QLatin1StringView("voice")   ? static_cast<QObject *>(&voice)
                                                      : static_cast<QObject *>(&text);
    }

    TelemetryClient telemetry;
    VoiceClient voice;
    TextClient text;
};

using Emit = std::function<void(Clients &)>;

// A voice client on scripted audio with its audio start and connection toasts wired as the
// program wires them, and the toasts raised, each followed by its type.
struct VoiceToasts
{
    // Wires audio start before the toasts, as
    // aVoiceConnectionStartsAudioBetweenItsStatusAndItsToast does, then starts listening, so the
    // list begins empty for the connection that the test makes.
    VoiceToasts()
    {
        vardix::wiring::connectAudioStart(rig.client);
        vardix::wiring::connectConnectionToasts(telemetry, rig.client, text);
        // The toast manager is a single instance that outlives this struct, and the lambda writes
        // through its pointer to it. The context object ends the connection when the struct goes.
        QObject::connect(&ToastManager::instance(), &ToastManager::toastRequested, &listening,
                         [this](const QString &message, int type) {
                             // The number is put into the suffix alone, so a percent sign in the
                             // message stays as it is. A warning counts as 1 and an error as 2,
                             // which gives texts such as "Voice disconnected 1".
                             shown.append(message + QStringLiteral(" %1").arg(type));
                         });
    }

    VoiceRig rig;
    TelemetryClient telemetry;
    TextClient text;
    QStringList shown;
    // Members are destroyed in reverse order, so this one goes first: a toast raised while the rig
    // is taken down no longer reaches the list. Keep it the last member.
    const QObject listening; // gone with the test, also when it fails
};

} // namespace

// Emit is a column type of the connection toast rows. The macro specialises a Qt template and so
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Emit)

class WiringTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so a setting
    // written by one row is not read by the next.
    void init() { useFreshSettingsStore(); }
    void settingsGoToTheClientOnceAndComeBack_data();
    void settingsGoToTheClientOnceAndComeBack();
    void theHubsDefaultsReachTheClients();
    void connectionChangesAndErrorsBecomeToasts_data();
    void connectionChangesAndErrorsBecomeToasts();
    void aLoggerWarnsOnceInAToast_data();
    void aLoggerWarnsOnceInAToast();
    void aVoiceConnectionStartsAudioBetweenItsStatusAndItsToast();
    void aVoiceConnectionToastTellsOfAMissingDevice_data();
    void aVoiceConnectionToastTellsOfAMissingDevice();
    void aVoiceConnectionIsToldOnceItsAudioHasStarted_data();
    void aVoiceConnectionIsToldOnceItsAudioHasStarted();
};

// The stored value differs from the changed one in each row, and for the switches and the priority
// also from the hub's default: the priority is 7 here and 1 by default. A client that was given
// the default instead of the stored value therefore fails.
void WiringTest::settingsGoToTheClientOnceAndComeBack_data()
{
    QTest::addColumn<QString>("client");
    // One name serves three places: the property of the hub, the property of the client, and the
    // key in the store after "settings/".
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("changedInTheClient");

    const auto text = [](const char *value) { return QVariant(QString::fromLatin1(value)); };
    QTest::newRow("telemetry host") << "telemetry" << QByteArray("host") << text("a:1") << text("b:2");
    QTest::newRow("telemetry username") << "telemetry" << QByteArray("username") << text("u") << text("v");
    QTest::newRow("telemetry password") << "telemetry" << QByteArray("password") << text("p") << text("q");
    QTest::newRow("telemetry useSSL") << "telemetry" << QByteArray("useSSL") << QVariant(true) << QVariant(false);
    QTest::newRow("voiceHost") << "voice" << QByteArray("voiceHost") << text("a:1") << text("b:2");
    QTest::newRow("voiceUsername") << "voice" << QByteArray("voiceUsername") << text("u") << text("v");
    QTest::newRow("voicePassword") << "voice" << QByteArray("voicePassword") << text("p") << text("q");
    QTest::newRow("voiceUseSSL") << "voice" << QByteArray("voiceUseSSL") << QVariant(false) << QVariant(true);
    QTest::newRow("pushToTalkMode") << "voice" << QByteArray("pushToTalkMode") << QVariant(false) << QVariant(true);
    QTest::newRow("voicePriority") << "voice" << QByteArray("voicePriority") << QVariant(7) << QVariant(3);
    QTest::newRow("textHost") << "text" << QByteArray("textHost") << text("a:1") << text("b:2");
    QTest::newRow("textDisplayName") << "text" << QByteArray("textDisplayName") << text("Pit") << text("Wall");
    QTest::newRow("textUsername") << "text" << QByteArray("textUsername") << text("u") << text("v");
    QTest::newRow("textPassword") << "text" << QByteArray("textPassword") << text("p") << text("q");
    QTest::newRow("textUseSSL") << "text" << QByteArray("textUseSSL") << QVariant(false) << QVariant(true);
}

// Traced for the telemetry host: the hub holds "a:1" and the client takes it; the client changes
// to "b:2" and the hub and the store follow; the hub goes back to "a:1" and the client stays at
// "b:2".
void WiringTest::settingsGoToTheClientOnceAndComeBack()
{
    QFETCH(QString, client);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, changedInTheClient);
    SettingsPresenter settings;
    // setProperty returns false for a name the class does not declare, so a misspelt row fails
    // here instead of testing a dynamic property.
    QVERIFY(settings.setProperty(property.constData(), stored));
    Clients clients(settings);
    QObject *receiver = clients.byName(client);
    QCOMPARE(receiver->property(property.constData()), stored);

    QVERIFY(receiver->setProperty(property.constData(), changedInTheClient));
    QCOMPARE(settings.property(property.constData()), changedInTheClient);
    // Compared as text, because a settings file may give a switch or a number back as a string:
    // true is read as "true" and 3 as "3".
    QCOMPARE(QSettings().value(QStringLiteral("settings/") + QString::fromLatin1(property)).toString(),
             changedInTheClient.toString());

    // A later change of the hub, an import say, stays away from the client.
    QVERIFY(settings.setProperty(property.constData(), stored));
    // Only the first copy goes from hub to client. Were the hub to push later changes too, this
    // would read the stored value again.
    QCOMPARE(receiver->property(property.constData()), changedInTheClient);
}

// The hub's first-run values win over the clients' own construction values.
void WiringTest::theHubsDefaultsReachTheClients()
{
    // init() has just given the test a fresh store, so the values below are the hub's own and not
    // those of an earlier test.
    SettingsPresenter settings;
    Clients clients(settings);

    QCOMPARE(clients.voice.pushToTalkMode(), true);
    QCOMPARE(clients.voice.voiceUseSSL(), true);
    QCOMPARE(clients.voice.voicePriority(), 1);
    QCOMPARE(clients.text.textUseSSL(), true);
    QCOMPARE(clients.telemetry.useSSL(), false);
    // Handing the defaults to the clients must not come back as a change to be written: wiring
    // alone leaves no store file.
    QVERIFY(!storeFileExists());
}

// Rows emit the clients' signals directly, so no server is needed. The clients do not exist yet
// when the rows are built, which is why each row keeps a function that takes them. A made voice
// connection has no row, because its toast waits for audio and is tested further down.
void WiringTest::connectionChangesAndErrorsBecomeToasts_data()
{
    QTest::addColumn<Emit>("emitSignal");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("type");

    QTest::newRow("telemetry connected") << Emit([](Clients &c) { emit c.telemetry.connectedChanged(true); })
                                         << QStringLiteral("Telemetry connected") << int(ToastManager::Success);
    QTest::newRow("telemetry disconnected") << Emit([](Clients &c) { emit c.telemetry.connectedChanged(false); })
                                            << QStringLiteral("Telemetry disconnected") << int(ToastManager::Warning);
    QTest::newRow("telemetry error") << Emit([](Clients &c) { emit c.telemetry.errorOccurred(QStringLiteral("Refused")); })
                                     << QStringLiteral("Telemetry error: Refused") << int(ToastManager::Error);
    QTest::newRow("voice disconnected") << Emit([](Clients &c) { emit c.voice.connectedChanged(false); })
                                        << QStringLiteral("Voice disconnected") << int(ToastManager::Warning);
    QTest::newRow("voice error") << Emit([](Clients &c) { emit c.voice.errorOccurred(QStringLiteral("No codec")); })
                                 << QStringLiteral("Voice error: No codec") << int(ToastManager::Error);
    QTest::newRow("chat connected") << Emit([](Clients &c) { emit c.text.connectedChanged(true); })
                                    << QStringLiteral("Chat connected") << int(ToastManager::Success);
    QTest::newRow("chat disconnected") << Emit([](Clients &c) { emit c.text.connectedChanged(false); })
                                       << QStringLiteral("Chat disconnected") << int(ToastManager::Warning);
    QTest::newRow("chat login refused") << Emit([](Clients &c) { emit c.text.loginError(QStringLiteral("Bad password")); })
                                        << QStringLiteral("Chat login failed: Bad password") << int(ToastManager::Error);
    QTest::newRow("chat line too long") << Emit([](Clients &c) { emit c.text.lineTooLong(QStringLiteral("Pit wall")); })
                                        << QStringLiteral("A chat line from Pit wall was too long and was not shown")
                                        << int(ToastManager::Warning);
    // An error without a text still raises its toast, which then ends in the colon and the space.
    QTest::newRow("an empty error text") << Emit([](Clients &c) { emit c.telemetry.errorOccurred(QString()); })
                                         << QStringLiteral("Telemetry error: ") << int(ToastManager::Error);
}

void WiringTest::connectionChangesAndErrorsBecomeToasts()
{
    QFETCH(Emit, emitSignal);
    QFETCH(QString, message);
    QFETCH(int, type);
    SettingsPresenter settings;
    Clients clients(settings);
    vardix::wiring::connectConnectionToasts(clients.telemetry, clients.voice, clients.text);
    // No event loop runs between the emission and the count, so the toast has to be raised within
    // the signal's own call.
    QSignalSpy toasts(&ToastManager::instance(), &ToastManager::toastRequested);

    emitSignal(clients);

    QCOMPARE(toasts.count(), 1);
    // The whole argument list is compared, so the third argument, 6000, is pinned for successes,
    // warnings and errors alike. The outer parentheses keep the commas in the braces from
    // splitting the macro's arguments.
    QCOMPARE(toasts.at(0), (QVariantList{message, type, 6000}));
}

void WiringTest::aLoggerWarnsOnceInAToast_data()
{
    QTest::addColumn<qint64>("memoryBudgetBytes");
    QTest::addColumn<QList<qulonglong>>("batchTimes"); // each batch brings a channel of its own
    QTest::addColumn<QString>("toast");
    constexpr qulonglong largestTime = std::numeric_limits<qulonglong>::max();
    // The budget is what bytesFor gives for a single channel, while the three batches bring three
    // channels. The message shows so small a budget as 0 MiB.
    QTest::newRow("memory budget reached")
        << LoggedSamples::bytesFor(LoggedSamples::recordingCapacity, 1) << QList<qulonglong>{1000, 1010, 1020}
        << QStringLiteral("The recording has reached its memory limit of 0 MiB: further channels are shown live "
                          "but not recorded");
    // The largest 64-bit time comes twice with an ordinary time between, so the clock is wrong on
    // two separate occasions and the one toast expected shows that the warning is not repeated.
    // The default budget keeps the memory warning out of this row.
    QTest::newRow("vehicle clock glitched")
        << LoggedSamples::defaultMemoryBudgetBytes << QList<qulonglong>{1000, 1010, largestTime, 1030, largestTime}
        << QStringLiteral("The vehicle's clock disagreed with when its data arrived: those samples are placed by "
                          "their arrival time");
}

void WiringTest::aLoggerWarnsOnceInAToast()
{
    QFETCH(qint64, memoryBudgetBytes);
    QFETCH(QList<qulonglong>, batchTimes);
    QFETCH(QString, toast);
    LoadedCatalogue catalogue;
    // The logger is given a pointer to the catalogue's manager, so the catalogue is declared first
    // and outlives it.
    DataLogger logger(&catalogue.manager, nullptr, vardix::livedata::monotonicClock(), memoryBudgetBytes);
    vardix::wiring::connectDataLoggerToasts(logger);
    QSignalSpy toasts(&ToastManager::instance(), &ToastManager::toastRequested);

    // Batch i carries channel 0x0100F001 + i with the value i: the third batch brings 0x0100F003
    // with 2.0.
    for (qsizetype i = 0; i < batchTimes.size(); ++i)
        logger.logValues(batchTimes[i], liveValues({{0x0100F001 + VardixId::Raw(i), double(i)}}));

    QCOMPARE(toasts.count(), 1);
    QCOMPARE(toasts.at(0), (QVariantList{toast, int(ToastManager::Warning), 6000}));
}

void WiringTest::aVoiceConnectionStartsAudioBetweenItsStatusAndItsToast()
{
    VoiceRig rig;
    TelemetryClient telemetry;
    TextClient text;
    vardix::wiring::connectAudioStart(rig.client);
    vardix::wiring::connectConnectionToasts(telemetry, rig.client, text);
    // Statuses and toasts go into this one list, because two separate lists would not show which
    // came first. Only the toasts carry a type at the end.
    QStringList happened;
    connect(&rig.client, &VoiceClient::statusMessageChanged, this,
            [&happened](const QString &status) { happened.append(status); });
    connect(&ToastManager::instance(), &ToastManager::toastRequested, this,
            [&happened](const QString &message, int type) { happened.append(message + QStringLiteral(" %1").arg(type)); });

    QVERIFY(rig.connectClient());
    QVERIFY(rig.audio->capturing());
    QVERIFY(rig.audio->playing());
    // The pattern keeps entries that begin with one of the three words and a space, so other
    // statuses of connecting do not disturb the comparison. What is left has to match in order as
    // well as in content.
    QCOMPARE(happened.filter(QRegularExpression(QStringLiteral("^(Audio|Voice|Connected) "))),
             (QStringList{QStringLiteral("Connected to voice server"), QStringLiteral("Audio capture started"),
                          QStringLiteral("Audio playback started"), QStringLiteral("Voice connected 0")}));
    QCOMPARE(rig.client.statusMessage(), QStringLiteral("Audio playback started"));

    happened.clear();
    rig.client.disconnectFromServer();
    // The disconnection may need the event loop to complete, so the test waits for the state
    // instead of reading it at once.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.client.connected(), vardix::testwait::ceilingMs);
    QVERIFY(!rig.audio->capturing());
    // Capture has stopped by now, yet no status or toast with "Audio" in it may have been added
    // since the list was cleared.
    QCOMPARE(happened.filter(QStringLiteral("Audio")), QStringList());
    QCOMPARE(happened.filter(QStringLiteral("Voice ")), QStringList{QStringLiteral("Voice disconnected 1")});
    // The lambda refers to the local list, while the toast manager and the test object both live
    // on after this function.
    disconnect(&ToastManager::instance(), nullptr, this, nullptr);
}

void WiringTest::aVoiceConnectionToastTellsOfAMissingDevice_data()
{
    QTest::addColumn<bool>("microphone");
    QTest::addColumn<bool>("speaker");
    // The toasts a connection raises, in order, each followed by its type.
    QTest::addColumn<QStringList>("toasts");

    const QString noCapture = QStringLiteral("Voice error: Failed to start audio capture 2");
    const QString noPlayback = QStringLiteral("Voice error: Failed to start audio playback 2");
    QTest::newRow("both devices") << true << true << QStringList{QStringLiteral("Voice connected 0")};
    QTest::newRow("no microphone") << false << true
                                   << QStringList{noCapture, QStringLiteral("Voice connected without a microphone 1")};
    QTest::newRow("no speaker") << true << false
                                << QStringList{noPlayback, QStringLiteral("Voice connected without sound output 1")};
    // Both errors come before the connection's toast, capture first, and the two missing devices
    // are told in one toast instead of two.
    QTest::newRow("neither") << false << false
                             << QStringList{noCapture, noPlayback,
                                            QStringLiteral("Voice connected without a microphone or sound output 1")};
}

// A connection that cannot carry the user's voice, or let them hear the others, is not
// told as a success beside the errors that say why.
void WiringTest::aVoiceConnectionToastTellsOfAMissingDevice()
{
    QFETCH(bool, microphone);
    QFETCH(bool, speaker);
    QFETCH(QStringList, toasts);
    VoiceToasts voice;
    // Connecting is what starts audio, so the devices have to be set before it.
    voice.rig.audio->setCaptureDeviceAvailable(microphone);
    voice.rig.audio->setPlaybackDeviceAvailable(speaker);

    QVERIFY(voice.rig.connectClient());

    QCOMPARE(voice.shown, toasts);
    // Reconnecting after the devices came back says so.
    voice.shown.clear();
    voice.rig.client.disconnectFromServer();
    QTRY_VERIFY_WITH_TIMEOUT(!voice.rig.client.connected(), vardix::testwait::ceilingMs);
    voice.rig.audio->setCaptureDeviceAvailable(true);
    voice.rig.audio->setPlaybackDeviceAvailable(true);
    // The same client connects again over the wiring made in VoiceToasts, so the list also shows
    // that a second connection raises its toast once.
    QVERIFY(connectToPeer(voice.rig.client, voice.rig.peer));
    QCOMPARE(voice.shown, (QStringList{QStringLiteral("Voice disconnected 1"), QStringLiteral("Voice connected 0")}));
}

void WiringTest::aVoiceConnectionIsToldOnceItsAudioHasStarted_data()
{
    QTest::addColumn<bool>("microphone");
    // What the user does while audio starts: "", "reconnect" or "disconnect".
    QTest::addColumn<QString>("meanwhile");
    // The toasts raised meanwhile, and once audio has started, each followed by its type.
    QTest::addColumn<QStringList>("toldMeanwhile");
    QTest::addColumn<QStringList>("toldOnceStarted");

    const QString connected = QStringLiteral("Voice connected 0");
    const QString disconnected = QStringLiteral("Voice disconnected 1");
    QTest::newRow("audio starts") << true << QString() << QStringList() << QStringList{connected};
    QTest::newRow("no microphone") << false << QString() << QStringList()
                                   << QStringList{QStringLiteral("Voice error: Failed to start audio capture 2"),
                                                  QStringLiteral("Voice connected without a microphone 1")};
    // The first connection's end is told at once. When audio has started there is one "Voice
    // connected", for the connection that still stands, and none for the one that was dropped.
    QTest::newRow("reconnected meanwhile") << true << QStringLiteral("reconnect") << QStringList{disconnected}
                                           << QStringList{connected};
    QTest::newRow("disconnected meanwhile") << true << QStringLiteral("disconnect") << QStringList{disconnected}
                                            << QStringList();
}

// Audio may take seconds to start: the connection's toast waits for what the devices came
// to, and a connection that ended meanwhile is not told as made.
void WiringTest::aVoiceConnectionIsToldOnceItsAudioHasStarted()
{
    QFETCH(bool, microphone);
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, toldMeanwhile);
    QFETCH(QStringList, toldOnceStarted);
    VoiceToasts voice;
    // Holds back the outcome of the audio starts until tellPendingStarts(), which keeps the client
    // in audioStarting() for as long as the test needs.
    voice.rig.audio->setStartsWait(true);
    voice.rig.audio->setCaptureDeviceAvailable(microphone);

    QVERIFY(voice.rig.connectClient());
    QVERIFY(voice.rig.client.audioStarting());
    if (meanwhile == QLatin1StringView("reconnect")) {
        QSignalSpy connections(&voice.rig.client, &VoiceClient::connectedChanged);
        voice.rig.client.connectToServer();
        // The client is still connected when the reconnect begins, so waiting for connected()
        // could pass at once. Two changes, down and up again, show that the old connection ended
        // and the new one was made.
        QTRY_COMPARE_WITH_TIMEOUT(connections.size(), 2, vardix::testwait::ceilingMs);
        QVERIFY(voice.rig.client.connected());
    } else if (meanwhile == QLatin1StringView("disconnect")) {
        voice.rig.client.disconnectFromServer();
        QTRY_VERIFY_WITH_TIMEOUT(!voice.rig.client.connected(), vardix::testwait::ceilingMs);
    }
    // Read before audio has answered: in the rows without a user action the list is still empty,
    // although the client is connected.
    QCOMPARE(voice.shown, toldMeanwhile);

    // Cleared so that the last comparison sees only what the answers from audio bring about.
    voice.shown.clear();
    voice.rig.audio->tellPendingStarts();
    QVERIFY(!voice.rig.client.audioStarting());
    QCOMPARE(voice.shown, toldOnceStarted);
}

QTEST_MAIN(WiringTest)
#include "tst_wiring.moc"
