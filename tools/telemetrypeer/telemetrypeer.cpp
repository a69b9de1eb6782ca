/*
 * Accepts connections on a TCP or TLS listener, checks the request head itself and hands only
 * accepted sockets to a WebSocket server that never listens. Sockets the server has upgraded come
 * back through addClient and join the client list until they disconnect. Independently of that, a
 * timer moves the one shared vehicle on and sends the same frame to all clients.
 */
#include "telemetrypeer.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtWebSockets/QWebSocket>
#include <QtWebSockets/QWebSocketServer>

#include <algorithm>

namespace {

// A request head larger than this is refused unread.
constexpr qsizetype maxRequestBytes = 16 * 1024;
// A connection that sends no complete request in this time is dropped.
constexpr int requestTimeoutMs = 10000;
// Set in takeConnection and looked up in checkRequest, which has only the socket to find the timer
// by.
const QString requestTimeoutName = QStringLiteral("requestTimeout");

struct RequestHead
{
    QByteArray method;
    QString path;
    QHash<QByteArray, QByteArray> headers; // names in lower case
};

// Lines are split at the line feed and trimmed, which removes the carriage return. Missing parts
// of the request line become empty, lines without a header name are skipped, and a repeated header
// keeps its last value.
RequestHead parseHead(const QByteArray &head)
{
    RequestHead request;
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = QString::fromLatin1(requestLine.value(1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    return request;
}

} // namespace

TelemetryPeer::TelemetryPeer(TelemetryPeerSettings settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_webSockets(new QWebSocketServer(QStringLiteral("telemetry peer"), QWebSocketServer::NonSecureMode, this))
    , m_streamTimer(new QTimer(this))
    , m_vehicle(m_settings.channelCount)
{
    if (m_settings.tls) {
        auto *tlsListener = new QSslServer(this);
        tlsListener->setSslConfiguration(*m_settings.tls);
        m_listener = tlsListener;
    } else {
        m_listener = new QTcpServer(this);
    }
    connect(m_listener, &QTcpServer::pendingConnectionAvailable, this, &TelemetryPeer::takeConnection);
    connect(m_webSockets, &QWebSocketServer::newConnection, this, &TelemetryPeer::addClient);

    m_streamTimer->setTimerType(Qt::PreciseTimer);
    // Whole milliseconds: 50 per second gives 20, 300 gives 3. The vehicle moves by measured time,
    // so this rounding does not change its speed.
    m_streamTimer->setInterval(1000 / std::max(m_settings.rateHz, 1));
    connect(m_streamTimer, &QTimer::timeout, this, &TelemetryPeer::sendFrame);
}

TelemetryPeer::~TelemetryPeer()
{
    // Clients first: their sockets report to this object while they close.
    for (QWebSocket *client : std::as_const(m_clients))
        client->disconnect(this);
    // The handler for a closing client edits this list, so it had to be disconnected before the
    // clients are deleted.
    qDeleteAll(m_clients);
}

bool TelemetryPeer::listen(quint16 port)
{
    return m_listener->listen(QHostAddress::LocalHost, port);
}

quint16 TelemetryPeer::port() const
{
    return m_listener->serverPort();
}

QString TelemetryPeer::errorString() const
{
    return m_listener->errorString();
}

QString TelemetryPeer::url() const
{
    // Names the real port, so it is of use only once listen() has succeeded.
    return QStringLiteral("%1://127.0.0.1:%2/subscribe").arg(m_settings.tls ? "wss" : "ws").arg(port());
}

void TelemetryPeer::startStreaming()
{
    // Restarts the clock as well, so time spent stopped does not move the vehicle.
    m_sinceLastFrame.start();
    m_streamTimer->start();
}

void TelemetryPeer::stopStreaming()
{
    m_streamTimer->stop();
}

void TelemetryPeer::sendToClients(const QByteArray &message)
{
    for (QWebSocket *client : std::as_const(m_clients))
        m_bytesSent += client->sendBinaryMessage(message);
}

void TelemetryPeer::sendTextToClients(const QString &message)
{
    for (QWebSocket *client : std::as_const(m_clients))
        client->sendTextMessage(message);
}

void TelemetryPeer::closeClients()
{
    for (QWebSocket *client : std::as_const(m_clients))
        client->close(QWebSocketProtocol::CloseCodeGoingAway);
}

void TelemetryPeer::takeConnection()
{
    while (QTcpSocket *socket = m_listener->nextPendingConnection()) {
        // The socket owns its timer, so a connection that goes away takes the timer with it.
        auto *timeout = new QTimer(socket);
        timeout->setObjectName(requestTimeoutName);
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, socket, &QAbstractSocket::abort);
        timeout->start(requestTimeoutMs);
        // The request is read without consuming it, so that the WebSocket server
        // can still run the handshake once the request is accepted.
        connect(socket, &QIODevice::readyRead, this, [this, socket] { checkRequest(socket); });
        // Until the request is accepted nobody else deletes the socket.
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        // Data may have arrived before readyRead was connected, and would then raise no signal by
        // itself.
        checkRequest(socket);
    }
}

void TelemetryPeer::checkRequest(QTcpSocket *socket)
{
    // Looks at the head from its start each time, as nothing is consumed between calls. A full 16
    // KiB without the blank line that ends a head counts as too large.
    const QByteArray head = socket->peek(maxRequestBytes);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0 && head.size() < maxRequestBytes)
        return; // more to come
    // Further data must not start this check again, and the timer must go too, or it would abort
    // an accepted client after ten seconds.
    socket->disconnect(this);
    delete socket->findChild<QTimer *>(requestTimeoutName, Qt::FindDirectChildrenOnly);

    const QString refusal = end < 0 ? QStringLiteral("request too large") : refusalOf(head.left(end));
    if (!refusal.isEmpty()) {
        emit requestRefused(refusal);
        // Closes without an HTTP answer. The disconnected signal is still tied to deleteLater,
        // which frees the socket.
        socket->abort();
        return;
    }
    // The WebSocket server takes the socket over from here, so the own clean-up has to be undone
    // first.
    disconnect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    m_webSockets->handleConnection(socket);
}

// An empty result means accepted; otherwise the first failed check gives the reason. Header names
// are looked up in lower case, as parseHead stores them, while values must match exactly.
QString TelemetryPeer::refusalOf(const QByteArray &requestHead) const
{
    const RequestHead request = parseHead(requestHead);
    if (request.method != "GET" || request.path != QLatin1String("/subscribe"))
        return QStringLiteral("unknown path %1").arg(request.path);
    if (request.headers.value("x-service-type") != "telemetry")
        return QStringLiteral("service type \"%1\" is not telemetry")
            .arg(QString::fromUtf8(request.headers.value("x-service-type")));
    const QByteArray expected = "Bearer " + (m_settings.username + u':' + m_settings.password).toUtf8();
    if (request.headers.value("authorization") != expected)
        return QStringLiteral("wrong credentials");
    return {};
}

void TelemetryPeer::addClient()
{
    while (QWebSocket *client = m_webSockets->nextPendingConnection()) {
        // Clients belong to this object from here on; they leave the list and are deleted when
        // they disconnect. deleteLater is needed because the client is still emitting its signal
        // then.
        client->setParent(this);
        m_clients.append(client);
        connect(client, &QWebSocket::disconnected, this, [this, client] {
            m_clients.removeOne(client);
            client->deleteLater();
        });
        emit clientAccepted(client->request());
    }
}

void TelemetryPeer::sendFrame()
{
    const qint64 elapsedMs = m_sinceLastFrame.restart();
    // Runs before the check for clients, so the lap goes on while nobody listens and a new client
    // joins it midway.
    m_vehicle.advance(elapsedMs, m_samples);
    if (m_clients.isEmpty())
        return;
    const auto timestampMs = quint64(QDateTime::currentMSecsSinceEpoch());
    sendToClients(vardix::telemetryframes::frame(timestampMs, m_samples, m_settings.compression, m_settings.vehicleId));
}
