// Runs beside a private sound server (tests/run-isolated.sh audio) whose microphone hands its
// audio over in blocks of 2 s and is recorded all along by another program. There the sound
// server has a new capture stream ready only once the microphone hands over its next block:
// voice, started as the program starts it when it connects, waits that long for its capture,
// and the window must not wait with it, whatever it does meanwhile.

#include "loopwatch.h"
#include "microphonefeeder.h"
#include "serverrecorder.h"
#include "voicepeerconnection.h"
#include "waitceiling.h"
#include "wiring.h"

#include "service/voice/tone.h"
#include "service/voice/voiceclient.h"
#include "service/voice/voicecodec.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr auto microphoneBlock = 2s;
// The longest the window may go without a turn of its event loop while voice starts: well
// below the block a start waits for, well above what a busy machine keeps a thread waiting.
constexpr qint64 mostWindowHeldMs = 1000;

// Decoded levels: the test tone comes back near 0.35.
constexpr double toneLevel = 0.1;

const QString connectedStatus = QStringLiteral("Connected to voice server");
const QString captureStartedStatus = QStringLiteral("Audio capture started");
const QString audioStartedStatus = QStringLiteral("Audio playback started");

// The sound server's capture streams, the second recorder's included; -1 when the server
// does not say.
int recordingStreams()
{
    QProcess list;
    list.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                         QStringLiteral("source-outputs")});
    if (!list.waitForFinished(vardix::testwait::ceilingMs) || list.exitCode() != 0)
        return -1;
    int recorders = 0;
    for (const QByteArray &line : list.readAllStandardOutput().split('\n'))
        recorders += line.isEmpty() ? 0 : 1;
    return recorders;
}

} // namespace

class tst_VoiceStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connectingLeavesTheWindowFree();
    void reconnectingWhileStartingStartsOnce_data();
    void reconnectingWhileStartingStartsOnce();
    void pushToTalkWhileStarting_data();
    void pushToTalkWhileStarting();
    void endingWhileStartingLeavesNothingRecording();

private:
    // Connects the client to the peer just after the microphone handed a block over, so
    // that its start waits for most of a block; true once it is connected.
    bool connectAfterAHandOver(VoiceClient &client, const VoiceChatPeer &peer);
    // Waits until the microphone has handed over `blocks` more blocks.
    bool waitForHandOvers(int blocks);

    std::unique_ptr<MicrophoneFeeder> m_microphone;
    std::unique_ptr<ServerRecorder> m_secondRecorder;
};

void tst_VoiceStart::initTestCase()
{
    m_microphone = std::make_unique<MicrophoneFeeder>(microphoneBlock);
    QVERIFY2(m_microphone->errorString().isEmpty(), qPrintable(m_microphone->errorString()));
    m_secondRecorder = std::make_unique<ServerRecorder>(ServerRecorder::microphone, nullptr);
    QVERIFY2(m_secondRecorder->start(), qPrintable(m_secondRecorder->errorString()));
    QCOMPARE(recordingStreams(), 1);
}

bool tst_VoiceStart::waitForHandOvers(int blocks)
{
    const qint64 fed = m_microphone->fedSamples();
    const qint64 blockSamples = vardix::voice::sampleRate * std::chrono::milliseconds(microphoneBlock).count() / 1000;
    return QTest::qWaitFor([&] { return m_microphone->fedSamples() >= fed + blocks * blockSamples; },
                           vardix::testwait::ceilingMs);
}

bool tst_VoiceStart::connectAfterAHandOver(VoiceClient &client, const VoiceChatPeer &peer)
{
    return waitForHandOvers(1) && connectToPeer(client, peer);
}

void tst_VoiceStart::connectingLeavesTheWindowFree()
{
    CollectingPeer listener;
    QVERIFY(listener.peer.listen());
    VoiceClient client;
    QElapsedTimer sinceConnected;
    connect(&client, &VoiceClient::connectedChanged, this, [&](bool connected) {
        if (connected)
            sinceConnected.start();
    });
    vardix::wiring::connectAudioStart(client);
    QSignalSpy errors(&client, &VoiceClient::errorOccurred);
    LoopWatch window;
    QVERIFY(window.restart());

    QVERIFY(connectAfterAHandOver(client, listener.peer));
    QTRY_VERIFY_WITH_TIMEOUT(!listener.packets.isEmpty(), vardix::testwait::ceilingMs);
    const qint64 onAirMs = sinceConnected.elapsed();
    QVERIFY(window.settle());

    qInfo("on air %lld ms after connecting; the window went at most %lld ms without a turn", onAirMs,
          window.longestGapMs());
    QVERIFY2(onAirMs > mostWindowHeldMs, "capture started without waiting for the microphone: this shows nothing");
    QVERIFY2(window.longestGapMs() <= mostWindowHeldMs,
             qPrintable(QStringLiteral("the window waited %1 ms").arg(window.longestGapMs())));
    QCOMPARE(client.statusMessage(), audioStartedStatus);
    QVERIFY(errors.isEmpty());
}

void tst_VoiceStart::reconnectingWhileStartingStartsOnce_data()
{
    QTest::addColumn<bool>("disconnectFirst");
    QTest::newRow("connect again") << false;
    QTest::newRow("disconnect, then connect") << true;
}

// Only the start of the connection that lasts takes the microphone; the one given up on
// neither reports nor records anything once it comes through.
void tst_VoiceStart::reconnectingWhileStartingStartsOnce()
{
    QFETCH(bool, disconnectFirst);
    CollectingPeer listener;
    QVERIFY(listener.peer.listen());
    VoiceClient client;
    vardix::wiring::connectAudioStart(client);
    QSignalSpy errors(&client, &VoiceClient::errorOccurred);
    QSignalSpy connections(&client, &VoiceClient::connectedChanged);
    QSignalSpy statuses(&client, &VoiceClient::statusMessageChanged);
    const auto captureStarts = [&statuses] {
        return std::count_if(statuses.cbegin(), statuses.cend(),
                             [](const QList<QVariant> &status) { return status.first() == captureStartedStatus; });
    };
    LoopWatch window;
    QVERIFY(window.restart());

    QVERIFY(connectAfterAHandOver(client, listener.peer));
    QCOMPARE(client.statusMessage(), connectedStatus);
    if (disconnectFirst) {
        client.disconnectFromServer();
        QTRY_VERIFY_WITH_TIMEOUT(!client.connected(), vardix::testwait::ceilingMs);
    }
    client.connectToServer();
    QTRY_COMPARE_WITH_TIMEOUT(connections.size(), 3, vardix::testwait::ceilingMs);
    QVERIFY(client.connected());
    const qsizetype sentBefore = listener.packets.size();

    QTRY_COMPARE_WITH_TIMEOUT(captureStarts(), 1, vardix::testwait::ceilingMs);
    QTRY_VERIFY_WITH_TIMEOUT(listener.packets.size() > sentBefore, vardix::testwait::ceilingMs);
    // The start given up on came through before the last one, or never will.
    QCOMPARE(recordingStreams(), 2);
    QVERIFY(window.settle());
    QCOMPARE(captureStarts(), 1);
    QVERIFY2(window.longestGapMs() <= mostWindowHeldMs,
             qPrintable(QStringLiteral("the window waited %1 ms").arg(window.longestGapMs())));
    QVERIFY(errors.isEmpty());

    client.disconnectFromServer();
    QTRY_COMPARE_WITH_TIMEOUT(recordingStreams(), 1, vardix::testwait::ceilingMs);
}

void tst_VoiceStart::pushToTalkWhileStarting_data()
{
    QTest::addColumn<bool>("heldThroughStart");
    QTest::newRow("held through the start") << true;
    QTest::newRow("pressed and released before it ends") << false;
}

// A key pressed while capture starts is on air from the start; one released before has
// sent nothing.
void tst_VoiceStart::pushToTalkWhileStarting()
{
    QFETCH(bool, heldThroughStart);
    CollectingPeer listener;
    QVERIFY(listener.peer.listen());
    VoiceClient client;
    client.set_pushToTalkMode(true);
    vardix::wiring::connectAudioStart(client);
    QSignalSpy errors(&client, &VoiceClient::errorOccurred);

    QVERIFY(connectAfterAHandOver(client, listener.peer));
    QCOMPARE(client.statusMessage(), connectedStatus);
    client.setPushToTalkActive(true);
    QVERIFY(client.voiceActivityDetected());
    if (!heldThroughStart) {
        client.setPushToTalkActive(false);
        QVERIFY(!client.voiceActivityDetected());
    }
    QTRY_COMPARE_WITH_TIMEOUT(client.statusMessage(), audioStartedStatus, vardix::testwait::ceilingMs);
    QCOMPARE(client.voiceActivityDetected(), heldThroughStart);

    m_microphone->startTone();
    // Two blocks on, the first of them has long been taken from the microphone.
    QVERIFY(waitForHandOvers(2));
    m_microphone->stopTone();
    if (heldThroughStart) {
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(listener.packets.cbegin(), listener.packets.cend(),
                                             [](const PeerVoicePacket &packet) {
                                                 return vardix::voice::pcmLevel(packet.pcm) > toneLevel;
                                             }),
                                 vardix::testwait::ceilingMs);
        client.setPushToTalkActive(false);
    }
    QCOMPARE(listener.packets.isEmpty(), !heldThroughStart);
    QVERIFY(errors.isEmpty());
    client.disconnectFromServer();
    QTRY_VERIFY_WITH_TIMEOUT(!client.connected(), vardix::testwait::ceilingMs);
}

// As when the program ends while voice starts: the voice client goes, and with it
// everything its start set up, the capture stream it had waited for included.
void tst_VoiceStart::endingWhileStartingLeavesNothingRecording()
{
    CollectingPeer listener;
    QVERIFY(listener.peer.listen());
    auto client = std::make_unique<VoiceClient>();
    vardix::wiring::connectAudioStart(*client);
    QVERIFY(connectAfterAHandOver(*client, listener.peer));
    QCOMPARE(client->statusMessage(), connectedStatus);

    client.reset();
    QTRY_COMPARE_WITH_TIMEOUT(recordingStreams(), 1, vardix::testwait::ceilingMs);

    // The sound server serves the next voice client as it did this one.
    VoiceClient next;
    vardix::wiring::connectAudioStart(next);
    QVERIFY(connectToPeer(next, listener.peer));
    QTRY_COMPARE_WITH_TIMEOUT(next.statusMessage(), audioStartedStatus, vardix::testwait::ceilingMs);
    QCOMPARE(recordingStreams(), 2);
}

QTEST_MAIN(tst_VoiceStart)
#include "tst_voicestart.moc"
