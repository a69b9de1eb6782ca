#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtNetwork/QTcpServer>

class QTcpSocket;

// A one-file HTTP/1.1 server on 127.0.0.1 that answers every GET with the
// reply set last, or holds the connection open without answering.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray target;
        QByteArray headers;
    };

    LoopbackHttpServer();

    QUrl baseUrl() const;
    void reply(int status, QByteArray body, QByteArray contentType = "application/json");
    void holdReplies() { m_hold = true; }
    const QList<Request> &requests() const { return m_requests; }

signals:
    void requestReceived();

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    QList<Request> m_requests;
    int m_status = 200;
    QByteArray m_body;
    QByteArray m_contentType;
    bool m_hold = false;
};
