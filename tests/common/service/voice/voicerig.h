#pragma once

#include "scriptedaudioendpoints.h"
#include "voicechatpeer.h"
#include "voicepeerconnection.h"
#include "waitceiling.h"

#include "service/voice/tone.h"
#include "service/voice/voiceclient.h"
#include "service/voice/voicecodec.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWebSockets/QWebSocket>

#include <memory>

// `samples` of the test tone as captured PCM.
inline QByteArray tone(qsizetype samples)
{
    return vardix::voice::testTone().nextPcm(samples);
}

// One frame of the test tone as the voice server would send it.
inline QByteArray encodedTone()
{
    vardix::voice::VoiceEncoder encoder(false);
    QByteArray packet;
    encoder.encode(tone(vardix::voice::frameSamples), packet);
    return packet;
}

// A voice client on scripted audio and the local peer it talks to, both on this thread.
// Everything the peer receives is collected in `packets`.
class VoiceRig : public CollectingPeer
{
public:
    explicit VoiceRig(PeerSettings settings = voicePeerSettings())
        : CollectingPeer(std::move(settings))
        , client(makeAudio())
    {
    }

    // Listens, points the client at the peer with the peer's credentials and connects.
    bool connectClient(bool useSsl = false)
    {
        return peer.listen() && connectToPeer(client, peer, useSsl);
    }

    // Connected, capturing and playing, as the program runs after connecting.
    bool connectAndStartAudio()
    {
        if (!connectClient())
            return false;
        client.startAudioCapture();
        client.startAudioPlayback();
        return audio->capturing() && audio->playing();
    }

    // Returns once the client has sent what it goes on taking from the capture device, a
    // slice a turn, and the peer has taken everything it sent: a ping travels behind the
    // voice messages, and the pong comes back only after them.
    bool peerCaughtUp()
    {
        for (qsizetype waiting = -1; waiting != audio->captureWaiting();) {
            waiting = audio->captureWaiting();
            QCoreApplication::processEvents();
        }
        auto *socket = client.findChild<QWebSocket *>();
        QSignalSpy pong(socket, &QWebSocket::pong);
        socket->ping();
        return pong.wait(vardix::testwait::ceilingMs);
    }

    ScriptedAudioEndpoints *audio = nullptr; // owned by the client
    VoiceClient client;

private:
    std::unique_ptr<AudioEndpoints> makeAudio()
    {
        auto endpoints = std::make_unique<ScriptedAudioEndpoints>();
        audio = endpoints.get();
        return endpoints;
    }
};
