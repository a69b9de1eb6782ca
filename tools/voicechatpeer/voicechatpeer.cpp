/*
 * Serves voice, chat and a credential check behind one listening port. Each accepted socket is
 * watched until its request head is complete; the head is then parsed and routed either to a plain
 * HTTP answer or, when the credentials match, to one of two WebSocket servers that do not listen
 * themselves. Clients that finish the handshake enter a voice or a chat map, and these maps decide
 * who receives relayed packets, lines and the test tone. A disconnect takes the client out again.
 * The work is driven by signals and a timer, and the shared maps have no lock, so calls belong on
 * the object's own thread.
 */
#include "voicechatpeer.h"

#include "steadyclock.h"

#include "service/chat/chatline.h"
#include "service/network/connectionerrors.h"
#include "service/voice/tone.h"
#include "service/voice/voicecodec.h"

#include <QtNetwork/QSslSocket>
#include <QtWebSockets/QWebSocket>
#include <QtWebSockets/QWebSocketServer>

#include <chrono>

namespace {

// The head has to fit in this many bytes, its closing empty line included.
constexpr qsizetype maxRequestHeadBytes = 16 * 1024;
constexpr std::chrono::seconds requestHeadTimeout{10};
// takeConnections names the timer with this and readRequestHead finds it by the same name, so no
// map from sockets to timers is needed.
const QString requestHeadTimerName = QStringLiteral("requestHeadTimeout");

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Hands out plain or TLS sockets, as the peer was started.
class PeerTcpServer : public QTcpServer
{
public:
    explicit PeerTcpServer(std::optional<QSslConfiguration> tls)
        : m_tls(std::move(tls))
    {
    }

protected:
    // The TLS handshake is still running when the socket is queued. That is fine for the reader,
    // which sees bytes after they are decrypted.
    void incomingConnection(qintptr descriptor) override
    {
        if (!m_tls) {
            QTcpServer::incomingConnection(descriptor);
            return;
        }
        auto *socket = new QSslSocket(this);
        socket->setSslConfiguration(*m_tls);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->startServerEncryption();
        addPendingConnection(socket);
    }

private:
    std::optional<QSslConfiguration> m_tls;
};

} // namespace

// Each voice client has its own decoder, so packets of different speakers do not pass through the
// same one.
struct VoiceChatPeer::VoiceConnection
{
    vardix::voice::VoiceDecoder decoder;
};

// m_settings must be declared before m_tcpServer, whose initializer reads the TLS settings from
// it. Both WebSocket servers stay in non-secure mode even with TLS, because the sockets handed to
// them already do the encryption.
VoiceChatPeer::VoiceChatPeer(PeerSettings settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_tcpServer(std::make_unique<PeerTcpServer>(m_settings.tls))
    , m_voiceServer(std::make_unique<QWebSocketServer>(QStringLiteral("voice"), QWebSocketServer::NonSecureMode))
    , m_chatServer(std::make_unique<QWebSocketServer>(QStringLiteral("chat"), QWebSocketServer::NonSecureMode))
{
    // Registered so that the signals can carry these types over queued connections too.
    qRegisterMetaType<PeerRequest>();
    qRegisterMetaType<PeerVoicePacket>();
    connect(m_tcpServer.get(), &QTcpServer::newConnection, this, &VoiceChatPeer::takeConnections);
    connect(m_voiceServer.get(), &QWebSocketServer::newConnection, this, &VoiceChatPeer::takeVoiceClient);
    connect(m_chatServer.get(), &QWebSocketServer::newConnection, this, &VoiceChatPeer::takeChatClient);
    m_toneTimer.setTimerType(Qt::PreciseTimer);
    m_toneTimer.setInterval(std::chrono::milliseconds(20));
    connect(&m_toneTimer, &QTimer::timeout, this, &VoiceChatPeer::sendTone);
}

VoiceChatPeer::~VoiceChatPeer()
{
    // The WebSockets (closing ones included) wrap connections the TCP server handed out:
    // they go first.
    const QList<QWebSocket *> sockets = findChildren<QWebSocket *>(Qt::FindDirectChildrenOnly);
    for (QWebSocket *socket : sockets) {
        // Deleting an open socket can emit disconnected, and the handlers would then change the
        // maps and announce client counts in the middle of destruction.
        socket->disconnect(this);
        delete socket;
    }
}

bool VoiceChatPeer::listen()
{
    if (!m_tcpServer->listen(m_settings.address, m_settings.port))
        return false;
    // The timer starts here and nowhere else, after both objects exist, which is why sendTone uses
    // them without a null check.
    if (m_settings.tone) {
        m_toneEncoder = std::make_unique<vardix::voice::VoiceEncoder>(false);
        m_tone = std::make_unique<vardix::voice::ToneGenerator>(vardix::voice::testTone());
        m_toneTimer.start();
    }
    return true;
}

QString VoiceChatPeer::errorString() const
{
    return m_tcpServer->errorString();
}

quint16 VoiceChatPeer::port() const
{
    return m_tcpServer->serverPort();
}

QString VoiceChatPeer::hostAndPort() const
{
    return m_tcpServer->serverAddress().toString() + u':' + QString::number(port());
}

int VoiceChatPeer::voiceClientCount() const
{
    return int(m_voiceClients.size());
}

int VoiceChatPeer::chatClientCount() const
{
    return int(m_chatClients.size());
}

void VoiceChatPeer::answerValidationWith(int status, const QByteArray &body)
{
    // Replaces an earlier preset, and nothing clears it again. It affects "/validate" alone;
    // WebSocket upgrades are still judged by authorized().
    m_validationAnswer.emplace(status, body);
}

void VoiceChatPeer::setDropRequests(bool drop)
{
    m_dropRequests = drop;
}

void VoiceChatPeer::takeConnections()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_tcpServer->nextPendingConnection()) {
        // Every packet leaves at once. Held back until the client acknowledges the ones
        // before it, each would wait for the client's next frame once a burst is over.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // As a child of the socket the timer goes away with it. If the head is not complete in
        // time, abort() leads to disconnected and so to the socket's deletion.
        auto *timeout = new QTimer(socket);
        timeout->setObjectName(requestHeadTimerName);
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, socket, &QTcpSocket::abort);
        timeout->start(requestHeadTimeout);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequestHead(socket); });
    }
}

void VoiceChatPeer::readRequestHead(QTcpSocket *socket)
{
    // Peeked, not read: an upgrade hands the untouched request to the WebSocket server.
    const QByteArray bytes = socket->peek(maxRequestHeadBytes);
    // Since peeking leaves the bytes in place, each call searches from the start again and finds
    // an end mark that arrived split over two packets.
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    // The end mark is looked for first, so a head of exactly 16384 bytes is accepted, while a full
    // buffer without the mark gets 431.
    if (end < 0) {
        // A request starts with its method; anything else (a TLS hello on a plain port)
        // is answered at once instead of waiting for a head that never comes.
        if (!bytes.isEmpty() && !(bytes.front() >= 'A' && bytes.front() <= 'Z'))
            answer(socket, 400);
        else if (bytes.size() >= maxRequestHeadBytes)
            answer(socket, 431);
        return;
    }
    // After an upgrade the WebSocket server reads from this same socket, and this handler must not
    // react to its frames.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    // Left running, the timer would abort a healthy WebSocket ten seconds after it connected.
    delete socket->findChild<QTimer *>(requestHeadTimerName, Qt::FindDirectChildrenOnly);
    // Checked before parsing, so a dropped request is not announced through requestReceived.
    if (m_dropRequests) {
        socket->abort();
        return;
    }
    // The four bytes of the end mark are included because parseRequestHead insists on them.
    const std::optional<PeerRequest> request = parseRequestHead(QByteArrayView(bytes).first(end + 4));
    if (!request) {
        answer(socket, 400);
        return;
    }
    // A directly connected slot runs before the routing, so an answer it sets with
    // answerValidationWith already applies to this request.
    emit requestReceived(*request);
    route(socket, *request);
}

void VoiceChatPeer::route(QTcpSocket *socket, const PeerRequest &request)
{
    const bool upgrade = request.header("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
    if (request.path == QLatin1StringView("/validate") && !upgrade) {
        // A preset answer wins over the verdict even when the credentials are right.
        const auto [status, body] = m_validationAnswer.value_or(
            authorized(request) ? std::pair(200, QByteArray("{}"))
                                : std::pair(401, QByteArray(R"({"error":"Invalid credentials"})")));
        emit validationAnswered(status);
        answer(socket, status, body);
        return;
    }
    // The path is judged before the credentials: "/voice" without an upgrade gives 404 whatever
    // the credentials, and an upgrade on "/voice" with wrong ones gives 401.
    QWebSocketServer *server = nullptr;
    if (upgrade && request.path == QLatin1StringView("/voice"))
        server = m_voiceServer.get();
    else if (upgrade && request.path == QLatin1StringView("/text"))
        server = m_chatServer.get();
    if (!server) {
        answer(socket, 404);
        return;
    }
    if (!authorized(request)) {
        answer(socket, 401);
        return;
    }
    // The connection goes on under the WebSocket server's care.
    disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The server does the handshake from the bytes that were only peeked at. A finished one comes
    // back through newConnection to takeVoiceClient or takeChatClient.
    server->handleConnection(socket);
}

// The whole value is compared and not split, so a colon in the password does no harm: user "car"
// with password "a:b" must send "Bearer car:a:b". A missing header reads as empty and cannot
// match.
bool VoiceChatPeer::authorized(const PeerRequest &request) const
{
    return request.header("Authorization")
        == "Bearer " + (m_settings.username + u':' + m_settings.password).toUtf8();
}

void VoiceChatPeer::answer(QTcpSocket *socket, int status, const QByteArray &body)
{
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status)
                  + "\r\nContent-Type: application/json\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Closes after the written bytes have gone out, and the disconnected signal then deletes the
    // socket.
    socket->disconnectFromHost();
}

// Becoming the parent lets the destructor find the socket among its children and delete it before
// the TCP server goes.
void VoiceChatPeer::adopt(QWebSocket *socket)
{
    socket->setParent(this);
    socket->setMaxAllowedIncomingFrameSize(vardix::network::maxIncomingMessageBytes);
    socket->setMaxAllowedIncomingMessageSize(vardix::network::maxIncomingMessageBytes);
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
}

void VoiceChatPeer::takeVoiceClient()
{
    while (QWebSocket *socket = m_voiceServer->nextPendingConnection()) {
        adopt(socket);
        m_voiceClients.insert(socket, std::make_shared<VoiceConnection>());
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, socket](const QByteArray &packet) { relayVoice(socket, packet); });
        // adopt also schedules deletion on this signal, but deleteLater waits for the event loop,
        // so the pointer is still valid as a key here.
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            m_voiceClients.remove(socket);
            emit voiceClientsChanged(voiceClientCount());
        });
        emit voiceClientsChanged(voiceClientCount());
    }
}

void VoiceChatPeer::takeChatClient()
{
    while (QWebSocket *socket = m_chatServer->nextPendingConnection()) {
        adopt(socket);
        // The name comes from the URL of the upgrade request, decoded: "display_name=Car%207"
        // gives "Car 7". Without the parameter it is empty.
        const QString displayName = QUrlQuery(socket->requestUrl())
                                        .queryItemValue(QStringLiteral("display_name"), QUrl::FullyDecoded);
        m_chatClients.insert(socket, displayName);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString &line) { relayChat(socket, line); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            m_chatClients.remove(socket);
            emit chatClientsChanged(chatClientCount());
        });
        emit chatClientsChanged(chatClientCount());
    }
}

void VoiceChatPeer::relayVoice(QWebSocket *from, const QByteArray &packet)
{
    // The copied pointer keeps the decoder alive for this call even if a slot reacting to the
    // signal below removes the client.
    const std::shared_ptr<VoiceConnection> connection = m_voiceClients.value(from);
    if (!connection)
        return;
    PeerVoicePacket received{packet, {}, steadyNowNs()};
    // The result is not checked because decoding serves the signal alone; the packet is relayed
    // byte for byte even when it does not decode.
    connection->decoder.decode(packet, received.pcm);
    emit voicePacketReceived(received);
    for (auto it = m_voiceClients.cbegin(); it != m_voiceClients.cend(); ++it) {
        if (it.key() != from || m_settings.echo) {
            // Stamped before the send, once per receiver, so a latency measured from it includes
            // the sending itself.
            emit voicePacketSent(steadyNowNs());
            it.key()->sendBinaryMessage(packet);
        }
    }
}

void VoiceChatPeer::relayChat(QWebSocket *from, const QString &line)
{
    // Emitted before parsing, so watchers also see lines that are then discarded as unreadable.
    emit chatLineReceived(line);
    const std::optional<vardix::chat::ChatLine> read = vardix::chat::readIncomingLine(line.toUtf8());
    if (!read)
        return;
    // The sender is named by the display name it connected with, whatever the line says.
    const QString relayed = QString::fromUtf8(vardix::chat::outgoingLine(read->messageText, m_chatClients.value(from)));
    for (QWebSocket *socket : m_chatClients.keys())
        socket->sendTextMessage(relayed);
}

void VoiceChatPeer::sendVoicePacket(const QByteArray &packet)
{
    for (QWebSocket *socket : m_voiceClients.keys()) {
        emit voicePacketSent(steadyNowNs());
        socket->sendBinaryMessage(packet);
    }
}

// The text goes out as given, without the parsing and rewriting of relayChat, so a malformed line
// can be sent as well.
void VoiceChatPeer::sendChatText(const QString &text)
{
    for (QWebSocket *socket : m_chatClients.keys())
        socket->sendTextMessage(text);
}

void VoiceChatPeer::closeClients()
{
    // close() starts the closing handshake; a client leaves its map when disconnected arrives.
    // keys() returns copies, so the maps may change during the loop.
    for (QWebSocket *socket : m_voiceClients.keys() + m_chatClients.keys())
        socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("peer closing"));
}

void VoiceChatPeer::sendTone()
{
    // With nobody listening no samples are drawn, so the tone pauses and goes on from where it
    // stopped.
    if (m_voiceClients.isEmpty() || !m_toneEncoder->isValid())
        return;
    if (m_toneEncoder->encode(m_tone->nextPcm(vardix::voice::frameSamples), m_tonePacket) > 0)
        sendVoicePacket(m_tonePacket);
}
