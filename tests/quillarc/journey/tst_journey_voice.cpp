// On a machine whose sound server has a speaker but no microphone, a user connects to
// the local voice peer through File > Voice Settings. The window says that the microphone
// is unavailable, the connection's toast that it connected without one, and holding the
// push-to-talk key shows nothing on air; at the next start the voice settings are there
// again and a new connection says the same.

#include "journeysteps.h"
#include "journeytestcase.h"
#include "voicechatpeer.h"

#include "view/window/vxquickview.h"

#include <QtGui/QColor>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

namespace {

const QString vehicle = QStringLiteral("car-7");
const QString password = QStringLiteral("s3cret");
const QString noMicrophoneStatus = QStringLiteral("Microphone unavailable: nothing you say is sent");

} // namespace

class VoiceJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    void withoutAMicrophoneNothingLooksOnAir();

private:
    // The tool bar's voice text.
    QString voiceStatus() { return ui().text(QStringLiteral("statusText"), ui().item(QStringLiteral("voiceStatus"))); }
};

void VoiceJourney::withoutAMicrophoneNothingLooksOnAir()
{
    VoiceChatPeer peer(PeerSettings::withCredentials(vehicle, password));
    QVERIFY2(peer.listen(), qPrintable(peer.errorString()));
    startJourney();
    QCOMPARE(voiceStatus(), QStringLiteral("Voice Disconnected"));

    JOURNEY_STEP(vardix::journey::fillInServerPage(ui(), QStringLiteral("voiceSettingsAction"),
                                                   QStringLiteral("voicePopup"), {peer.hostAndPort(), vehicle, password}));
    const QQuickItem *page = ui().popup(QStringLiteral("voicePopup"));
    // The local peer speaks without encryption.
    QVERIFY(ui().item(QStringLiteral("sslBox"), page)->property("checked").toBool());
    JOURNEY_STEP(ui().click(QStringLiteral("sslBox"), page));
    JOURNEY_STEP(ui().click(QStringLiteral("connectButton"), page));

    JOURNEY_STEP(ui().waitFor([&] { return ui().text(QStringLiteral("statusText"), page) == noMicrophoneStatus; },
                              QStringLiteral("the voice page saying there is no microphone")));
    QCOMPARE(ui().text(QStringLiteral("connectButton"), page), QStringLiteral("Disconnect"));
    JOURNEY_STEP(ui().waitFor([this] { return voiceStatus() == QStringLiteral("Voice [car-7]: No Microphone"); },
                              QStringLiteral("the tool bar saying there is no microphone")));
    JOURNEY_STEP(ui().waitFor(
        [this] {
            return toastsSeen().take(ToastManager::Error, QStringLiteral("Voice error: Failed to start audio capture"));
        },
        QStringLiteral("the toast telling that capture failed")));
    // The connection's own toast says what it lacks, as a warning, rather than a success.
    JOURNEY_STEP(ui().waitFor(
        [this] {
            return toastsSeen().take(ToastManager::Warning, QStringLiteral("Voice connected without a microphone"));
        },
        QStringLiteral("the toast telling that voice connected without a microphone")));
    QVERIFY2(!vardix::journey::shownToast(ui(), ToastManager::Success), "no toast tells of a success");
    ui().screenshot(QStringLiteral("journey-voice-connected-without-microphone"));

    // Push-to-talk is on by default, on F1.
    const QQuickItem *activity = ui().item(QStringLiteral("activityText"), page);
    QVERIFY(activity);
    const QVariant idleIconColour =
        ui().item(QStringLiteral("statusIcon"), ui().item(QStringLiteral("voiceStatus")))->property("color");
    // The key reaches the voice client, and the views follow it, while it is delivered.
    ui().holdKey(Qt::Key_F1);
    const QString heldText = activity->property("text").toString();
    const QVariant heldIconColour =
        ui().item(QStringLiteral("statusIcon"), ui().item(QStringLiteral("voiceStatus")))->property("color");
    ui().screenshot(QStringLiteral("journey-voice-without-microphone"));
    ui().releaseKey(Qt::Key_F1);
    QCOMPARE(heldText, QStringLiteral("PTT Inactive"));
    QCOMPARE(heldIconColour, idleIconColour);
    QCOMPARE(ui().text(QStringLiteral("statusText"), page), noMicrophoneStatus);
    ui().pressKey(Qt::Key_Escape);
    JOURNEY_STEP(ui().waitPopupClosed(QStringLiteral("voicePopup")));

    restartJourney();
    QCOMPARE(voiceStatus(), QStringLiteral("Voice Disconnected"));
    JOURNEY_STEP(ui().chooseMenu({QStringLiteral("fileMenu"), QStringLiteral("connectVoiceAction")}));
    JOURNEY_STEP(ui().waitFor([this] { return voiceStatus() == QStringLiteral("Voice [car-7]: No Microphone"); },
                              QStringLiteral("the tool bar saying there is no microphone after the restart")));

    // In another language the tool bar and the voice page say it in that language.
    JOURNEY_STEP(ui().chooseMenu(
        {QStringLiteral("fileMenu"), QStringLiteral("languageMenu"), QStringLiteral("language_de")}));
    JOURNEY_STEP(ui().waitFor([this] { return voiceStatus() == QStringLiteral("Sprachfunk [car-7]: Kein Mikrofon"); },
                              QStringLiteral("the tool bar in German")));
    JOURNEY_STEP(ui().chooseMenu({QStringLiteral("fileMenu"), QStringLiteral("voiceSettingsAction")}));
    JOURNEY_STEP(ui().waitPopup(QStringLiteral("voicePopup")));
    page = ui().popup(QStringLiteral("voicePopup"));
    JOURNEY_STEP(ui().waitFor(
        [&] {
            return ui().text(QStringLiteral("statusText"), page)
                   == QStringLiteral("Mikrofon nicht verfügbar: Was Sie sagen, wird nicht gesendet");
        },
        QStringLiteral("the voice page's status in German")));
}

QTEST_MAIN(VoiceJourney)
#include "tst_journey_voice.moc"
