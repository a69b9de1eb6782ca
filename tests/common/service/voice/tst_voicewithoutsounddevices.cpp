// The voice client on the machine's own devices where there are none. A sound server
// that cannot be reached stands for a machine without a sound card, whatever this
// machine has.

#include "voicechatpeer.h"
#include "voicepeerconnection.h"
#include "waitceiling.h"

#include "service/voice/voiceclient.h"

#include <QtGui/QGuiApplication>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QMediaDevices>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_VoiceWithoutSoundDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void audioReportsThatItCannotStart();
};

void tst_VoiceWithoutSoundDevices::initTestCase()
{
    QVERIFY(QMediaDevices::audioInputs().isEmpty());
    QVERIFY(QMediaDevices::audioOutputs().isEmpty());
}

void tst_VoiceWithoutSoundDevices::audioReportsThatItCannotStart()
{
    VoiceChatPeer peer(voicePeerSettings());
    QVERIFY(peer.listen());
    VoiceClient client;
    QVERIFY(connectToPeer(client, peer));
    QSignalSpy errors(&client, &VoiceClient::errorOccurred);

    const QString noCapture = QStringLiteral("Failed to start audio capture");
    const QString noPlayback = QStringLiteral("Failed to start audio playback");
    client.startAudioCapture();
    client.startAudioPlayback();

    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 2, vardix::testwait::ceilingMs);
    QCOMPARE(errors.at(0).first().toString(), noCapture);
    QCOMPARE(errors.at(1).first().toString(), noPlayback);
    QCOMPARE(client.statusMessage(),
             QStringLiteral("Microphone and speaker unavailable: you can neither speak nor listen"));
    QVERIFY(client.microphoneUnavailable());
    QVERIFY(client.speakerUnavailable());

    // The failed capture stays until it is stopped, while a failed playback is tried again;
    // starts report in the order they were asked for.
    client.startAudioCapture();
    client.startAudioPlayback();
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 3, vardix::testwait::ceilingMs);
    QCOMPARE(errors.at(2).first().toString(), noPlayback);

    client.stopAudioCapture();
    client.startAudioCapture();
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 4, vardix::testwait::ceilingMs);
    QCOMPARE(errors.at(3).first().toString(), noCapture);
    client.disconnectFromServer();
    QTRY_VERIFY_WITH_TIMEOUT(!client.connected(), vardix::testwait::ceilingMs);
}

int main(int argc, char **argv)
{
    // Named explicitly, the server is neither looked for elsewhere nor started on demand.
    qputenv("PULSE_SERVER", "unix:/nonexistent/quillarc-no-sound-server");
    QGuiApplication app(argc, argv);
    tst_VoiceWithoutSoundDevices test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_voicewithoutsounddevices.moc"
