/*
 * Stands between a socket and its client: the constructor connects both message signals to private
 * methods, which measure each message and either emit it again or report it to the rate-limited
 * log. A client has to listen to the filter's signals, since the socket's own still carry messages
 * over the limit.
 */
#include "service/network/oversizedmessagefilter.h"

#include <QtWebSockets/QWebSocket>

OversizedMessageFilter::OversizedMessageFilter(QWebSocket *socket, qint64 maxMessageBytes, QString clientName)
    : QObject(socket)
    , m_maxMessageBytes(maxMessageBytes)
    , m_clientName(std::move(clientName))
{
    Q_ASSERT(maxMessageBytes < SocketCeilingBytes);
    // Frame and message caps are both raised, because a large message may come as one frame or as
    // several.
    socket->setMaxAllowedIncomingFrameSize(SocketCeilingBytes);
    socket->setMaxAllowedIncomingMessageSize(SocketCeilingBytes);
    connect(socket, &QWebSocket::textMessageReceived, this, &OversizedMessageFilter::takeText);
    connect(socket, &QWebSocket::binaryMessageReceived, this, &OversizedMessageFilter::takeBinary);
}

void OversizedMessageFilter::takeText(const QString &message)
{
    // The limit is on the bytes that came in; a text never has fewer UTF-8 bytes than
    // UTF-16 units, so only a short one needs counting.
    const qint64 bytes = message.size() > m_maxMessageBytes ? message.size() : message.toUtf8().size();
    // With a limit of 4, three "é" are 3 units but 6 bytes and are dropped. A text of 5 units is
    // dropped unconverted, and the log then gives 5, the least its bytes can be.
    if (bytes > m_maxMessageBytes) {
        reportDropped(QStringLiteral("text"), bytes);
        emit textMessageDropped(message);
        return;
    }
    emit textMessageReceived(message);
}

void OversizedMessageFilter::takeBinary(const QByteArray &message)
{
    if (message.size() > m_maxMessageBytes) {
        reportDropped(QStringLiteral("binary"), message.size());
        return;
    }
    emit binaryMessageReceived(message);
}

void OversizedMessageFilter::reportDropped(const QString &kind, qint64 bytes)
{
    // The kind is also the key for the rate limit, so dropped texts do not silence the line for
    // dropped binaries.
    m_log.warning(kind, QStringLiteral("%1 dropped a %2 message of %3 bytes (at most %4 taken)")
                           .arg(m_clientName, kind)
                           .arg(bytes)
                           .arg(m_maxMessageBytes));
}
