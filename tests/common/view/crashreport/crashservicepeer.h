#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtNetwork/QTcpServer>

class QTcpSocket;

// The device and the crash-report service in one HTTP/1.1 server on 127.0.0.1: every
// request is recorded whole (head and body) and answered from a table by path, at once,
// after a delay, or never. Lives on the test's thread, whose event loop serves it.
class CrashServicePeer : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        int delayMs = 0;
        bool never = false;
    };

    struct Request
    {
        QByteArray method;
        QByteArray target;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QList<QByteArray> headerLines;
        QByteArray body;
    };

    CrashServicePeer();

    QByteArray url(const QByteArray &path) const;
    void answer(const QByteArray &path, Answer answer) { m_answers.insert(path, std::move(answer)); }
    const QList<Request> &requests() const { return m_requests; }

private:
    void read(QTcpSocket *socket);
    void reply(QTcpSocket *socket, const QByteArray &path);

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
    QList<Request> m_requests;
};
