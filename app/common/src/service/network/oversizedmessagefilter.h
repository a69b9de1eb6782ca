#pragma once

#include "service/logging/ratelimitedlog.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>

class QWebSocket;

// Passes a WebSocket's incoming messages on up to a size limit and drops larger ones with a
// log line (at most one a second of each kind), so that one oversized message costs that
// message and not the connection.
//
// The socket keeps each message whole until its last frame arrives, and a message past its
// own cap makes it close the connection (code 1009); so the filter raises that cap to a
// ceiling far above the limit, which still bounds what a server can make the client hold,
// and does the dropping itself below it.
class OversizedMessageFilter : public QObject
{
    Q_OBJECT

public:
    // Most a server can make a client hold for one message before the socket gives up on
    // the connection.
    static constexpr qint64 SocketCeilingBytes = 16 * 1024 * 1024;

    // `clientName` starts the log line of a dropped message. The filter is the socket's child.
    OversizedMessageFilter(QWebSocket *socket, qint64 maxMessageBytes, QString clientName);

signals:
    void textMessageReceived(const QString &message);
    void binaryMessageReceived(const QByteArray &message);
    // A text message over the limit, dropped: a receiver may read who sent it, and must
    // keep none of it.
    void textMessageDropped(const QString &message);

private:
    void takeText(const QString &message);
    void takeBinary(const QByteArray &message);
    void reportDropped(const QString &kind, qint64 bytes);

    const qint64 m_maxMessageBytes;
    const QString m_clientName;
    RateLimitedLog m_log;
};
