#pragma once

#include <QtCore/QString>
#include <QtNetwork/QAbstractSocket>

// What the network clients (telemetry, voice, chat) tell the user about a failed or
// broken connection, and the limits they put on what a server may send them.
namespace vardix::network {

// The user's text for a socket error. `host` is the host as the user typed it, shown
// when it cannot be found; `socketErrorText` is the socket's own description, used for
// every error without a text of its own.
QString connectionErrorText(QAbstractSocket::SocketError error, const QString &host,
                            const QString &socketErrorText);

// Largest WebSocket message a client takes from its server, far above any voice packet or
// chat line; a client drops a larger one (OversizedMessageFilter) and stays connected.
constexpr quint64 maxIncomingMessageBytes = 64 * 1024;

} // namespace vardix::network
