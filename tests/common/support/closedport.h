#pragma once

#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>

// A loopback port on which nothing listens (taken, then given back), for connections
// that must be refused.
inline quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}
