/*
 * Accepts HTTP requests on a loopback port, stores them and sends back canned answers. Bytes
 * gather on their socket until the head and the announced body are there; then the request is
 * recorded, its path looked up and the reply timed. All of it runs from socket and timer signals,
 * so a test must keep its event loop turning.
 */
#include "crashservicepeer.h"

#include <QtCore/QTimer>
#include <QtNetwork/QTcpSocket>

CrashServicePeer::CrashServicePeer()
{
    // Port 0 lets the system pick a free port, which url() reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            // Deferred, because the socket is still emitting this signal.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QByteArray CrashServicePeer::url(const QByteArray &path) const
{
    return "http://127.0.0.1:" + QByteArray::number(m_server.serverPort()) + path;
}

// Runs again for each arriving chunk and parses from the start until the request is complete.
void CrashServicePeer::read(QTcpSocket *socket)
{
    const QByteArray buffered = socket->property("buffered").toByteArray() + socket->readAll();
    socket->setProperty("buffered", buffered);
    const qsizetype headEnd = buffered.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QList<QByteArray> lines = buffered.left(headEnd).split('\n');
    Request request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        request.headerLines.append(line);
        const qsizetype colon = line.indexOf(':');
        // A line such as "User;" without a colon is stored as "user" with an empty value.
        request.headers.insert(line.left(colon < 0 ? line.indexOf(';') : colon).toLower(),
                               colon < 0 ? QByteArray() : line.mid(colon + 1).trimmed());
    }
    // Without the header this is 0, so a GET is complete at its blank line.
    const qsizetype expected = request.headers.value("content-length").toLongLong();
    // The flag stops a later chunk from triggering a second interim reply.
    if (request.headers.value("expect") == "100-continue" && !socket->property("continued").toBool()) {
        socket->setProperty("continued", true);
        socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    }
    request.body = buffered.mid(headEnd + 4);
    if (request.body.size() < expected)
        return;
    socket->setProperty("buffered", QByteArray());
    m_requests.append(request);
    const QByteArray path = request.target;
    const Answer answer = m_answers.value(path, Answer{404, "no such path", 0, false});
    if (answer.never)
        return;
    // With the socket as context, the timer lapses if the socket is deleted first.
    QTimer::singleShot(answer.delayMs, socket, [this, socket, path] { reply(socket, path); });
}

void CrashServicePeer::reply(QTcpSocket *socket, const QByteArray &path)
{
    const Answer answer = m_answers.value(path, Answer{404, "no such path", 0, false});
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
    response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    response += "Connection: close\r\n\r\n";
    response += answer.body;
    socket->write(response);
    socket->disconnectFromHost();
}
