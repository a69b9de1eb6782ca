#pragma once

#include "voicechatpeer.h"
#include "waitceiling.h"

#include "service/voice/voiceclient.h"

#include <QtCore/QList>
#include <QtTest/QTest>

#include <utility>

// The credentials the voice tests' local peer accepts.
inline PeerSettings voicePeerSettings()
{
    return PeerSettings::withCredentials(QStringLiteral("car-7"), QStringLiteral("s3cret"));
}

// Points the client at the listening peer with those credentials and waits for the
// connection.
inline bool connectToPeer(VoiceClient &client, const VoiceChatPeer &peer, bool useSsl = false)
{
    client.set_voiceHost(peer.hostAndPort());
    client.set_voiceUsername(QStringLiteral("car-7"));
    client.set_voicePassword(QStringLiteral("s3cret"));
    client.set_voiceUseSSL(useSsl);
    client.connectToServer();
    return QTest::qWaitFor([&client] { return client.connected(); }, vardix::testwait::ceilingMs);
}

// The local voice peer, with every voice packet it receives collected in `packets`.
class CollectingPeer
{
public:
    explicit CollectingPeer(PeerSettings settings = voicePeerSettings())
        : peer(std::move(settings))
    {
        QObject::connect(&peer, &VoiceChatPeer::voicePacketReceived,
                         [this](const PeerVoicePacket &packet) { packets.append(packet); });
    }

    VoiceChatPeer peer;
    QList<PeerVoicePacket> packets;
};
