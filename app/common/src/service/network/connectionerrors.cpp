#include "service/network/connectionerrors.h"

namespace vardix::network {

QString connectionErrorText(QAbstractSocket::SocketError error, const QString &host,
                            const QString &socketErrorText)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("Connection refused — check credentials or server address");
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("Connection rejected — check credentials or server status");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("Host not found: ") + host;
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("Connection timed out");
    case QAbstractSocket::NetworkError:
        return QStringLiteral("Network unreachable");
    case QAbstractSocket::SslHandshakeFailedError:
        return QStringLiteral("SSL error — try toggling the SSL setting");
    default:
        return socketErrorText;
    }
}

} // namespace vardix::network
