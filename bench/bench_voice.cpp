// Voice path speed: the client's per-frame encode and decode paths against the codec
// alone, latency runs against the local peer on its own thread, and push-to-talk on the
// real capture path: a private sound server's microphone spoken into in real time.
//   build/release/bench/bench_voice [--benchmark_filter=...]
//   tests/run-isolated.sh audio build/release/bench/bench_voice --benchmark_filter='CaptureRun|AudioStart'

#include "benchruntime.h"
#include "guithreadblocks.h"
#include "microphonefeeder.h"
#include "scriptedaudioendpoints.h"
#include "serverrecorder.h"
#include "steadyclock.h"
#include "voicechatpeerthread.h"
#include "wiring.h"

#include "platform/processmemory.h"
#include "service/voice/tone.h"
#include "service/voice/voiceclient.h"
#include "service/voice/voicecodec.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>
#include <opus/opus.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

using namespace vardix::voice;
using vardix::benchruntime::waitFor;

namespace {

constexpr int testFrameCount = 50; // one second, cycled
constexpr qint64 nsPerMs = 1'000'000;

// A speech-like test signal: two tones whose loudness swells and fades.
QList<QByteArray> testFrames()
{
    ToneGenerator low(220.0, 0.3, sampleRate);
    ToneGenerator high(1250.0, 0.1, sampleRate);
    QList<QByteArray> frames;
    for (int frame = 0; frame < testFrameCount; ++frame) {
        QByteArray pcm(frameBytes, Qt::Uninitialized);
        const double swell = 0.5 + 0.5 * std::sin(frame * 0.4);
        for (int i = 0; i < frameSamples; ++i) {
            const auto sample = qint16(swell * (low.nextSample() + high.nextSample()));
            std::memcpy(pcm.data() + i * bytesPerSample, &sample, sizeof sample);
        }
        frames << pcm;
    }
    return frames;
}

QList<QByteArray> encodedTestFrames()
{
    VoiceEncoder encoder(true);
    QList<QByteArray> packets;
    for (const QByteArray &frame : testFrames()) {
        QByteArray packet;
        encoder.encode(frame, packet);
        packets << packet;
    }
    return packets;
}

void runFor(int milliseconds)
{
    waitFor([] { return false; }, milliseconds);
}

// A client on scripted audio, connected to the peer, capturing and playing.
struct ConnectedClient
{
    explicit ConnectedClient(const QString &hostAndPort, bool pushToTalk = false)
        : client(makeAudio())
    {
        client.set_voiceHost(hostAndPort);
        client.set_voiceUsername(QStringLiteral("bench"));
        client.set_voicePassword(QStringLiteral("bench"));
        client.set_pushToTalkMode(pushToTalk);
        client.connectToServer();
        ok = waitFor([this] { return client.connected(); }, 5000);
        client.startAudioCapture();
        client.startAudioPlayback();
        ok = ok && audio->capturing() && audio->playing();
    }

    ScriptedAudioEndpoints *audio = nullptr;
    VoiceClient client;
    bool ok = false;

private:
    std::unique_ptr<AudioEndpoints> makeAudio()
    {
        auto endpoints = std::make_unique<ScriptedAudioEndpoints>();
        audio = endpoints.get();
        audio->setKeepPlayedPcm(false);
        return endpoints;
    }
};

PeerSettings benchPeerSettings(bool echo)
{
    PeerSettings settings = PeerSettings::withCredentials(QStringLiteral("bench"), QStringLiteral("bench"));
    settings.echo = echo;
    return settings;
}

// Per frame: one captured 20 ms chunk in, one message handed to the socket (and flushed).
void encodePathClient(benchmark::State &state)
{
    VoiceChatPeerThread peer(benchPeerSettings(false));
    ConnectedClient rig(peer.hostAndPort());
    if (!rig.ok) {
        state.SkipWithError("no connection to the peer");
        return;
    }
    const QList<QByteArray> frames = testFrames();
    qsizetype next = 0;
    for (auto _ : state) {
        rig.audio->pushCapture(frames.at(next++ % testFrameCount));
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
}

void encodePathRawOpus(benchmark::State &state)
{
    int error = 0;
    OpusEncoder *encoder = opus_encoder_create(sampleRate, 1, OPUS_APPLICATION_VOIP, &error);
    opus_encoder_ctl(encoder, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    opus_encoder_ctl(encoder, OPUS_SET_LSB_DEPTH(16));
    opus_encoder_ctl(encoder, OPUS_SET_DTX(1));
    opus_encoder_ctl(encoder, OPUS_SET_BITRATE(bitrate));
    const QList<QByteArray> frames = testFrames();
    std::array<unsigned char, maxPacketBytes> packet;
    qsizetype next = 0;
    for (auto _ : state) {
        const auto *pcm = reinterpret_cast<const opus_int16 *>(frames.at(next++ % testFrameCount).constData());
        benchmark::DoNotOptimize(opus_encode(encoder, pcm, frameSamples, packet.data(), maxPacketBytes));
    }
    opus_encoder_destroy(encoder);
    state.SetItemsProcessed(state.iterations());
}

// Per frame: one received message in, its PCM written to the playback device.
void decodePathClient(benchmark::State &state)
{
    VoiceChatPeerThread peer(benchPeerSettings(false));
    ConnectedClient rig(peer.hostAndPort());
    if (!rig.ok) {
        state.SkipWithError("no connection to the peer");
        return;
    }
    const QList<QByteArray> packets = encodedTestFrames();
    qsizetype next = 0;
    for (auto _ : state)
        rig.client.onBinaryMessageReceived(packets.at(next++ % testFrameCount));
    state.SetItemsProcessed(state.iterations());
}

void decodePathRawOpus(benchmark::State &state)
{
    int error = 0;
    OpusDecoder *decoder = opus_decoder_create(sampleRate, 1, &error);
    const QList<QByteArray> packets = encodedTestFrames();
    std::array<opus_int16, maxDecodedSamples> pcm;
    qsizetype next = 0;
    for (auto _ : state) {
        const QByteArray &packet = packets.at(next++ % testFrameCount);
        benchmark::DoNotOptimize(opus_decode(decoder, reinterpret_cast<const unsigned char *>(packet.constData()),
                                             opus_int32(packet.size()), pcm.data(), maxDecodedSamples, 0));
    }
    opus_decoder_destroy(decoder);
    state.SetItemsProcessed(state.iterations());
}

struct Percentiles
{
    double p50 = 0;
    double p99 = 0;
    double max = 0;
};

Percentiles percentilesMs(QList<qint64> latenciesNs)
{
    if (latenciesNs.isEmpty())
        return {};
    std::sort(latenciesNs.begin(), latenciesNs.end());
    const auto at = [&](double fraction) {
        return double(latenciesNs.at(qsizetype(fraction * double(latenciesNs.size() - 1)))) / nsPerMs;
    };
    return {at(0.50), at(0.99), double(latenciesNs.last()) / nsPerMs};
}

// A bounded run: the peer echoes every packet; the capture side delivers a paced tone in
// 20 ms chunks (the real capture path hands over 10 ms pieces, see CaptureRun); the
// playback buffer holds what the playback device granted (2240 bytes, 70 ms). After the
// steady part the peer sends a 2 s burst at once.
void latencyRun(benchmark::State &state, bool pushToTalk)
{
    constexpr int steadyMs = 10'000;
    constexpr int afterBurstMs = 1'000;
    constexpr int burstPackets = 100; // 2 s
    constexpr qint64 targetNs = 40 * nsPerMs;
    constexpr qint64 settledAfterNs = 100 * nsPerMs;
    constexpr qsizetype deviceBufferBytes = 2240;

    for (auto _ : state) {
        VoiceChatPeerThread peer(benchPeerSettings(true));
        QList<qint64> peerReceivedNs;
        QList<qint64> peerSentNs;
        QObject receiver;
        QObject::connect(peer.peer(), &VoiceChatPeer::voicePacketReceived, &receiver,
                         [&](const PeerVoicePacket &packet) { peerReceivedNs << packet.receivedAtNs; });
        QObject::connect(peer.peer(), &VoiceChatPeer::voicePacketSent, &receiver,
                         [&](qint64 sentAtNs) { peerSentNs << sentAtNs; });
        ConnectedClient rig(peer.hostAndPort(), pushToTalk);
        if (!rig.ok) {
            state.SkipWithError("no connection to the peer");
            return;
        }
        rig.audio->setPlaybackCapacity(deviceBufferBytes);
        // Encoded ahead: encoding it later would hold up this thread, and with it the
        // client's last frames before the burst.
        const QList<QByteArray> burst = [] {
            QList<QByteArray> packets;
            for (int i = 0; i < burstPackets / testFrameCount; ++i)
                packets += encodedTestFrames();
            return packets;
        }();
        const qint64 memoryAtStart = vardix::residentMemoryBytes();
        if (pushToTalk)
            rig.client.setPushToTalkActive(true);

        rig.audio->startPacedTone(frameSamples);
        runFor(steadyMs);
        qint64 burstStartNs = 0;
        qint64 burstEndNs = 0;
        peer.run([&] {
            // Nothing else is sent in between: echoes wait for this thread.
            burstStartNs = steadyNowNs();
            for (const QByteArray &packet : burst)
                peer.peer()->sendVoicePacket(packet);
            burstEndNs = steadyNowNs();
        });
        runFor(afterBurstMs);
        rig.audio->stopPacedTone();
        waitFor([&] { return peerSentNs.size() == rig.audio->playbackWrites().size(); }, 2000);
        const qint64 memoryAtEnd = vardix::residentMemoryBytes();

        // Capture to send: a frame's first sample delivered → the frame at the peer. The
        // pre-roll of a push-to-talk press is older audio by design and is left out.
        const QList<ScriptedAudioEndpoints::CaptureChunk> &chunks = rig.audio->capturedChunks();
        const qsizetype skipped = pushToTalk ? 7 : 0;
        QList<qint64> captureToSend;
        for (qsizetype i = skipped; i < peerReceivedNs.size() && i - skipped < chunks.size(); ++i)
            captureToSend << peerReceivedNs.at(i) - chunks.at(i - skipped).deliveredAtNs;

        // Receive to play: the peer sends a packet → its PCM in the playback buffer.
        const QList<ScriptedAudioEndpoints::PlaybackWrite> &writes = rig.audio->playbackWrites();
        QList<qint64> steady;
        qint64 recoveryNs = 0;
        qint64 afterSettlingMaxNs = 0;
        qsizetype dropped = 0;
        for (qsizetype i = 0; i < std::min(peerSentNs.size(), writes.size()); ++i) {
            const qint64 latency = writes.at(i).writtenAtNs - peerSentNs.at(i);
            dropped += writes.at(i).offered - writes.at(i).accepted;
            if (peerSentNs.at(i) < burstStartNs) {
                steady << latency;
            } else if (peerSentNs.at(i) > burstEndNs) {
                if (latency > targetNs)
                    recoveryNs = std::max(recoveryNs, peerSentNs.at(i) - burstEndNs);
                if (peerSentNs.at(i) - burstEndNs >= settledAfterNs)
                    afterSettlingMaxNs = std::max(afterSettlingMaxNs, latency);
            }
        }
        rig.client.disconnectFromServer();
        waitFor([&] { return !rig.client.connected(); }, 2000);

        const Percentiles send = percentilesMs(captureToSend);
        const Percentiles play = percentilesMs(steady);
        state.counters["capture_to_send_p50_ms"] = send.p50;
        state.counters["capture_to_send_p99_ms"] = send.p99;
        state.counters["capture_to_send_max_ms"] = send.max;
        state.counters["receive_to_play_p50_ms"] = play.p50;
        state.counters["receive_to_play_p99_ms"] = play.p99;
        state.counters["receive_to_play_max_ms"] = play.max;
        state.counters["frames_sent"] = double(captureToSend.size());
        state.counters["frames_played"] = double(steady.size());
        state.counters["burst_over_target_for_ms"] = double(recoveryNs) / nsPerMs;
        state.counters["burst_settled_max_ms"] = double(afterSettlingMaxNs) / nsPerMs;
        state.counters["burst_dropped_kib"] = double(dropped) / 1024;
        state.counters["memory_start_mib"] = double(memoryAtStart) / (1024 * 1024);
        state.counters["memory_end_mib"] = double(memoryAtEnd) / (1024 * 1024);
    }
}

// The samples by which the encoder's output trails its input: what a packet carries
// audibly was fed to the encoder that much earlier.
int encoderLookahead()
{
    int error = 0;
    OpusEncoder *encoder = opus_encoder_create(sampleRate, 1, OPUS_APPLICATION_VOIP, &error);
    opus_encoder_ctl(encoder, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    opus_encoder_ctl(encoder, OPUS_SET_BITRATE(bitrate));
    opus_int32 lookahead = 0;
    opus_encoder_ctl(encoder, OPUS_GET_LOOKAHEAD(&lookahead));
    opus_encoder_destroy(encoder);
    return lookahead;
}

// Whether the private sound server's microphone is there to speak into; the run is
// skipped when not.
bool microphoneFed(benchmark::State &state, const MicrophoneFeeder &microphone)
{
    if (microphone.errorString().isEmpty())
        return true;
    state.SkipWithError(qPrintable(QStringLiteral("no microphone to speak into (run under "
                                                  "tests/run-isolated.sh audio): ") +
                                   microphone.errorString()));
    return false;
}

// One push-to-talk press as the peer heard it: tone markers in silence, the last one
// held up to the release.
struct HeardPress
{
    QList<PeerVoicePacket> packets;
    QList<MicrophoneFeeder::Onset> onsets; // as fed
    qint64 pressedAt = 0;                  // the sample spoken when the key went down
    qint64 spokenUpTo = 0;                 // the sample spoken when the key went up
};

struct PressFigures
{
    QList<qint64> captureToSendNs; // per marker sent: its first sample fed → its packet at the peer
    qsizetype markersUnsent = 0;   // the last ones, cut off by the release
    double tailMs = 0;             // said up to the release, in no packet
    double beforePressMs = 0;      // said before the press, sent (the pre-roll)
    bool measured = false;         // a marker was found in what the peer heard
};

PressFigures measurePress(const HeardPress &press, int lookahead, int markerSpacingSamples)
{
    QByteArray heard;
    for (const PeerVoicePacket &packet : press.packets)
        heard += packet.pcm;
    // Where each marker starts in what was sent (the encoder's input, pre-roll first).
    QList<qsizetype> sentOnsets;
    qsizetype from = 7 * frameSamples; // after the pre-roll, which is silence
    for (qsizetype onset = firstLoudSample(heard, from); onset >= 0; onset = firstLoudSample(heard, from)) {
        sentOnsets << onset - lookahead;
        from = onset + markerSpacingSamples / 2;
    }
    PressFigures figures;
    figures.measured = !sentOnsets.isEmpty() && sentOnsets.size() <= press.onsets.size();
    if (!figures.measured)
        return figures;
    for (qsizetype i = 0; i < sentOnsets.size(); ++i) {
        const PeerVoicePacket &carrier = press.packets.at(sentOnsets.at(i) / frameSamples);
        figures.captureToSendNs << carrier.receivedAtNs - press.onsets.at(i).fedAtNs;
    }
    figures.markersUnsent = press.onsets.size() - sentOnsets.size();
    // The last marker sent ties what was sent to what was fed.
    const qint64 sentSamples = qint64(press.packets.size()) * frameSamples;
    const qint64 lastSentFed = press.onsets.at(sentOnsets.size() - 1).sample + sentSamples - sentOnsets.last();
    figures.tailMs = double(press.spokenUpTo - lastSentFed) * 1000 / sampleRate;
    figures.beforePressMs = double(press.pressedAt - (lastSentFed - sentSamples)) * 1000 / sampleRate;
    return figures;
}

// Push-to-talk on the machine's default devices, which tests/run-isolated.sh audio makes a
// private sound server whose microphone this run speaks into, in real time or in blocks of
// `blockMs` (a microphone that hands its audio over in large pieces): 60 ms tone markers
// every 210 ms (no whole number of frames, so they fall at every point of a frame), the
// last one held up to the release, ten presses. Capture to send: a marker's first sample
// into the microphone → the packet that carries it at the peer. Tail: what was said up to
// the release and never sent. Before the press: what was said before the key went down
// and sent, the pre-roll of 140 ms where the key is placed right in capture time.
void captureRun(benchmark::State &state, int blockMs)
{
    constexpr int presses = 10;
    constexpr int markersPerPress = 10;
    constexpr int markerMs = 60;
    constexpr int markerSpacingMs = 210;
    constexpr int gapMs = 325;
    const int lookahead = encoderLookahead();

    for (auto _ : state) {
        MicrophoneFeeder microphone{std::chrono::milliseconds(blockMs)};
        if (!microphoneFed(state, microphone))
            return;
        VoiceChatPeerThread peer(benchPeerSettings(false));
        QList<PeerVoicePacket> packets;
        QObject receiver;
        QObject::connect(peer.peer(), &VoiceChatPeer::voicePacketReceived, &receiver,
                         [&](const PeerVoicePacket &packet) { packets << packet; });
        VoiceClient client;
        client.set_voiceHost(peer.hostAndPort());
        client.set_voiceUsername(QStringLiteral("bench"));
        client.set_voicePassword(QStringLiteral("bench"));
        client.set_pushToTalkMode(true);
        client.connectToServer();
        if (!waitFor([&] { return client.connected(); }, 5000)) {
            state.SkipWithError("no connection to the peer");
            return;
        }
        client.startAudioCapture();
        if (!waitFor([&] { return client.statusMessage() == QLatin1StringView("Audio capture started"); }, 10000)) {
            state.SkipWithError("the capture device did not start");
            return;
        }
        runFor(gapMs);

        QList<HeardPress> heard;
        QList<qsizetype> firstPackets;
        for (int press = 0; press < presses; ++press) {
            firstPackets << packets.size();
            const qsizetype onsetsBefore = microphone.onsets().size();
            HeardPress pressHeard;
            pressHeard.pressedAt = microphone.spokenSamples();
            client.setPushToTalkActive(true);
            for (int marker = 0; marker < markersPerPress; ++marker) {
                microphone.startTone();
                runFor(markerMs);
                if (marker + 1 < markersPerPress) {
                    microphone.stopTone();
                    runFor(markerSpacingMs - markerMs);
                }
            }
            pressHeard.spokenUpTo = microphone.stopTone();
            client.setPushToTalkActive(false);
            // What was said up to the release comes with the block after it.
            waitFor([&] { return microphone.fedSamples() >= pressHeard.spokenUpTo; }, 2 * blockMs + 5000);
            runFor(gapMs);
            pressHeard.onsets = microphone.onsets().mid(onsetsBefore);
            heard << pressHeard;
        }
        firstPackets << packets.size();
        client.disconnectFromServer();
        waitFor([&] { return !client.connected(); }, 2000);

        QList<qint64> captureToSend;
        QList<qint64> tailsUs;
        QList<qint64> beforePressUs;
        qsizetype markersUnsent = 0;
        int unmeasured = 0;
        for (qsizetype press = 0; press < heard.size(); ++press) {
            heard[press].packets = packets.mid(firstPackets.at(press), firstPackets.at(press + 1) - firstPackets.at(press));
            const PressFigures figures = measurePress(heard.at(press), lookahead, markerSpacingMs * sampleRate / 1000);
            if (!figures.measured) {
                ++unmeasured;
                continue;
            }
            captureToSend += figures.captureToSendNs;
            markersUnsent += figures.markersUnsent;
            tailsUs << qint64(figures.tailMs * 1000);
            beforePressUs << qint64(figures.beforePressMs * 1000);
        }
        const Percentiles send = percentilesMs(captureToSend);
        std::sort(tailsUs.begin(), tailsUs.end());
        std::sort(beforePressUs.begin(), beforePressUs.end());
        state.counters["capture_to_send_ms_p50"] = send.p50;
        state.counters["capture_to_send_ms_p99"] = send.p99;
        state.counters["capture_to_send_ms_max"] = send.max;
        state.counters["ptt_tail_ms"] = tailsUs.isEmpty() ? -1.0 : double(tailsUs.last()) / 1000;
        state.counters["ptt_tail_ms_p50"] = tailsUs.isEmpty() ? -1.0 : double(tailsUs.at(tailsUs.size() / 2)) / 1000;
        state.counters["before_press_ms_min"] = beforePressUs.isEmpty() ? -1.0 : double(beforePressUs.first()) / 1000;
        state.counters["before_press_ms_max"] = beforePressUs.isEmpty() ? -1.0 : double(beforePressUs.last()) / 1000;
        state.counters["markers_measured"] = double(captureToSend.size());
        state.counters["markers_unsent"] = double(markersUnsent);
        state.counters["presses_unmeasured"] = unmeasured;
    }
}

// Voice start as the program runs it, on the machine's default devices (run under
// tests/run-isolated.sh audio), with a microphone spoken into in real time or one that
// hands its audio over in blocks of `blockMs`, alone or with another program recording
// from it all along (`secondRecorder`): a connection whose reaction starts capture and
// playback, five times over. Window held: the longest the GUI thread was kept from its
// events from the connection until the microphone's audio reached the peer. On air: from
// the connection to the first packet at the peer.
void audioStart(benchmark::State &state, int blockMs, bool secondRecorder)
{
    constexpr int starts = 5;
    for (auto _ : state) {
        MicrophoneFeeder microphone{std::chrono::milliseconds(blockMs)};
        if (!microphoneFed(state, microphone))
            return;
        ServerRecorder recorder(ServerRecorder::microphone, {});
        if (secondRecorder && !recorder.start()) {
            state.SkipWithError(qPrintable(QStringLiteral("no second recorder: ") + recorder.errorString()));
            return;
        }
        VoiceChatPeerThread peer(benchPeerSettings(false));
        qint64 connectedNs = 0;
        qint64 firstPacketNs = 0;
        QObject receiver;
        // Packets of an earlier start that were still on their way are left out.
        QObject::connect(peer.peer(), &VoiceChatPeer::voicePacketReceived, &receiver,
                         [&](const PeerVoicePacket &packet) {
                             if (connectedNs != 0 && firstPacketNs == 0 && packet.receivedAtNs > connectedNs)
                                 firstPacketNs = packet.receivedAtNs;
                         });
        QList<qint64> heldUs;
        QList<qint64> onAirUs;
        for (int start = 0; start < starts; ++start) {
            VoiceClient client;
            client.set_voiceHost(peer.hostAndPort());
            client.set_voiceUsername(QStringLiteral("bench"));
            client.set_voicePassword(QStringLiteral("bench"));
            QObject::connect(&client, &VoiceClient::connectedChanged, &client, [&](bool connected) {
                if (connected)
                    connectedNs = steadyNowNs();
            });
            vardix::wiring::connectAudioStart(client);
            connectedNs = 0;
            firstPacketNs = 0;
            const BlockWatch watch;
            client.connectToServer();
            if (!waitFor([&] { return firstPacketNs != 0; }, 10000)) {
                state.SkipWithError("no audio reached the peer");
                return;
            }
            heldUs << qint64(watch.record().longestMs() * 1000);
            onAirUs << (firstPacketNs - connectedNs) / 1000;
            client.disconnectFromServer();
            waitFor([&] { return !client.connected(); }, 2000);
        }
        std::sort(heldUs.begin(), heldUs.end());
        std::sort(onAirUs.begin(), onAirUs.end());
        state.counters["window_held_ms_p50"] = double(heldUs.at(heldUs.size() / 2)) / 1000;
        state.counters["window_held_ms_max"] = double(heldUs.last()) / 1000;
        state.counters["on_air_ms_p50"] = double(onAirUs.at(onAirUs.size() / 2)) / 1000;
        state.counters["on_air_ms_max"] = double(onAirUs.last()) / 1000;
    }
}

// Voice start on each microphone, alone and with a second recorder on it.
void registerAudioStarts()
{
    struct Variant
    {
        const char *name;
        int blockMs;
        bool secondRecorder;
    };
    for (const Variant &variant : {Variant{"real_time", 10, false}, Variant{"2s_blocks", 2000, false},
                                   Variant{"real_time_second_recorder", 10, true},
                                   Variant{"2s_blocks_second_recorder", 2000, true}}) {
        benchmark::RegisterBenchmark((std::string("AudioStart/") + variant.name).c_str(), audioStart, variant.blockMs,
                                     variant.secondRecorder)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
}

} // namespace

BENCHMARK(encodePathClient)->Name("EncodePath/client");
BENCHMARK(encodePathRawOpus)->Name("EncodePath/raw_opus_encode");
BENCHMARK(decodePathClient)->Name("DecodePath/client");
BENCHMARK(decodePathRawOpus)->Name("DecodePath/raw_opus_decode");
BENCHMARK_CAPTURE(latencyRun, vad, false)->Name("LatencyRun/VAD")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(latencyRun, ptt, true)->Name("LatencyRun/PTT")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(captureRun, real_time, 10)->Name("CaptureRun/PTT")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(captureRun, blocks, 2000)
    ->Name("CaptureRun/PTT_2s_blocks")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    registerAudioStarts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TimedApplication<QCoreApplication> app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
