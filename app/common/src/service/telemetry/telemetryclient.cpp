#include "service/telemetry/telemetryclient.h"

#include "service/channels/propertysetter.h"
#include "service/network/connectionerrors.h"

#include <QtCore/QDebug>
#include <QtCore/QLocale>
#include <QtCore/QMetaEnum>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkRequest>
#include <QtWebSockets/QWebSocket>

#include <algorithm>
#include <limits>

namespace {

const char *const parseFailureText = QT_TRANSLATE_NOOP("TelemetryClient", "Failed to parse telemetry data");

} // namespace

TelemetryClient::TelemetryClient(QObject *parent)
    : QObject(parent)
    , m_socket(new QWebSocket(QString(), QWebSocketProtocol::Version13, this))
    , m_rateTimer(new QTimer(this))
    , m_handshakeTimer(new QTimer(this))
{
    // A message larger than any frame worth reading is refused by the socket as its frames
    // arrive, at the header that announces it: taken whole first, tens of megabytes held
    // the window for the time it took to receive them. The socket then closes the connection.
    m_socket->setMaxAllowedIncomingMessageSize(TelemetryFrame::maxFrameBytes);
    m_socket->setMaxAllowedIncomingFrameSize(TelemetryFrame::maxFrameBytes);
    connect(m_socket, &QWebSocket::connected, this, &TelemetryClient::onConnected);
    connect(m_socket, &QWebSocket::disconnected, this, &TelemetryClient::onDisconnected);
    connect(m_socket, &QWebSocket::binaryMessageReceived, this, &TelemetryClient::onBinaryMessageReceived);
    connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &TelemetryClient::onWebSocketError);

    connect(m_rateTimer, &QTimer::timeout, this, &TelemetryClient::measureDataRate);
    m_rateTimer->start(rateIntervalMs);

    m_handshakeTimer->setSingleShot(true);
    m_handshakeTimer->setInterval(handshakeTimeoutMs);
    connect(m_handshakeTimer, &QTimer::timeout, this, &TelemetryClient::abandonHandshake);
}

bool TelemetryClient::set_host(const QString &host)
{
    return updateProperty(m_host, host, this, &TelemetryClient::hostChanged);
}

bool TelemetryClient::set_username(const QString &username)
{
    return updateProperty(m_username, username, this, &TelemetryClient::usernameChanged);
}

bool TelemetryClient::set_password(const QString &password)
{
    return updateProperty(m_password, password, this, &TelemetryClient::passwordChanged);
}

bool TelemetryClient::set_useSSL(bool useSSL)
{
    return updateProperty(m_useSSL, useSSL, this, &TelemetryClient::useSSLChanged);
}

void TelemetryClient::loginAndConnect()
{
    // A port typed into the host applies; else the scheme's default.
    const QString scheme = m_useSSL ? QStringLiteral("wss://") : QStringLiteral("ws://");
    QNetworkRequest request(QUrl(scheme + m_host + QStringLiteral("/subscribe"), QUrl::TolerantMode));
    request.setRawHeader("X-Service-Type", "telemetry");
    // The service expects the credentials as they are: neither Base64 nor percent-encoded.
    request.setRawHeader("Authorization", "Bearer " + (m_username + u':' + m_password).toUtf8());
    // Opening over a live connection would drop it unannounced and leave `connected` true.
    m_socket->abort();
    m_socket->open(request);
    m_handshakeTimer->start();
}

void TelemetryClient::disconnect()
{
    if (m_socket->isValid())
        m_socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
}

void TelemetryClient::onConnected()
{
    m_handshakeTimer->stop();
    m_intake.startConnection();
    m_connected = true;
    emit connectedChanged(true);
}

void TelemetryClient::onDisconnected()
{
    m_handshakeTimer->stop();
    const bool refusedOutsizeMessage = m_socket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData;
    if (refusedOutsizeMessage)
        qWarning().noquote() << QStringLiteral("Telemetry connection closed: the server sent a message larger than "
                                               "%1 bytes")
                                    .arg(TelemetryFrame::maxFrameBytes);
    m_connected = false;
    emit connectedChanged(false);
    if (refusedOutsizeMessage)
        emit errorOccurred(tr("The server sent a message larger than the program takes (%1), so the connection "
                              "was closed.")
                               .arg(QLocale().formattedDataSize(TelemetryFrame::maxFrameBytes)));
}

void TelemetryClient::onBinaryMessageReceived(const QByteArray &message)
{
    // Unreadable messages count towards the rate too: they crossed the network.
    m_receivedBits += 8 * qint64(message.size());

    const TelemetryFrame::Status status = m_frame.unpack(message);
    // After a failure the content is empty, and so are the values.
    const qulonglong timestampMs = m_frame.timestampMs();
    const LiveValues values = m_intake.admit(m_frame.samples(), m_frame.valuesSent());
    // An outsize frame is not kept while its values travel on, nor after.
    m_frame.releaseOversizedBuffers();
    if (status != TelemetryFrame::Status::Unpacked) {
        // A payload that does not inflate or parse would leave a partial batch
        // stamped 0, which would corrupt the recording's time line: drop it too.
        reportUnreadableFrame(status, message.size());
        emit errorOccurred(tr(parseFailureText));
        return;
    }
    emit liveValuesReceived(timestampMs, values);
}

void TelemetryClient::reportUnreadableFrame(TelemetryFrame::Status status, qsizetype frameBytes)
{
    const QString kind = QString::fromLatin1(QMetaEnum::fromType<TelemetryFrame::Status>().valueToKey(int(status)));
    if (status == TelemetryFrame::Status::EnvelopeUnreadable) {
        m_frameLog.debug(kind, QStringLiteral("Protobuf parse error"));
    } else if (status == TelemetryFrame::Status::TooLarge) {
        m_frameLog.warning(kind, QStringLiteral("Telemetry update of %1 bytes refused: its content is larger than "
                                                "%2 values need")
                                     .arg(frameBytes)
                                     .arg(TelemetryIntake::maxValuesPerUpdate));
    } else {
        m_frameLog.debug(kind, QStringLiteral("Telemetry payload unreadable: ") + kind);
    }
}

void TelemetryClient::onWebSocketError(QAbstractSocket::SocketError error)
{
    // Whatever ended in an error, it is no longer a handshake under way.
    m_handshakeTimer->stop();
    reportSocketError(error, m_socket->errorString());
}

void TelemetryClient::abandonHandshake()
{
    reportSocketError(QAbstractSocket::SocketTimeoutError,
                      QStringLiteral("No handshake within %1 ms").arg(handshakeTimeoutMs));
    m_socket->abort();
}

void TelemetryClient::reportSocketError(QAbstractSocket::SocketError error, const QString &socketErrorText)
{
    qInfo() << "WebSocket error:" << error << socketErrorText;
    emit errorOccurred(vardix::network::connectionErrorText(error, m_host, socketErrorText));
}

void TelemetryClient::measureDataRate()
{
    // Bits in half a second, per second; beyond an int the rate saturates.
    const int rate = int(std::min<qint64>(2 * m_receivedBits, std::numeric_limits<int>::max()));
    m_receivedBits = 0;
    updateProperty(m_dataRateBitPerSecond, rate, this, &TelemetryClient::dataRateBitPerSecondChanged);
}
