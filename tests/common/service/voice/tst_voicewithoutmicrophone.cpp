// Runs beside a private sound server that offers a speaker and no microphone
// (tests/run-isolated.sh audio with QUILLARC_SOUND_DEVICES=speaker): the voice client on the
// machine's default devices, against the local peer, as the program starts its audio.

#include "voicechatpeer.h"
#include "voicepeerconnection.h"
#include "waitceiling.h"

#include "service/voice/tone.h"
#include "service/voice/voiceclient.h"
#include "service/voice/voicecodec.h"

#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QMediaDevices>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWebSockets/QWebSocket>

class tst_VoiceWithoutMicrophone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theClientSaysItCannotHearAndPutsNothingOnAir();
};

void tst_VoiceWithoutMicrophone::initTestCase()
{
    QVERIFY(QMediaDevices::audioInputs().isEmpty());
    QVERIFY(!QMediaDevices::audioOutputs().isEmpty());
}

void tst_VoiceWithoutMicrophone::theClientSaysItCannotHearAndPutsNothingOnAir()
{
    CollectingPeer listener;
    VoiceChatPeer &peer = listener.peer;
    QVERIFY(peer.listen());
    VoiceClient client;
    client.set_pushToTalkMode(true);
    QSignalSpy errors(&client, &VoiceClient::errorOccurred);
    QSignalSpy activity(&client, &VoiceClient::voiceActivityDetectedChanged);
    QVERIFY(connectToPeer(client, peer));
    QSignalSpy audioStatuses(&client, &VoiceClient::connectionStatusChanged);
    client.startAudioCapture();
    client.startAudioPlayback();

    // The capture's start, then the playback's, has said what it came to.
    QTRY_COMPARE_WITH_TIMEOUT(audioStatuses.size(), 2, vardix::testwait::ceilingMs);
    QCOMPARE(client.statusMessage(), QStringLiteral("Microphone unavailable: nothing you say is sent"));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Failed to start audio capture"));
    QVERIFY(client.microphoneUnavailable());
    QVERIFY(!client.speakerUnavailable());

    // Holding the key puts nothing on air, and nothing looks as if it did.
    client.setPushToTalkActive(true);
    QVERIFY(!client.voiceActivityDetected());
    client.setPushToTalkActive(false);
    QVERIFY(activity.isEmpty());

    // The speaker still plays what the others say.
    QSignalSpy played(&client, &VoiceClient::audioFrameReceived);
    vardix::voice::VoiceEncoder encoder(false);
    QByteArray packet;
    QVERIFY(encoder.encode(vardix::voice::testTone().nextPcm(vardix::voice::frameSamples), packet) > 0);
    peer.sendVoicePacket(packet);
    QVERIFY(played.wait(vardix::testwait::ceilingMs));
    QVERIFY(listener.packets.isEmpty());

    client.disconnectFromServer();
    QTRY_VERIFY_WITH_TIMEOUT(!client.connected(), vardix::testwait::ceilingMs);
    QVERIFY(!client.microphoneUnavailable());
}

QTEST_MAIN(tst_VoiceWithoutMicrophone)
#include "tst_voicewithoutmicrophone.moc"
