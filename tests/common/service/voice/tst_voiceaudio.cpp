/*
 * Tests the path of audio through VoiceClient in both directions, against scripted devices and a
 * peer on a real WebSocket. Outgoing tests push captured PCM into the rig and look at the packets
 * the peer decoded: their number, size and loudness. Incoming tests let the peer send packets and
 * look at audioFrameReceived and at the PCM that reached playback. Since both directions cross the
 * event loop, a test must wait, through peerCaughtUp() or a timed check, before it counts what has
 * arrived. The arithmetic rests on frames of 320 samples or 640 bytes, 20 ms each.
 */
#include "voicerig.h"

#include "service/network/oversizedmessagefilter.h"
#include "waitceiling.h"

#include <QtTest/QTest>

using Cue = AudioEndpoints::Cue;
using vardix::voice::frameBytes;
using vardix::voice::frameSamples;

namespace {

// Packets that a press puts ahead of its own audio: 7 frames, or 4480 bytes. The expected counts
// in the push-to-talk tests are built from it.
constexpr int prerollFrames = 7;
// Decoded levels: a sine of amplitude 0.5 comes back near 0.35, silence near 0.
constexpr double toneLevel = 0.1;
// The gap between the two limits is deliberate room: a level of 0.05 passes neither as quiet nor
// as tone, so a mixed frame has to be marked as not looked at.
constexpr double quietLevel = 0.01;

// Takes samples, not bytes: 2400 samples make 4800 bytes.
QByteArray silence(qsizetype samples)
{
    return QByteArray(samples * vardix::voice::bytesPerSample, '\0');
}

// Checks the packets the peer decoded against one letter a packet: q quiet, t the tone,
// - not looked at (the codec's delay carries the end of the tone into the next frame).
void compareLevels(const QList<PeerVoicePacket> &packets, const QString &levels)
{
    // The sizes must match before the loop, which indexes packets by the letters. A failed check
    // returns from this helper but not from the test, so callers keep it as their last step.
    QCOMPARE(packets.size(), levels.size());
    for (qsizetype i = 0; i < levels.size(); ++i) {
        // The packet's index is passed as the failure message, to tell which letter did not match.
        const double level = vardix::voice::pcmLevel(packets.at(i).pcm);
        if (levels.at(i) == u'q')
            QVERIFY2(level < quietLevel, qPrintable(QString::number(i)));
        else if (levels.at(i) == u't')
            QVERIFY2(level > toneLevel, qPrintable(QString::number(i)));
    }
}

} // namespace

class tst_VoiceAudio : public QObject
{
    Q_OBJECT

private slots:
    void capturedAudioGoesOutInWholeFrames_data();
    void capturedAudioGoesOutInWholeFrames();
    void aBlockOfSecondsGoesOutASliceATurn_data();
    void aBlockOfSecondsGoesOutASliceATurn();
    void pushToTalkSendsOnlyWhileHeld();
    void releaseSendsWhatTheDeviceHolds();
    void heldKeyEndsWithCaptureOrMode_data();
    void heldKeyEndsWithCaptureOrMode();
    void prerollIsTheAudioBeforeThePress_data();
    void prerollIsTheAudioBeforeThePress();
    void prerollReplacesWhatAnEarlierPressLeft();
    void keyCutsByWhenAudioWasCaptured_data();
    void keyCutsByWhenAudioWasCaptured();
    void releaseWaitsForItsAudioOnlySoLong();
    void voiceActivityIsTheStateThePreviousChunkLeft();
    void keyCuesOnlyInPushToTalkMode_data();
    void keyCuesOnlyInPushToTalkMode();
    void receivedPacketsPlay_data();
    void receivedPacketsPlay();
    void unplayablePacketsAreDropped();
    void oversizedMessagesAreDropped_data();
    void oversizedMessagesAreDropped();
    void messagesPastTheSocketCeilingEndTheConnection();
    void nothingPlaysOnceCaptureStops();
    void missingDevicesAreReported();
    void aMissingDeviceShowsInTheStatus_data();
    void aMissingDeviceShowsInTheStatus();
};

// Each chunk is paired with the total number of packets after it, not with the packets it adds.
void tst_VoiceAudio::capturedAudioGoesOutInWholeFrames_data()
{
    QTest::addColumn<QList<int>>("chunkBytes");
    QTest::addColumn<QList<int>>("packetsAfterEach");

    QTest::newRow("one byte waits for its frame") << QList<int>{1, 639} << QList<int>{0, 1};
    // 1000 bytes give one frame and leave 360; 280 more complete the second.
    QTest::newRow("1000 bytes, then 280") << QList<int>{1000, 280} << QList<int>{1, 2};
    QTest::newRow("whole frames") << QList<int>{640, 1280} << QList<int>{1, 3};
    // 641 bytes give one frame and leave half a sample. The next chunk begins with the other half,
    // so the client must join the bytes before it reads samples.
    QTest::newRow("an odd byte carries over") << QList<int>{641, 639} << QList<int>{1, 2};
    QTest::newRow("a long chunk") << QList<int>{6400} << QList<int>{10};
}

// Cuts one continuous tone into the row's chunks and checks after each that whole frames have gone
// out and the remainder has waited.
void tst_VoiceAudio::capturedAudioGoesOutInWholeFrames()
{
    QFETCH(QList<int>, chunkBytes);
    QFETCH(QList<int>, packetsAfterEach);

    VoiceRig rig;
    QVERIFY(rig.connectAndStartAudio());
    // Counted in samples, so this is 12800 bytes, enough for the longest row's 6400.
    const QByteArray stream = tone(6400);
    qsizetype offset = 0;
    for (qsizetype i = 0; i < chunkBytes.size(); ++i) {
        rig.audio->pushCapture(stream.mid(offset, chunkBytes.at(i)));
        offset += chunkBytes.at(i);
        // Packets cross a socket; counting before the peer has caught up could miss some that are
        // under way.
        QVERIFY(rig.peerCaughtUp());
        QCOMPARE(rig.packets.size(), packetsAfterEach.at(i));
    }
    for (const PeerVoicePacket &packet : std::as_const(rig.packets))
        QCOMPARE(packet.pcm.size(), frameBytes);
    // A correct size alone would not show that the samples survived the cuts, so the last packet
    // must also still sound like the tone.
    QVERIFY(vardix::voice::pcmLevel(rig.packets.last().pcm) > toneLevel);
}

void tst_VoiceAudio::aBlockOfSecondsGoesOutASliceATurn_data()
{
    QTest::addColumn<bool>("pushToTalk");
    QTest::addColumn<int>("prerollPackets");

    QTest::newRow("voice activity") << false << 0;
    QTest::newRow("push-to-talk, key held") << true << prerollFrames;
}

// Hands over 64000 bytes at once and checks that the client takes a bounded slice per turn of the
// event loop, yet in the end sends all of it in order.
void tst_VoiceAudio::aBlockOfSecondsGoesOutASliceATurn()
{
    QFETCH(bool, pushToTalk);
    QFETCH(int, prerollPackets);
    // 2 s at once, as a source that captures in blocks hands it over.
    constexpr int blockFrames = 100;

    VoiceRig rig;
    rig.client.set_pushToTalkMode(pushToTalk);
    QVERIFY(rig.connectAndStartAudio());
    if (pushToTalk)
        rig.client.setPushToTalkActive(true);
    rig.audio->pushCapture(tone(blockFrames * frameSamples));
    // Its announcement handled, the thread is back at its events: encoding the whole block
    // at once would hold a window on it for as long as that takes.
    QCOMPARE(rig.audio->captureWaiting(), blockFrames * frameBytes - VoiceClient::capturedBytesPerTurn);

    QVERIFY(rig.peerCaughtUp());
    QCOMPARE(rig.audio->captureWaiting(), 0);
    // 100 packets by voice activity, 107 with the key held.
    QCOMPARE(rig.packets.size(), prerollPackets + blockFrames);
    for (qsizetype i = 0; i < rig.packets.size(); ++i) {
        QCOMPARE(rig.packets.at(i).pcm.size(), frameBytes);
        // Compares two truths: a packet is loud exactly when it lies past the pre-roll. Nothing
        // was captured before the press, so its seven frames are silence; with voice activity
        // there are none and each packet must be loud.
        QCOMPARE(vardix::voice::pcmLevel(rig.packets.at(i).pcm) > toneLevel, i >= prerollPackets);
    }
}

// Follows the packet total through two presses: 0 before the first, 8 with its first frame, 9 with
// the second, still 9 after the release, and 17 once the second press has added its own pre-roll
// and a frame.
void tst_VoiceAudio::pushToTalkSendsOnlyWhileHeld()
{
    VoiceRig rig;
    rig.client.set_pushToTalkMode(true);
    QVERIFY(rig.connectAndStartAudio());

    rig.audio->pushCapture(tone(3 * frameSamples));
    QVERIFY(rig.peerCaughtUp());
    QCOMPARE(rig.packets.size(), 0);
    // In push-to-talk mode activity follows the key, so even a loud tone does not raise it.
    QVERIFY(!rig.client.voiceActivityDetected());

    rig.client.setPushToTalkActive(true);
    rig.audio->pushCapture(tone(frameSamples));
    QVERIFY(rig.peerCaughtUp());
    QCOMPARE(rig.packets.size(), prerollFrames + 1);

    rig.audio->pushCapture(tone(frameSamples));
    QVERIFY(rig.peerCaughtUp());
    QCOMPARE(rig.packets.size(), prerollFrames + 2);

    rig.client.setPushToTalkActive(false);
    rig.audio->pushCapture(tone(frameSamples));
    QVERIFY(rig.peerCaughtUp());
    QCOMPARE(rig.packets.size(), prerollFrames + 2);

    rig.client.setPushToTalkActive(true);
    rig.audio->pushCapture(tone(frameSamples));
    QVERIFY(rig.peerCaughtUp());
    // The pre-roll comes with each press, not once per connection: 9 + 7 + 1 = 17.
    QCOMPARE(rig.packets.size(), 2 * prerollFrames + 3);
}

// A release must first collect audio that the device has captured but not yet announced; otherwise
// the last words would be cut off.
void tst_VoiceAudio::releaseSendsWhatTheDeviceHolds()
{
    VoiceRig rig;
    rig.client.set_pushToTalkMode(true);
    QVERIFY(rig.connectAndStartAudio());
    rig.client.setPushToTalkActive(true);
    rig.audio->pushCapture(tone(frameSamples));
    // Said before the release, still in the device when the key goes up.
    rig.audio->holdCapture(tone(2 * frameSamples));
    QVERIFY(rig.peerCaughtUp());
    QCOMPARE(rig.packets.size(), prerollFrames + 1);

    rig.client.setPushToTalkActive(false);
    QVERIFY(rig.peerCaughtUp());
    // 8 packets before the release, and the two held frames make 10.
    QCOMPARE(rig.packets.size(), prerollFrames + 3);
    QVERIFY(vardix::voice::pcmLevel(rig.packets.last().pcm) > toneLevel);

    // Once released, what the device holds stays unsent.
    rig.audio->holdCapture(tone(frameSamples));
    // A release without a press: it must not collect the held frame as the real release did.
    rig.client.setPushToTalkActive(false);
    QVERIFY(rig.peerCaughtUp());
    QCOMPARE(rig.packets.size(), prerollFrames + 3);
}

void tst_VoiceAudio::heldKeyEndsWithCaptureOrMode_data()
{
    QTest::addColumn<bool>("connectionLost");

    // The key's release then goes elsewhere, or no longer reaches the client.
    QTest::newRow("connection lost while held") << true;
    QTest::newRow("push-to-talk switched off and on while held") << false;
}

// Ends a press without a release in one of two ways, then checks that no trace of it is left: no
// activity, no packets, and a normal next press.
void tst_VoiceAudio::heldKeyEndsWithCaptureOrMode()
{
    QFETCH(bool, connectionLost);

    VoiceRig rig;
    rig.client.set_pushToTalkMode(true);
    QVERIFY(rig.connectAndStartAudio());
    rig.client.setPushToTalkActive(true);
    // Earlier cues, such as those for connecting and pressing, are left out of the comparisons
    // below by counting from here.
    const qsizetype cuesWhileHeld = rig.audio->cues().size();

    if (connectionLost) {
        rig.peer.closeClients();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.client.connected(), vardix::testwait::ceilingMs);
        rig.client.connectToServer();
        QTRY_VERIFY_WITH_TIMEOUT(rig.client.connected(), vardix::testwait::ceilingMs);
        // The lost connection stopped capture, so it has to be started again before the audio
        // pushed below can be taken.
        rig.client.startAudioCapture();
        // Only the connection's own cues: the ended press adds none.
        QCOMPARE(rig.audio->cues().mid(cuesWhileHeld), (QList<Cue>{Cue::TalkStop, Cue::Connected}));
    } else {
        rig.client.set_pushToTalkMode(false);
        QVERIFY(!rig.client.voiceActivityDetected());
        rig.client.set_pushToTalkMode(true);
        // Leaving the mode ends the press without a TalkStop cue.
        QCOMPARE(rig.audio->cues().size(), cuesWhileHeld);
    }

    QVERIFY(!rig.client.voiceActivityDetected());
    rig.audio->pushCapture(tone(frameSamples));
    QVERIFY(rig.peerCaughtUp());
    // The first press had no captured audio after it, so not even its pre-roll has gone out. Any
    // packet here would mean that the key still counts as held.
    QCOMPARE(rig.packets.size(), 0);

    // The next press starts with its pre-roll, as every press does.
    rig.client.setPushToTalkActive(true);
    rig.audio->pushCapture(tone(frameSamples));
    QVERIFY(rig.peerCaughtUp());
    QCOMPARE(rig.packets.size(), prerollFrames + 1);
}

void tst_VoiceAudio::prerollIsTheAudioBeforeThePress_data()
{
    QTest::addColumn<bool>("toneBeforeThePress");
    // One letter a packet as the peer decodes it: q quiet, t the tone, - not looked at
    // (the codec's delay carries the end of the tone into the next frame).
    QTest::addColumn<QString>("levels");

    // Seven frames from before the press, then the chunk's own two, once.
    QTest::newRow("silence, then a tone") << false << "qqqqqqqtt";
    QTest::newRow("a tone, then silence") << true << "ttttttt-q";
}

// Captures one kind of sound before the press and the other after it, so the loudness of each
// packet tells which side of the press it came from.
void tst_VoiceAudio::prerollIsTheAudioBeforeThePress()
{
    QFETCH(bool, toneBeforeThePress);
    QFETCH(QString, levels);

    VoiceRig rig;
    rig.client.set_pushToTalkMode(true);
    QVERIFY(rig.connectAndStartAudio());
    // 7.5 frames, just over the pre-roll's seven: it can be filled wholly with real audio, and the
    // press does not fall on a frame boundary.
    const qsizetype historySamples = 2400;
    rig.audio->pushCapture(toneBeforeThePress ? tone(historySamples) : silence(historySamples));

    rig.client.setPushToTalkActive(true);
    rig.audio->pushCapture(toneBeforeThePress ? silence(2 * frameSamples) : tone(2 * frameSamples));
    QVERIFY(rig.peerCaughtUp());

    compareLevels(rig.packets, levels);
}

// Leaves part of a frame behind at a release and checks that the next press does not send it in
// front of its own pre-roll.
void tst_VoiceAudio::prerollReplacesWhatAnEarlierPressLeft()
{
    VoiceRig rig;
    rig.client.set_pushToTalkMode(true);
    QVERIFY(rig.connectAndStartAudio());
    rig.client.setPushToTalkActive(true);
    rig.audio->pushCapture(tone(500)); // one frame out, 360 bytes left over
    rig.client.setPushToTalkActive(false);
    QVERIFY(rig.peerCaughtUp());
    QCOMPARE(rig.packets.size(), prerollFrames + 1);

    // With the 360 bytes still pending, 300 more would make a frame.
    rig.client.setPushToTalkActive(true);
    rig.audio->pushCapture(tone(150));
    QVERIFY(rig.peerCaughtUp());
    // The 300 new bytes are less than a frame, so the second press yields just its pre-roll: 8 + 7
    // = 15. Had the 360 old bytes been kept, 660 would have made a sixteenth packet.
    QCOMPARE(rig.packets.size(), 2 * prerollFrames + 1);
}

void tst_VoiceAudio::keyCutsByWhenAudioWasCaptured_data()
{
    // Steps: "capture N q|t" hands N frames of silence or tone over at once, "withhold N
    // q|t" captures them without handing them over (as a source that captures in blocks
    // does), "deliver" hands the withheld audio over, "press" and "release" work the key.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("levels");

    // All 10 tone frames were captured before the release and count, though they arrive after it;
    // the 5 silent ones came later and are left out. With the pre-roll that makes 17 packets.
    QTest::newRow("what was said before the release arrives after it")
        << QStringList{"capture 10 q", "press", "withhold 10 t", "release", "withhold 5 q", "deliver"}
        << "qqqqqqqtttttttttt";
    // The pre-roll must be the last 7 of the 20 withheld tone frames, not the silence that was the
    // newest audio handed over when the key went down.
    QTest::newRow("the pre-roll is what was said just before the press, though it arrives later")
        << QStringList{"capture 10 q", "withhold 20 t", "press", "withhold 5 q", "release", "deliver"}
        << "ttttttt-qqqq";
    // The second press adds no pre-roll, since the first is still waiting for its audio: 7 + 5 + 3
    // = 15 packets.
    QTest::newRow("a press again before the release's audio arrived carries the burst on")
        << QStringList{"capture 10 q", "press", "withhold 5 t", "release", "press", "withhold 3 t", "release",
                       "deliver"}
        << "qqqqqqqtttttttt";
    // Ten silent frames separate the presses, so the second has a pre-roll of its own, taken from
    // the last seven of them: 7 + 5 + 7 + 3 = 22 packets. The first of those seven is not looked
    // at, as it follows the tone.
    QTest::newRow("a later press before the first release's audio arrived")
        << QStringList{"capture 10 q", "press", "withhold 5 t", "release", "withhold 10 q",
                       "press",        "withhold 3 t", "release", "withhold 5 q", "deliver"}
        << "qqqqqqqttttt-qqqqqqttt";
}

// Plays the row's steps as a small script. No events are run between steps, so the order of
// capture and key changes is just what the row says.
void tst_VoiceAudio::keyCutsByWhenAudioWasCaptured()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, levels);

    VoiceRig rig;
    rig.client.set_pushToTalkMode(true);
    QVERIFY(rig.connectAndStartAudio());
    for (const QString &step : std::as_const(steps)) {
        // Key steps and "deliver" are a single word and are dealt with first; the count and the
        // letter are read only for "capture" and "withhold", which have them.
        const QStringList words = step.split(u' ');
        if (words.first() == u"press" || words.first() == u"release") {
            rig.client.setPushToTalkActive(words.first() == u"press");
        } else if (words.first() == u"deliver") {
            rig.audio->handOverWithheld();
        } else {
            const qsizetype samples = words.at(1).toInt() * frameSamples;
            const QByteArray pcm = words.at(2) == u"t" ? tone(samples) : silence(samples);
            if (words.first() == u"capture")
                rig.audio->pushCapture(pcm);
            else
                rig.audio->withholdCapture(pcm);
        }
    }
    QVERIFY(rig.peerCaughtUp());
    compareLevels(rig.packets, levels);
}

// A release waits for audio captured before it, but with a limit. This lets the limit pass and
// checks that audio delivered afterwards is not sent.
void tst_VoiceAudio::releaseWaitsForItsAudioOnlySoLong()
{
    VoiceRig rig;
    rig.client.set_pushToTalkMode(true);
    QVERIFY(rig.connectAndStartAudio());
    rig.client.setPushToTalkActive(true);
    rig.audio->pushCapture(tone(frameSamples));
    rig.audio->withholdCapture(tone(2 * frameSamples));
    rig.client.setPushToTalkActive(false);
    QVERIFY(rig.peerCaughtUp());
    QCOMPARE(rig.packets.size(), prerollFrames + 1);

    // A source that hands nothing over for longer is not capturing: what it hands over
    // afterwards is not taken for the press's.
    QTest::qWait(AudioEndpoints::longestCaptureHandOverMs + 250);
    rig.audio->handOverWithheld();
    QVERIFY(rig.peerCaughtUp());
    QCOMPARE(rig.packets.size(), prerollFrames + 1);
}

// Without push-to-talk, the value shown for a chunk is the one the chunk before it left, so it
// lags by one chunk: the tone after a long silence still shows as inactive.
void tst_VoiceAudio::voiceActivityIsTheStateThePreviousChunkLeft()
{
    VoiceRig rig;
    QVERIFY(rig.connectAndStartAudio());
    QSignalSpy changes(&rig.client, &VoiceClient::voiceActivityDetectedChanged);

    const struct
    {
        QByteArray chunk;
        bool detected;
    } steps[] = {
        {tone(frameSamples), true},          // a fresh encoder is not in silence
        {silence(40 * frameSamples), true},  // the tone before it was speech
        {tone(frameSamples), false},         // 800 ms of silence left it silent
        {tone(frameSamples), true},          // the tone before it was speech again
    };
    for (const auto &step : steps) {
        rig.audio->pushCapture(step.chunk);
        // Read straight after the push, before later turns can take the rest of a long chunk and
        // change the value.
        QCOMPARE(rig.client.voiceActivityDetected(), step.detected);
        // The rest of a long chunk is taken on later turns.
        QVERIFY(rig.peerCaughtUp());
    }
    // On, off and on again. The second step leaves the value true and so adds no change.
    QCOMPARE(changes.size(), 3);

    // The last chunk left activity on, so stopping capture has to clear it.
    rig.client.stopAudioCapture();
    QVERIFY(!rig.client.voiceActivityDetected());
}

void tst_VoiceAudio::keyCuesOnlyInPushToTalkMode_data()
{
    QTest::addColumn<bool>("pushToTalkMode");
    QTest::addColumn<QList<bool>>("keyStates");
    QTest::addColumn<QList<Cue>>("cues");
    QTest::addColumn<bool>("detectedAfter");

    QTest::newRow("press") << true << QList<bool>{true} << QList<Cue>{Cue::TalkStart} << true;
    QTest::newRow("press and release") << true << QList<bool>{true, false}
                                       << QList<Cue>{Cue::TalkStart, Cue::TalkStop} << false;
    // The client does not filter out repeated presses; whoever calls it must drop a keyboard's
    // auto-repeat.
    QTest::newRow("repeated press repeats the cue")
        << true << QList<bool>{true, true} << QList<Cue>{Cue::TalkStart, Cue::TalkStart} << true;
    QTest::newRow("mode off: nothing") << false << QList<bool>{true, false} << QList<Cue>{} << false;
}

// Works the key on a client that was never connected: cues and activity in push-to-talk mode
// depend on the key, not on a connection.
void tst_VoiceAudio::keyCuesOnlyInPushToTalkMode()
{
    QFETCH(bool, pushToTalkMode);
    QFETCH(QList<bool>, keyStates);
    QFETCH(QList<Cue>, cues);
    QFETCH(bool, detectedAfter);

    VoiceRig rig;
    rig.client.set_pushToTalkMode(pushToTalkMode);
    QSignalSpy changes(&rig.client, &VoiceClient::voiceActivityDetectedChanged);
    for (const bool held : keyStates)
        rig.client.setPushToTalkActive(held);
    QCOMPARE(rig.audio->cues(), cues);
    QCOMPARE(rig.client.voiceActivityDetected(), detectedAfter);
    // Checking the final value alone would miss activity that went on and off again.
    if (!pushToTalkMode)
        QVERIFY(changes.isEmpty());
}

void tst_VoiceAudio::receivedPacketsPlay_data()
{
    QTest::addColumn<bool>("playing");
    QTest::newRow("into the open playback") << true;
    QTest::newRow("playback closed: still announced") << false;
}

// Sends one packet from the peer and checks that the decoded frame is announced whether or not
// playback is open, but is played only when it is.
void tst_VoiceAudio::receivedPacketsPlay()
{
    QFETCH(bool, playing);

    VoiceRig rig;
    QVERIFY(rig.connectAndStartAudio());
    if (!playing)
        rig.client.stopAudioPlayback();
    QSignalSpy frames(&rig.client, &VoiceClient::audioFrameReceived);

    rig.peer.sendVoicePacket(encodedTone());

    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, vardix::testwait::ceilingMs);
    const QByteArray pcm = frames.first().first().toByteArray();
    QCOMPARE(pcm.size(), frameBytes);
    QVERIFY(vardix::voice::pcmLevel(pcm) > toneLevel);
    QCOMPARE(rig.audio->playedPcm(), playing ? pcm : QByteArray());
}

// Sends three packets that must yield no frame and then a good one. Messages on one WebSocket
// arrive in order, so the good frame shows that the others have been dealt with.
void tst_VoiceAudio::unplayablePacketsAreDropped()
{
    VoiceRig rig;
    QVERIFY(rig.connectAndStartAudio());
    QSignalSpy frames(&rig.client, &VoiceClient::audioFrameReceived);
    // Each call accounts for one warning, and the test fails if an expected one never comes. Two
    // are expected for three bad packets: the empty one is dropped without this message.
    QTest::ignoreMessage(QtWarningMsg, "Opus decode error: \"corrupted stream\"");
    QTest::ignoreMessage(QtWarningMsg, "Opus decode error: \"corrupted stream\"");

    rig.peer.sendVoicePacket(QByteArray());
    rig.peer.sendVoicePacket(QByteArray("\x03", 1));        // a frame count without its count byte
    rig.peer.sendVoicePacket(QByteArray(3000, '\xff'));     // far more frames than a packet may hold
    rig.peer.sendVoicePacket(encodedTone());

    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, vardix::testwait::ceilingMs);
    QCOMPARE(rig.audio->playedPcm().size(), frameBytes);
    QVERIFY(rig.client.connected());
}

void tst_VoiceAudio::oversizedMessagesAreDropped_data()
{
    QTest::addColumn<int>("bytes");
    // 65537 bytes, the smallest size that is refused.
    QTest::newRow("one byte over") << 64 * 1024 + 1;
    QTest::newRow("many frames long") << 3 * 1024 * 1024;
}

// No packet is that large: it is dropped like one that does not decode, and the voice goes on.
void tst_VoiceAudio::oversizedMessagesAreDropped()
{
    QFETCH(int, bytes);
    VoiceRig rig;
    QVERIFY(rig.connectAndStartAudio());
    QSignalSpy frames(&rig.client, &VoiceClient::audioFrameReceived);
    QSignalSpy connectedChanges(&rig.client, &VoiceClient::connectedChanged);
    // Must be set up before the message is sent, and must match the text exactly, size included.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Voice client dropped a binary message of %1 bytes (at most 65536 taken)")
                                        .arg(bytes)));

    rig.peer.sendVoicePacket(QByteArray(bytes, '\x08'));
    rig.peer.sendVoicePacket(encodedTone());

    QVERIFY(frames.wait(vardix::testwait::ceilingMs));
    // Exactly one frame was played, the good packet's, so the large message put nothing into
    // playback.
    QCOMPARE(rig.audio->playedPcm().size(), frameBytes);
    QVERIFY(rig.client.connected());
    // connected() alone could not tell an unbroken connection from one that was lost and made
    // again.
    QVERIFY(connectedChanges.isEmpty());
}

// What a server can make the client hold stays bounded: past the ceiling the socket gives up.
void tst_VoiceAudio::messagesPastTheSocketCeilingEndTheConnection()
{
    VoiceRig rig;
    QVERIFY(rig.connectAndStartAudio());
    QSignalSpy frames(&rig.client, &VoiceClient::audioFrameReceived);

    // One byte past the ceiling. Between the 65536 bytes taken and this ceiling a message is
    // merely dropped; beyond it the connection ends.
    rig.peer.sendVoicePacket(QByteArray(OversizedMessageFilter::SocketCeilingBytes + 1, '\x08'));

    QTRY_VERIFY_WITH_TIMEOUT(!rig.client.connected(), vardix::testwait::ceilingMs);
    QVERIFY(frames.isEmpty());
    QVERIFY(rig.audio->playedPcm().isEmpty());
}

// Received audio is discarded while capture is stopped, even with playback still open, and is
// taken again once capture restarts.
void tst_VoiceAudio::nothingPlaysOnceCaptureStops()
{
    VoiceRig rig;
    QVERIFY(rig.connectAndStartAudio());
    QSignalSpy frames(&rig.client, &VoiceClient::audioFrameReceived);
    // Watches the socket itself, because the client emits nothing for a packet it discards.
    // Without this wait the first packet might arrive after the restart and be played.
    QSignalSpy arrived(rig.client.findChild<QWebSocket *>(), &QWebSocket::binaryMessageReceived);
    rig.client.stopAudioCapture();

    rig.peer.sendVoicePacket(encodedTone());
    QVERIFY(arrived.wait(vardix::testwait::ceilingMs));
    rig.client.startAudioCapture();
    rig.peer.sendVoicePacket(encodedTone());

    QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 2, vardix::testwait::ceilingMs);
    // Two messages arrived but one frame came out: the packet sent while capture was stopped is
    // not kept for later.
    QCOMPARE(frames.size(), 1);
    QCOMPARE(rig.audio->playedPcm().size(), frameBytes);
}

// Shows that the two directions recover differently: a failed capture start is remembered until
// stopAudioCapture(), while playback can simply be started again.
void tst_VoiceAudio::missingDevicesAreReported()
{
    VoiceRig rig;
    QVERIFY(rig.connectClient());
    QSignalSpy errors(&rig.client, &VoiceClient::errorOccurred);
    rig.audio->setCaptureDeviceAvailable(false);
    rig.audio->setPlaybackDeviceAvailable(false);

    rig.client.startAudioCapture();
    rig.client.startAudioCapture(); // the failed start stays until capture is stopped
    rig.client.startAudioPlayback();
    // Three starts but two errors, as the second capture start is ignored.
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors.at(0).first().toString(), QStringLiteral("Failed to start audio capture"));
    QCOMPARE(errors.at(1).first().toString(), QStringLiteral("Failed to start audio playback"));

    rig.audio->setCaptureDeviceAvailable(true);
    rig.audio->setPlaybackDeviceAvailable(true);
    rig.client.startAudioCapture();
    // The device is back, yet the remembered failure still blocks the start until the stop below
    // clears it.
    QVERIFY(!rig.audio->capturing());
    rig.client.stopAudioCapture();
    rig.client.startAudioCapture();
    rig.client.startAudioPlayback();
    QVERIFY(rig.audio->capturing());
    QVERIFY(rig.audio->playing());
    QCOMPARE(errors.size(), 2);
}

void tst_VoiceAudio::aMissingDeviceShowsInTheStatus_data()
{
    QTest::addColumn<bool>("microphone");
    QTest::addColumn<bool>("speaker");
    QTest::addColumn<QString>("status");
    // Both starts succeed and the later one sets the text. In the next row playback starts too,
    // but must not cover up the message about the microphone.
    QTest::newRow("both there") << true << true << "Audio playback started";
    QTest::newRow("no microphone") << false << true << "Microphone unavailable: nothing you say is sent";
    QTest::newRow("no speaker") << true << false << "Speaker unavailable: you cannot hear the others";
    QTest::newRow("neither") << false << false << "Microphone and speaker unavailable: you can neither speak nor listen";
}

// Starts audio with the row's devices and checks the status text, the two flags and their change
// signals, then the effect on a held key and the reset on disconnect.
void tst_VoiceAudio::aMissingDeviceShowsInTheStatus()
{
    QFETCH(bool, microphone);
    QFETCH(bool, speaker);
    QFETCH(QString, status);
    VoiceRig rig;
    rig.client.set_pushToTalkMode(true);
    rig.audio->setCaptureDeviceAvailable(microphone);
    rig.audio->setPlaybackDeviceAvailable(speaker);
    QVERIFY(rig.connectClient());
    QSignalSpy microphoneChanges(&rig.client, &VoiceClient::microphoneUnavailableChanged);
    QSignalSpy speakerChanges(&rig.client, &VoiceClient::speakerUnavailableChanged);

    rig.client.startAudioCapture();
    rig.client.startAudioPlayback();
    QCOMPARE(rig.client.statusMessage(), status);
    QCOMPARE(rig.client.microphoneUnavailable(), !microphone);
    QCOMPARE(rig.client.speakerUnavailable(), !speaker);
    // One change for a missing device and none for a present one, so a successful start does not
    // signal needlessly.
    QCOMPARE(microphoneChanges.size(), microphone ? 0 : 1);
    QCOMPARE(speakerChanges.size(), speaker ? 0 : 1);

    // A held key shows on air only where a microphone takes what is said.
    rig.client.setPushToTalkActive(true);
    QCOMPARE(rig.client.voiceActivityDetected(), microphone);
    rig.client.setPushToTalkActive(false);
    QVERIFY(!rig.client.voiceActivityDetected());

    // What is missing is a matter of the connection's audio, which ends with it.
    rig.client.disconnectFromServer();
    QVERIFY(!rig.client.microphoneUnavailable());
    QVERIFY(!rig.client.speakerUnavailable());
}

QTEST_MAIN(tst_VoiceAudio)
#include "tst_voiceaudio.moc"
