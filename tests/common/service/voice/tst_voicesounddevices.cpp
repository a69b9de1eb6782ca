// Runs beside a private sound server with a silent input and output (tests/run-isolated.sh
// audio): the voice client on the machine's default devices, against the local peer.

#include "voicechatpeer.h"

#include "service/voice/deviceaudioendpoints.h"
#include "service/voice/voiceclient.h"
#include "service/voice/voicecodec.h"

#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QSoundEffect>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_VoiceSoundDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void capturedAudioReachesThePeerAndItsEchoPlays();
    void cueSoundsLoad_data();
    void cueSoundsLoad();
};

void tst_VoiceSoundDevices::initTestCase()
{
    QVERIFY2(!QMediaDevices::audioInputs().isEmpty() && !QMediaDevices::audioOutputs().isEmpty(),
             "the sound server offers no devices");
}

void tst_VoiceSoundDevices::capturedAudioReachesThePeerAndItsEchoPlays()
{
    PeerSettings settings = PeerSettings::withCredentials(QStringLiteral("car-7"), QStringLiteral("s3cret"));
    settings.echo = true;
    VoiceChatPeer peer(settings);
    QVERIFY(peer.listen());
    QList<PeerVoicePacket> packets;
    connect(&peer, &VoiceChatPeer::voicePacketReceived, [&](const PeerVoicePacket &packet) { packets << packet; });

    auto endpoints = std::make_unique<DeviceAudioEndpoints>();
    const DeviceAudioEndpoints &devices = *endpoints;
    VoiceClient client(std::move(endpoints));
    QSignalSpy errors(&client, &VoiceClient::errorOccurred);
    QSignalSpy played(&client, &VoiceClient::audioFrameReceived);
    client.set_voiceHost(peer.hostAndPort());
    client.set_voiceUsername(QStringLiteral("car-7"));
    client.set_voicePassword(QStringLiteral("s3cret"));
    client.connectToServer();
    QTRY_VERIFY(client.connected());
    client.startAudioCapture();
    client.startAudioPlayback();

    QCOMPARE(client.statusMessage(), QStringLiteral("Audio playback started"));
    qInfo("device buffers granted: capture %d bytes (asked %d), playback %d bytes (asked %d)",
          devices.captureBufferSize(), DeviceAudioEndpoints::captureBufferBytes, devices.playbackBufferSize(),
          DeviceAudioEndpoints::playbackBufferBytes);
    QVERIFY(devices.captureBufferSize() > 0);
    QVERIFY(devices.playbackBufferSize() > 0);

    // The silent input still delivers audio: half a second of it goes out in 25 frames.
    QTRY_VERIFY_WITH_TIMEOUT(packets.size() >= 25, 10000);
    for (const PeerVoicePacket &packet : std::as_const(packets))
        QCOMPARE(packet.pcm.size(), vardix::voice::frameBytes);
    QTRY_VERIFY(played.size() >= 25);
    QVERIFY(errors.isEmpty());

    client.disconnectFromServer();
    QTRY_VERIFY(!client.connected());
}

void tst_VoiceSoundDevices::cueSoundsLoad_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("connected") << "qrc:/assets/speak-connected.wav";
    QTest::newRow("talk start") << "qrc:/assets/speak-start.wav";
    QTest::newRow("talk stop") << "qrc:/assets/speak-stop.wav";
}

void tst_VoiceSoundDevices::cueSoundsLoad()
{
    QFETCH(QString, source);
    QSoundEffect cue;
    cue.setSource(QUrl(source));
    QTRY_COMPARE(cue.status(), QSoundEffect::Ready);
    cue.play();
    QTRY_VERIFY(cue.isPlaying());
}

QTEST_MAIN(tst_VoiceSoundDevices)
#include "tst_voicesounddevices.moc"
