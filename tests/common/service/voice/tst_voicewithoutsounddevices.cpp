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

    client.startAudioCapture();
    client.startAudioPlayback();
    client.startAudioCapture(); // the failed capture stays until it is stopped

    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors.at(0).first().toString(), QStringLiteral("Failed to start audio capture"));
    QCOMPARE(errors.at(1).first().toString(), QStringLiteral("Failed to start audio playback"));
    QCOMPARE(client.statusMessage(),
             QStringLiteral("Microphone and speaker unavailable: you can neither speak nor listen"));
    QVERIFY(client.microphoneUnavailable());
    QVERIFY(client.speakerUnavailable());

    client.stopAudioCapture();
    client.startAudioCapture();
    QCOMPARE(errors.size(), 3);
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
