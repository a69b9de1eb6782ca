/*
 * Turns a socket error into a sentence for the user through a single switch, keeping no state
 * between calls.
 */
#include "service/network/connectionerrors.h"

#include <QtCore/QCoreApplication>

namespace vardix::network {

QString connectionErrorText(QAbstractSocket::SocketError error, const QString &host,
                            const QString &socketErrorText)
{
    // Each text is looked up under the context "ConnectionErrors", which has to match the context
    // in the translation files; where no translation is found, translate returns the English text.
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QCoreApplication::translate("ConnectionErrors",
                                           "Connection refused — check credentials or server address");
    case QAbstractSocket::RemoteHostClosedError:
        return QCoreApplication::translate("ConnectionErrors",
                                           "Connection rejected — check credentials or server status");
    case QAbstractSocket::HostNotFoundError:
        // The host is joined on after translation, so a translated text has to keep the trailing
        // space.
        return QCoreApplication::translate("ConnectionErrors", "Host not found: ") + host;
    case QAbstractSocket::SocketTimeoutError:
        return QCoreApplication::translate("ConnectionErrors", "Connection timed out");
    case QAbstractSocket::NetworkError:
        return QCoreApplication::translate("ConnectionErrors", "Network unreachable");
    case QAbstractSocket::SslHandshakeFailedError:
        return QCoreApplication::translate("ConnectionErrors", "SSL error — try toggling the SSL setting");
    default:
        // Returned as passed in, without a translation lookup, so an empty description gives an
        // empty message.
        return socketErrorText;
    }
}

} // namespace vardix::network
