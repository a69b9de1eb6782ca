// Runs beside a private sound server with a microphone that the test speaks into and a
// silent output (tests/run-isolated.sh audio): the voice client on the machine's default
// devices, against the local peer.

#include "microphonefeeder.h"
#include "speakerlistener.h"
#include "steadyclock.h"
#include "voicechatpeer.h"
#include "voicepeerconnection.h"
#include "waitceiling.h"

#include "service/voice/deviceaudioendpoints.h"
#include "service/voice/voiceclient.h"
#include "service/voice/voicecodec.h"
#include "service/voice/wavepcm.h"

#include <QtCore/QFile>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QMediaDevices>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <memory>

namespace {

constexpr int prerollFrames = 7;
// Decoded levels: the test tone comes back near 0.35.
constexpr double toneLevel = 0.1;

} // namespace

Q_DECLARE_METATYPE(AudioEndpoints::Cue)

class tst_VoiceSoundDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void capturedAudioReachesThePeerAndItsEchoPlays();
    void pushToTalkSendsWhatWasSaidUpToEachRelease();
    void cueIsHeardEachTimeItIsAskedFor_data();
    void cueIsHeardEachTimeItIsAskedFor();

private:
    std::unique_ptr<MicrophoneFeeder> m_microphone; // silent but for the tones of a test
};

void tst_VoiceSoundDevices::initTestCase()
{
    QVERIFY2(!QMediaDevices::audioInputs().isEmpty() && !QMediaDevices::audioOutputs().isEmpty(),
             "the sound server offers no devices");
    m_microphone = std::make_unique<MicrophoneFeeder>();
    QVERIFY2(m_microphone->errorString().isEmpty(), qPrintable(m_microphone->errorString()));
    QCOMPARE(QMediaDevices::defaultAudioInput().id(), QByteArray("quillarc_source"));
}

void tst_VoiceSoundDevices::capturedAudioReachesThePeerAndItsEchoPlays()
{
    PeerSettings settings = voicePeerSettings();
    settings.echo = true;
    CollectingPeer echoing(settings);
    VoiceChatPeer &peer = echoing.peer;
    const QList<PeerVoicePacket> &packets = echoing.packets;
    QVERIFY(peer.listen());

    auto endpoints = std::make_unique<DeviceAudioEndpoints>();
    const DeviceAudioEndpoints &devices = *endpoints;
    VoiceClient client(std::move(endpoints));
    QSignalSpy errors(&client, &VoiceClient::errorOccurred);
    QSignalSpy played(&client, &VoiceClient::audioFrameReceived);
    QVERIFY(connectToPeer(client, peer));
    client.startAudioCapture();
    client.startAudioPlayback();

    QTRY_COMPARE_WITH_TIMEOUT(client.statusMessage(), QStringLiteral("Audio playback started"),
                              vardix::testwait::ceilingMs);
    qInfo("device buffers granted: capture %d bytes (asked %d), playback %d bytes (asked %d)",
          devices.captureBufferSize(), DeviceAudioEndpoints::captureBufferBytes, devices.playbackBufferSize(),
          DeviceAudioEndpoints::playbackBufferBytes);
    // Short fragments: captured audio is handed over within a frame or two, not in blocks.
    QVERIFY(devices.captureBufferSize() > 0);
    QVERIFY(devices.captureBufferSize() <= 2 * vardix::voice::frameBytes);
    QVERIFY(devices.playbackBufferSize() > 0);

    // Silence is audio too: half a second of it goes out in 25 frames.
    QTRY_VERIFY_WITH_TIMEOUT(packets.size() >= 25, vardix::testwait::ceilingMs);
    for (const PeerVoicePacket &packet : std::as_const(packets))
        QCOMPARE(packet.pcm.size(), vardix::voice::frameBytes);
    QTRY_VERIFY_WITH_TIMEOUT(played.size() >= 25, vardix::testwait::ceilingMs);
    QVERIFY(errors.isEmpty());

    client.disconnectFromServer();
    QTRY_VERIFY_WITH_TIMEOUT(!client.connected(), vardix::testwait::ceilingMs);
}

void tst_VoiceSoundDevices::pushToTalkSendsWhatWasSaidUpToEachRelease()
{
    constexpr int toneLeadMs = 100;
    constexpr int holdMs = 1000;
    // Presses 1425 ms apart: a capture that hands audio over at a fixed pace, as some do
    // whatever buffer they were asked for, is caught at another point of its pace by
    // each release.
    constexpr int gapMs = 325;
    constexpr int presses = 3;
    constexpr double mostMissingMs = 60;

    CollectingPeer listener;
    VoiceChatPeer &peer = listener.peer;
    const QList<PeerVoicePacket> &packets = listener.packets;
    QVERIFY(peer.listen());
    VoiceClient client;
    client.set_pushToTalkMode(true);
    QVERIFY(connectToPeer(client, peer));
    client.startAudioCapture();
    QTRY_COMPARE_WITH_TIMEOUT(client.statusMessage(), QStringLiteral("Audio capture started"),
                              vardix::testwait::ceilingMs);
    QTest::qWait(gapMs);

    for (int press = 0; press < presses; ++press) {
        const qsizetype sentBefore = packets.size();
        // The key goes down between these two instants: on a busy machine this thread may
        // wait for a core in between.
        const qint64 pressedFrom = m_microphone->spokenSamples();
        client.setPushToTalkActive(true);
        const qint64 pressedUntil = m_microphone->spokenSamples();
        // The tone begins a little after the press, so what the peer heard holds all of it
        // wherever in that span the key went down.
        QTest::qWait(toneLeadMs);
        m_microphone->startTone();
        QTest::qWait(holdMs);
        const qint64 spokenUpTo = m_microphone->stopTone();
        // The microphone goes on, with silence, until the key is up: on a busy machine this
        // thread may stop for a while in between, and what it hears meanwhile is said before
        // the release too.
        const qint64 saidBeforeRelease = m_microphone->spokenSamples();
        client.setPushToTalkActive(false);
        QTest::qWait(gapMs);

        const QList<PeerVoicePacket> sent = packets.mid(sentBefore);
        QVERIFY2(sent.size() >= 45, qPrintable(QStringLiteral("press %1: %2 packets").arg(press).arg(sent.size())));
        // The tone's first and last samples found in what the peer heard give how much of
        // the tone, and of all that was said up to the release, never went out, and where
        // the press was placed. Before the tone the peer heard silence, but for the first
        // frame, in which its decoder still rings with the end of the press before.
        QByteArray heard;
        for (const PeerVoicePacket &packet : sent)
            heard += packet.pcm;
        const qsizetype toneHeardFrom = firstLoudSample(heard, vardix::voice::frameSamples);
        QVERIFY(toneHeardFrom > vardix::voice::frameSamples);
        const qint64 onset = m_microphone->onsets().last().sample;
        const qint64 toneHeard = lastLoudSample(heard) + 1 - toneHeardFrom;
        const qint64 heardFromOnset = heard.size() / vardix::voice::bytesPerSample - toneHeardFrom;
        const auto ms = [](qint64 samples) { return double(samples) * 1000 / vardix::voice::sampleRate; };
        const double toneMissingMs = ms(spokenUpTo - onset - toneHeard);
        const double missingMs = ms(saidBeforeRelease - onset - heardFromOnset);
        // The pre-roll: what was said before the press and went out, from the earliest and
        // the latest instant the key may have gone down.
        const double mostBeforePressMs = ms(pressedUntil - onset + toneHeardFrom);
        const double leastBeforePressMs = ms(pressedFrom - onset + toneHeardFrom);
        qInfo("press %d: %lld packets, %.1f ms of the tone and %.1f ms of all said up to the release not sent, "
              "%.1f to %.1f ms said before the press sent",
              press, qlonglong(sent.size()), toneMissingMs, missingMs, leastBeforePressMs, mostBeforePressMs);
        const double prerollMs = ms(prerollFrames * vardix::voice::frameSamples);
        QVERIFY2(mostBeforePressMs >= prerollMs - mostMissingMs && leastBeforePressMs <= prerollMs + mostMissingMs,
                 qPrintable(QStringLiteral("press %1: %2 to %3 ms before the press")
                                .arg(press)
                                .arg(leastBeforePressMs)
                                .arg(mostBeforePressMs)));
        QVERIFY2(toneMissingMs <= mostMissingMs,
                 qPrintable(QStringLiteral("press %1: %2 ms of the tone").arg(press).arg(toneMissingMs)));
        QVERIFY2(missingMs <= mostMissingMs, qPrintable(QStringLiteral("press %1: %2 ms").arg(press).arg(missingMs)));
    }
}

void tst_VoiceSoundDevices::cueIsHeardEachTimeItIsAskedFor_data()
{
    QTest::addColumn<AudioEndpoints::Cue>("cue");
    QTest::addColumn<QString>("file");
    QTest::newRow("connected") << AudioEndpoints::Cue::Connected << ":/assets/speak-connected.wav";
    QTest::newRow("talk start") << AudioEndpoints::Cue::TalkStart << ":/assets/speak-start.wav";
    QTest::newRow("talk stop") << AudioEndpoints::Cue::TalkStop << ":/assets/speak-stop.wav";
}

// A cue's sound is read when the cue is first asked for, and plays at once, whole; its
// output stays ready for the next time, which is heard whole too.
void tst_VoiceSoundDevices::cueIsHeardEachTimeItIsAskedFor()
{
    QFETCH(AudioEndpoints::Cue, cue);
    QFETCH(QString, file);
    QFile wave(file);
    QVERIFY(wave.open(QIODevice::ReadOnly));
    const auto pcm = vardix::voice::readWavePcm(wave.readAll());
    QVERIFY(pcm);
    // What the listener hears of it: its loud part, at the listener's rate, with a margin
    // for the resampling on the way.
    const qint64 loudHeard = loudSampleCount(pcm->samples) / pcm->format.channelCount() * SpeakerListener::sampleRate
                             / pcm->format.sampleRate() * 9 / 10;
    QVERIFY(loudHeard > SpeakerListener::sampleRate / 20);
    constexpr qint64 silenceNs = 300'000'000;
    SpeakerListener speaker;
    QVERIFY2(speaker.start(), qPrintable(speaker.errorString()));
    DeviceAudioEndpoints endpoints;
    endpoints.playCue(cue);
    QTRY_VERIFY_WITH_TIMEOUT(speaker.loudSamples() >= loudHeard, vardix::testwait::ceilingMs);
    QTRY_VERIFY_WITH_TIMEOUT(steadyNowNs() - speaker.lastLoudAtNs() > silenceNs, vardix::testwait::ceilingMs);
    const qint64 heardOnce = speaker.loudSamples();
    endpoints.playCue(cue);
    QTRY_VERIFY_WITH_TIMEOUT(speaker.loudSamples() - heardOnce >= loudHeard, vardix::testwait::ceilingMs);
}

QTEST_MAIN(tst_VoiceSoundDevices)
#include "tst_voicesounddevices.moc"
