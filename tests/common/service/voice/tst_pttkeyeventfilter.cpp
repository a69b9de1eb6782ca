/*
 * Checks how key events that pass through the application's event filters drive push-to-talk on a
 * VoiceClient. Each test builds the client over scripted audio endpoints and keeps the key setting
 * as a dynamic property of a plain QObject. Apart from the last test, which calls the filter
 * directly, the filter is installed on qApp and events are sent to an item that counts them. A key
 * event missing from that count was taken by the filter, while the recorded cues and
 * voiceActivityDetected() show what it did to the client.
 */
#include "scriptedaudioendpoints.h"

#include "service/voice/pttkeyeventfilter.h"
#include "service/voice/voiceclient.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>

using Cue = AudioEndpoints::Cue;

namespace {

// Stands for whatever has the keyboard focus; counts the key events that reach it.
class FocusedItem : public QObject
{
public:
    int keyEvents = 0;

    // Filters on the application run before the receiver's event(), so an event that such a filter
    // takes by returning true is never counted here.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            ++keyEvents;
        return QObject::event(event);
    }
};

enum class Key { Press, Release };

} // namespace

class tst_PttKeyEventFilter : public QObject
{
    Q_OBJECT

private slots:
    void keyEvents_data();
    void keyEvents();
    void newKeyWhileHeldLeavesTheOldOneHeld();
    void losingTheKeyboardReleasesAHeldKey();
    void otherEventsPass();
};

// One key event a row, against one starting state. The cues column holds what the client has
// played since it was made, so rows with heldBefore set include the TalkStart of the setup's own
// press.
void tst_PttKeyEventFilter::keyEvents_data()
{
    QTest::addColumn<bool>("pushToTalkMode");
    QTest::addColumn<QVariant>("settingsKey"); // invalid: the hub has no such property
    QTest::addColumn<bool>("heldBefore");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QList<Cue>>("cues");

    const QVariant f1 = int(Qt::Key_F1);
    const int press = int(QEvent::KeyPress);
    const int release = int(QEvent::KeyRelease);
    const QList<Cue> none;
    const QList<Cue> start{Cue::TalkStart};
    const QList<Cue> startStop{Cue::TalkStart, Cue::TalkStop};

    QTest::newRow("mode off: the key reaches the item")
        << false << f1 << false << press << int(Qt::Key_F1) << 0 << false << false << none;
    QTest::newRow("press is taken") << true << f1 << false << press << int(Qt::Key_F1) << 0 << false << true << start;
    QTest::newRow("release is taken")
        << true << f1 << true << release << int(Qt::Key_F1) << 0 << false << true << startStop;
    // The single TalkStart comes from the setup. The repeat adds no second one, although a
    // repeated setPushToTalkActive(true) would play the cue again.
    QTest::newRow("auto-repeat reaches the item")
        << true << f1 << true << press << int(Qt::Key_F1) << 0 << true << false << start;
    QTest::newRow("with Shift") << true << f1 << false << press << int(Qt::Key_F1) << int(Qt::ShiftModifier)
                                << false << true << start;
    QTest::newRow("with Ctrl") << true << f1 << false << press << int(Qt::Key_F1) << int(Qt::ControlModifier)
                               << false << true << start;
    QTest::newRow("another key reaches the item")
        << true << f1 << false << press << int(Qt::Key_F2) << 0 << false << false << none;
    QTest::newRow("a chosen key") << true << QVariant(int(Qt::Key_Space)) << false << press << int(Qt::Key_Space)
                                  << 0 << false << true << start;
    // A chosen key replaces F1 instead of joining it, so F1 goes back to being an ordinary key for
    // the item.
    QTest::newRow("F1 once another key is chosen")
        << true << QVariant(int(Qt::Key_Space)) << false << press << int(Qt::Key_F1) << 0 << false << false << none;
    QTest::newRow("key code 0 means F1") << true << QVariant(0) << false << press << int(Qt::Key_F1) << 0 << false
                                         << true << start;
    // With an invalid QVariant the test sets no property at all, and the filter is expected to
    // fall back to F1 just as it does for a stored 0.
    QTest::newRow("no key setting means F1") << true << QVariant() << false << press << int(Qt::Key_F1) << 0
                                             << false << true << start;
}

// Runs one row: bring the client to its starting state, send the event through qApp's filter, then
// compare where the event ended up and which cues were played.
void tst_PttKeyEventFilter::keyEvents()
{
    QFETCH(bool, pushToTalkMode);
    QFETCH(QVariant, settingsKey);
    QFETCH(bool, heldBefore);
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, taken);
    QFETCH(QList<Cue>, cues);

    auto endpoints = std::make_unique<ScriptedAudioEndpoints>();
    // Taken before the move: moving the unique_ptr hands over the pointer, not the object, so the
    // reference still names the endpoints the client now owns.
    const ScriptedAudioEndpoints &audio = *endpoints;
    VoiceClient voiceClient(std::move(endpoints));
    voiceClient.set_pushToTalkMode(pushToTalkMode);
    if (heldBefore)
        voiceClient.setPushToTalkActive(true);
    QObject settings;
    if (settingsKey.isValid())
        settings.setProperty("voicePttKeyCode", settingsKey);
    // Declared after the client and the settings it points to, so it is destroyed first. Its
    // destructor also takes it off qApp, which leaves nothing installed for the next row.
    PttKeyEventFilter filter(&voiceClient, &settings);
    qApp->installEventFilter(&filter);
    FocusedItem item;

    QKeyEvent event(QEvent::Type(type), key, Qt::KeyboardModifiers(modifiers), QString(), autoRepeat);
    QCoreApplication::sendEvent(&item, &event);

    QCOMPARE(item.keyEvents, taken ? 0 : 1);
    QCOMPARE(audio.cues(), cues);
    // One cue means a start without a stop, so the key counts as held; none or two cues mean it
    // does not.
    QCOMPARE(voiceClient.voiceActivityDetected(), pushToTalkMode && cues.size() == 1);
}

// Follows a change of the key setting during a press. The filter is expected to compare each event
// with the setting of that moment, so the release of the old key is no longer its business.
void tst_PttKeyEventFilter::newKeyWhileHeldLeavesTheOldOneHeld()
{
    VoiceClient voiceClient(std::make_unique<ScriptedAudioEndpoints>());
    voiceClient.set_pushToTalkMode(true);
    QObject settings;
    settings.setProperty("voicePttKeyCode", int(Qt::Key_F1));
    PttKeyEventFilter filter(&voiceClient, &settings);
    qApp->installEventFilter(&filter);
    FocusedItem item;

    QKeyEvent pressF1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(&item, &pressF1);
    settings.setProperty("voicePttKeyCode", int(Qt::Key_F5));
    QKeyEvent releaseF1(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(&item, &releaseF1);
    // F1's release went to the item, which makes the count 1, and the client still counts as held.
    // It takes the release of the new key to end that.
    QVERIFY(voiceClient.voiceActivityDetected());
    QCOMPARE(item.keyEvents, 1);

    QKeyEvent pressF5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QKeyEvent releaseF5(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier);
    QCoreApplication::sendEvent(&item, &pressF5);
    QCoreApplication::sendEvent(&item, &releaseF5);
    QVERIFY(!voiceClient.voiceActivityDetected());
    // Still 1: both F5 events were taken, and the release of F5 ended the hold that F1 began.
    QCOMPARE(item.keyEvents, 1);
}

// A window that loses the keyboard may never see the key's release, so the filter has to end the
// press itself when the application becomes inactive.
void tst_PttKeyEventFilter::losingTheKeyboardReleasesAHeldKey()
{
    auto endpoints = std::make_unique<ScriptedAudioEndpoints>();
    ScriptedAudioEndpoints &audio = *endpoints;
    VoiceClient voiceClient(std::move(endpoints));
    voiceClient.set_pushToTalkMode(true);
    QObject settings;
    PttKeyEventFilter filter(&voiceClient, &settings);
    qApp->installEventFilter(&filter);
    // The event is sent to qApp, where the filter is installed, so the test needs no real change
    // of window focus.
    const auto changeState = [](Qt::ApplicationState state) {
        QApplicationStateChangeEvent event(state);
        QCoreApplication::sendEvent(qApp, &event);
    };

    // With no key held, going inactive must not play a TalkStop.
    changeState(Qt::ApplicationInactive);
    QVERIFY(audio.cues().isEmpty());

    FocusedItem item;
    QKeyEvent pressF1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(&item, &pressF1);
    // Becoming active leaves a held key alone; only the change to inactive ends it.
    changeState(Qt::ApplicationActive);
    QVERIFY(voiceClient.voiceActivityDetected());

    changeState(Qt::ApplicationInactive);
    QVERIFY(!voiceClient.voiceActivityDetected());
    QCOMPARE(audio.cues(), (QList<Cue>{Cue::TalkStart, Cue::TalkStop}));

    // Should the release still arrive here, the microphone stays closed.
    changeState(Qt::ApplicationActive);
    QKeyEvent releaseF1(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(&item, &releaseF1);
    QVERIFY(!voiceClient.voiceActivityDetected());
    QCOMPARE(item.keyEvents, 0);
}

// Calls eventFilter() directly, without installing the filter, and expects false for events that
// are neither a key press nor a key release.
void tst_PttKeyEventFilter::otherEventsPass()
{
    VoiceClient voiceClient(std::make_unique<ScriptedAudioEndpoints>());
    voiceClient.set_pushToTalkMode(true);
    QObject settings;
    PttKeyEventFilter filter(&voiceClient, &settings);
    QObject item;
    // Qt sends ShortcutOverride ahead of the key press for the same key. Taking it for a press
    // would start talking twice, so the event type has to decide, not the key code alone.
    QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_F1, Qt::NoModifier);
    QVERIFY(!filter.eventFilter(&item, &shortcut));
    QEvent focus(QEvent::FocusIn);
    QVERIFY(!filter.eventFilter(&item, &focus));
    QVERIFY(!voiceClient.voiceActivityDetected());
}

// Creates the application object that qApp refers to before the tests run. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_PttKeyEventFilter)
#include "tst_pttkeyeventfilter.moc"
