#pragma once

#include "requesthead.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QTcpServer>

#include <memory>
#include <optional>

class QWebSocket;
class QWebSocketServer;
namespace vardix::voice {
class VoiceDecoder;
class VoiceEncoder;
class ToneGenerator;
} // namespace vardix::voice

struct PeerSettings
{
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 0; // 0: any free port
    QString username;
    QString password;
    bool echo = false; // voice packets also go back to their sender
    bool tone = false; // every voice client hears a test tone, one frame every 20 ms
    std::optional<QSslConfiguration> tls; // https and wss instead of http and ws

    static PeerSettings withCredentials(const QString &username, const QString &password)
    {
        PeerSettings settings;
        settings.username = username;
        settings.password = password;
        return settings;
    }
};

// One voice packet as the peer received it.
struct PeerVoicePacket
{
    QByteArray packet;
    QByteArray pcm;         // decoded; empty when the packet did not decode
    qint64 receivedAtNs;    // steady clock
};
Q_DECLARE_METATYPE(PeerVoicePacket)

// A voice and chat server on one port for running the clients without a real service:
// answers the credential check ("GET /validate") itself and takes WebSocket upgrades on
// "/voice" and "/text" from clients that present the credentials it was started with.
// Voice packets go to every other voice client, chat lines to every chat client, sender
// included. Its signals and injections let tests watch and steer it.
class VoiceChatPeer : public QObject
{
    Q_OBJECT

public:
    explicit VoiceChatPeer(PeerSettings settings, QObject *parent = nullptr);
    ~VoiceChatPeer() override;

    bool listen();
    QString errorString() const;
    quint16 port() const;
    // "address:port", as the clients' host settings take it.
    QString hostAndPort() const;

    int voiceClientCount() const;
    int chatClientCount() const;

    // Steering, for tests and benchmarks.
    // Every later credential check gets this answer instead of the peer's own verdict.
    Q_INVOKABLE void answerValidationWith(int status, const QByteArray &body);
    // Every later connection is closed as soon as its request arrives, without an answer.
    Q_INVOKABLE void setDropRequests(bool drop);
    Q_INVOKABLE void sendVoicePacket(const QByteArray &packet);
    Q_INVOKABLE void sendChatText(const QString &text);
    // Closes every WebSocket from the server's side.
    Q_INVOKABLE void closeClients();

signals:
    void requestReceived(const PeerRequest &request);
    void validationAnswered(int status);
    void voicePacketReceived(const PeerVoicePacket &packet);
    void voicePacketSent(qint64 sentAtNs);
    void chatLineReceived(const QString &line);
    void voiceClientsChanged(int count);
    void chatClientsChanged(int count);

private:
    struct VoiceConnection;
    struct ChatConnection;

    void takeConnections();
    void readRequestHead(QTcpSocket *socket);
    void route(QTcpSocket *socket, const PeerRequest &request);
    void answer(QTcpSocket *socket, int status, const QByteArray &body = {});
    bool authorized(const PeerRequest &request) const;
    void adopt(QWebSocket *socket);
    void takeVoiceClient();
    void takeChatClient();
    void relayVoice(QWebSocket *from, const QByteArray &packet);
    void relayChat(QWebSocket *from, const QString &line);
    void sendTone();

    PeerSettings m_settings;
    std::unique_ptr<QTcpServer> m_tcpServer;
    std::unique_ptr<QWebSocketServer> m_voiceServer;
    std::unique_ptr<QWebSocketServer> m_chatServer;
    QHash<QWebSocket *, std::shared_ptr<VoiceConnection>> m_voiceClients;
    QHash<QWebSocket *, QString> m_chatClients; // socket → display name
    std::optional<std::pair<int, QByteArray>> m_validationAnswer;
    bool m_dropRequests = false;
    QTimer m_toneTimer;
    std::unique_ptr<vardix::voice::VoiceEncoder> m_toneEncoder;
    std::unique_ptr<vardix::voice::ToneGenerator> m_tone;
    QByteArray m_tonePacket;
};
