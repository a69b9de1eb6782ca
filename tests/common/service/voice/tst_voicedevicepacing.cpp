// Runs beside a private sound server with a microphone that the test speaks into and a
// silent output that it listens to (tests/run-isolated.sh audio): the voice client on the
// machine's default devices keeps pace with them whatever pace they and the voice server
// keep, losing nothing of what is said and playing what arrives in near real time, and a
// push-to-talk key sends what was said while it was down however late the audio comes.

#include "microphonefeeder.h"
#include "speakerlistener.h"
#include "steadyclock.h"
#include "voicepeerconnection.h"
#include "waitceiling.h"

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

// Waits until the microphone has been spoken into up to `sample`.
bool spokenUpTo(const MicrophoneFeeder &microphone, qint64 sample)
{
    return QTest::qWaitFor([&] { return microphone.spokenSamples() >= sample; }, vardix::testwait::ceilingMs);
}

double samplesToMs(qint64 samples)
{
    return double(samples) * 1000 / vardix::voice::sampleRate;
}

} // namespace

class tst_VoiceDevicePacing : public QObject
{
    Q_OBJECT

private slots:
    void audioCapturedInBlocksOfSecondsGoesOutWhole();
    void aBurstFromTheServerPlaysInNearRealTime();
    void pushToTalkSendsWhatWasSaidWhileTheKeyWasDown_data();
    void pushToTalkSendsWhatWasSaidWhileTheKeyWasDown();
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
    QTRY_COMPARE_WITH_TIMEOUT(client.statusMessage(), QStringLiteral("Audio capture started"),
                              vardix::testwait::ceilingMs);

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
    QTRY_COMPARE_WITH_TIMEOUT(client.statusMessage(), QStringLiteral("Audio playback started"),
                              vardix::testwait::ceilingMs);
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

void tst_VoiceDevicePacing::pushToTalkSendsWhatWasSaidWhileTheKeyWasDown_data()
{
    QTest::addColumn<int>("blockMs");
    // Where in the block being gathered the key goes down.
    QTest::addColumn<double>("pressedWithinBlock");

    QTest::newRow("real time") << 10 << 0.0;
    QTest::newRow("2 s blocks, pressed early in a block") << 2000 << 0.2;
    QTest::newRow("2 s blocks, pressed mid-block") << 2000 << 0.5;
    QTest::newRow("2 s blocks, pressed late in a block") << 2000 << 0.85;
}

void tst_VoiceDevicePacing::pushToTalkSendsWhatWasSaidWhileTheKeyWasDown()
{
    QFETCH(int, blockMs);
    QFETCH(double, pressedWithinBlock);
    constexpr qint64 rate = vardix::voice::sampleRate;
    constexpr qint64 holdSamples = rate * 156 / 100;
    // Two tones tie what the peer heard to what was said, wherever what was sent lies: a
    // short one ending well before the press, and a long one well inside the press. The
    // first loud stretch heard tells by its length which of them it is.
    constexpr qint64 shortToneFrom = -rate;
    constexpr qint64 shortToneUntil = -rate / 2;
    constexpr qint64 longToneInset = rate * 3 / 10;
    constexpr qint64 longestShortToneHeard = rate * 73 / 100;
    constexpr double prerollMs = 140;
    constexpr double toleranceMs = 60;
    const qint64 blockSamples = rate * blockMs / 1000;

    MicrophoneFeeder microphone{std::chrono::milliseconds(blockMs)};
    QVERIFY2(microphone.errorString().isEmpty(), qPrintable(microphone.errorString()));
    CollectingPeer listener;
    QVERIFY(listener.peer.listen());
    VoiceClient client;
    client.set_pushToTalkMode(true);
    QVERIFY(connectToPeer(client, listener.peer));
    client.startAudioCapture();
    QTRY_COMPARE_WITH_TIMEOUT(client.statusMessage(), QStringLiteral("Audio capture started"),
                              vardix::testwait::ceilingMs);

    // Capture runs for a while before the key goes down, at the chosen point of a block.
    const qint64 settledBlocks = std::max<qint64>(rate * 3 / 2 / blockSamples, 1) + 1;
    const qint64 pressSample = qint64((double(settledBlocks) + pressedWithinBlock) * double(blockSamples));
    QVERIFY(spokenUpTo(microphone, pressSample + shortToneFrom));
    microphone.startTone();
    QVERIFY(spokenUpTo(microphone, pressSample + shortToneUntil));
    microphone.stopTone();
    QVERIFY(spokenUpTo(microphone, pressSample));
    // Each key goes down or up between the two instants around it: on a busy machine this
    // thread may wait for a core in between.
    const qint64 pressedFrom = microphone.spokenSamples();
    client.setPushToTalkActive(true);
    const qint64 pressedUntil = microphone.spokenSamples();
    QVERIFY(spokenUpTo(microphone, pressedUntil + longToneInset));
    microphone.startTone();
    QVERIFY(spokenUpTo(microphone, pressedFrom + holdSamples - longToneInset));
    microphone.stopTone();
    QVERIFY(spokenUpTo(microphone, pressedFrom + holdSamples));
    const qint64 releasedFrom = microphone.spokenSamples();
    client.setPushToTalkActive(false);
    const qint64 releasedUntil = microphone.spokenSamples();

    // Where what was sent begins and ends in what was said.
    const auto sentSpan = [&]() -> std::pair<qint64, qint64> {
        QByteArray heard;
        for (const PeerVoicePacket &packet : std::as_const(listener.packets))
            heard += packet.pcm;
        const QList<MicrophoneFeeder::Onset> onsets = microphone.onsets();
        const qsizetype toneHeardAt = firstLoudSample(heard);
        if (toneHeardAt < 0 || onsets.size() != 2)
            return {-1, -1};
        // A tone's samples fall below the loudness mark around every zero crossing only.
        constexpr qsizetype quietGap = rate / 100;
        qsizetype toneHeardUntil = toneHeardAt;
        for (qsizetype next = firstLoudSample(heard, toneHeardUntil + 1);
             next >= 0 && next - toneHeardUntil <= quietGap; next = firstLoudSample(heard, next + 1))
            toneHeardUntil = next;
        const bool shortTone = toneHeardUntil - toneHeardAt <= longestShortToneHeard;
        const qint64 from = onsets.at(shortTone ? 0 : 1).sample - toneHeardAt;
        return {from, from + heard.size() / vardix::voice::bytesPerSample};
    };
    // What was said up to the release comes with the block after it at the latest.
    const qint64 mostLostSamples = qint64(toleranceMs) * rate / 1000;
    if (!QTest::qWaitFor([&] { return sentSpan().second >= releasedFrom - mostLostSamples; },
                         vardix::testwait::ceilingMs))
        qInfo("what was said up to the release did not all come");
    // Two blocks on, whatever the client would send after the release has come too.
    QVERIFY(QTest::qWaitFor([&] { return microphone.fedSamples() >= releasedUntil + 2 * blockSamples + rate / 2; },
                            vardix::testwait::ceilingMs));

    const auto [sentFrom, sentUpTo] = sentSpan();
    QVERIFY2(sentFrom >= 0, "the peer heard nothing of what was said");
    // From the earliest and the latest instant each key may have gone down or up.
    const double leastBeforePressMs = samplesToMs(pressedFrom - sentFrom);
    const double mostBeforePressMs = samplesToMs(pressedUntil - sentFrom);
    const double leastLostAtReleaseMs = samplesToMs(releasedFrom - sentUpTo);
    const double mostLostAtReleaseMs = samplesToMs(releasedUntil - sentUpTo);
    qInfo("%.0f to %.0f ms said before the press sent (the pre-roll is %.0f ms), %.0f to %.0f ms said before the "
          "release lost",
          leastBeforePressMs, mostBeforePressMs, prerollMs, leastLostAtReleaseMs, mostLostAtReleaseMs);
    QVERIFY2(mostBeforePressMs >= prerollMs - toleranceMs && leastBeforePressMs <= prerollMs + toleranceMs,
             qPrintable(QStringLiteral("%1 to %2 ms before the press").arg(leastBeforePressMs).arg(mostBeforePressMs)));
    QVERIFY2(leastLostAtReleaseMs <= toleranceMs && mostLostAtReleaseMs >= -toleranceMs,
             qPrintable(QStringLiteral("%1 to %2 ms lost at the release")
                            .arg(leastLostAtReleaseMs)
                            .arg(mostLostAtReleaseMs)));
}

QTEST_MAIN(tst_VoiceDevicePacing)
#include "tst_voicedevicepacing.moc"
