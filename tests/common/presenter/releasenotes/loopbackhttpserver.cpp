/*
 * Serves canned HTTP replies to the tests and records what was asked. Each accepted socket feeds
 * serve(), which collects bytes until the request head is complete, logs the request, then writes
 * the current reply and closes, unless replies are held.
 */
#include "loopbackhttpserver.h"

#include <QtNetwork/QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer()
{
    // Port 0 lets the system pick a free port, which baseUrl() reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl LoopbackHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void LoopbackHttpServer::reply(int status, QByteArray body, QByteArray contentType)
{
    // Setting a reply also ends a hold, but connections already held stay unanswered.
    m_hold = false;
    m_status = status;
    m_body = std::move(body);
    m_contentType = std::move(contentType);
}

void LoopbackHttpServer::serve(QTcpSocket *socket)
{
    // A head may arrive in pieces, so the unfinished part is kept on its own socket.
    QByteArray buffered = socket->property("buffered").toByteArray() + socket->readAll();
    const qsizetype headerEnd = buffered.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        socket->setProperty("buffered", buffered);
        return;
    }
    socket->setProperty("buffered", QByteArray());
    const QByteArray head = buffered.left(headerEnd);
    const qsizetype lineEnd = head.indexOf("\r\n");
    const QList<QByteArray> requestLine = head.left(lineEnd).split(' ');
    m_requests.append({requestLine.value(0), requestLine.value(1), head.mid(lineEnd + 2)});
    emit requestReceived();
    if (m_hold)
        return;

    QByteArray response = "HTTP/1.1 " + QByteArray::number(m_status) + " Status\r\n";
    response += "Content-Type: " + m_contentType + "\r\n";
    response += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
    response += "Connection: close\r\n\r\n";
    response += m_body;
    socket->write(response);
    // Closes only after the pending bytes are written.
    socket->disconnectFromHost();
}
