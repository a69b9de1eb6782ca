// Runs beside a private sound server with a microphone that the test speaks into and a
// silent output that it listens to (tests/run-isolated.sh audio): the voice client on the
// machine's default devices keeps pace with them whatever pace they and the voice server
// keep, losing nothing of what is said and playing what arrives in near real time.

#include "microphonefeeder.h"
#include "speakerlistener.h"
#include "steadyclock.h"
#include "voicepeerconnection.h"

#include "service/voice/tone.h"
#include "service/voice/voiceclient.h"
#include "service/voice/voicecodec.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Decoded levels: the test tone comes back near 0.35.
constexpr double toneLevel = 0.1;

qint64 loudSamples(const QList<PeerVoicePacket> &packets)
{
    qint64 samples = 0;
    for (const PeerVoicePacket &packet : packets) {
        if (vardix::voice::pcmLevel(packet.pcm) > toneLevel)
            samples += packet.pcm.size() / vardix::voice::bytesPerSample;
    }
    return samples;
}

} // namespace

class tst_VoiceDevicePacing : public QObject
{
    Q_OBJECT

private slots:
    void audioCapturedInBlocksOfSecondsGoesOutWhole();
    void aBurstFromTheServerPlaysInNearRealTime();
};

void tst_VoiceDevicePacing::audioCapturedInBlocksOfSecondsGoesOutWhole()
{
    constexpr auto block = 2s;
    constexpr qint64 blockSamples = vardix::voice::sampleRate * 2;
    constexpr qint64 mostMissingSamples = 3 * vardix::voice::frameSamples;
    MicrophoneFeeder microphone(block);
    QVERIFY2(microphone.errorString().isEmpty(), qPrintable(microphone.errorString()));
    CollectingPeer listener;
    QVERIFY(listener.peer.listen());
    // In voice-activity mode every captured frame goes out.
    VoiceClient client;
    QVERIFY(connectToPeer(client, listener.peer));
    client.startAudioCapture();
    QCOMPARE(client.statusMessage(), QStringLiteral("Audio capture started"));

    microphone.startTone();
    const auto toneFed = [&microphone] {
        const QList<MicrophoneFeeder::Onset> onsets = microphone.onsets();
        return onsets.isEmpty() ? 0 : microphone.fedSamples() - onsets.first().sample;
    };
    QTRY_VERIFY_WITH_TIMEOUT(toneFed() >= 3 * blockSamples, 20000);
    const qint64 spoken = microphone.stopTone() - microphone.onsets().first().sample;

    QTRY_VERIFY2_WITH_TIMEOUT(loudSamples(listener.packets) >= spoken - mostMissingSamples,
                              qPrintable(QStringLiteral("%1 samples of the tone spoken, %2 sent")
                                             .arg(spoken)
                                             .arg(loudSamples(listener.packets))),
                              10000);
    qInfo("%lld samples of the tone spoken, %lld sent", qlonglong(spoken), qlonglong(loudSamples(listener.packets)));
    QVERIFY(loudSamples(listener.packets) <= spoken + mostMissingSamples);
}

void tst_VoiceDevicePacing::aBurstFromTheServerPlaysInNearRealTime()
{
    // 500 s of speech in 10 s: 50 frames every 20 ms.
    constexpr int burstPackets = 500 * 50;
    constexpr int packetsPerTick = 50;
    constexpr qint64 mostLateNs = 1'000'000'000;
    SpeakerListener speaker;
    QVERIFY2(speaker.start(), qPrintable(speaker.errorString()));
    CollectingPeer talker;
    QVERIFY(talker.peer.listen());
    VoiceClient client;
    QVERIFY(connectToPeer(client, talker.peer));
    // As the program starts audio: the codec comes with the capture.
    client.startAudioCapture();
    client.startAudioPlayback();
    QCOMPARE(client.statusMessage(), QStringLiteral("Audio playback started"));
    QSignalSpy decoded(&client, &VoiceClient::audioFrameReceived);

    vardix::voice::VoiceEncoder encoder(false);
    QByteArray packet;
    QVERIFY(encoder.encode(vardix::voice::testTone().nextPcm(vardix::voice::frameSamples), packet) > 0);
    int sent = 0;
    QTimer burst;
    connect(&burst, &QTimer::timeout, this, [&] {
        for (int i = 0; i < packetsPerTick && sent < burstPackets; ++i, ++sent)
            talker.peer.sendVoicePacket(packet);
        if (sent == burstPackets)
            burst.stop();
    });
    burst.start(20);
    // Every packet is decoded, none is left out.
    QTRY_VERIFY2_WITH_TIMEOUT(decoded.size() == burstPackets,
                              qPrintable(QStringLiteral("%1 sent, %2 decoded").arg(sent).arg(decoded.size())), 40000);
    const qint64 lastArrivedNs = steadyNowNs();
    QVERIFY(speaker.lastLoudAtNs() > 0);

    // The speaker falls silent soon after the last packet arrived, not minutes later.
    QTRY_VERIFY_WITH_TIMEOUT(steadyNowNs() - speaker.lastLoudAtNs() > 2 * mostLateNs, 20000);
    const qint64 lateNs = speaker.lastLoudAtNs() - lastArrivedNs;
    qInfo("the speaker played on for %.0f ms after the last packet arrived", double(lateNs) / 1e6);
    QVERIFY(lateNs < mostLateNs);
}

QTEST_MAIN(tst_VoiceDevicePacing)
#include "tst_voicedevicepacing.moc"
